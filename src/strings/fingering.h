// The fingering marks: where the readouts' notes lie on the fretboard within the capo window,
// and note entry by a click on a fretboard cell.
#pragma once

namespace calc {
class Program;
}

namespace strings {

inline constexpr unsigned kPrimary = 0x808080;
inline constexpr unsigned kAlternate = 0xC0C0C0;

// Redraws every mark and the capo bar.
void guitarcolor(calc::Program& p);
// A click on cell c: a nut cell opens the retune window, any other cell enters its note.
void Text1_Click(calc::Program& p, int c);

}  // namespace strings
