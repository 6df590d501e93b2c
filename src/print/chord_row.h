// The row of snapshots set side by side, and writing finished rows to the page under its header.
// The page is the composer's page box text, lines ending in single line feeds.
#pragma once

#include <cstdint>
#include <string>

#include "print/camera_clear.h"
#include "print/camera_input.h"

namespace print {

// Appends the finished snapshot to the row when it fits the line and the row's shape, else
// writes the row and starts a new one with it; with one chord per line it is written at once,
// after any row still waiting.
void placeSnapshot(CameraState& st, std::string& page, const RowSettings& settings,
                   const InstrumentTexts& inst);

// The page header for the current diagram kind: the keyboard's has no line feed, the stringed
// instrument's names the family, tuning and view and ends in one.
std::string pageHeader(std::uint8_t printtype, const InstrumentTexts& inst);

// Writes the header to an empty page, then a non-empty row (name lines first) and empties it.
// The caller refreshes the composer's line counter afterwards.
void printfill(CameraState& st, std::string& page, const InstrumentTexts& inst);

}  // namespace print
