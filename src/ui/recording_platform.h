// The platform port of the tests: records every message, print job, beep and started program,
// and answers questions and file dialogs from queues the scenario fills. A request with no
// queued answer is recorded as a failure and answered with No or Cancel.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/platform.h"
#include "ui/value.h"

namespace ui {

class RecordingPlatform : public Platform {
  public:
    explicit RecordingPlatform(std::string directory = disk_cwd());

    bool message(const Message& m) override;
    std::optional<std::string> openFile(const FileDialog& d) override;
    std::optional<std::string> saveFile(const FileDialog& d) override;
    void beep() override { ++beeps; }
    bool hasPrinter() const override { return printerAvailable; }
    bool print(const std::string& text, int fontSize) override;
    // Writes the text itself where the PDF would go, so that a scenario can read what it held.
    bool printPdf(const std::string& path, const std::string& text, int fontSize) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
    ScreenSize screen() const override { return {1024 * kTwipsPerPixel, 768 * kTwipsPerPixel}; }

    bool exists(const std::string& path) const override;
    std::optional<std::size_t> fileLength(const std::string& path) const override;
    std::optional<std::string> readFile(const std::string& path) const override;
    bool writeFile(const std::string& path, const std::string& content) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    void removeTemporaries(const std::string& path) override;
    FileError lastFileError() const override { return files_->lastError(); }
    // Puts a store other than the disk behind the file requests (paths stay absolute).
    void useFiles(FileStore& store) { files_ = &store; }
    std::string currentDirectory() const override { return directory_; }

    // Scripted answers.
    std::deque<bool> answers;                      // Yes/No questions
    std::deque<std::optional<std::string>> files;  // dialog results (relative names)

    // What happened.
    std::vector<Message> messages;
    std::vector<FileDialog> dialogs;
    std::vector<std::string> printed;
    std::vector<int> printedFontSizes;
    std::vector<int> pdfFontSizes;
    std::vector<std::string> started;  // program names
    int beeps = 0;
    bool printerAvailable = true;
    // The first request that had no scripted answer, for the scenario to report.
    std::string failure;

  private:
    static std::string disk_cwd();
    std::optional<std::string> nextFile(const FileDialog& d, const char* what);
    std::string resolve(const std::string& path) const;

    std::string directory_;
    DiskFiles disk_;
    FileStore* files_ = &disk_;
};

}  // namespace ui
