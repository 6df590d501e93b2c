/*
 * Rebuilds a Qt document from the model with one cursor that moves forward: each paragraph sets up
 * a block, then its runs go in with their own formats.
 */
#include "ui/qt/rich_document_qt.h"

#include <QTextCursor>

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
    // Without a name the family stays unset and the document's default font supplies it.
    if (!f.fontName.empty()) c.setFontFamilies({QString::fromLatin1(f.fontName)});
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
        // A cleared document already has one empty block; inserting another for the first
        // paragraph would leave a blank line and shift every position by one.
        if (p == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        for (const TextRun& run : paragraph.runs) {
            QString text = QString::fromLatin1(run.text);
            // A line feed would start a new block when inserted; the separator breaks the line
            // within the paragraph.
            text.replace(QChar('\n'), QChar::LineSeparator);
            cursor.insertText(text, charFormat(run.format));
        }
    }
    cursor.endEditBlock();
}

}  // namespace ui::qt
