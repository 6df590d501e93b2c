// A key click through the real widgets, from the mouse press to the end of the repaint it causes,
// against a button click in a bare window of as many widgets, measured side by side in one run
// on the platform the caller chose (offscreen by default). Prints the median of each and their
// ratio; then a chord button, which builds a chord and marks it everywhere. A second argument
// (key, bare or chord) runs that part alone, to count its instructions under callgrind.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bare_window.h"
#include "program/program.h"
#include "ui/qt/binding.h"
#include "ui/recording_platform.h"

namespace {

// Clicks the widget and lets every repaint it posted run; the time of it in microseconds.
double clickAndPaint(QWidget* target) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;

    ui::RecordingPlatform platform("/tmp");
    program::Program program(platform);
    ui::qt::Binding binding(program);
    program.start();
    binding.sync();
    QWidget* window = binding.window(program.main());
    const int widgets = static_cast<int>(window->findChildren<QWidget*>().size());
    // A C major seventh entered over and over: Reset, then four keys.
    const int keys[] = {25, 0, 4, 7, 11};
    std::vector<QWidget*> program_targets;
    for (int k : keys) program_targets.push_back(binding.widget(program.main().key[k]));

    BareWindow bare(widgets);
    bare.show();
    QWidget* bare_target = bare.firstButton();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowExposed(&bare)) {
        std::fputs("the windows were not shown\n", stderr);
        return 1;
    }
    QCoreApplication::processEvents();

    std::vector<double> program_times, bare_times;
    const std::string only = argc > 2 ? argv[2] : "";
    auto runs = [&only](const char* part) { return only.empty() || only == part; };
    for (int i = 0; i < rounds; ++i) {
        if (runs("key"))
            program_times.push_back(
                clickAndPaint(program_targets[static_cast<std::size_t>(i % 5)]));
        if (runs("bare")) bare_times.push_back(clickAndPaint(bare_target));
    }
    // A part left out still gets one time, so that the ratios below print.
    if (program_times.empty()) program_times.push_back(1);
    if (bare_times.empty()) bare_times.push_back(1);
    // A chord built on C with full marking, each of the 28 chord buttons in turn.
    clickAndPaint(program_targets[0]);
    clickAndPaint(program_targets[1]);
    std::vector<double> chord_times;
    for (int i = 0; i < (runs("chord") ? rounds : 1); ++i)
        chord_times.push_back(clickAndPaint(binding.widget(program.main().Crd[i % 28])));
    const double p = median(program_times), b = median(bare_times), c = median(chord_times);
    std::printf("key click through the program's widgets: %.1f us (median of %d)\n", p, rounds);
    std::printf("chord button through the program's widgets: %.1f us\n", c);
    std::printf("button click in a bare window of %d widgets: %.1f us\n", widgets, b);
    std::printf("ratio %.2f (key click), %.2f (chord button)\n", p / b, c / b);
    return 0;
}
