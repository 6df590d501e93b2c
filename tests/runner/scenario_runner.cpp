/*
 * Plays one scenario from reading to verdict and turns the first problem it meets into the failure
 * line. The text is read whole and parsed before any directory or run exists, so a file with a
 * syntax error executes none of its statements. The statements then act in order on one shared
 * run, and the first that fails ends the scenario.
 */
#include "scenario_runner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "scenario.h"
#include "scenario_run.h"

namespace runner {

namespace {

// A new empty directory, removed with everything in it when the scenario is over.
class TemporaryDirectory {
  public:
    TemporaryDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "harmovel-scenario-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself and creates the directory; on failure
        // path_ stays empty, which the caller tests.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace

std::optional<std::string> runScenarioFile(const std::string& file, Driver& driver) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file + ": cannot read the file";
    std::ostringstream content;
    content << in.rdbuf();

    Scenario scenario = parseScenario(content.str());
    if (scenario.errorLine > 0)
        return file + ":" + std::to_string(scenario.errorLine) + ": " + scenario.error;
    // A file without statements checks nothing; passing it would hide a mistake.
    if (scenario.statements.empty()) return file + ": no statements";

    // Declared before the run, so it is destroyed after it.
    TemporaryDirectory directory;
    if (directory.path().empty()) return file + ": cannot create a start-up directory";
    ScenarioRun run(driver, directory.path());
    for (const Statement& s : scenario.statements) {
        if (Problem p = run.execute(s))
            return file + ":" + std::to_string(s.line) + ": " + s.source + ": " + *p;
    }
    return std::nullopt;
}

}  // namespace runner
