/*
 * Replaces ALSA's error handler with one that drops every message it gets.
 */
#include "devices/alsa_quiet.h"

#include <alsa/asoundlib.h>

namespace devices {

namespace {

void ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsa() {
    snd_lib_error_set_handler(ignore);
}

}  // namespace devices
