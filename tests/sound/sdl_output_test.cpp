// SDL's audio, the last output tried, must not take the termination signals: SDL would turn
// them into events that this program never reads, and a logout or `kill` would no longer end it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "devices/fluid_phrase.h"

namespace {

TEST(SdlOutput, LeavesTheTerminationSignalToTheSystem) {
    // SDL's own silent driver, so that the output opens on a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    devices::FluidPhrase phrase(22050);
    EXPECT_TRUE(phrase.startAudio("sdl2"));
    struct sigaction term {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &term), 0);
    EXPECT_EQ(term.sa_handler, SIG_DFL);
    phrase.stopAudio();
}

}  // namespace
