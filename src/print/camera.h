// The chord camera's procedures: the snapshot command and the question of the diagram kind, the
// camera window's readouts and buttons, the kind's menu check marks, writing the waiting row to
// the page, and clearing all print data.
#pragma once

#include <cstdint>

#include "print/camera_clear.h"
#include "print/camera_input.h"
#include "print/print_context.h"

namespace print {

class CameraForm;
class ComposerForm;

// What the camera reads at the moment of a snapshot: the main window's fretboard, keys,
// readouts and instrument texts, and the composer's layout controls.
CameraInput readCamera(const forms::MainForm& m, const forms::SharedState& s,
                       const ComposerForm& c);
InstrumentTexts instrumentTexts(const forms::MainForm& m);

// "chord cam" and "Snapshot Chord Text": a snapshot, or the question of the kind first.
void photochord(PrintContext& ctx);
// An answer of the question window: the kind is set and the snapshot taken.
void answerKind(PrintContext& ctx, std::uint8_t printtype);
// Takes the snapshot into the row (and the page), then shows the camera window.
void chordsnap(PrintContext& ctx);
// Shows the camera window with its readouts refreshed, and beeps.
void showCamera(PrintContext& ctx);
void cameraInitData(CameraForm& f, const forms::SharedState& s, ui::Platform& platform);

// Sets the kind and puts the check marks of both "Print Chords" menus on it.
void setPrintType(PrintContext& ctx, std::uint8_t printtype);
void menuchordtype(PrintContext& ctx);

// Writes the waiting row to the composer's page, under the header when the page is empty.
void printfill(PrintContext& ctx);
// Empties the page box, the row, the snapshot and the counters.
void allclear(PrintContext& ctx);
// The main menu's "Clear Photos and Reset Print Data" and the camera's "Clear / Reset", each
// after its confirmation.
void mnuphotoclear_Click(PrintContext& ctx);
void cameraclear_Click(PrintContext& ctx);
// "Done!  Lets View": the composer shown with the row written to it.
void cameraview_Click(PrintContext& ctx);

}  // namespace print
