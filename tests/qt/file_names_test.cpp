// The Qt port's file dialogs with names and folders in any script: the dialog opens in the start
// folder, and the name typed into it comes back as the system's bytes, which then save and load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/qt/qt_platform.h"

namespace {

// Answers the next file dialog as a user would: the name typed into its name box, then Enter.
// What the dialog showed as its folder is kept for the test.
class DialogUser {
  public:
    explicit DialogUser(QString typed) : typed_(std::move(typed)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name) return;
            timer_.stop();
            shownFolder = dialog->directory().absolutePath();
            name->setText(typed_);
            QTest::keyClick(name, Qt::Key_Return);
        });
        timer_.start(20);
    }
    QString shownFolder;

  private:
    QString typed_;
    QTimer timer_;
};

TEST(QtPlatformFiles, SavesAndLoadsNamesInAnyScriptInFoldersOfAnyScript) {
    const struct {
        const char* folder;  // where the dialog starts, under the test's own directory
        const char* name;    // typed into the dialog, relative to that folder
    } cases[] = {
        {"", "canción2.txt"}, {"", "песня.txt"},     {"Música", "song.txt"},
        {"和弦", "歌曲.txt"}, {"Música", "ü €.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + "/" + c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString folder = QDir(root.path()).filePath(QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QString::fromUtf8(c.name));
        ui::qt::QtPlatform platform;
        ui::FileDialog dialog{
            "Save", {{"Text Files (*.txt)", "*.txt"}}, 0, QFile::encodeName(folder).toStdString()};

        std::optional<std::string> saved;
        {
            DialogUser user(QString::fromUtf8(c.name));
            saved = platform.saveFile(dialog);
            EXPECT_EQ(user.shownFolder, QDir(folder).absolutePath());
        }
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, QFile::encodeName(file).toStdString());
        ASSERT_TRUE(platform.writeFile(*saved, "C major\r\n"));
        EXPECT_TRUE(QFile::exists(file));

        std::optional<std::string> opened;
        {
            DialogUser user(QString::fromUtf8(c.name));
            opened = platform.openFile(dialog);
        }
        ASSERT_TRUE(opened);
        EXPECT_EQ(platform.readFile(*opened), "C major\r\n");
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    }
}

}  // namespace
