// harmovel_scenarios [--qt] FILE...: runs scenario files against the program and prints a line
// for each failure, then "N passed, N failed". With --qt the input goes to real widgets.
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core_driver.h"
#include "qt_driver.h"
#include "scenario_runner.h"

namespace {

bool isQtFlag(const char* arg) {
    return std::strcmp(arg, "--qt") == 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool qt = false;
    for (int i = 1; i < argc; ++i) qt = qt || isQtFlag(argv[i]);

    // The driver comes first: Qt takes its own options out of the arguments.
    std::unique_ptr<runner::Driver> driver =
        qt ? runner::makeQtDriver(argc, argv) : std::make_unique<runner::CoreDriver>();

    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i)
        if (!isQtFlag(argv[i])) files.emplace_back(argv[i]);
    if (files.empty()) {
        std::cerr << "usage: harmovel_scenarios [--qt] FILE...\n";
        return 2;
    }

    int passed = 0, failed = 0;
    for (const std::string& file : files) {
        if (std::optional<std::string> failure = runner::runScenarioFile(file, *driver)) {
            std::cout << *failure << '\n';
            ++failed;
        } else {
            ++passed;
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
