/*
 * Adds a "key" script step: it presses the named modifiers in order, presses and releases the
 * named key, then releases the modifiers in reverse order.
 */
#include "harness.h"

#include <istream>
#include <map>

namespace skCalendarDropLib::testing {

bool Harness::runStep(const std::string& op, std::istream& words) {
  // Any other step returns false, so it is not handled here.
  if (op != "key") return false;
  static const std::map<std::string, int> kKeys = {
      {"Enter", win::VK_RETURN}, {"Esc", win::VK_ESCAPE}, {"PageUp", win::VK_PRIOR},
      {"PageDown", win::VK_NEXT}, {"End", win::VK_END}, {"Home", win::VK_HOME},
      {"Left", win::VK_LEFT}, {"Up", win::VK_UP}, {"Right", win::VK_RIGHT}, {"Down", win::VK_DOWN}};
  std::string name, mod;
  words >> name;
  std::vector<int> mods;
  // Unknown modifier words are skipped.
  while (words >> mod) {
    if (mod == "ctrl") mods.push_back(win::VK_CONTROL);
    else if (mod == "alt") mods.push_back(win::VK_MENU);
    else if (mod == "shift") mods.push_back(win::VK_SHIFT);
  }
  for (int m : mods) key(m, true);
  // A name missing from kKeys makes at throw std::out_of_range, after the modifiers are already
  // down.
  key(kKeys.at(name), true);
  key(kKeys.at(name), false);
  // For "key Down ctrl shift": Ctrl, Shift and Down go down, then Down, Shift and Ctrl come up.
  for (auto it = mods.rbegin(); it != mods.rend(); ++it) key(*it, false);
  return true;
}

}  // namespace skCalendarDropLib::testing
