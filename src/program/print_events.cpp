/*
 * Connects the composer, print dialog, camera and question windows to the print procedures. Many
 * of those work on a print context, a bundle of the main window, state, platform and four window
 * getters, which is built when an event fires and dropped when the procedure returns. The composer
 * and the dialog also run their load at the end of wiring; the camera and the question have none
 * here.
 */
#include "program/print_events.h"

#include "files/user_files.h"
#include "help/help_viewer_form.h"
#include "print/camera.h"
#include "print/composer.h"
#include "print/print_dialog.h"
#include "program/file_commands.h"
#include "program/program.h"
#include "program/shapes_events.h"

namespace program {

// Only the main window is fetched at once. The other four are getters, so building a context
// creates none of them, and calling a getter creates its window if needed.
print::PrintContext printContext(Program& p) {
    return {p.main(),
            p.state,
            p.platform,
            [&p]() -> print::ComposerForm& { return p.window<print::ComposerForm>(); },
            [&p]() -> print::PrintDialogForm& { return p.window<print::PrintDialogForm>(); },
            [&p]() -> print::CameraForm& { return p.window<print::CameraForm>(); },
            [&p]() -> print::QuestionForm& { return p.window<print::QuestionForm>(); }};
}

std::function<void()> printCommand(Program& p, void (*procedure)(print::PrintContext&)) {
    // The procedure pointer is copied but the program is held by reference, so the returned
    // function must not outlive the program.
    return [&p, procedure] {
        print::PrintContext ctx = printContext(p);
        procedure(ctx);
    };
}

std::function<void()> printKindCommand(Program& p,
                                       void (*procedure)(print::PrintContext&, std::uint8_t),
                                       std::uint8_t kind) {
    return [&p, procedure, kind] {
        print::PrintContext ctx = printContext(p);
        procedure(ctx, kind);
    };
}

void wireComposer(Program& p, print::ComposerForm& c) {
    forms::SharedState& s = p.state;
    ui::Platform& platform = p.platform;
    // Adapts procedures that take the composer first. The inner function copies the pointer and
    // refers to p and c directly, so it stays valid after this helper is gone.
    const auto on = [&p, &c](void (*procedure)(print::ComposerForm&, print::PrintContext&)) {
        return [&p, &c, procedure] {
            print::PrintContext ctx = printContext(p);
            procedure(c, ctx);
        };
    };
    // One handler serves all three. For the close box, Program::window later wraps it and then
    // hides or discards the window.
    c.onClose = c.cmdret.onClick =
        c.mnuexit.onClick = [&c, &s, &platform] { print::mexit(c, s, platform); };
    c.cmdshow.onClick = printCommand(p, print::printfill);
    c.cmdprint.onClick = c.mnuprint.onClick = printCommand(p, print::chordprint);
    c.cmdclear.onClick = printCommand(p, print::allclear);
    c.cmdfonthelp.onClick = [&platform] { print::cmdfonthelp_Click(platform); };
    c.mnuhelpcomplete.onClick = [&p] { p.window<help::HelpViewerForm>().Visible = true; };
    c.cmdchardown.onClick = on(print::cmdchardown_Click);
    c.cmdcharup.onClick = on(print::cmdcharup_Click);
    c.cmdspacedown.onClick = on(print::cmdspacedown_Click);
    c.cmdspaceup.onClick = on(print::cmdspaceup_Click);
    c.cmddownfont.onClick = on(print::cmddownfont_Click);
    c.cmdupfont.onClick = on(print::cmdupfont_Click);
    c.mnuguitar.onClick = printKindCommand(p, print::setPrintType, print::kStringedChords);
    c.mnupiano.onClick = printKindCommand(p, print::setPrintType, print::kKeyboardChords);
    c.mnuload.onClick = [&p] { userload(p); };
    c.mnusave.onClick = [&p] { saveChordText(p); };
    c.mnusavechart.onClick = [&p] { savePageChart(p); };

    // The window's load. A composer made again shows the diagram kind already chosen.
    print::PrintContext ctx = printContext(p);
    // The composer's registry slot is still empty during wiring, so initdata receives c itself;
    // asking the context for the composer at this point would start creating a second one.
    print::initdata(c, ctx);
    // With no kind chosen yet both marks stay as they are. Otherwise exactly one is set: for
    // kKeyboardChords mnupiano is checked and mnuguitar is not.
    if (s.camera.printtypeset == 1) {
        c.mnupiano.Checked = s.camera.printtype == print::kKeyboardChords;
        c.mnuguitar.Checked = !c.mnupiano.Checked;
    }
}

void wirePrintDialog(Program& p, print::PrintDialogForm& d) {
    forms::SharedState& s = p.state;
    ui::Platform& platform = p.platform;
    d.cmdtopdown.onClick = [&d, &s, &platform] { print::cmdtopdown_Click(d, s, platform); };
    d.cmdtopup.onClick = [&d, &s, &platform] { print::cmdtopup_Click(d, s, platform); };
    d.cmdleftdown.onClick = [&d, &s, &platform] { print::cmdleftdown_Click(d, s, platform); };
    d.cmdleftup.onClick = [&d, &s, &platform] { print::cmdleftup_Click(d, s, platform); };
    d.cmdprint.onClick = [&p] {
        print::PrintContext ctx = printContext(p);
        print::cmdprint_Click(ctx);
    };
    d.cmdcancel.onClick = [&d] { print::cmdcancel_Click(d); };
    print::initdata(d, s, platform);
}

void wireCamera(Program& p, print::CameraForm& f) {
    // Hides the window directly, so no close handling runs.
    f.cmdret.onClick = [&f] { f.Visible = false; };
    f.cmdview.onClick = [&p] {
        print::PrintContext ctx = printContext(p);
        print::cameraview_Click(ctx);
    };
    f.cmdclear.onClick = [&p] {
        print::PrintContext ctx = printContext(p);
        print::cameraclear_Click(ctx);
    };
}

void wireQuestion(Program& p, print::QuestionForm& q) {
    q.cmdguitar.onClick = printKindCommand(p, print::answerKind, print::kStringedChords);
    q.cmdpiano.onClick = printKindCommand(p, print::answerKind, print::kKeyboardChords);
}

}  // namespace program
