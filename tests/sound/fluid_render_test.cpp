// The synthesizer heard offline: a chord rendered into a buffer holds the fundamentals of its
// notes and of no other, and a strum's strings begin in string order.
#include "devices/fluid_phrase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "sound/phrases.h"

namespace {

constexpr int kRate = 22050;

double frequency(int key) {
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

// The Goertzel magnitude of one frequency over samples [first, first + n), Hann-windowed.
double goertzel(const std::vector<float>& x, std::size_t first, std::size_t n, double f) {
    const double w = 2.0 * std::numbers::pi * f / kRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < n && first + i < x.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
        const double s0 = hann * x[first + i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2);
}

struct FluidRender : ::testing::Test {
    void SetUp() override {
        // The cases are judged against the balance of this one SoundFont's instruments.
        font = "/usr/share/sounds/sf2/TimGM6mb.sf2";
        if (!std::filesystem::exists(font)) GTEST_SKIP() << font << " is missing";
    }
    std::string font;
};

TEST_F(FluidRender, AChordHoldsItsFundamentalsAndNoOtherNote) {
    struct Row {
        const char* name;
        std::vector<int> keys;
        int program;
    };
    const Row rows[] = {
        {"C major on the piano", {60, 64, 67}, 0},
        {"A minor 7th on the piano", {57, 60, 64, 67}, 0},
        {"G major on a steel guitar", {43, 47, 50, 55}, 25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ui::Phrase p = sound::phrase(row.keys, row.program, sound::PlayMode::Chord);
        const std::vector<float> audio = devices::renderPhrase(p, font, kRate, 1000);
        ASSERT_FALSE(audio.empty());
        // From 0.1 s on, past the attack, over half a second.
        const std::size_t first = kRate / 10, n = kRate / 2;
        double weakest = 1e300;
        for (int key : row.keys)
            weakest = std::min(weakest, goertzel(audio, first, n, frequency(key)));
        ASSERT_GT(weakest, 1e-3);
        // Every other note from an octave below the chord to its top is absent; above the
        // lowest note's octave the chord's own overtones lie.
        for (int key = row.keys.front() - 12; key <= row.keys.back(); ++key) {
            if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) continue;
            if (key > row.keys.front() + 11) {
                bool overtone = false;
                for (int k : row.keys) overtone |= key == k + 12 || key == k + 19;
                if (overtone) continue;
            }
            SCOPED_TRACE(key);
            EXPECT_LT(goertzel(audio, first, n, frequency(key)), 0.2 * weakest);
        }
    }
}

TEST_F(FluidRender, AStrumsStringsBeginInStringOrder) {
    // C major on the standard guitar, lowest string first: C3 E3 G3 C4 E4.
    const std::vector<int> keys{48, 52, 55, 60, 64};
    const ui::Phrase p = sound::phrase(keys, 25, sound::PlayMode::Strum);
    const std::vector<float> audio = devices::renderPhrase(p, font, kRate, 600);
    ASSERT_FALSE(audio.empty());
    // A note begins where its fundamental first reaches half its greatest strength.
    const std::size_t window = 1024, hop = 44;  // 46 ms windows, 2 ms apart
    std::vector<double> onsets;
    for (int key : keys) {
        std::vector<double> level;
        for (std::size_t at = 0; at + window < audio.size(); at += hop)
            level.push_back(goertzel(audio, at, window, frequency(key)));
        const double peak = *std::max_element(level.begin(), level.end());
        const auto first =
            std::find_if(level.begin(), level.end(), [peak](double l) { return l >= 0.5 * peak; });
        onsets.push_back(static_cast<double>(first - level.begin()) * hop * 1000.0 / kRate);
    }
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(onsets[i], onsets[i - 1] + 10);  // the strings lie 30 ms apart
        EXPECT_LT(onsets[i], onsets[i - 1] + 50);
    }
}

}  // namespace
