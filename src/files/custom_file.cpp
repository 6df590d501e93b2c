#include "files/custom_file.h"

namespace files {

// This version keeps no data file: the program starts from its defaults every time.
void loadcustom(forms::SharedState&, ui::Platform&) {}
void getinstring(forms::SharedState&) {}

}  // namespace files
