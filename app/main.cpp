// The program: the Qt port, the application object and the binding, run until the program ends.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "device_module/loaded_devices.h"
#include "home_directory.h"
#include "program/program.h"
#include "ui/program_place.h"
#include "ui/qt/binding.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/queued_delivery.h"

namespace {

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// While the window system is being opened, Qt's complaints are held back; if it cannot be
// opened at all, the program says so in one line and exits instead of aborting.
QString pendingWarning;

void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        if (pendingWarning.isEmpty()) pendingWarning = message;
        return;
    }
    const QString why = pendingWarning.isEmpty() ? message : pendingWarning;
    std::fprintf(stderr, "harmovel: cannot open a window: %s\n",
                 why.section('\n', 0, 0).toLocal8Bit().constData());
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display QApplication aborts; say why in one line instead.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::fputs("harmovel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--home") continue;
        std::string why;
        if (!enterHomeDirectory(homeDirectory(), ui::installedDataDirectories(), why))
            std::fprintf(stderr, "harmovel: working in the current directory: %s\n", why.c_str());
    }
    qInstallMessageHandler(startupMessages);
    QApplication qt(argc, argv);
    qInstallMessageHandler(nullptr);
    QApplication::setApplicationName("harmovel");
    // The program decides when it ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::qt::QtPlatform platform;
    // FluidSynth and RtMidi come with the devices module, opened on the first phrase or MIDI
    // request: loaded at start, their forty libraries made it a fifth slower.
    device_module::DeviceModule devices(device_module::DeviceModule::besideProgram());
    device_module::LoadedSound sound(devices);
    // MIDI bytes arrive on RtMidi's thread: they reach the program through the event loop, as
    // an event of its own. While a dialog holds the program they wait and are offered again.
    ui::qt::QueuedDelivery midiBytes;
    device_module::LoadedMidi midi(devices, midiBytes.announcer());
    program::Program program(platform, sound, midi);
    ui::qt::Binding binding(program);
    midiBytes.connect([&] { binding.dispatch([&midi] { midi.drain(); }); },
                      [&midi] { return midi.waiting(); });
    QObject::connect(&binding, &ui::qt::Binding::ended, &qt, &QApplication::quit,
                     Qt::QueuedConnection);
    // A fault in the program must not pass unseen: it ends the run with its message.
    QObject::connect(&binding, &ui::qt::Binding::failed, &qt, [](const QString& what) {
        std::fprintf(stderr, "harmovel: %s\n", what.toLocal8Bit().constData());
        QApplication::exit(1);
    });
    program.start();
    binding.sync();
    if (program.ended()) return 0;
    return QApplication::exec();
}
