/*
 * Checks the two steps between a chord and its sound: pitch classes become rising key numbers, and
 * keys become notes with onsets and lengths set by the play mode.
 */
#include "sound/phrases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Phrases, KeyboardNotesRiseFromTheFirstNearMiddleC) {
    struct Row {
        const char* name;
        std::vector<theory::PitchClass> notes;
        std::vector<int> keys;
    };
    // The first key lies from 54 to 65, so F starts at 65 but F# at 54. Each later one is the next
    // higher key of its pitch class.
    const Row rows[] = {
        {"C major", {0, 4, 7}, {60, 64, 67}},
        {"from G", {7, 11, 2}, {55, 59, 62}},
        {"from F", {5, 9, 0}, {65, 69, 72}},
        {"F# lies below", {6, 10, 1}, {54, 58, 61}},
        {"a wide chord", {0, 11, 10, 9}, {60, 71, 82, 93}},
        {"one note", {9}, {57}},
        {"none", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sound::keyboardKeys(row.notes), row.keys);
    }
}

TEST(Phrases, TimesTheNotesForEachMode) {
    const std::vector<int> keys{40, 45, 50};
    using N = ui::SoundNote;
    const ui::Phrase chord = sound::phrase(keys, 0, sound::PlayMode::Chord);
    EXPECT_EQ(chord.notes, (std::vector<N>{{40, 0, 1800}, {45, 0, 1800}, {50, 0, 1800}}));
    const ui::Phrase turn = sound::phrase(keys, 0, sound::PlayMode::InTurn);
    // Onsets 450 ms apart with lengths of 600 overlap by 150.
    EXPECT_EQ(turn.notes, (std::vector<N>{{40, 0, 600}, {45, 450, 600}, {50, 900, 600}}));
    // A strum's strings all stop together.
    const ui::Phrase strum = sound::phrase(keys, 25, sound::PlayMode::Strum);
    // 30 + 1830 and 60 + 1800 both end at 1860.
    EXPECT_EQ(strum.notes, (std::vector<N>{{40, 0, 1860}, {45, 30, 1830}, {50, 60, 1800}}));
    EXPECT_EQ(strum.program, 25);
}

}  // namespace
