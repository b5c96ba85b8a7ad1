// skrun [--golden EXPECTED.log] SCRIPT
// Runs a scenario script and prints its log. With --golden the log is also
// compared line by line with EXPECTED.log; a difference fails the run.

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/registry.h"
#include "scenario/runner.h"

void registerSuiteClasses(host::Registry& registry);

namespace {

int usage() {
  std::cerr << "usage: skrun [--golden EXPECTED.log] SCRIPT\n";
  return scenario::kScriptError;
}

}  // namespace

int main(int argc, char** argv) {
  const char* golden = nullptr;
  const char* script = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--golden") == 0 && i + 1 < argc) golden = argv[++i];
    else if (!script && argv[i][0] != '-') script = argv[i];
    else return usage();
  }
  if (!script) return usage();

  host::Registry registry;
  registerSuiteClasses(registry);
  if (!golden) return scenario::runScriptFile(script, registry, std::cout, std::cerr);

  std::ostringstream log;
  const int status = scenario::runScriptFile(script, registry, log, std::cerr);
  std::cout << log.str();
  std::ifstream in(golden, std::ios::binary);
  if (!in) {
    std::cerr << golden << ": cannot open the expected log\n";
    return scenario::kScriptError;
  }
  std::ostringstream expected;
  expected << in.rdbuf();
  const std::string diff = scenario::compareLogs(expected.str(), log.str());
  if (!diff.empty()) {
    std::cerr << golden << ": the log differs at " << diff << "\n";
    return status == scenario::kRanToEnd ? scenario::kExpectFailed : status;
  }
  return status;
}
