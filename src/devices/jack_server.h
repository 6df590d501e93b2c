// Whether a JACK server runs, asked without starting one: a chord calculator never starts an
// audio server of its own accord.
#pragma once

namespace devices {

// Before any JACK client: JACK's library starts no server when a client finds none, and a
// server that stops leaves the program running (its library writes to the server's closed
// pipe, which would end the program with SIGPIPE).
void prepareJack();
bool jackRunning();

}  // namespace devices
