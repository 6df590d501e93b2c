/*
 * Tests the choice of underlined letters for a menu's captions, where no letter may serve two
 * entries. The helper turns the returned positions into a string, so each case can be read as one
 * character per caption.
 */
#include "ui/mnemonics.h"

#include <gtest/gtest.h>

namespace {

// The letters chosen, in caption order, as the user sees them underlined; "_" for none.
std::string letters(const std::vector<std::string>& captions) {
    std::string out;
    const std::vector<std::size_t> places = ui::mnemonics(captions);
    // Places run parallel to the captions, and the kNoMnemonic mark must be tested before it could
    // be used as an index.
    for (std::size_t k = 0; k < captions.size(); ++k)
        out += places[k] == ui::kNoMnemonic ? '_' : captions[k][places[k]];
    return out;
}

TEST(Mnemonics, OneLetterEachWithinAMenuFromTheWordsFirst) {
    const struct {
        const char* name;
        std::vector<std::string> captions;
        const char* letters;
    } cases[] = {
        {"first letters", {"File", "Edit and Custom", "Print Chords", "Help"}, "FEPH"},
        {"a taken first letter moves to the next word",
         {"Load Custom Settings", "Save Custom Settings", "Snapshot Chord Text"},
         "LSC"},
        {"with no word start free, the next free letter", {"Sharps", "Sound", "Strum"}, "Sot"},
        {"word starts are served before inner letters", {"Stop", "Tempo", "Open Sound"}, "STO"},
        {"case does not make two letters", {"play", "Pause"}, "pa"},
        {"separators and signs get none", {"-", "Exit (Quit Program)", "&", "--"}, "_E__"},
        {"digits count", {"12 string", "1 of 2"}, "1o"},
        {"none left", {"ab", "ba", "a b"}, "ab_"},
    };
    // For "Sharps", "Sound", "Strum" the first takes S; the others have no other word start, so
    // they fall to o and t.
    for (const auto& c : cases) EXPECT_EQ(letters(c.captions), c.letters) << c.name;
}

}  // namespace
