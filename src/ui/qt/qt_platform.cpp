/*
 * Carries out the program's platform requests with Qt dialogs, processes and screen data, and
 * hands file work to the DiskFiles member. Strings are converted at this border: texts go through
 * Latin-1, while file paths go through Qt's file name encoding. Both file dialogs share one
 * routine that differs only in the Qt function it is given.
 */
#include "ui/qt/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include "ui/disk.h"
#include "ui/program_place.h"
#include "ui/value.h"

namespace ui::qt {

namespace {

QString latin1(const std::string& s) {
    return QString::fromLatin1(s);
}

}  // namespace

// Paths are the system's own bytes (UTF-8 here); only the texts of the program are Latin-1.
QString pathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string pathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

namespace {

QString titleOf(const std::string& title) {
    return latin1(title.empty() ? std::string(kProgramTitle) : title);
}

// Qt's filter: "Description (patterns)", patterns separated by blanks.
QStringList filtersOf(const FileDialog& d) {
    QStringList out;
    for (const auto& [description, pattern] : d.filters) {
        // "Text" with "*.txt;*.md" becomes "Text (*.txt *.md)". A description that already ends
        // with that same bracket is left alone, so the patterns do not appear twice.
        const QString patterns = latin1(pattern).replace(';', ' ');
        const QString text = latin1(description);
        out << (text.endsWith('(' + patterns + ')') ? text : text + " (" + patterns + ')');
    }
    return out;
}

// The program asks its own overwrite question, so the dialog asks none.
using Chooser = QString (*)(QWidget*, const QString&, const QString&, const QString&, QString*,
                            QFileDialog::Options);

std::optional<std::string> choose(Chooser chooser, const FileDialog& d) {
    const QStringList filters = filtersOf(d);
    // An index outside the list, such as -1, preselects no filter. The dialog may write the user's
    // final choice into this string, but it is not handed back to the caller.
    QString selected = d.selectedFilter >= 0 && d.selectedFilter < filters.size()
                           ? filters[d.selectedFilter]
                           : QString();
    const QString path =
        chooser(QApplication::activeWindow(), latin1(d.title), pathText(d.initialDirectory),
                filters.join(";;"), &selected, QFileDialog::DontConfirmOverwrite);
    // Qt returns an empty path when the user cancels, which becomes an empty optional.
    if (path.isEmpty()) return std::nullopt;
    return pathBytes(path);
}

}  // namespace

bool QtPlatform::message(const Message& m) {
    const QMessageBox::Icon icon = m.icon == MessageIcon::Critical      ? QMessageBox::Critical
                                   : m.icon == MessageIcon::Information ? QMessageBox::Information
                                                                        : QMessageBox::NoIcon;
    const bool yesNo = m.buttons == MessageButtons::YesNo;
    // The model's line ends are CR LF, while Qt breaks lines at LF alone.
    QMessageBox box(icon, titleOf(m.title), latin1(m.text).replace("\r\n", "\n"),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    // Without this Qt guesses the format from the content, and a text that resembles markup would
    // be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    // True only for Yes. A box with just an OK button therefore returns false, which says nothing
    // about failure.
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPlatform::openFile(const FileDialog& d) {
    return choose(&QFileDialog::getOpenFileName, d);
}

std::optional<std::string> QtPlatform::saveFile(const FileDialog& d) {
    return choose(&QFileDialog::getSaveFileName, d);
}

void QtPlatform::beep() {
    QApplication::beep();
}

bool QtPlatform::startProgram(const std::string& program, const std::vector<std::string>& args) {
    // Looks a bare name up in the system's search path; nothing is started when no executable is
    // found.
    const QString path = QStandardPaths::findExecutable(latin1(program));
    if (path.isEmpty()) return false;
    QStringList arguments;
    for (const std::string& a : args) arguments << latin1(a);
    // The arguments go over as a list, so one that contains blanks stays a single argument. True
    // means that the program started, not that it succeeded, since nobody waits for it.
    return QProcess::startDetached(path, arguments);
}

ScreenSize QtPlatform::screen() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen a size of 1024 by 768 pixels stands in, so callers never get an empty
    // screen for want of one. The result is in twips, not pixels.
    const QSize size = s ? s->geometry().size() : QSize(1024, 768);
    return {size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel};
}

bool QtPlatform::exists(const std::string& path) const {
    return files_.exists(path);
}

std::optional<std::size_t> QtPlatform::fileLength(const std::string& path) const {
    return files_.length(path);
}

std::optional<std::string> QtPlatform::readFile(const std::string& path) const {
    return files_.read(path);
}

bool QtPlatform::writeFile(const std::string& path, const std::string& content) {
    // When this returns false, lastFileError asks the same files_ object for the reason, so a
    // caller should read it before the next file operation.
    return files_.replace(path, content);
}

std::string QtPlatform::currentDirectory() const {
    return disk::currentDirectory();
}

std::vector<std::string> QtPlatform::dataDirectories() const {
    return installedDataDirectories();
}

}  // namespace ui::qt
