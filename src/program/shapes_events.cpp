/*
 * Turns what the user does in the chord-shape window into new searches, sound, page text, charts
 * and ChordPro files. wireShapesWindow loads the stored settings, binds the controls and runs the
 * first search. Shapes kept for the print page gather in p.pageShapes, from the window's add
 * button or from a snapshot, and savePageChart draws from that list. Snapshots and cleared pages
 * are noticed by comparing counts and text in followShapesWindow, so it has to run after events.
 * The exports choose a path first and then hand their content to writeAll.
 */
#include "program/shapes_events.h"

#include "print/composer_form.h"
#include "program/program.h"
#include "program/sound_menu.h"
#include "shapes/chart.h"
#include "shapes/shape_names.h"
#include "shapes/shapes_window.h"
#include "theory/latin1.h"

namespace program {

namespace {

// Starts from the settings as stored instead of an empty set, because the sound menu keeps its
// output and SoundFont through the same ProgramSettings. A failed save is told and nothing more:
// settingChanged still searches with the new values.
void saveSettings(Program& p, const shapes::ShapesForm& f) {
    ui::ProgramSettings settings = ui::ProgramSettings::load(p.platform, p.state.startdir);
    shapes::writeSettings(f, settings);
    if (!settings.save(p.platform, p.state.startdir))
        ui::showCritical(p.platform, "The chord-shape settings could not be saved in " +
                                         std::string(ui::kProgramSettingsFileName) + ".");
}

void settingChanged(Program& p, shapes::ShapesForm& f) {
    saveSettings(p, f);
    shapes::refindShapes(f, p.main(), p.state);
}

// The chosen shape joins the page's chart, named with its capo.
void keepChosen(Program& p, const shapes::ShapesForm& f) {
    const shapes::ShapesView& v = f.view;
    if (v.selected < 0 || v.selected >= static_cast<int>(v.shapes.size()) || !v.chord) return;
    const shapes::ChordShape& shape = v.shapes[static_cast<std::size_t>(v.selected)];
    std::string name = shapes::shapeSymbol(*v.chord, shape, p.state.spellmode);
    if (v.instrument.capo > 0) name += " capo " + std::to_string(v.instrument.capo);
    p.pageShapes.boxes.push_back({shape, name});
    // One flag serves the whole list, so the hand of the shape kept last holds for the boxes
    // before it too.
    p.pageShapes.leftHanded = v.instrument.leftHanded;
}

// The chosen shape as a text box at the end of the print page, in the composer or in the page
// it is made from again.
void addToPage(Program& p, const shapes::ShapesForm& f) {
    const std::string box = shapes::chosenBoxText(f, p.state.spellmode);
    if (box.empty()) return;
    keepChosen(p, f);
    if (auto* c = static_cast<print::ComposerForm*>(p.form(print::ComposerForm::kName))) {
        std::string page = c->rtbprint.text();
        // The box is set off by one empty line: "Am" and "Am\r\n" both become "Am\r\n\r\n" plus
        // the box. An empty page gets a line break before its first box.
        if (!page.empty() && !page.ends_with("\r\n")) page += "\r\n";
        c->rtbprint.setText(page + "\r\n" + box);
    } else {
        std::string& page = p.state.camera.pagetext;
        if (!page.empty() && !page.ends_with("\r\n")) page += "\r\n";
        page += "\r\n" + box;
    }
    // Comes after the text is stored, since a composer made at this point takes its page from
    // p.state.
    p.window<print::ComposerForm>().Visible = true;
}

// Asks once before any file that is there already is replaced.
bool writeAll(Program& p, const std::vector<std::pair<std::string, std::string>>& files) {
    // The paths are checked before the first write, so a No leaves the files on disk as they were.
    for (const auto& [path, content] : files) {
        if (!p.platform.exists(path)) continue;
        if (!ui::askYesNo(p.platform, "Overwrite existing file?", "Overwrite File Message"))
            return false;
        break;
    }
    for (const auto& [path, content] : files) {
        if (p.platform.writeFile(path, content)) continue;
        ui::showCritical(p.platform,
                         "The file could not be written:\n" + theory::pathForDisplay(path));
        return false;
    }
    return true;
}

// A name typed without an extension gets the one of the file's kind.
std::string withExtension(std::string path, std::string_view extension) {
    const std::size_t slash = path.find_last_of('/');
    // The dot is looked for after the last slash, so /a.b/song becomes /a.b/song.pdf while
    // /a.b/song.svg stays. The view points into path and must not be read after the append.
    const std::string_view name =
        std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.find('.') == std::string_view::npos) path += extension;
    return path;
}

// Both endings have four characters, which saveChart counts on when it cuts the stem.
bool isSvg(const std::string& path) {
    return path.ends_with(".svg") || path.ends_with(".SVG");
}

// The file a chart goes to, a PDF unless the name says SVG; nothing when the user cancelled.
std::optional<std::string> chartPath(Program& p) {
    ui::FileDialog d;
    d.title = "Save Chart";
    d.filters = {{"PDF chart (*.pdf)", "*.pdf"}, {"SVG chart (*.svg)", "*.svg"}};
    d.initialDirectory = p.state.startdir;
    const std::optional<std::string> path = p.platform.saveFile(d);
    if (!path) return std::nullopt;
    return withExtension(*path, ".pdf");
}

// Asks whether to save every shape, when one is chosen among several.
bool onlyChosen(Program& p, const shapes::ShapesForm& f) {
    const std::size_t n = f.view.shapes.size();
    // With no choice or fewer than two shapes there is nothing to ask, and false means the list is
    // saved as it stands.
    if (f.view.selected < 0 || n < 2) return false;
    return !p.platform.message(
        {"Save all " + std::to_string(n) + " shapes?\n(No saves the chosen shape only.)",
         ui::MessageIcon::None, ui::MessageButtons::YesNo, ""});
}

void saveChart(Program& p, const shapes::ShapesForm& f) {
    const std::optional<std::string> path = chartPath(p);
    if (!path) return;
    const bool svg = isSvg(*path);
    const bool chosenOnly = onlyChosen(p, f);
    const bool several = !chosenOnly && f.view.shapes.size() > 1;
    const bool perBox =
        svg && several &&
        p.platform.message({"One SVG file for each box?\n(No puts every box on one sheet.)",
                            ui::MessageIcon::None, ui::MessageButtons::YesNo, ""});
    std::vector<std::pair<std::string, std::string>> files;
    // chords.svg gives the stem chords, so a part named -2 goes to chords-2.svg; a part without a
    // name goes to the chosen path itself.
    const std::string stem = svg ? path->substr(0, path->size() - 4) : *path;
    for (const shapes::ChartFile& file :
         shapes::chartFiles(f, p.state.spellmode, svg, perBox, chosenOnly))
        files.emplace_back(file.name.empty() ? *path : stem + file.name + ".svg", file.content);
    writeAll(p, files);
}

void exportChordPro(Program& p, const shapes::ShapesForm& f) {
    ui::FileDialog d;
    d.title = "Export ChordPro";
    d.filters = {{"ChordPro (*.cho)", "*.cho"}, {"All Files (*.*)", "*.*"}};
    d.initialDirectory = p.state.startdir;
    std::optional<std::string> path = p.platform.saveFile(d);
    if (!path) return;
    *path = withExtension(*path, ".cho");
    const bool chosenOnly = onlyChosen(p, f);
    writeAll(p, {{*path, shapes::chordProText(f, p.state.spellmode, chosenOnly)}});
}

}  // namespace

