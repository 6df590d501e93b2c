/*
 * Feeds raw MIDI bytes through the parser into the set of held notes and compares the keys left
 * sounding. The parser turns bytes into events and keeps its unfinished state between calls; the
 * held notes apply those events and decide what still sounds. The tables therefore check both
 * together, while the last test hands events straight to the held notes to check the change flag
 * they return.
 */
#include "midi/midi_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "midi/held_notes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The keys left sounding after the stream, fed in chunks of the given size (0: at once).
std::vector<int> sounding(const Bytes& stream, std::size_t chunk = 0) {
    // One state lasts for the whole stream, because a message cut by a chunk boundary is finished
    // by the next call.
    midi::StreamState st;
    midi::HeldNotes held;
    std::vector<midi::Event> events;
    // A step of 0 would never advance the loop; one past the size takes the whole stream in one
    // pass.
    if (chunk == 0) chunk = stream.size() + 1;
    for (std::size_t i = 0; i < stream.size(); i += chunk) {
        // The last chunk may be short: 9 bytes in chunks of 2 arrive as 2, 2, 2, 2 and 1.
        const std::size_t n = std::min(chunk, stream.size() - i);
        midi::parse(st, std::span(stream).subspan(i, n), events);
    }
    for (const midi::Event& e : events) held.apply(e);
    return held.notes();
}

TEST(MidiStream, ParsesByteStreamsToTheKeysHeld) {
    struct Row {
        const char* name;
        Bytes stream;
        std::vector<int> keys;
    };
    // Keys are tracked without regard to channel, so an off on one channel releases a key pressed
    // on another. In the garbage row nothing completes a note: 0x13 has no status before it, 0x99
    // is cut off by 0xF0 before its data, the next two bytes belong to the system exclusive, and
    // 0x40 follows its end with no status in force.
    const Row rows[] = {
        {"note on", {0x90, 60, 100}, {60}},
        {"chord", {0x90, 60, 100, 0x90, 64, 90, 0x90, 67, 80}, {60, 64, 67}},
        {"note off", {0x90, 60, 100, 0x90, 64, 90, 0x80, 60, 0}, {64}},
        {"velocity 0 is a note off", {0x90, 60, 100, 0x90, 60, 0}, {}},
        {"running status", {0x90, 60, 100, 64, 100, 67, 100}, {60, 64, 67}},
        {"running status off by velocity 0", {0x90, 60, 100, 64, 100, 60, 0}, {64}},
        {"any channel", {0x95, 60, 100, 0x9F, 62, 100, 0x85, 60, 0}, {62}},
        {"off on another channel releases", {0x90, 60, 100, 0x83, 60, 64}, {}},
        {"clock inside a message", {0x90, 0xF8, 60, 0xF8, 100, 0xFE}, {60}},
        {"clock keeps running status", {0x90, 60, 100, 0xF8, 64, 100}, {60, 64}},
        {"truncated by a new status", {0x90, 60, 0x90, 62, 100}, {62}},
        {"truncated at the end", {0x90, 60, 100, 0x90, 64}, {60}},
        {"data before any status", {60, 100, 0x90, 62, 100}, {62}},
        {"system exclusive skipped", {0xF0, 0x7E, 60, 100, 0xF7, 0x90, 62, 100}, {62}},
        {"a status ends system exclusive", {0xF0, 0x7E, 1, 0x90, 60, 100}, {60}},
        // A system message ends running status: the data that follows is not trusted.
        {"system common ends running status", {0x90, 60, 100, 0xF2, 1, 2, 64, 100}, {60}},
        {"song select", {0xF3, 5, 0x90, 61, 1}, {61}},
        {"program change is one byte", {0xC0, 5, 0x90, 60, 100, 0xC0, 7, 9}, {60}},
        {"channel pressure is one byte", {0xD0, 60, 70, 0x90, 62, 100}, {62}},
        {"pitch bend is two bytes", {0xE0, 60, 64, 0x90, 62, 100}, {62}},
        {"other controllers", {0xB0, 7, 100, 0x90, 62, 100, 0xB0, 1, 0}, {62}},
        {"undefined status bytes", {0xF4, 0xF5, 0xF9, 0xFD, 0x90, 62, 100}, {62}},
        {"garbage", {0xFF, 0x13, 0x99, 0xF0, 0x00, 0x7F, 0xF7, 0x40}, {}},
        {"off for a key never on", {0x80, 60, 0, 0x90, 61, 1}, {61}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sounding(row.stream), row.keys);
        // A stream split anywhere reads the same.
        EXPECT_EQ(sounding(row.stream, 1), row.keys);
        // Chunks of two cut three-byte messages at varying points: 0x90 60 | 100 0x90 | 64 90
        // splits the first before its velocity and the second after its key.
        EXPECT_EQ(sounding(row.stream, 2), row.keys);
    }
}

TEST(MidiStream, TheSustainPedalHoldsReleasedKeys) {
    struct Row {
        const char* name;
        Bytes stream;
        std::vector<int> keys;
    };
    // Controller 64 is the sustain pedal, down from value 64 upwards. A key released under the
    // pedal sounds until it is lifted, and lifting drops only keys no longer pressed: in the third
    // row 60 goes and 64 stays. Pressing the pedal does not bring back a key released before it.
    const Row rows[] = {
        {"held while down", {0xB0, 64, 127, 0x90, 60, 100, 0x80, 60, 0}, {60}},
        {"released when lifted", {0xB0, 64, 127, 0x90, 60, 100, 0x80, 60, 0, 0xB0, 64, 0}, {}},
        {"lifted keeps held keys",
         {0xB0, 64, 127, 0x90, 60, 1, 0x90, 64, 1, 0x80, 60, 0, 0xB0, 64, 0},
         {64}},
        {"pressed after the release", {0x90, 60, 100, 0x80, 60, 0, 0xB0, 64, 127}, {}},
        {"63 is up, 64 down", {0xB0, 64, 63, 0x90, 60, 1, 0x80, 60, 0}, {}},
        {"64 is down", {0xB0, 64, 64, 0x90, 60, 1, 0x80, 60, 0}, {60}},
        {"any channel's pedal", {0xB3, 64, 127, 0x90, 60, 1, 0x80, 60, 0}, {60}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sounding(row.stream), row.keys);
    }
}

TEST(MidiStream, ReportsWhetherTheSoundingSetChanged) {
    midi::HeldNotes held;
    using K = midi::Event::Kind;
    EXPECT_TRUE(held.apply({K::NoteOn, 0, 60}));
    // The second channel adds no second hold on the key. The single off below, on channel 0, is
    // enough for the pedal's lift to leave the set empty.
    EXPECT_FALSE(held.apply({K::NoteOn, 1, 60}));  // already down
    EXPECT_FALSE(held.apply({K::Sustain, 0, 127}));
    EXPECT_FALSE(held.apply({K::NoteOff, 0, 60}));  // the pedal holds it
    EXPECT_TRUE(held.apply({K::Sustain, 0, 0}));
    EXPECT_TRUE(held.empty());
}

}  // namespace
