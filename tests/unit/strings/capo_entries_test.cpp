/*
 * Checks the capo list's texts and the fret read back from each; no value means that all notes are
 * shown.
 */
#include "strings/capo_entries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace strings {
namespace {

TEST(Capo, EntriesAndTheFretEachSelects) {
    EXPECT_EQ(kCapoEntries[0], "0 normal - open");
    EXPECT_EQ(kCapoEntries[1], "1st fret  capo / bar");
    EXPECT_EQ(kCapoEntries[15], "15th fret  capo / bar");
    EXPECT_EQ(kCapoEntries[16], "show all notes");
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(capoFretOf(kCapoEntries[i]), i) << kCapoEntries[i];
    EXPECT_EQ(capoFretOf(kCapoEntries[16]), std::nullopt);

    // Matching is exact from the first character. "1st" needs the blank after it, while "10th" is
    // complete without one. Text that matches nothing, such as "16th fret", gives fret 0.
    const struct {
        std::string_view text;
        std::optional<int> fret;
    } cases[] = {
        {"pull down menu --- >", 0},
        {"show", std::nullopt},
        {"shows anything", std::nullopt},
        {"Show all notes", 0},
        {"10th", 10},
        {"1st", 0},
        {"1st x", 1},
        {"16th fret", 0},
        {"", 0},
        {"2nd", 0},
        {"3rd fret", 3},
        {" 1st fret", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(capoFretOf(c.text), c.fret) << '"' << c.text << '"';
}

}  // namespace
}  // namespace strings
