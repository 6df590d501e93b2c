// The string retune: a click on a nut cell opens the retune window; its choice becomes the open
// note of that string.
#pragma once

namespace calc {
class Program;
}

namespace strings {

class RetuneForm;

void wireRetuneWindow(calc::Program& p, RetuneForm& f);
void stringretune(calc::Program& p);

}  // namespace strings
