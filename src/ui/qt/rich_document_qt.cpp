/*
 * Fills a QTextDocument from a RichDocument, reads one back as bytes and converts positions
 * between the two. fillDocument() and PositionMap must count alike, one position for each
 * paragraph break and each line feed in a run, or carets and highlights land in the wrong place.
 */
#include "ui/qt/rich_document_qt.h"

#include <QTextCursor>
#include <algorithm>

#include "ui/qt/colors.h"

namespace ui::qt {

namespace {

QTextCharFormat charFormat(const TextFormat& f) {
    QTextCharFormat c;
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    c.setFontPointSize(f.pointSize);
    c.setForeground(toQColor(f.color));
    // Without a name, the family comes from the target's default font.
    if (!f.fontName.empty()) c.setFontFamilies({QString::fromUtf8(f.fontName)});
    return c;
}

Qt::Alignment alignment(Alignment a) {
    switch (a) {
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Justify:
            return Qt::AlignJustify;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

void fillDocument(QTextDocument& target, const RichDocument& source) {
    target.clear();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    for (std::size_t p = 0; p < source.paragraphs.size(); ++p) {
        const Paragraph& paragraph = source.paragraphs[p];
        QTextBlockFormat block;
        block.setAlignment(alignment(paragraph.alignment));
        // A cleared document still has one empty block, which takes the first paragraph; inserting
        // one here would leave a blank line on top.
        if (p == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        for (const TextRun& run : paragraph.runs) {
            QString text = QString::fromUtf8(run.text);
            // insertText() would start a new block at a line feed, losing the match of one block
            // per paragraph.
            text.replace(QChar('\n'), QChar::LineSeparator);
            cursor.insertText(text, charFormat(run.format));
        }
    }
    cursor.endEditBlock();
}

PositionMap::PositionMap(const RichDocument& document) {
    int position = 0;
    for (const Paragraph& paragraph : document.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            for (char byte : run.text) {
                const auto b = static_cast<unsigned char>(byte);
                // A UTF-8 continuation byte belongs to a character already counted.
                if ((b & 0xC0) == 0x80) continue;
                if (b >= 0xF0) {
                    // Pushed before wide_ grows, so its size counts the earlier pairs: wide
                    // characters at 1 and 3 give 1 + 0 + 1 = 2 and 3 + 1 + 1 = 5.
                    wideAfter_.push_back(position + static_cast<int>(wide_.size()) + 1);
                    wide_.push_back(position);
                }
                ++position;
            }
        }
        ++position;
    }
}

int PositionMap::toQt(int position) const {
    // Counts the wide characters strictly before the position: with those at 1 and 3, position 3
    // becomes 4 and position 4 becomes 6.
    const auto before = std::lower_bound(wide_.begin(), wide_.end(), position) - wide_.begin();
    return position + static_cast<int>(before);
}

int PositionMap::fromQt(int position) const {
    // A position inside a pair goes back to the start of its character: with entries 2 and 5, Qt's
    // 2 gives 1 and its 3 gives 2.
    const auto before =
        std::upper_bound(wideAfter_.begin(), wideAfter_.end(), position) - wideAfter_.begin();
    return position - static_cast<int>(before);
}

std::string plainText(const QTextDocument& document) {
    // toPlainText() would turn no-break spaces into ordinary ones.
    const QString raw = document.toRawText();
    std::string text;
    text.reserve(static_cast<std::size_t>(raw.size()));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t c = raw.at(i).unicode();
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            text += '\n';
        } else if (c <= 0xFF) {
            text += static_cast<char>(c);
        } else if (!QChar::isLowSurrogate(c)) {
            text += kNotLatin1;  // a character, or the first half of one
        }
    }
    return text;
}

}  // namespace ui::qt
