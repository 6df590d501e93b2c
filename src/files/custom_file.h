// The custom data file beside the program: the user's instruments and the settings snapshot.
#pragma once

namespace calc {
class Program;
}

namespace files {

// Reads the data file of the start-up directory into the shared state.
void loadcustom(calc::Program& p);
// Parses the data text and restores the settings snapshot it holds.
void getinstring(calc::Program& p);

}  // namespace files
