/*
 * Checks how runner::parseRef splits the text of a reference into a ControlRef. A table of valid
 * texts pins which field each part lands in, a loop over program::windowSlots() ties the accepted
 * window names to the registry, and a list of malformed texts must be refused with an error. Each
 * case parses into a fresh ControlRef and error string, so nothing carries over from one case to
 * the next.
 */
#include "control_ref.h"

#include <gtest/gtest.h>

#include "program/window_registry.h"

namespace {

// A part the text does not give is -1 for the numbers and empty for the strings, except that form
// falls back to harmovel. A number after the control goes to index, one after the property to arg:
// cbotuning.List(0) has index -1 and arg 0.
struct RefCase {
    const char* text;
    const char* form;
    bool formItself;
    const char* control;
    int index;
    const char* property;
    int arg;
};

TEST(ControlRef, ReadsEveryShapeOfReference) {
    const RefCase cases[] = {
        {"note(0)", "harmovel", false, "note", 0, "", -1},
        {"custom.txtname", "custom", false, "txtname", -1, "", -1},
        {"Text1(7).BackColor", "harmovel", false, "Text1", 7, "BackColor", -1},
        {"cbotuning.List(0)", "harmovel", false, "cbotuning", -1, "List", 0},
        {"cbotuning.ListCount", "harmovel", false, "cbotuning", -1, "ListCount", -1},
        {"mnuboth.Checked", "harmovel", false, "mnuboth", -1, "Checked", -1},
        {"custom.Text1(3).BackColor", "custom", false, "Text1", 3, "BackColor", -1},
        {"harmovel.note(6)", "harmovel", false, "note", 6, "", -1},
        {"frmretune.Visible", "frmretune", true, "", -1, "Visible", -1},
        {"frmAbout.Caption", "frmAbout", true, "", -1, "Caption", -1},
        {"harmovel", "harmovel", true, "", -1, "", -1},
        // Window names match exactly; anything else names a control of the main window.
        {"frmabout.Caption", "harmovel", false, "frmabout", -1, "Caption", -1},
    };
    for (const RefCase& c : cases) {
        SCOPED_TRACE(c.text);
        runner::ControlRef ref;
        std::string error;
        ASSERT_TRUE(runner::parseRef(c.text, ref, error)) << error;
        EXPECT_EQ(ref.form, c.form);
        EXPECT_EQ(ref.formItself, c.formItself);
        EXPECT_EQ(ref.control, c.control);
        EXPECT_EQ(ref.index, c.index);
        EXPECT_EQ(ref.property, c.property);
        EXPECT_EQ(ref.arg, c.arg);
    }
}

// The runner knows the windows from the registry: a window added there is a window to scenarios.
TEST(ControlRef, EveryWindowOfTheRegistryIsAForm) {
    for (const program::WindowSlot& slot : program::windowSlots()) {
        runner::ControlRef ref;
        std::string error;
        ASSERT_TRUE(runner::parseRef(std::string(slot.name) + ".Visible", ref, error)) << error;
        EXPECT_TRUE(ref.formItself) << slot.name;
        EXPECT_EQ(ref.form, slot.name);
    }
}

TEST(ControlRef, RejectsMalformedReferences) {
    // Three parts need a window in front: custom.Text1(3).BackColor parses, a.b.c does not.
    // Refusing note(-1) keeps -1 free to mean that no index was given.
    for (const char* text : {"", "note(", "note()", "note(x)", "note(-1)", "note(0)(1)", ".Text",
                             "note(0).", "a.b.c", "custom.a.b.c", "note-0"}) {
        SCOPED_TRACE(text);
        runner::ControlRef ref;
        std::string error;
        EXPECT_FALSE(runner::parseRef(text, ref, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
