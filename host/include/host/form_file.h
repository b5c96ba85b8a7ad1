#pragma once
// Form files: human-readable JSON holding the controls of a form with their
// property bags. Pictures are image files beside the form (or embedded).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// A form file as read, before anything is placed (front-ends use the form
// part to make the form; loadForm places the controls).
struct FormFileControl {
  std::string name;
  std::string classId;    // "Library.Class" as the file gives it
  std::string container;  // empty: on the form
  gfx::Rect rect;         // in the container's client pixels
  PropertyStore properties;
  bool isDefault = false;  // the form's Enter control ("default": true)
  bool isCancel = false;   // the form's Esc control ("cancel": true)
  int line = 0;           // where the entry starts, for messages
};
struct FormFileContents {
  FormOptions form;
  std::vector<FormFileControl> controls;
};
FormFileContents readFormFile(const std::filesystem::path& file);
// The parser itself, on text in memory; `nameForMessages` names the file in
// errors and is where relative picture paths are looked up.
FormFileContents parseFormText(std::string_view text,
                               const std::filesystem::path& nameForMessages);
PropertyStore parsePropertyStoreText(std::string_view text,
                                     const std::filesystem::path& nameForMessages);

}  // namespace host
