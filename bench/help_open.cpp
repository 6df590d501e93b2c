// Opening the help viewer, from the menu click to the end of its first paint, against a bare
// QTextEdit of the text area's size that reads the same help file and fills a document, side by
// side in one run on the platform the caller chose (offscreen by default). The bare box fills
// its document two ways: in place, and apart and then handed to it, which lays it out once; the
// ratio is against the faster. Medians, for the shipped help file and one of about 0.75 MB, or
// for the help file named after the number of rounds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "help/help_viewer_form.h"
#include "help/rtf_reader.h"
#include "program/program.h"
#include "ui/disk.h"
#include "ui/qt/binding.h"
#include "ui/qt/rich_document_qt.h"
#include "ui/recording_platform.h"

namespace {

// Notes the first paint of a widget.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void waitForPaint(const PaintWatch& watch) {
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double elapsedMs(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

struct Result {
    double program, inPlace, apart;
};

// A bare text box's opening, to the end of its first paint.
double openBare(const std::string& path, bool apart) {
    const help::HelpViewerForm sizes;
    QElapsedTimer t;
    t.start();
    QTextEdit bare;
    bare.setReadOnly(true);
    bare.resize(sizes.helptext.Width / 15, sizes.helptext.Height / 15);
    const ui::RichDocument document = help::readRtf(*ui::disk::read(path));
    if (apart) {
        auto* filled = new QTextDocument(&bare);
        ui::qt::fillDocument(*filled, document);
        bare.setDocument(filled);
    } else {
        ui::qt::fillDocument(*bare.document(), document);
    }
    PaintWatch watch(&bare);
    bare.show();
    waitForPaint(watch);
    return elapsedMs(t);
}

Result measure(const std::string& dir, int rounds) {
    ui::RecordingPlatform platform(dir);
    program::Program program(platform);
    ui::qt::Binding binding(program);
    program.start();
    binding.sync();
    const std::string path = dir + "/helpmc.rtf";
    std::vector<double> programTimes, inPlaceTimes, apartTimes;
    for (int i = 0; i < rounds; ++i) {
        {
            QElapsedTimer t;
            t.start();
            binding.dispatch([&] { program.main().mnuchelp.click(); });
            auto& viewer = program.window<help::HelpViewerForm>();
            PaintWatch watch(binding.widget(viewer.helptext));
            waitForPaint(watch);
            programTimes.push_back(elapsedMs(t));
            binding.dispatch([&] { viewer.returnbut.click(); });
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        inPlaceTimes.push_back(openBare(path, false));
        apartTimes.push_back(openBare(path, true));
    }
    return {median(programTimes), median(inPlaceTimes), median(apartTimes)};
}

void report(const char* what, const Result& r) {
    const double bare = std::min(r.inPlace, r.apart);
    std::printf(
        "%s: help viewer %.1f ms; bare text box %.1f ms filled in place, %.1f ms filled "
        "apart; ratio %.2f\n",
        what, r.program, r.inPlace, r.apart, r.program / bare);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 20;
    const std::string shipped = std::string(HARMOVEL_SOURCE_DIR) + "/data/helpmc.rtf";
    const std::string named = argc > 2 ? argv[2] : shipped;
    const std::optional<std::string> rtf = ui::disk::read(named);
    if (!rtf) {
        std::fprintf(stderr, "cannot read %s\n", named.c_str());
        return 1;
    }
    QTemporaryDir small, large;
    std::ofstream(small.filePath("helpmc.rtf").toStdString(), std::ios::binary) << *rtf;
    if (argc > 2) {
        report(argv[2], measure(small.path().toStdString(), rounds));
        return 0;
    }
    // The body of the shipped file over and over, to about 0.75 MB.
    const std::size_t body = rtf->find("\\pard"), end = rtf->rfind('}');
    std::string big = rtf->substr(0, body);
    while (big.size() < 750'000) big += rtf->substr(body, end - body);
    big += '}';
    std::ofstream(large.filePath("helpmc.rtf").toStdString(), std::ios::binary) << big;

    report("shipped help file", measure(small.path().toStdString(), rounds));
    char what[64];
    std::snprintf(what, sizeof what, "help file of %.2f MB", static_cast<double>(big.size()) / 1e6);
    report(what, measure(large.path().toStdString(), rounds));
    return 0;
}
