/*
 * Moves the composer's settings and page between the window's boxes and the shared state. initdata
 * fills the boxes from the state. An arrow press changes its box and stores the value at once, and
 * a new characters-per-line value also picks a new font size. mexit reads the boxes back when the
 * window is left. The page lives in both the page box and camera.pagetext, so code that changes
 * one has to keep the other in step.
 */
#include "print/composer.h"

#include <cstdint>
#include <limits>
#include <string>

#include "print/camera.h"
#include "print/composer_form.h"
#include "print/composer_settings.h"
#include "print/print_dialog_form.h"

namespace print {

namespace {

// One arrow press on a number box: the new value, or nothing after the refusal at the limit.
std::optional<int> arrow(ui::TextBox& box, ArrowLimits limits, bool up, ui::Platform& platform) {
    const int v = boxNumber(box.text());
    const ArrowStep step = up ? arrowUp(v, limits) : arrowDown(v, limits);
    if (!step.refusal.empty()) {
        ui::showInfo(platform, step.refusal);
        return std::nullopt;
    }
    box.setText(std::to_string(step.value));
    return step.value;
}

void charsperline(ComposerForm& c, PrintContext& ctx, bool up) {
    if (const auto v = arrow(c.txtchar, kCharsPerLineLimits, up, ctx.platform)) {
        ctx.state.charsperline = static_cast<std::int16_t>(*v);
        // charsize reads the number from txtchar, not from the state, so it has to follow arrow,
        // which writes the box.
        charsize(c, ctx);
    }
}

// No font size is worked out here, since that depends on the characters per line and the left
// margin alone.
void chordspacing(ComposerForm& c, PrintContext& ctx, bool up) {
    if (const auto v = arrow(c.txtspace, kChordSpacingLimits, up, ctx.platform))
        ctx.state.chordspacing = static_cast<std::int16_t>(*v);
}

void fontsize(ComposerForm& c, PrintContext& ctx, bool up) {
    if (const auto v = arrow(c.txtfont, kFontSizeLimits, up, ctx.platform)) {
        // Stored before changefont, which takes the size from the state. A size picked here lasts
        // until charsize next finds one.
        ctx.state.fontsize = static_cast<std::uint8_t>(*v);
        changefont(c, ctx.state);
    }
}

// Tests a box's number before it is narrowed: 300 does not fit a std::uint8_t and would be stored
// as 44.
template <class T>
bool fits(int v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

}  // namespace

void initdata(ComposerForm& c, PrintContext& ctx) {
    forms::SharedState& s = ctx.state;
    const ui::ScreenSize screen = ctx.platform.screen();
    c.centre(screen.width, screen.height);
    // Only an empty box is filled, so text already in the window is not replaced by the saved
    // page.
    if (c.rtbprint.text().empty()) c.rtbprint.setText(s.camera.pagetext);
    getlinenumber(c);
    // Here and below, 0 means not set yet and gets a starting value.
    if (s.charsperline == 0) s.charsperline = 72;
    c.txtchar.setText(std::to_string(s.charsperline));
    if (s.chordspacing == 0) s.chordspacing = 4;
    c.txtspace.setText(std::to_string(s.chordspacing));
    if (s.fontsize == 0) s.fontsize = 8;
    c.txtfont.setText(std::to_string(s.fontsize));
    c.chkmult.setValue(s.onechordperline);
    c.chkalt.setValue(s.showalternates);
    // Comes last because it reads txtchar, and its result replaces the font size just shown: 72
    // characters with a left margin of 6 give 11.
    charsize(c, ctx);
}

void charsize(ComposerForm& c, PrintContext& ctx) {
    forms::SharedState& s = ctx.state;
    // A left margin of 0 is looked up in the print dialog's box, which may bring that window into
    // being.
    if (s.leftmargin == 0)
        s.leftmargin = static_cast<std::uint8_t>(boxNumber(ctx.dialog().txtleft.text()));
    const std::optional<int> size = print::charsize(boxNumber(c.txtchar.text()), s.leftmargin);
    // With 0 characters the box, the page's font and the stored size all stay as they were.
    if (!size) return;
    c.txtfont.setText(std::to_string(*size));
    c.rtbprint.Font.FontSize = *size;
    s.fontsize = static_cast<std::uint8_t>(*size);
    changefont(c, s);
}

void changefont(ComposerForm& c, forms::SharedState& s) {
    // The box is saved first, so the text put back after the font change includes the user's
    // edits.
    if (!c.rtbprint.text().empty()) s.camera.pagetext = c.rtbprint.text();
    c.rtbprint.Font.FontSize = s.fontsize;
    // An emptied page box is refilled with the last saved page.
    if (!s.camera.pagetext.empty()) c.rtbprint.setText(s.camera.pagetext);
}

void getlinenumber(ComposerForm& c) {
    c.txtlines.setText(std::to_string(print::getlinenumber(c.rtbprint.text())));
}

void cmdchardown_Click(ComposerForm& c, PrintContext& ctx) {
    charsperline(c, ctx, false);
}
void cmdcharup_Click(ComposerForm& c, PrintContext& ctx) {
    charsperline(c, ctx, true);
}
void cmdspacedown_Click(ComposerForm& c, PrintContext& ctx) {
    chordspacing(c, ctx, false);
}
void cmdspaceup_Click(ComposerForm& c, PrintContext& ctx) {
    chordspacing(c, ctx, true);
}
void cmddownfont_Click(ComposerForm& c, PrintContext& ctx) {
    fontsize(c, ctx, false);
}
void cmdupfont_Click(ComposerForm& c, PrintContext& ctx) {
    fontsize(c, ctx, true);
}

void cmdfonthelp_Click(ui::Platform& platform) {
    ui::showInfo(platform, std::string(kFontHelp));
}

void mexit(ComposerForm& c, forms::SharedState& s, ui::Platform& platform) {
    // The page is stored before the numbers are checked, so a wrong number does not lose it.
    s.camera.pagetext = c.rtbprint.text();
    // Fields are stored in order; the first that does not fit stops the rest.
    const int chars = boxNumber(c.txtchar.text());
    const int spacing = boxNumber(c.txtspace.text());
    const int font = boxNumber(c.txtfont.text());
    // With 72, 40000 and 8 in the boxes, 72 is stored, 40000 is too large for 16 bits, and the
    // spacing, font size and both check boxes keep their old values.
    bool stored = fits<std::int16_t>(chars);
    if (stored) s.charsperline = static_cast<std::int16_t>(chars);
    stored = stored && fits<std::int16_t>(spacing);
    if (stored) s.chordspacing = static_cast<std::int16_t>(spacing);
    stored = stored && fits<std::uint8_t>(font);
    if (stored) {
        s.fontsize = static_cast<std::uint8_t>(font);
        s.onechordperline = static_cast<std::uint8_t>(c.chkmult.value());
        s.showalternates = static_cast<std::uint8_t>(c.chkalt.value());
    } else {
        ui::showCritical(platform, std::string(kPrintVariablesWrong));
    }
    c.Visible = false;
}

void chordprint(PrintContext& ctx) {
    printfill(ctx);
    // Enter prints: the focus starts on Print, not on the first margin arrow.
    ctx.dialog().Visible = true;
    ctx.dialog().setFocus(ctx.dialog().cmdprint);
}

void loadChordText(PrintContext& ctx, const std::string& text) {
    // Clearing has to come before the new page is stored, or it would take that page too.
    allclear(ctx);
    // Saving adds a line end after the page: the one at the file's end is not the page's, or
    // every load and save would add a blank line.
    std::string page = text;
    // The two-character ending is tested first, because such a text also ends in a line feed and
    // would keep its carriage return. One line end goes at most: a page ending in two line feeds
    // keeps one.
    if (page.ends_with("\r\n"))
        page.resize(page.size() - 2);
    else if (page.ends_with('\n'))
        page.pop_back();
    ctx.composer().rtbprint.setText(page);
    ctx.state.camera.pagetext = page;
    getlinenumber(ctx.composer());
}

}  // namespace print
