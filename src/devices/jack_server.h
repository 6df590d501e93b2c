// Whether a JACK server runs, asked without starting one: a chord calculator never starts an
// audio server of its own accord.
#pragma once

namespace devices {

// Keeps JACK's library from starting a server when a client finds none.
void nojackautostart();
bool jackrunning();

}  // namespace devices
