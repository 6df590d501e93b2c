// ALSA's library writes its complaints (no sound card, no sequencer) to stderr; the program tells
// the user itself, so they are silenced before the ports first touch ALSA.
#pragma once

namespace devices {

void quietAlsa();

}  // namespace devices
