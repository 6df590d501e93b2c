/*
 * Each request is logged in a public vector before its outcome is decided, except a print job
 * without a printer. Yes/No questions and file dialogs then take the front entry of their queue,
 * so a scenario must queue results in the order the program asks. File requests pass through
 * resolve() and go to whichever store files_ points at.
 */
#include "ui/recording_platform.h"

#include "ui/disk.h"

namespace ui {

RecordingPlatform::RecordingPlatform(std::string directory) : directory_(std::move(directory)) {}

// Static because the constructor's default argument calls it before there is an object.
std::string RecordingPlatform::disk_cwd() {
    return disk::currentDirectory();
}

bool RecordingPlatform::message(const Message& m) {
    messages.push_back(m);
    // Other messages leave the queue alone, so only Yes/No questions need a scripted answer.
    if (m.buttons != MessageButtons::YesNo) return false;
    if (answers.empty()) {
        // Only the first failure is kept, as later ones may just follow from it.
        if (failure.empty()) failure = "a question had no answer: \"" + m.text + "\"";
        return false;
    }
    bool yes = answers.front();
    answers.pop_front();
    return yes;
}

std::optional<std::string> RecordingPlatform::nextFile(const FileDialog& d, const char* what) {
    dialogs.push_back(d);
    if (files.empty()) {
        if (failure.empty()) failure = std::string("a ") + what + " dialog had no result";
        return std::nullopt;
    }
    auto result = files.front();
    files.pop_front();
    // A queued nullopt is a scripted Cancel: it uses up its entry and sets no failure.
    if (!result) return std::nullopt;
    return resolve(*result);
}

std::optional<std::string> RecordingPlatform::openFile(const FileDialog& d) {
    return nextFile(d, "open");
}

std::optional<std::string> RecordingPlatform::saveFile(const FileDialog& d) {
    return nextFile(d, "save");
}

bool RecordingPlatform::print(const std::string& text, int fontSize) {
    if (!printerAvailable) return false;
    printed.push_back(text);
    printedFontSizes.push_back(fontSize);
    return true;
}

bool RecordingPlatform::printPdf(const std::string& path, const std::string& text, int fontSize) {
    // Recorded before the write, so a size is kept even when writing fails.
    pdfFontSizes.push_back(fontSize);
    return writeFile(path, text);
}

bool RecordingPlatform::startProgram(const std::string& program, const std::vector<std::string>&) {
    started.push_back(program);
    return true;
}

// With directory "/tmp", "a.txt" becomes "/tmp/a.txt" and "/b.txt" stays as it is.
std::string RecordingPlatform::resolve(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return path;
    return directory_ + "/" + path;
}

bool RecordingPlatform::exists(const std::string& path) const {
    return files_->exists(resolve(path));
}

std::optional<std::size_t> RecordingPlatform::fileLength(const std::string& path) const {
    // An empty path would resolve to the directory itself, so it is turned away first.
    if (path.empty()) return std::nullopt;
    return files_->length(resolve(path));
}

std::optional<std::string> RecordingPlatform::readFile(const std::string& path) const {
    return files_->read(resolve(path));
}

bool RecordingPlatform::writeFile(const std::string& path, const std::string& content) {
    return files_->replace(resolve(path), content);
}

bool RecordingPlatform::copyFile(const std::string& from, const std::string& to) {
    return files_->copy(resolve(from), resolve(to));
}

void RecordingPlatform::removeTemporaries(const std::string& path) {
    files_->removeTemporaries(resolve(path));
}

}  // namespace ui
