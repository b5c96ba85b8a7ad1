#pragma once
// Form files: human-readable JSON holding the controls of a form with their
// property bags. Pictures are image files beside the form (or embedded).

#pragma GCC visibility push(default)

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
// Places every control of the file on the form, in the file's order: a saved
// control (its "properties" bag) is loaded (ReadProperties), a control written
// by hand ("set", or neither) is made new (InitProperties) and then given the
// properties it names. A font in the file's form part becomes the form's
// ambient font first. The file's warnings go to the form's listener.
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
  // A saved control: the bag it wrote, read back with ReadProperties.
  PropertyStore properties;
  // A control written by hand ("set": {...}, or no bag at all): made new
  // (InitProperties), then these set by name in this order, as code on the
  // form would set them ("Font.Bold" walks through the font).
  bool isNew = false;
  PropertyStore settings;
  std::vector<int> settingLines;  // the line of each setting, for messages
  bool isDefault = false;  // the form's Enter control ("default": true)
  bool isCancel = false;   // the form's Esc control ("cancel": true)
  int line = 0;           // where the entry starts, for messages
};
struct FormFileContents {
  FormOptions form;
  foundation::FontPtr font;  // the form's ambient font ("font" in the form part), or null
  std::vector<FormFileControl> controls;
  // What the file holds that nobody reads (a misspelt key), with file and line.
  std::vector<std::string> warnings;
};
FormFileContents readFormFile(const std::filesystem::path& file);
// The parser itself, on text in memory; `nameForMessages` names the file in
// errors and is where relative picture paths are looked up.
FormFileContents parseFormText(std::string_view text,
                               const std::filesystem::path& nameForMessages);
PropertyStore parsePropertyStoreText(std::string_view text,
                                     const std::filesystem::path& nameForMessages);

}  // namespace host

#pragma GCC visibility pop
