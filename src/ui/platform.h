// What the program asks of the platform: message boxes, file dialogs, a beep, printing, starting
// a program, the screen and whole files. The Qt port shows real dialogs; the recording port of
// the tests records every request and replays scripted answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/file_store.h"

namespace ui {

enum class MessageIcon { None, Critical, Information };
enum class MessageButtons { Ok, YesNo };

inline constexpr const char* kProgramTitle = "harmovel";

struct Message {
    std::string text;  // lines joined by line feeds
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::string title;  // empty: the program's title
};

struct FileDialog {
    std::string title;
    // Pairs of description and pattern, e.g. {"Text Files (*.txt)", "*.txt"}.
    std::vector<std::pair<std::string, std::string>> filters;
    int selectedFilter = 0;
    std::string initialDirectory;
};

struct ScreenSize {
    int width = 0, height = 0;  // twips
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Shows a modal message box; for Yes/No returns true on Yes.
    virtual bool message(const Message& m) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> openFile(const FileDialog& d) = 0;
    virtual std::optional<std::string> saveFile(const FileDialog& d) = 0;
    virtual void beep() = 0;
    // Whether the system has any printer at all.
    virtual bool hasPrinter() const = 0;
    // Prints a text in a fixed-pitch font of the given point size on the default printer; false
    // when it could not.
    virtual bool print(const std::string& text, int fontSize) = 0;
    // Renders the text as print() does into a PDF file at path; false when it could not.
    virtual bool printPdf(const std::string& path, const std::string& text, int fontSize) = 0;
    // Starts a program found on PATH by name, without a shell; false when none could start.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& args) = 0;
    virtual ScreenSize screen() const = 0;

    // Whole files as Latin-1 single-byte text.
    virtual bool exists(const std::string& path) const = 0;
    // The length of a file in bytes, or nothing when there is no such file (an empty path).
    virtual std::optional<std::size_t> fileLength(const std::string& path) const = 0;
    virtual std::optional<std::string> readFile(const std::string& path) const = 0;
    // Replaces the file atomically: on any failure the old file is left as it was.
    virtual bool writeFile(const std::string& path, const std::string& content) = 0;
    // Copies a file byte for byte, the copy being replaced as writeFile replaces a file.
    virtual bool copyFile(const std::string& from, const std::string& to) = 0;
    // Removes the temporary files that writing that file left when the program was killed.
    virtual void removeTemporaries(const std::string& path) = 0;
    // Why the last failed fileLength, readFile, writeFile or copyFile failed.
    virtual FileError lastFileError() const = 0;
    virtual std::string currentDirectory() const = 0;
    // Where the installed program keeps its own files (the help file), in the order to look; the
    // start-up directory, which comes first, is not among them. None by default.
    virtual std::vector<std::string> dataDirectories() const { return {}; }
};

// Shorthands for the program's usual boxes; the title defaults to the program's title.
void showInfo(Platform& p, const std::string& text, const std::string& title = {});
void showCritical(Platform& p, const std::string& text, const std::string& title = {});
bool askYesNo(Platform& p, const std::string& text, const std::string& title = {});

}  // namespace ui
