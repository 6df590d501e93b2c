#include "calc/keyboard.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "calc/note_entry.h"
#include "calc/program.h"
#include "strings/fingering.h"

namespace calc {

namespace {

bool containsNoCase(std::string_view haystack, std::string_view needle) {
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    return it != haystack.end();
}

// One-character readouts must equal the caption ("C" does not mark "C# Db"); longer ones may
// stand anywhere in it ("Eb" marks "D# Eb").
bool marks(std::string_view readout, std::string_view caption) {
    if (readout.size() == 1) return readout == caption;
    return containsNoCase(caption, readout);
}

}  // namespace

void key_Click(Program& p, int index) {
    p.main().key[index].BackColor = kMarkDark;
    noteentry(p, index);
    strings::guitarcolor(p);
}

void keyreset(Program& p) {
    MainForm& m = p.main();
    // The white keys are the tall ones.
    for (int i = 0; i < 25; ++i)
        m.key[i].BackColor = m.key[i].Height > 1000 ? kWhiteKey : kBlackKey;
}

void keyupdate(Program& p) {
    MainForm& m = p.main();
    keyreset(p);
    for (int i = 0; i < 25; ++i) {
        for (int j = 0; j < 6; ++j) {
            if (marks(m.note[j].text(), m.key[i].Caption))
                m.key[i].BackColor = i < 12 ? kMarkDark : kMarkLight;
        }
    }
}

}  // namespace calc