void wireShapesWindow(Program& p, shapes::ShapesForm& f) {
    // Read before the handlers are bound, so filling the controls cannot call settingChanged,
    // which would save and search.
    shapes::readSettings(f, ui::ProgramSettings::load(p.platform, p.state.startdir));
    // The handlers hold references to p and f and are stored in f's own controls, so p has to
    // outlive the window.
    f.cbospan.onClick = f.cbospan.onChange = f.cbomaxfret.onClick = f.cbomaxfret.onChange =
        f.chkopen.onClick = f.chkinversions.onClick = [&p, &f] { settingChanged(p, f); };
    // A box chosen leaves the keyboard focus on Play, so that the arrow keys go on choosing
    // rather than editing a setting.
    for (int k = 0; k < shapes::ShapesForm::kSlots; ++k)
        f.lblbox[k].onClick = [&p, &f, k] {
            shapes::chooseSlot(f, p.main(), k);
            f.setFocus(f.cmdplay);
        };
    f.onKeyDown = [&p, &f](int key) {
        shapes::moveChoice(f, p.main(), key);
        f.setFocus(f.cmdplay);
    };
    f.cmdup.onClick = [&f] { shapes::scrollRows(f, -1); };
    f.cmddown.onClick = [&f] { shapes::scrollRows(f, 1); };
    f.onWheel = [&f](int notches) { shapes::scrollRows(f, notches); };
    f.cmdplay.onClick = [&p, &f] { playShape(p, shapes::chosenKeys(f)); };
    f.cmdadd.onClick = [&p, &f] { addToPage(p, f); };
    f.cmdchart.onClick = [&p, &f] { saveChart(p, f); };
    f.cmdchordpro.onClick = [&p, &f] { exportChordPro(p, f); };
    f.onClose = [&p, &f] {
        // The marks are in the main window, which stays open, so they are taken off before this
        // one is hidden.
        shapes::unmarkFretboard(f, p.main());
        f.Visible = false;
    };
    // Centred at the top of the screen, clear of the fretboard it marks: the main window opens
    // in the middle.
    f.centre(p.platform.screen().width, p.platform.screen().height);
    f.Top = 360;
    f.setFocus(f.chkopen);
    shapes::refindShapes(f, p.main(), p.state);
}

