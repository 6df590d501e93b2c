/*
 * Gives pitch classes rising keyboard keys, and turns any list of keys into a phrase timed for the
 * play mode.
 */
#include "sound/phrases.h"

#include "sound/string_registers.h"

namespace sound {

namespace {

constexpr int kMiddleC = 60;

}  // namespace

std::vector<int> keyboardKeys(std::span<const theory::PitchClass> notes) {
    std::vector<int> keys;
    for (const theory::PitchClass pc : notes) {
        if (keys.empty()) {
            keys.push_back(nearestKey(pc, kMiddleC));
        } else {
            // With the reference six above the last key, nearestKey() returns that key or one up
            // to eleven above it. Only a repeated pitch class lands on the last key itself: after
            // 60, another C gives 60 and becomes 72.
            const int key = nearestKey(pc, keys.back() + 6);
            keys.push_back(key <= keys.back() ? key + 12 : key);
        }
    }
    return keys;
}

ui::Phrase phrase(std::span<const int> keys, int program, PlayMode mode) {
    ui::Phrase p;
    p.program = program;
    const int n = static_cast<int>(keys.size());
    for (int i = 0; i < n; ++i) {
        ui::SoundNote note;
        note.key = keys[static_cast<std::size_t>(i)];
        switch (mode) {
            case PlayMode::Chord:
                note.lengthMs = kChordMs;
                break;
            case PlayMode::InTurn:
                note.onsetMs = i * kTurnStepMs;
                note.lengthMs = kTurnNoteMs;
                break;
            case PlayMode::Strum:
                note.onsetMs = i * kStrumStepMs;
                // Earlier notes ring longer so that all stop together: of six, the first lasts
                // 1950 ms and the last 1800 ms from 150.
                note.lengthMs = kChordMs + (n - 1 - i) * kStrumStepMs;
                break;
        }
        p.notes.push_back(note);
    }
    return p;
}

}  // namespace sound
