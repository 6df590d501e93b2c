// A key click on the main window's keyboard with the Chord Shapes window open, to the end of the
// repaint of both windows: the click completes a chord, the program names it, the shapes window
// finds its shapes and draws its boxes, the binding brings the widgets up to date. Runs on the
// offscreen platform; prints the median and the 99th percentile.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "program/program.h"
#include "shapes/shapes_form.h"
#include "ui/qt/binding.h"
#include "ui/recording_platform.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    ui::RecordingPlatform platform("/tmp");
    program::Program program(platform);
    ui::qt::Binding binding(program);
    program.start();
    binding.sync();
    forms::MainForm& m = program.main();
    const auto click = [&](ui::Control& c) {
        QMetaObject::invokeMethod(
            &binding, [&] { binding.dispatch([&] { c.click(); }); }, Qt::QueuedConnection);
        QApplication::processEvents();
    };
    click(m.mnushapes);
    QWidget* main = binding.window(m);
    QWidget* shapesWindow = binding.window(program.window<shapes::ShapesForm>());
    main->repaint();
    shapesWindow->repaint();

    std::vector<double> ms;
    for (int round = 0; round < rounds + 50; ++round) {
        // Reset, a root and its third; the measured click adds the fifth (major or minor).
        const int root = round % 12, third = root + (round % 2 == 0 ? 4 : 3);
        click(m.key[25]);
        click(m.key[root]);
        click(m.key[third]);
        const auto start = std::chrono::steady_clock::now();
        click(m.key[root + 7]);
        main->repaint();
        shapesWindow->repaint();
        const auto end = std::chrono::steady_clock::now();
        if (round >= 50)
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "key click to end of repaint with the shapes window open, over %zu clicks: "
        "median %.3f ms, p99 %.3f ms\n",
        ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100]);
    std::printf("last: %s %s, %s\n", m.note[6].text().c_str(), m.cordtyp1.text().c_str(),
                program.window<shapes::ShapesForm>().lblcount.Caption.c_str());
    return 0;
}
