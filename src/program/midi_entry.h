// Notes played on a MIDI keyboard enter the calculator as key clicks do: whenever a key joins the
// held ones, the calculator is reset and the held notes are entered, the lowest first. Letting go
// keeps the chord shown until the next key. It joins the MIDI stream and the calculator.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace program {

class Program;

// Bytes from the open MIDI port, on the program's thread.
void midiBytes(Program& p, std::span<const std::uint8_t> bytes);

// Shows the held keys (MIDI numbers, lowest first) in the readouts, the keyboard and the
// fretboard.
void midiHeld(Program& p, const std::vector<int>& keys);

}  // namespace program
