#pragma once
// The sample form: push buttons in different settings.

#include <string>
#include <vector>

#include "host/form.h"

namespace showcase {

inline constexpr const char* kCaption = "skPushPad showcase";

struct Placed {
  std::string name;
  gfx::Rect rect;  // form client pixels
};

// Places every button on the form and sets it up; returns where each went.
std::vector<Placed> build(host::Form& form);

// The form's caption tells the last thing a button did.
void showEventsInCaption(host::Form& form);

}  // namespace showcase
