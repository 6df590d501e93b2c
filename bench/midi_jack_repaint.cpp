// A note-on played by a JACK MIDI source into the program's virtual port "harmovel", to the end
// of the main window's repaint: the real devices module, its RtMidi JACK input, the event loop
// that brings the bytes to the program, the naming and the repaint (offscreen). The source
// stamps each note-on as it writes it in its process cycle. Runs inside a JACK server
// (bench/sound-latency starts a dummy one); prints the median and the 99th percentile.
// Usage: bench_midi_jack_repaint [KEYS]
#include <jack/jack.h>
#include <jack/midiport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "device_module/loaded_devices.h"
#include "program/program.h"
#include "ui/qt/binding.h"
#include "ui/qt/queued_delivery.h"
#include "ui/recording_platform.h"

namespace {

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Source {
    jack_port_t* out = nullptr;
    std::atomic<int> pending{-1};  // the key to play in the next cycle
    std::atomic<int> previous{-1};
    std::atomic<std::int64_t> sentAt{0};
};

int process(jack_nframes_t frames, void* arg) {
    auto& s = *static_cast<Source*>(arg);
    void* buffer = jack_port_get_buffer(s.out, frames);
    jack_midi_clear_buffer(buffer);
    const int key = s.pending.exchange(-1);
    if (key < 0) return 0;
    if (s.previous >= 0) {
        const jack_midi_data_t off[3] = {0x80, static_cast<jack_midi_data_t>(s.previous.load()), 0};
        jack_midi_event_write(buffer, 0, off, 3);
    }
    const jack_midi_data_t on[3] = {0x90, static_cast<jack_midi_data_t>(key), 100};
    jack_midi_event_write(buffer, 0, on, 3);
    s.previous = key;
    s.sentAt = now();
    return 0;
}

void quiet(const char*) {}

}  // namespace

int main(int argc, char** argv) {
    const int keys = argc > 1 ? std::atoi(argv[1]) : 500;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    jack_set_error_function(quiet);
    jack_client_t* client = nullptr;
    QElapsedTimer waited;
    waited.start();
    while (client == nullptr && waited.elapsed() < 10000)
        client = jack_client_open("harmovel-bench-keys", JackNoStartServer, nullptr);
    if (client == nullptr) {
        std::fprintf(stderr, "bench_midi_jack_repaint: no JACK server runs\n");
        return 1;
    }
    Source source;
    source.out = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client, process, &source);
    jack_activate(client);

    // The program as app/main.cpp wires it, the MIDI bytes through the event loop.
    ui::RecordingPlatform platform("/tmp");
    device_module::DeviceModule devices(device_module::DeviceModule::besideProgram());
    device_module::LoadedSound sound(devices);
    ui::qt::QueuedDelivery midiBytes;
    device_module::LoadedMidi midi(devices, midiBytes.announcer());
    program::Program program(platform, sound, midi);
    ui::qt::Binding binding(program);
    program.start();
    binding.sync();
    QWidget* window = binding.window(program.main());
    std::vector<double> ms;
    int shown = 0;
    midiBytes.connect([&] {
        binding.dispatch([&midi] { midi.drain(); });
        window->repaint();
        const std::int64_t end = now();
        if (shown++ > 0) ms.push_back(static_cast<double>(end - source.sentAt) / 1e6);
    });
    program.main().mnumidivirtual.click();
    const char** ports =
        jack_get_ports(client, "^harmovel.*:harmovel$", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
    if (ports == nullptr || !program.main().mnumidivirtual.Checked) {
        std::fprintf(stderr, "bench_midi_jack_repaint: the virtual port is not there\n");
        return 1;
    }
    jack_connect(client, jack_port_name(source.out), ports[0]);
    jack_free(ports);

    // One key a little after the last one was shown, at a random point of the server's period.
    int played = 0;
    QTimer next;
    next.setSingleShot(true);
    std::function<void()> play = [&] {
        if (shown < played) {  // not shown yet
            next.start(1);
            return;
        }
        if (played == keys + 1) {
            QApplication::quit();
            return;
        }
        source.pending = 48 + (played * 7) % 25;
        ++played;
        next.start(2 + static_cast<int>(random() % 10));
    };
    QObject::connect(&next, &QTimer::timeout, play);
    next.start(100);
    QApplication::exec();
    jack_client_close(client);
    std::sort(ms.begin(), ms.end());
    std::printf("JACK note-on to end of repaint over %zu keys: median %.3f ms, p99 %.3f ms\n",
                ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100]);
    return 0;
}
