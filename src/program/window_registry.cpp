/*
 * Maps a window's name to the function that makes it and to whether closing discards it. A caller
 * finds the index with slotOf and uses it in windowSlots, whose create returns a window already
 * wired. The table is constant data, so spans and indices stay good for the whole run.
 */
#include "program/window_registry.h"

#include <iterator>

#include "program/about_events.h"
#include "program/basic_help_events.h"
#include "program/custom_events.h"
#include "program/help_viewer_events.h"
#include "program/main_events.h"
#include "program/print_events.h"
#include "program/retune_events.h"
#include "program/shapes_events.h"

namespace program {

namespace {

// Each pair of form and wire function gives a plain function without captures, which fits the
// create pointer.
template <class F, void (*wire)(Program&, F&)>
std::unique_ptr<ui::Form> make(Program& p) {
    auto form = std::make_unique<F>();
    // The handlers may keep the form's address; handing over the unique_ptr does not move the form
    // itself.
    wire(p, *form);
    return form;
}

constexpr WindowSlot kSlots[] = {
    {files::ArrangeForm::kName, make<files::ArrangeForm, wireArrangeWindow>, true},
    {shapes::ShapesForm::kName, make<shapes::ShapesForm, wireShapesWindow>, true},
    {print::QuestionForm::kName, make<print::QuestionForm, wireQuestion>, false},
    {print::CameraForm::kName, make<print::CameraForm, wireCamera>, false},
    {files::CustomForm::kName, make<files::CustomForm, wireCustomWindow>, true},
    {help::AboutForm::kName, make<help::AboutForm, wireAboutBox>, true},
    {strings::RetuneForm::kName, make<strings::RetuneForm, wireRetuneWindow>, true},
    {help::HelpViewerForm::kName, make<help::HelpViewerForm, wireHelpViewer>, true},
    {help::BasicHelpForm::kName, make<help::BasicHelpForm, wireBasicHelp>, true},
    // Closing the composer stores its page and settings; it is made again from them.
    {print::ComposerForm::kName, make<print::ComposerForm, wireComposer>, true},
    {print::PrintDialogForm::kName, make<print::PrintDialogForm, wirePrintDialog>, false},
    {forms::MainForm::kName, make<forms::MainForm, wireMainWindow>, false},
};

}  // namespace

std::span<const WindowSlot> windowSlots() {
    return kSlots;
}

int slotOf(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kSlots); ++i)
        if (kSlots[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace program
