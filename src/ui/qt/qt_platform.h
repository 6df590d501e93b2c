// The platform port of the real program: Qt message boxes and file dialogs, the system beep, the
// default printer (through the printer module, opened at the first print), programs started
// without a shell, and the local disk.
#pragma once

#include <QPagedPaintDevice>
#include <QString>

#include "ui/platform.h"
#include "ui/program_module.h"

namespace ui::qt {

// A path as the system's bytes and as Qt's text: never through Latin-1.
QString pathText(const std::string& path);
std::string pathBytes(const QString& path);

class QtPlatform : public Platform {
  public:
    // The printer module is the program's own unless another file is named.
    explicit QtPlatform(
        std::filesystem::path printerModule = ProgramModule::besideProgram("harmovel-printer.so"))
        : printer_(std::move(printerModule)) {}

    bool message(const Message& m) override;
    std::optional<std::string> openFile(const FileDialog& d) override;
    std::optional<std::string> saveFile(const FileDialog& d) override;
    void beep() override;
    bool hasPrinter() const override;
    bool print(const std::string& text, int fontSize) override;
    bool printPdf(const std::string& path, const std::string& text, int fontSize) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
    ScreenSize screen() const override;

    // On the local disk: a write replaces the file atomically (temporary file, fsync, rename).
    bool exists(const std::string& path) const override;
    std::optional<std::size_t> fileLength(const std::string& path) const override;
    std::optional<std::string> readFile(const std::string& path) const override;
    bool writeFile(const std::string& path, const std::string& content) override;
    bool copyFile(const std::string& from, const std::string& to) override {
        return files_.copy(from, to);
    }
    void removeTemporaries(const std::string& path) override { files_.removeTemporaries(path); }
    FileError lastFileError() const override { return files_.lastError(); }
    std::string currentDirectory() const override;
    // The installed data directory, then the executable's own.
    std::vector<std::string> dataDirectories() const override;

  private:
    // Prints the text on the device at the size asked or, the user agreeing, at the size at which
    // every line fits; false when the user declined.
    bool printFitted(QPagedPaintDevice& device, int resolution, const std::string& text,
                     int fontSize);
    // The printer module's two entry points, or nothing.
    const std::vector<void*>& printerEntries() const;

    DiskFiles files_;
    mutable ProgramModule printer_;
};

}  // namespace ui::qt
