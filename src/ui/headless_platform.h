// The platform port of a program without a screen, such as the chord command: it shows nothing
// and asks nobody. A question is answered No, a file dialog is cancelled, there is no printer and
// no program is started; files are the disk's, relative names in the port's directory.
#pragma once

#include <string>
#include <vector>

#include "ui/platform.h"
#include "ui/value.h"

namespace ui {

class HeadlessPlatform : public Platform {
  public:
    explicit HeadlessPlatform(std::string directory) : directory_(std::move(directory)) {}

    bool message(const Message&) override { return false; }
    std::optional<std::string> openFile(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileDialog&) override { return std::nullopt; }
    void beep() override {}
    bool hasPrinter() const override { return false; }
    bool print(const std::string&, int) override { return false; }
    bool printPdf(const std::string&, const std::string&, int) override { return false; }
    bool startProgram(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    ScreenSize screen() const override { return {1024 * kTwipsPerPixel, 768 * kTwipsPerPixel}; }

    bool exists(const std::string& path) const override;
    std::optional<std::size_t> fileLength(const std::string& path) const override;
    std::optional<std::string> readFile(const std::string& path) const override;
    bool writeFile(const std::string& path, const std::string& content) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    void removeTemporaries(const std::string& path) override;
    FileError lastFileError() const override { return disk_.lastError(); }
    std::string currentDirectory() const override { return directory_; }

  private:
    std::string resolve(const std::string& path) const;

    std::string directory_;
    DiskFiles disk_;
};

}  // namespace ui
