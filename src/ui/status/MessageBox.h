#pragma once
// The "Message Box": a read-only rich text box with one line per game message,
// newest at the bottom and always in view. A line's leading part up to and
// including its first "]" is set bold in the player's colour.

#include <QColor>
#include <QTextEdit>

namespace tarnwick {

class TMessageBox : public QTextEdit {
    Q_OBJECT

public:
    explicit TMessageBox(QWidget* parent = nullptr);

    // Characters emphasised at the start of a line: up to and including its
    // first "]", none when the line has no "]".
    static int EmphasisLength(const QString& line);
    // Maroon, navy, green and purple for players 1 ... 4; the text colour for any other.
    static QColor PlayerColour(int player, const QColor& textColour);

    // Appends `line` as it stands (it already carries its leading blank). The
    // text is never read as markup: player names come from the keyboard.
    void AddLine(int player, const QString& line);
    // Empties the box and sets text and selection back to the button-text colour.
    void Clear();

    int LineCount() const;
    QString Line(int index) const; // 0 is the first line

private:
    QFont BoldFont() const;
    QColor TextColour() const;
    bool empty_ = true;
};

} // namespace tarnwick
