#include "devices/fluid_phrase.h"

#include <SDL.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace devices {

namespace {

constexpr int kVelocity = 96;
constexpr const char* kClientName = "harmovel";

// An error FluidSynth reports from a thread of its audio driver means the output stopped
// working (its server went away): the next phrase opens an output again.
std::atomic<bool> audioLost{false};
std::thread::id programThread;

void noteError(int, const char*, void*) {
    if (std::this_thread::get_id() != programThread) audioLost = true;
}

// FluidSynth reports to stderr by default; the program tells the user itself.
void quietLogs() {
    programThread = std::this_thread::get_id();
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, level <= FLUID_ERR ? noteError : nullptr, nullptr);
}

// FluidSynth's SDL2 driver needs SDL's audio started by the program. SDL leaves SIGINT and
// SIGTERM alone, or it would turn them into events that nothing here reads and the program
// would no longer end on them.
bool sdlaudio() {
    static const bool started =
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1") && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return started;
}

}  // namespace

struct FluidPhrase::Parts {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_sequencer_t* sequencer = nullptr;
    fluid_seq_id_t client = -1;
    fluid_audio_driver_t* audio = nullptr;
    int font = -1;
};

FluidPhrase::FluidPhrase(int sampleRate) : parts_(std::make_unique<Parts>()) {
    quietLogs();
    Parts& p = *parts_;
    p.settings = new_fluid_settings();
    if (sampleRate > 0) fluid_settings_setnum(p.settings, "synth.sample-rate", sampleRate);
    // Named as the program on a JACK graph and a PulseAudio mixer, and heard at once on JACK.
    fluid_settings_setstr(p.settings, "audio.jack.id", kClientName);
    fluid_settings_setint(p.settings, "audio.jack.autoconnect", 1);
    p.synth = new_fluid_synth(p.settings);
    // Timed by the samples rendered, so the offline render keeps the phrase's timing exactly.
    p.sequencer = new_fluid_sequencer2(0);
    p.client = fluid_sequencer_register_fluidsynth(p.sequencer, p.synth);
}

FluidPhrase::~FluidPhrase() {
    Parts& p = *parts_;
    stopAudio();
    delete_fluid_sequencer(p.sequencer);
    delete_fluid_synth(p.synth);
    delete_fluid_settings(p.settings);
}

bool FluidPhrase::isSoundFont(const std::string& path) {
    return fluid_is_soundfont(path.c_str()) != 0;
}

bool FluidPhrase::load(const std::string& soundFont) {
    Parts& p = *parts_;
    if (p.font >= 0) fluid_synth_sfunload(p.synth, p.font, 1);
    // A file that is no SoundFont at all is refused by its header, before the loader, which
    // would complain about it on stderr.
    p.font = isSoundFont(soundFont) ? fluid_synth_sfload(p.synth, soundFont.c_str(), 1) : -1;
    return p.font >= 0;
}

void FluidPhrase::schedule(const ui::Phrase& phrase) {
    Parts& p = *parts_;
    // As source and type, -1 matches anything, so whatever is still queued for this synthesizer is
    // dropped.
    fluid_sequencer_remove_events(p.sequencer, -1, p.client, -1);
    fluid_synth_all_notes_off(p.synth, -1);
    fluid_synth_program_change(p.synth, 0, phrase.program);
    // Onsets count from this tick, at one tick per millisecond: a note at 500 lasting 250 starts
    // at now + 500 and ends at now + 750.
    const unsigned int now = fluid_sequencer_get_tick(p.sequencer);
    // One event object serves all the notes, since the sequencer copies it on each send.
    fluid_event_t* e = new_fluid_event();
    fluid_event_set_source(e, -1);
    fluid_event_set_dest(e, p.client);
    for (const ui::SoundNote& n : phrase.notes) {
        fluid_event_noteon(e, 0, static_cast<short>(n.key), kVelocity);
        fluid_sequencer_send_at(p.sequencer, e, now + static_cast<unsigned>(n.onsetMs), 1);
        fluid_event_noteoff(e, 0, static_cast<short>(n.key));
        fluid_sequencer_send_at(p.sequencer, e, now + static_cast<unsigned>(n.onsetMs + n.lengthMs),
                                1);
    }
    delete_fluid_event(e);
}

bool FluidPhrase::startAudio(const std::string& driver) {
    Parts& p = *parts_;
    stopAudio();
    if (driver == "sdl2" && !sdlaudio()) return false;
    if (fluid_settings_setstr(p.settings, "audio.driver", driver.c_str()) != FLUID_OK) return false;
    p.audio = new_fluid_audio_driver(p.settings, p.synth);
    return p.audio != nullptr;
}

void FluidPhrase::stopAudio() {
    Parts& p = *parts_;
    if (p.audio) delete_fluid_audio_driver(p.audio);
    p.audio = nullptr;
}

bool FluidPhrase::playing() const {
    return parts_->audio != nullptr && !audioLost;
}

std::vector<float> FluidPhrase::render(int frames) {
    std::vector<float> left(static_cast<std::size_t>(frames)), right(left.size());
    // Small blocks: the sequencer's events are placed at block boundaries.
    constexpr int kBlock = 64;
    for (int done = 0; done < frames; done += kBlock) {
        // The last block is cut to fit the buffers: 150 frames go as 64, 64 and 22.
        const int n = std::min(kBlock, frames - done);
        fluid_synth_write_float(parts_->synth, n, left.data(), done, 1, right.data(), done, 1);
    }
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = 0.5f * (left[i] + right[i]);
    return left;
}

std::vector<float> renderPhrase(const ui::Phrase& phrase, const std::string& soundFont,
                                int sampleRate, int lengthMs) {
    FluidPhrase synth(sampleRate);
    if (!synth.load(soundFont)) return {};
    synth.schedule(phrase);
    return synth.render(static_cast<int>(static_cast<long long>(sampleRate) * lengthMs / 1000));
}

}  // namespace devices
