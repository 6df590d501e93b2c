// A key played on a MIDI keyboard, to the end of the window's repaint: the bytes are handed to the
// event loop as the MIDI thread hands them, the program names the held chord, the binding brings
// the widgets up to date and the main window is repainted whole (an upper bound of the partial
// repaint Qt would do). Runs on the offscreen platform; prints the median and the 99th percentile.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "program/program.h"
#include "ui/qt/binding.h"
#include "ui/recording_platform.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    ui::RecordingPlatform platform("/tmp");
    ui::RecordingSound sound;
    ui::RecordingMidi midi;
    program::Program program(platform, sound, midi);
    ui::qt::Binding binding(program);
    program.start();
    binding.sync();
    program.main().mnumidivirtual.click();
    binding.sync();
    QWidget* window = binding.window(program.main());
    window->repaint();

    // Three keys held; each round lets go of the oldest and plays a new one.
    constexpr int kRounds = 2000;
    std::vector<double> ms;
    std::vector<std::uint8_t> held{60, 64, 67};
    for (std::uint8_t k : held) {
        const std::vector<std::uint8_t> on{0x90, k, 100};
        midi.feed(on);
    }
    for (int round = 0; round < kRounds + 100; ++round) {
        const std::uint8_t next = static_cast<std::uint8_t>(48 + (round * 7) % 25);
        if (std::find(held.begin(), held.end(), next) != held.end()) continue;
        const std::vector<std::uint8_t> bytes{0x80, held.front(), 0, 0x90, next, 100};
        held.erase(held.begin());
        held.push_back(next);
        const auto start = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(
            &binding, [&] { binding.dispatch([&] { midi.feed(bytes); }); }, Qt::QueuedConnection);
        QApplication::processEvents();
        window->repaint();
        const auto end = std::chrono::steady_clock::now();
        if (round >= 100)
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("midi event to end of repaint over %zu keys: median %.3f ms, p99 %.3f ms\n",
                ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100]);
    std::printf("last chord shown: %s %s\n", program.main().note[6].text().c_str(),
                program.main().cordtyp1.text().c_str());
    return 0;
}
