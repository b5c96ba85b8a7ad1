#pragma once
// The gallery: every control of the suite in its states, one row each, and a
// launcher for the demonstration programs.

#include <string>
#include <utility>
#include <vector>

#include "demo/program.h"

namespace gallery {

struct State {
  std::string label;
  std::vector<std::pair<std::string, demo::Variant>> set;  // as code on a form sets them
};

struct ControlRow {
  std::string classId;  // a row whose class is not built is left out
  int width = 0, height = 0;
  std::vector<State> states;
};

// One entry per control: a new control is one more line.
const std::vector<ControlRow>& controlRows();

// The gallery's own window, with the launcher's buttons for `programs`.
demo::Program galleryProgram(const std::vector<demo::Program>& programs);

// Starts a program's executable beside the gallery's build; false (and a
// message on stderr) when it cannot.
bool launch(const std::string& program);

}  // namespace gallery
