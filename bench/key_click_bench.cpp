// Time of one key click on the window models, as a user makes it: the key's handler with note
// entry, chord naming, the readouts, the key colour and the fretboard marks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "program/program.h"
#include "ui/recording_platform.h"

namespace {

void KeyClick(benchmark::State& state) {
    ui::RecordingPlatform platform("/tmp");
    program::Program program(platform);
    program.start();
    forms::MainForm& m = program.main();
    // A C major seventh entered over and over: each round is a reset and four key clicks.
    const int keys[] = {25, 0, 4, 7, 11};
    int i = 0;
    for (auto _ : state) {
        m.key[keys[i]].click();
        program.settle();
        i = (i + 1) % 5;
    }
    benchmark::DoNotOptimize(m.cordtyp1.text());
}
BENCHMARK(KeyClick);

void ChordButton(benchmark::State& state) {
    ui::RecordingPlatform platform("/tmp");
    program::Program program(platform);
    program.start();
    forms::MainForm& m = program.main();
    m.key[0].click();
    int type = 0;
    for (auto _ : state) {
        m.Crd[type].click();
        program.settle();
        type = (type + 1) % 28;
    }
    benchmark::DoNotOptimize(m.cordtyp1.text());
}
BENCHMARK(ChordButton);

}  // namespace

BENCHMARK_MAIN();
