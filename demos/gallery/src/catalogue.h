#pragma once
// What the gallery knows: every demonstration program and every control
// class of the suite (generated from the folders present).

#include <vector>

#include "demo/program.h"
#include "host/registry.h"

namespace gallery {

std::vector<demo::Program> programs();
void registerSuiteClasses(host::Registry& registry);

}  // namespace gallery
