// What the start-up found of the data file: whether the exit may write over it, and with what
// care. A file that was not read whole holds what the program did not take in.
#pragma once

#include <cstdint>

namespace forms {

enum class DataFileRead : std::uint8_t {
    Missing,      // no file: the exit creates it
    Whole,        // an empty file, or the marker, the fields and at most a line end after them
    Unreadable,   // it exists but the system would not give its bytes
    TooLarge,     // larger than any data file of the program
    NotDataFile,  // no marker "Harmovel:" or "harmovel:"
    Damaged,      // a damaged field or record, more records than the table holds, a field left open
};

inline bool readWhole(DataFileRead r) {
    return r == DataFileRead::Missing || r == DataFileRead::Whole;
}

}  // namespace forms
