/*
 * Runs the print dialog: its arrows set the margins, and Print sends the composer's page to the
 * printer or into a PDF file. The margins are stored in the shared state as they change and are
 * worked into the text at printing time. The page box holds that text while printbox runs, then
 * gets the plain page back.
 */
#include "print/print_dialog.h"

#include <cstdint>
#include <string>

#include "print/camera.h"
#include "print/composer_form.h"
#include "print/composer_settings.h"
#include "print/margins.h"
#include "print/print_dialog_form.h"
#include "theory/latin1.h"

namespace print {

namespace {

// Steps from the number in the box, then changes box and field together; a refusal leaves both
// alone. An empty box counts as 0.
void margin(ui::TextBox& box, std::uint8_t& field, bool up, ui::Platform& platform) {
    const int v = boxNumber(box.text());
    const ArrowStep step = up ? arrowUp(v, kMarginLimits) : arrowDown(v, kMarginLimits);
    if (!step.refusal.empty()) {
        ui::showInfo(platform, step.refusal);
        return;
    }
    box.setText(std::to_string(step.value));
    field = static_cast<std::uint8_t>(step.value);
}

// Capital letters are lowered first, so "Chords.PDF" passes too.
bool endsWithPdf(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& ch : end) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
    return end == ".pdf";
}

// Without a printer the page goes into a PDF file the user chooses.
void savePdf(const std::string& text, int fontSize, ui::Platform& platform) {
    ui::showInfo(platform, std::string(kNoPrinter));
    ui::FileDialog dialog;
    dialog.title = "Save the page as PDF";
    dialog.filters = {{"PDF Files (*.pdf)", "*.pdf"}};
    std::optional<std::string> path = platform.saveFile(dialog);
    // No path means no file was chosen, and nothing is written.
    if (!path) return;
    // Added before the test for an existing file, so the question is about the file really
    // written: "page.txt" becomes "page.txt.pdf".
    if (!endsWithPdf(*path)) *path += ".pdf";
    if (platform.exists(*path) &&
        !ui::askYesNo(platform, "Overwrite existing file?", "Overwrite File Message"))
        return;
    if (!platform.printPdf(*path, text, fontSize))
        ui::showCritical(platform,
                         "The page could not be saved as " + theory::pathForDisplay(*path));
}

}  // namespace

void initdata(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform) {
    const ui::ScreenSize screen = platform.screen();
    d.centre(screen.width, screen.height);
    // A stored 0 counts as not set for both margins and gets the starting value.
    if (s.topmargin == 0) s.topmargin = 3;
    d.txttop.setText(std::to_string(s.topmargin));
    if (s.leftmargin == 0) s.leftmargin = 6;
    d.txtleft.setText(std::to_string(s.leftmargin));
}

void cmdtopdown_Click(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform) {
    margin(d.txttop, s.topmargin, false, platform);
}
void cmdtopup_Click(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform) {
    margin(d.txttop, s.topmargin, true, platform);
}
void cmdleftdown_Click(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform) {
    margin(d.txtleft, s.leftmargin, false, platform);
}
void cmdleftup_Click(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform) {
    margin(d.txtleft, s.leftmargin, true, platform);
}

void cmdprint_Click(PrintContext& ctx) {
    // The waiting row has to reach the page before the box is read below, or it would be missing
    // from the print.
    printfill(ctx);
    ComposerForm& c = ctx.composer();
    CameraState& st = ctx.state.camera;
    // Keeps the page without margins, so it can be put back after printing.
    st.pagetext = c.rtbprint.text();
    if (st.pagetext.empty()) {
        ui::showInfo(ctx.platform, std::string(kNoPrintData));
    } else {
        st.margintext = applyMargins(st.pagetext, ctx.state.topmargin, ctx.state.leftmargin);
        // The margins go into the page box only while it prints.
        c.rtbprint.setText(st.margintext);
        printbox(c, ctx.platform);
        // Without this the next print would add the margins again: a left margin of 6 would become
        // 12.
        c.rtbprint.setText(st.pagetext);
    }
    // The dialog closes even when there was nothing to print.
    ctx.dialog().Visible = false;
}

void cmdcancel_Click(PrintDialogForm& d) {
    d.Visible = false;
}

// Takes both text and font size from the page box, so the caller has to put the text with margins
// there first.
void printbox(const ComposerForm& c, ui::Platform& platform) {
    // A printer's own failure is the platform's to report.
    if (platform.hasPrinter())
        platform.print(c.rtbprint.text(), c.rtbprint.Font.FontSize);
    else
        savePdf(c.rtbprint.text(), c.rtbprint.Font.FontSize, platform);
}

}  // namespace print
