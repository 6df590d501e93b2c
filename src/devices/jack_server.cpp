#include "devices/jack_server.h"

#include <jack/jack.h>

#include <csignal>
#include <cstdlib>

namespace devices {

namespace {

void ignore(const char*) {}

}  // namespace

void prepareJack() {
    setenv("JACK_NO_START_SERVER", "1", 0);
    std::signal(SIGPIPE, SIG_IGN);
}

bool jackRunning() {
    prepareJack();
    // Without a server, the library says so on stderr; the program tells the user itself.
    jack_set_error_function(ignore);
    jack_set_info_function(ignore);
    jack_client_t* probe = jack_client_open("harmovel-probe", JackNoStartServer, nullptr);
    if (probe == nullptr) return false;
    jack_client_close(probe);
    return true;
}

}  // namespace devices
