/*
 * Appends messages to a QTextEdit, one text block for each AddLine call, and scrolls to the end.
 * AddLine works through its own cursor: it shapes the block first, then inserts the coloured head
 * and the plain rest. Qt's document has one block even when blank, so empty_ tells a cleared box
 * from one that holds a line.
 */
#include "status/MessageBox.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tarnwick {

TMessageBox::TMessageBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    document()->setDocumentMargin(2);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    setPalette(pal);
    Clear();
}

int TMessageBox::EmphasisLength(const QString& line)
{
    // For " [Ann] hi" the bracket is at index 5, so 6 characters are emphasised, the leading blank
    // included.
    const qsizetype bracket = line.indexOf(QLatin1Char(']'));
    return bracket < 0 ? 0 : static_cast<int>(bracket) + 1;
}

QColor TMessageBox::PlayerColour(int player, const QColor& textColour)
{
    switch (player) {
    case 1:
        return {128, 0, 0};
    case 2:
        return {0, 0, 128};
    case 3:
        return {0, 128, 0};
    case 4:
        return {128, 0, 128};
    default:
        return textColour;
    }
}

QColor TMessageBox::TextColour() const
{
    return palette().color(QPalette::ButtonText);
}

void TMessageBox::Clear()
{
    QTextEdit::clear();
    empty_ = true;
    QTextCharFormat plain;
    plain.setForeground(TextColour());
    setCurrentCharFormat(plain);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, TextColour());
    pal.setColor(QPalette::HighlightedText, TextColour());
    setPalette(pal);
}

void TMessageBox::AddLine(int player, const QString& line)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The first message uses the block the document already has; a new block here would leave a
    // blank line on top.
    if (!empty_)
        cursor.insertBlock();
    empty_ = false;

    // The game's lines begin with a blank; a line too long for the box wraps
    // under its first word, not under the blank.
    qsizetype blanks = 0;
    while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
        ++blanks;
    QTextBlockFormat block;
    if (blanks > 0) {
        // The leading blanks belong to the emphasised head, so with a "]" in the line they are
        // measured in bold, as they will be drawn.
        const QFont first = EmphasisLength(line) > 0 ? BoldFont() : font();
        const qreal indent = QFontMetricsF(first).horizontalAdvance(line.left(blanks));
        // The margin moves the whole block right and the negative indent pulls its first row back.
        // With blanks 4 pixels wide, the first row starts at 0 and its first word at 4, where
        // wrapped rows start too.
        block.setLeftMargin(indent);
        block.setTextIndent(-indent);
    }
    // Set even when there are no blanks, since a new block takes over the format of the one before
    // it, margin included.
    cursor.setBlockFormat(block);

    QTextCharFormat plain;
    plain.setForeground(TextColour());
    const int emphasis = EmphasisLength(line);
    if (emphasis > 0) {
        QTextCharFormat strong = plain;
        strong.setFontWeight(QFont::Bold);
        strong.setForeground(PlayerColour(player, TextColour()));
        cursor.insertText(line.left(emphasis), strong);
    }
    cursor.insertText(line.mid(emphasis), plain);

    // Keep the newest line in view whatever the reader scrolled to before.
    cursor.movePosition(QTextCursor::End);
    // This also drops a selection the reader had made.
    setTextCursor(cursor);
    ensureCursorVisible();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QFont TMessageBox::BoldFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

int TMessageBox::LineCount() const
{
    // Blocks are counted, so a line break inside a message would count as a further line.
    return empty_ ? 0 : document()->blockCount();
}

QString TMessageBox::Line(int index) const
{
    if (index < 0 || index >= LineCount())
        return {};
    return document()->findBlockByNumber(index).text();
}

} // namespace tarnwick
