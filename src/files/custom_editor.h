// The custom editor's procedures: showing a slot, stepping through the table, saving, copying
// the main window's tuning, deleting, clearing and leaving. The clicks that may ask before an
// edit are in custom_edits.h.
#pragma once

#include "files/custom_form.h"
#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

// Centres the window and shows the first empty slot with cleared boxes.
void formstart(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
// Empties the name and note boxes; no gray note is chosen.
void init(CustomForm& f, forms::SharedState& s);
void textclear(CustomForm& f);
// Shows the slot whose number the slot number box holds.
void textread(CustomForm& f, forms::SharedState& s);
// Selects the layout button of a layout code, and shows the note boxes the layout uses.
void optionset(CustomForm& f, char code);
void boxvisible(CustomForm& f);
// The slot number box as a slot, 0 to 50.
int slotNumber(const CustomForm& f);
// Puts the first empty slot into the slot number box (slot 50 when every slot is taken).
void indexnew(CustomForm& f, const forms::SharedState& s);

void cmddown_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
// "next >", and the step after a save: never past the first empty slot.
void moveup(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
void cmdsave_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
// Stores the boxes into the slot on show when they pass the checks; false when refused.
bool datasave(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
// "Yes - load those settings": the view, layout and open notes of the main window's fretboard.
void cmdsettings_Click(CustomForm& f, const forms::MainForm& m, forms::SharedState& s,
                       ui::Platform& platform);
void cmddelentry_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
// Refreshes the main window's CUSTOM tuning list after a change; the caller hides or closes.
void customexit(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

}  // namespace files
