#pragma once
// Form files: human-readable JSON holding the controls of a form with their
// property bags. Pictures are image files beside the form (or embedded).

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/form.h"
#include "host/property_store.h"

namespace host {

// A malformed file: the message names the file, the line and what is wrong.
struct FormFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every control of the form, with names, containers and geometry.
void saveForm(const Form& form, const std::filesystem::path& file);
// Places every control of the file on the form (Load), in the file's order.
void loadForm(Form& form, const std::filesystem::path& file);

// One control's property bag on its own (what a script's `save NAME FILE`
// writes and `load ... from FILE` reads).
void savePropertyStore(const PropertyStore& store, const std::filesystem::path& file);
PropertyStore loadPropertyStore(const std::filesystem::path& file);

}  // namespace host
