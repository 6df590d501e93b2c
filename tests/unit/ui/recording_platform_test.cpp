#include "ui/recording_platform.h"

#include <gtest/gtest.h>

namespace {

// Questions and dialogs are answered from the scenario's queues, in order; one with nothing
// queued is answered No or Cancel and recorded as the failure the scenario reports.
TEST(RecordingPlatform, AnswersFromQueuesAndRecordsTheFirstUnanswered) {
    ui::RecordingPlatform p("/start");
    p.answers = {true};
    p.files = {std::optional<std::string>("chords.txt"), std::nullopt};

    EXPECT_TRUE(ui::askYesNo(p, "Save changes?"));
    EXPECT_EQ(p.openFile({}), "/start/chords.txt");
    EXPECT_EQ(p.saveFile({}), std::nullopt);
    EXPECT_TRUE(p.failure.empty());

    ui::showInfo(p, "a notice needs no answer");
    EXPECT_TRUE(p.failure.empty());
    EXPECT_FALSE(ui::askYesNo(p, "Overwrite?"));
    EXPECT_EQ(p.failure, "a question had no answer: \"Overwrite?\"");
    EXPECT_EQ(p.openFile({}), std::nullopt);
    EXPECT_EQ(p.failure, "a question had no answer: \"Overwrite?\"");  // the first stays
    EXPECT_EQ(p.messages.size(), 3u);
}

TEST(RecordingPlatform, UnansweredDialogIsAFailure) {
    ui::RecordingPlatform p("/start");
    EXPECT_EQ(p.saveFile({}), std::nullopt);
    EXPECT_EQ(p.failure, "a save dialog had no result");
}

}  // namespace
