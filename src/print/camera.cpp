/*
 * Connects the windows to the plain-data print code. A snapshot copies the controls into a
 * CameraInput, lets the print function of the same name change the camera state and a copy of the
 * page text, then puts that text back in the page box. Every path that alters the page ends by
 * refreshing the line counter. The diagram kind must be settled before a snapshot, so photochord
 * asks for it while printtypeset is not 1.
 */
#include "print/camera.h"

#include <string>

#include "print/camera_form.h"
#include "print/camera_readouts.h"
#include "print/chord_row.h"
#include "print/chord_snap.h"
#include "print/composer.h"
#include "print/composer_form.h"
#include "print/question_form.h"

namespace print {

namespace {

// Runs a change of the page text on the page box, refreshing the line counter when it changed.
template <class Change>
void onPage(ComposerForm& c, Change change) {
    // The change works on a copy, so a snapshot that only joins the waiting row leaves the box
    // untouched.
    std::string page = c.rtbprint.text();
    const std::string before = page;
    change(page);
    if (page == before) return;
    c.rtbprint.setText(std::move(page));
    getlinenumber(c);
}

}  // namespace

InstrumentTexts instrumentTexts(const forms::MainForm& m) {
    return {m.cbotype.text(), m.cbotuning.text(), m.cboleft.text()};
}

CameraInput readCamera(const forms::MainForm& m, const forms::SharedState& s,
                       const ComposerForm& c) {
    CameraInput in;
    for (int i = 0; i < kCellCount; ++i) {
        in.fretboard.text[i] = m.Text1[i].text();
        in.fretboard.color[i] = m.Text1[i].BackColor;
    }
    in.fretboard.stringlayout = s.stringlayout;
    in.fretboard.capofret = s.capofret;
    for (std::size_t k = 0; k < in.keyColor.size(); ++k)
        in.keyColor[k] = m.key[static_cast<int>(k)].BackColor;
    // The bound is the window's own label count, which must not exceed the eight strings of
    // readouts.note.
    for (int i = 0; i < m.note.size(); ++i) in.readouts.note[i] = m.note[i].text();
    in.readouts.cordtyp1 = m.cordtyp1.text();
    in.readouts.cordtyp2 = m.cordtyp2.text();
    in.instrument = instrumentTexts(m);
    in.settings.charsperline = boxNumber(c.txtchar.text());
    in.settings.chordspacing = boxNumber(c.txtspace.text());
    in.settings.onechordperline = c.chkmult.value() == 1;
    in.settings.showalternates = c.chkalt.value() == 1;
    return in;
}

void photochord(PrintContext& ctx) {
    if (ctx.state.camera.printtypeset == 1) {
        chordsnap(ctx);
        return;
    }
    showCentred(ctx.question(), ctx.platform);
}

// Hiding the question comes first, so the camera window opened by chordsnap replaces it.
void answerKind(PrintContext& ctx, std::uint8_t printtype) {
    ctx.state.camera.printtype = printtype;
    ctx.state.camera.printtypeset = 1;
    ctx.question().Visible = false;
    menuchordtype(ctx);
    chordsnap(ctx);
}

void chordsnap(PrintContext& ctx) {
    ComposerForm& c = ctx.composer();
    const CameraInput in = readCamera(ctx.main, ctx.state, c);
    bool taken = true;
    // The qualified name picks the function working on plain data; its false result is kept until
    // the page is updated.
    onPage(c, [&](std::string& page) { taken = print::chordsnap(ctx.state.camera, page, in); });
    if (!taken) ui::showCritical(ctx.platform, std::string(kPrintStringProblem));
    // The camera window appears even after the error message.
    showCamera(ctx);
}

void showCamera(PrintContext& ctx) {
    CameraForm& f = ctx.camera();
    showCentred(f, ctx.platform);
    cameraInitData(f, ctx.state, ctx.platform);
}

void cameraInitData(CameraForm& f, const forms::SharedState& s, ui::Platform& platform) {
    const CameraState& st = s.camera;
    f.lbltaken.Caption = lbltakencaption(st);
    f.lbllast.Caption = lbllastcaption(st);
    // Until a kind has been set, the label keeps its earlier caption.
    if (st.printtypeset == 1) f.lbltype.Caption = lbltypecaption(st);
    f.lblleft.Caption = lblleftcaption(st);
    platform.beep();
}

void setPrintType(PrintContext& ctx, std::uint8_t printtype) {
    ctx.state.camera.printtype = printtype;
    menuchordtype(ctx);
}

// Any kind other than kKeyboardChords checks the guitar items. Setting printtypeset here means a
// choice from the menu also spares the next photochord its question.
void menuchordtype(PrintContext& ctx) {
    const bool keyboard = ctx.state.camera.printtype == kKeyboardChords;
    ComposerForm& c = ctx.composer();
    c.mnupiano.Checked = ctx.main.mnupiano.Checked = keyboard;
    c.mnuguitar.Checked = ctx.main.mnuguitar.Checked = !keyboard;
    ctx.state.camera.printtypeset = 1;
}

// With no row waiting, an empty page still gets its header. Written lines are cleared from the
// row, so a second call does not repeat them.
void printfill(PrintContext& ctx) {
    ComposerForm& c = ctx.composer();
    const InstrumentTexts inst = instrumentTexts(ctx.main);
    std::string page = c.rtbprint.text();
    print::printfill(ctx.state.camera, page, inst);
    c.rtbprint.setText(std::move(page));
    getlinenumber(c);
}

void allclear(PrintContext& ctx) {
    ComposerForm& c = ctx.composer();
    c.rtbprint.setText("");
    print::allclear(ctx.state.camera);
    getlinenumber(c);
}

void mnuphotoclear_Click(PrintContext& ctx) {
    if (ui::askYesNo(ctx.platform, std::string(kClearPhotosQuestion))) allclear(ctx);
}

void cameraclear_Click(PrintContext& ctx) {
    if (!ui::askYesNo(ctx.platform, std::string(kCameraClearQuestion))) return;
    allclear(ctx);
    ctx.camera().Visible = false;
}

// The row must be written here because a snapshot may still be waiting in it, not yet on the page.
void cameraview_Click(PrintContext& ctx) {
    ctx.composer().Visible = true;
    printfill(ctx);
    ctx.camera().Visible = false;
}

}  // namespace print
