// The two-octave keyboard: entering notes by key clicks and showing the readouts' notes as marks.
#pragma once

namespace calc {

class Program;

inline constexpr unsigned kWhiteKey = 0xFFFFFF;
inline constexpr unsigned kBlackKey = 0xE0E0E0;
inline constexpr unsigned kMarkDark = 0x808080;
inline constexpr unsigned kMarkLight = 0xC0C0C0;

void key_Click(Program& p, int index);
// Every piano key to its rest colour.
void keyreset(Program& p);
// Marks the keys of the readouts note(0) to note(5): dark in the lower octave, light above.
void keyupdate(Program& p);

}  // namespace calc
