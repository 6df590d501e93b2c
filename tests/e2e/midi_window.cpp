// The program in a real window with its real devices module, its MIDI input on the virtual port
// "harmovel", chosen through the menu's own action. It then reads the readouts back from the
// widgets as other programs play into the port: each expected state that is reached is printed
// as "reached N", so the player knows when to play the next step. Then the server goes away: the
// MIDI list must say so; it comes back: the virtual port is chosen again and C E G heard again;
// then the player's own port is chosen from the list by its name, and D heard through it.
// Usage: harmovel_midi_window DEVICES-MODULE; exits 0 once every state was reached, 1 on a
// deadline or a failure.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "device_module/loaded_devices.h"
#include "program/program.h"
#include "ui/qt/binding.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/queued_delivery.h"

namespace {

struct Readout {
    const char* name;
    int index;
    const char* text;
};

// What the window shows after each step the player plays (tests/e2e/sound_servers.py).
const std::vector<std::vector<Readout>> kHeard = {
    // C4 E4 G4 held.
    {{"note", 0, "C"},
     {"note", 1, "E"},
     {"note", 2, "G"},
     {"note", 6, "C"},
     {"cordtyp1", -1, "major"}},
    // All let go, then D4: the next key starts a new chord.
    {{"note", 0, "D"}, {"note", 1, " "}},
    // The pedal down, A3 C4 E4 played and let go, then F4: the pedal still holds A C E.
    {{"note", 0, "C"}, {"note", 3, "A"}},
};

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc != 2) {
        std::fprintf(stderr, "usage: harmovel_midi_window DEVICES-MODULE\n");
        return 2;
    }
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::qt::QtPlatform platform;
    // As the program wires them (app/main.cpp): the bytes come in through the event loop.
    device_module::DeviceModule devices(argv[1]);
    device_module::LoadedSound sound(devices);
    ui::qt::QueuedDelivery midiBytes;
    device_module::LoadedMidi midi(devices, midiBytes.announcer());
    program::Program program(platform, sound, midi);
    ui::qt::Binding binding(program);
    midiBytes.connect([&] { binding.dispatch([&midi] { midi.drain(); }); },
                      [&midi] { return midi.waiting(); });
    program.start();
    binding.sync();

    forms::MainForm& m = program.main();
    binding.dispatch([&m] { m.mnumidi.click(); });  // the list opened, as a user opens it
    QAction* choose = binding.action(m.mnumidivirtual);
    if (choose == nullptr) {
        std::fprintf(stderr, "midi_window: the menu has no virtual port\n");
        return 1;
    }
    choose->trigger();
    if (!m.mnumidivirtual.Checked) {
        std::fprintf(stderr, "midi_window: the virtual port could not be opened\n");
        return 1;
    }
    std::printf("virtual port open\n");

    // Each step reads the window as a user sees it: the readouts, or the MIDI list opened.
    const auto readouts = [&](const std::vector<Readout>& wanted) {
        return [&, wanted](std::string& shown) {
            bool reached = true;
            for (const Readout& r : wanted) {
                ui::Control* c = m.find(r.name, r.index);
                const std::optional<ui::Value> v =
                    c ? binding.readBack(*c, "Text", -1) : std::nullopt;
                const std::string text = v ? ui::valueText(*v) : "(none)";
                shown += std::string(" ") + r.name + "=\"" + text + "\"";
                reached = reached && text == r.text;
            }
            return reached;
        };
    };
    // A menu item's caption as the menu shows it; empty while it is hidden.
    const auto menuItem = [&](const ui::MenuItem& item) {
        const std::optional<ui::Value> visible = binding.readBack(item, "Visible", -1);
        if (!visible || ui::valueText(*visible) != "1") return std::string();
        const std::optional<ui::Value> caption = binding.readBack(item, "Caption", -1);
        return caption ? ui::valueText(*caption) : std::string();
    };
    std::vector<std::function<bool(std::string&)>> steps;
    for (const std::vector<Readout>& heard : kHeard) steps.push_back(readouts(heard));
    // The server stopped: the list, opened again, says the port is gone.
    steps.push_back([&](std::string& shown) -> bool {
        binding.dispatch([&m] { m.mnumidi.click(); });
        shown = " " + menuItem(m.mnumidigone);
        return shown == " Disconnected: Virtual Port \"harmovel\"" && m.mnumidioff.Checked;
    });
    // The server back: the virtual port is offered and chosen again.
    steps.push_back([&](std::string& shown) -> bool {
        binding.dispatch([&m] { m.mnumidi.click(); });
        shown = " virtual port item \"" + menuItem(m.mnumidivirtual) + "\"";
        if (menuItem(m.mnumidivirtual).empty()) return false;
        binding.action(m.mnumidivirtual)->trigger();
        return m.mnumidivirtual.Checked;
    });
    steps.push_back(readouts({{"note", 0, "C"}, {"note", 1, "E"}, {"note", 2, "G"}}));
    // The player's own port in the list, chosen by name instead of the virtual port.
    steps.push_back([&](std::string& shown) -> bool {
        binding.dispatch([&m] { m.mnumidi.click(); });
        for (int i = 0; i < forms::MainForm::kMidiPortSlots; ++i) {
            const std::string caption = menuItem(m.mnumidiport[i]);
            shown += " \"" + caption + "\"";
            if (caption != "JACK: harmovel-keys:out") continue;
            binding.action(m.mnumidiport[i])->trigger();
            return static_cast<bool>(m.mnumidiport[i].Checked);
        }
        return false;
    });
    steps.push_back(readouts({{"note", 0, "D"}, {"note", 1, " "}}));

    std::size_t step = 0;
    int status = 1;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        std::string shown;
        if (steps[step](shown)) {
            std::printf("reached %zu\n", step + 1);
            clock.restart();
            if (++step == steps.size()) {
                status = 0;
                QApplication::quit();
            }
        } else if (clock.elapsed() > 60000) {
            std::fprintf(stderr, "midi_window: step %zu not reached; the window shows%s\n",
                         step + 1, shown.c_str());
            QApplication::quit();
        }
    });
    poll.start(20);
    QApplication::exec();
    return status;
}
