#include "help/help_viewer.h"

#include <algorithm>
#include <vector>

#include "help/help_topics.h"
#include "help/long_paragraphs.h"
#include "help/rtf_reader.h"

namespace help {

namespace {

// Puts the text area's caret after that many characters and marks the match of that length
// that starts one character before it (caret 0: nothing found, nothing marked). With focusText
// the text area takes the focus, so the arrow keys read on from there.
void showCaret(HelpViewerForm& f, std::int32_t caret, std::size_t length, bool focusText) {
    if (focusText) f.setFocus(f.helptext);
    f.helptext.SelStart = caret;
    f.helptext.highlight = ui::RichTextBox::Range{};
    if (caret <= 0) return;
    const std::size_t start = static_cast<std::size_t>(caret - 1);
    const std::size_t shown = std::min(length, f.helptext.text().size() - start);
    f.helptext.highlight = ui::RichTextBox::Range{caret - 1, static_cast<int>(shown)};
}

void find(HelpViewerForm& f, bool focusText) {
    if (auto caret = findcommand(f.helptext.text(), f.findtext.text(), f.search))
        showCaret(f, *caret, f.findtext.text().size(), focusText);
}

}  // namespace

void Form_Load(HelpViewerForm& f, ui::Platform& platform, const std::string& startdir) {
    const ui::ScreenSize screen = platform.screen();
    f.centre(screen.width, screen.height);
    // Must be set before loaddata, which puts this name in its message.
    f.helpfilename = kHelpFileName;
    loaddata(f, platform, startdir);
    dataload(f);
    Form_Resize(f);
}

std::string helpFilePath(const ui::Platform& platform, const std::string& startdir) {
    std::vector<std::string> dirs{startdir};
    for (std::string& d : platform.dataDirectories()) dirs.push_back(std::move(d));
    for (const std::string& dir : dirs) {
        const std::string path = dir + "/" + kHelpFileName;
        if (platform.exists(path)) return path;
    }
    return {};
}

void loaddata(HelpViewerForm& f, ui::Platform& platform, const std::string& startdir) {
    const std::string path = helpFilePath(platform, startdir);
    const std::optional<std::string> rtf = path.empty() ? std::nullopt : platform.readFile(path);
    if (rtf) {
        ui::RichDocument document = readRtf(*rtf);
        shortenLongParagraphs(document);
        f.helptext.setDocument(std::move(document));
        return;
    }
    // Loading runs before the window is first shown, so in practice this box never appears.
    if (f.Visible)
        ui::showInfo(platform,
                     "The normal " + f.helpfilename + " address data\n" +
                         "file was not found. It must be in the same\ndirectory as the program.",
                     "Initial File Error Indication");
}

void dataload(HelpViewerForm& f) {
    for (const HelpTopic& topic : kHelpTopics) f.cbo1.addItem(std::string(topic.caption));
}

void cbo1_Click(HelpViewerForm& f) {
    if (auto caret = itemsearch(f.helptext.text(), f.cbo1.text(), f.search))
        showCaret(f, *caret, f.search.searchtext.size(), true);
}

void findcommand(HelpViewerForm& f) {
    find(f, true);
}

void findtext_KeyPress(HelpViewerForm& f, int keyAscii) {
    // The focus stays in the find box, so that the next Enter finds the next place.
    if (keyAscii != 13 && keyAscii != 10) return;
    find(f, false);
    f.setFocus(f.findtext);
}

// Keeps the lower controls at fixed distances from the bottom edge and the two right-hand buttons
// from the right edge. cbo1 and returnbut must be placed before the controls that copy their
// positions. At 9600 by 7800, cbo1 gets top 6660 and returnbut left 8500.
void Form_Resize(HelpViewerForm& f) {
    const int w = f.Width, h = f.Height;
    f.helptext.Left = 200;
    f.helptext.Top = 120;
    f.helptext.Width = w - 400;
    f.helptext.Height = h - 1845;
    f.returnbut.Left = w - 1100;
    f.returnbut.Top = h - 1400;
    f.Label2.Top = h - 1500;
    f.cbo1.Top = h - 1140;
    f.findtext.Top = f.cbo1.Top;
    f.findbut.Top = f.cbo1.Top - 480;
    f.Label1.Top = f.cbo1.Top - 360;
    f.cmdpic.Top = f.returnbut.Top;
    f.cmdpic.Left = f.returnbut.Left - 900;
}

}  // namespace help
