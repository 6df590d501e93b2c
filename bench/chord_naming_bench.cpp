// Naming throughput of harmovel-chord: every set of pitch classes, each entered on the window's
// models after a reset, as the command does; reported as sets per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "cli/chord_session.h"

namespace {

void NameEverySet(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "harmovel-bench";
    std::filesystem::create_directories(dir);
    cli::ChordSession session(dir.string());
    std::vector<std::vector<theory::PitchClass>> sets;
    for (int set = 1; set < 4096; ++set) {
        std::vector<theory::PitchClass> notes;
        for (theory::PitchClass pc = 0; pc < 12; ++pc)
            if (set & (1 << pc)) notes.push_back(pc);
        sets.push_back(notes);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.name(sets[i]));
        i = (i + 1) % sets.size();
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(dir);
}
BENCHMARK(NameEverySet)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
