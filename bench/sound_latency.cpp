// F5's phrase to its first sample on the audio server: the program's sound (the devices module,
// as the program opens it) plays C E G, and a JACK client of the bench, connected to the
// program's outputs, notes when the first sample above silence reaches it. The first phrase
// (the module, the output and the SoundFont opened) is reported apart from the later ones.
// Runs inside a JACK server (bench/sound-latency starts a dummy one); prints the median and the
// 99th percentile of the later phrases.
// Usage: bench_sound_latency [ROUNDS]
#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "device_module/loaded_devices.h"
#include "sound/phrases.h"

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

struct Recorder {
    jack_port_t* in = nullptr;
    std::atomic<std::int64_t> firstLoud{-1};  // armed while -1
    std::atomic<std::int64_t> lastLoud{0};
    std::atomic<bool> armed{false};
};

int process(jack_nframes_t frames, void* arg) {
    auto& r = *static_cast<Recorder*>(arg);
    const auto* x = static_cast<const float*>(jack_port_get_buffer(r.in, frames));
    for (jack_nframes_t i = 0; i < frames; ++i) {
        if (std::fabs(x[i]) < 1e-3f) continue;
        const std::int64_t t = now();
        r.lastLoud = t;
        if (r.armed.exchange(false)) r.firstLoud = t;
        break;
    }
    return 0;
}

// Waits for a state, polling; false after the deadline.
template <typename F>
bool waitFor(F done, std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    while (!done()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void quiet(const char*) {}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    jack_set_error_function(quiet);
    // The server may still be starting.
    jack_client_t* client = nullptr;
    waitFor(
        [&] {
            client = jack_client_open("harmovel-bench", JackNoStartServer, nullptr);
            return client != nullptr;
        },
        std::chrono::seconds(10));
    if (client == nullptr) {
        std::fprintf(stderr, "bench_sound_latency: no JACK server runs\n");
        return 1;
    }
    Recorder recorder;
    recorder.in = jack_port_register(client, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client, process, &recorder);
    jack_activate(client);

    device_module::DeviceModule devices(device_module::DeviceModule::besideProgram());
    device_module::LoadedSound sound(devices);
    sound.chooseOutput("jack");
    // F5's chord, its notes short so that the rounds follow each other quickly.
    ui::Phrase chord = sound::phrase(std::vector<int>{60, 64, 67}, 0, sound::PlayMode::Chord);
    for (ui::SoundNote& n : chord.notes) n.lengthMs = 60;

    std::vector<double> ms;
    double first = 0;
    for (int round = 0; round <= rounds; ++round) {
        // Silence first, so that the next phrase's first sample is seen.
        if (!waitFor([&] { return now() - recorder.lastLoud > 150'000'000; },
                     std::chrono::seconds(10))) {
            std::fprintf(stderr, "bench_sound_latency: the phrase does not end\n");
            return 1;
        }
        // At a random point of the server's period, as a key press falls.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        recorder.firstLoud = -1;
        recorder.armed = true;
        const std::int64_t start = now();
        if (sound.play(chord) != ui::SoundResult::Played) {
            std::fprintf(stderr, "bench_sound_latency: nothing plays (output or SoundFont)\n");
            return 1;
        }
        if (round == 0) {
            // The program's output ports exist from the first phrase on: that one is timed to
            // the return of play(), which opened the module, the output and the SoundFont.
            first = static_cast<double>(now() - start) / 1e6;
            recorder.armed = false;
            const char** ports =
                jack_get_ports(client, "^harmovel:", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
            for (const char** p = ports; p != nullptr && *p != nullptr; ++p)
                jack_connect(client, *p, jack_port_name(recorder.in));
            jack_free(ports);
            continue;
        }
        if (!waitFor([&] { return recorder.firstLoud >= 0; }, std::chrono::seconds(10))) {
            std::fprintf(stderr, "bench_sound_latency: the phrase was not heard\n");
            return 1;
        }
        ms.push_back(static_cast<double>(recorder.firstLoud - start) / 1e6);
    }
    jack_client_close(client);
    std::sort(ms.begin(), ms.end());
    std::printf("first phrase: play() returned after %.1f ms (module, output, SoundFont)\n", first);
    std::printf(
        "F5 to the first sample on the JACK server over %zu later phrases: median %.2f ms, "
        "p99 %.2f ms\n",
        ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100]);
    return 0;
}
