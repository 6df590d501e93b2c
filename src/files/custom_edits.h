// The custom editor's clicks that edit the slot on show. While a stored record is on show and
// locked, each first asks whether the old entry may be changed; No undoes what the click did.
#pragma once

#include "files/custom_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

void txtname_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
void chkleft_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
void Option2_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform);
// A gray note button, 1 (C) to 12 (B).
void cmdret_Click(CustomForm& f, forms::SharedState& s, int index);
// Note box k: 0 to 5 take the gray note chosen; 6 shows it.
void txtnote_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform, int k);

}  // namespace files