void showShapesWindow(Program& p) {
    shapes::ShapesForm& f = p.window<shapes::ShapesForm>();
    f.Visible = true;
    shapes::followMain(f, p.main(), p.state);
}

void followShapesWindow(Program& p) {
    auto* f = static_cast<shapes::ShapesForm*>(p.form(shapes::ShapesForm::kName));
    shapes::PageShapes& page = p.pageShapes;
    const int snaps = p.state.camera.snapcount;
    // A page cleared forgets its shapes, also those that "Add to page" put there.
    const auto* c = static_cast<print::ComposerForm*>(p.form(print::ComposerForm::kName));
    const bool pageEmpty = c ? c->rtbprint.text().empty() : p.state.camera.pagetext.empty();
    // A count that fell, say from 3 to 0, or an empty page drops the old boxes first, so that a
    // shape kept on the next line starts the new list.
    if (snaps < page.snapcount || pageEmpty) page.boxes.clear();
    // A count that rose by one or by several since the last call keeps one shape, the one chosen
    // now.
    if (snaps > page.snapcount && f && f->Visible) keepChosen(p, *f);
    // Stored even while the window is closed; otherwise a snapshot taken then would look new once
    // the window opens and add a shape that was not chosen for it.
    page.snapcount = snaps;
    if (f && f->Visible) shapes::followMain(*f, p.main(), p.state);
}

void savePageChart(Program& p) {
    const shapes::PageShapes& page = p.pageShapes;
    if (page.boxes.empty()) {
        ui::showInfo(p.platform,
                     "No chord on the page has a chord shape yet.\n"
                     "Choose a shape in Chord Shapes (F8) before the snapshot, or use its "
                     "\"Add to page\".");
        return;
    }
    const std::optional<std::string> path = chartPath(p);
    if (!path) return;
    const bool svg = isSvg(*path);
    const std::string header = "Chord shapes";
    writeAll(
        p, {{*path, svg ? shapes::svgOf(shapes::chartDrawing(page.boxes, header, page.leftHanded))
                        : shapes::pdfOf(shapes::chartPages(page.boxes, header, page.leftHanded))}});
}

}  // namespace program
