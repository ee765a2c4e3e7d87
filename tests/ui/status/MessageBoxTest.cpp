// The message box: one line per message, the emphasis rule (bold, in the
// player's colour, up to and including the first "]"), plain text never read
// as markup, the newest line kept in view, and emptying.

#include "status/MessageBox.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using namespace tarnwick;

// Exercises a message box from the outside: a test builds its own box, feeds it through AddLine
// and reads it back through Line, LineCount, the text document, the palette or the scroll bar. A
// slot ending in _data fills the table for the slot of the same name, which Qt Test then runs once
// per row. FormatAt is the shared way to ask how one character looks. Only the tests about
// scrolling and wrapping show the box, because they depend on a finished layout.
class MessageBoxTest : public QObject {
    Q_OBJECT

private:
    // Walks the fragments of one block, the runs of characters sharing a format, until one covers
    // the column. A column past the end of the line, or in an empty one, yields a default format.
    static QTextCharFormat FormatAt(const TMessageBox& box, int line, int column)
    {
        const QTextBlock block = box.document()->findBlockByNumber(line);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragment positions count from the start of the document, columns from the start of
            // the line, so the block's position is taken off.
            const int start = fragment.position() - block.position();
            if (column >= start && column < start + fragment.length())
                return fragment.charFormat();
        }
        return {};
    }

private slots:
    void emphasis_length_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("length");
        QTest::newRow("no bracket: nothing emphasised") << QStringLiteral(" You have passed") << 0;
        // The blank is column 0 and "]" column 5, so the emphasised length is 6.
        QTest::newRow("name in brackets, bracket included") << QStringLiteral(" [Ada] hello") << 6;
        // The second "]" at column 8 would give 9; the expected 6 shows that the search ends at
        // the first.
        QTest::newRow("first of two brackets") << QStringLiteral(" [Ada] a]b") << 6;
        QTest::newRow("bracket first") << QStringLiteral("]") << 1;
        QTest::newRow("empty line") << QString() << 0;
    }

    void emphasis_length()
    {
        QFETCH(QString, line);
        QFETCH(int, length);
        QCOMPARE(TMessageBox::EmphasisLength(line), length);
    }

    void player_colours_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("1 maroon") << 1 << QColor(128, 0, 0);
        QTest::newRow("2 navy") << 2 << QColor(0, 0, 128);
        QTest::newRow("3 green") << 3 << QColor(0, 128, 0);
        QTest::newRow("4 purple") << 4 << QColor(128, 0, 128);
        QTest::newRow("out of range: the text colour") << 5 << QColor(Qt::darkGray);
    }

    void player_colours()
    {
        QFETCH(int, player);
        QFETCH(QColor, colour);
        // The fallback is dark grey, unlike the four player colours, so a returned fallback can't
        // be mistaken for one of them.
        QCOMPARE(TMessageBox::PlayerColour(player, Qt::darkGray), colour);
    }

    void emphasised_part_is_bold_in_the_player_colour_and_the_rest_plain()
    {
        TMessageBox box;
        box.AddLine(2, QStringLiteral(" [Bob] made a move"));
        const QColor text = box.palette().color(QPalette::ButtonText);
        // In " [Bob] made" column 3 is the "o", column 5 the closing bracket and column 8 the "a"
        // of "made": inside, last of and beyond the emphasis.
        const QTextCharFormat head = FormatAt(box, 0, 3);
        QCOMPARE(head.fontWeight(), int(QFont::Bold));
        QCOMPARE(head.foreground().color(), QColor(0, 0, 128));
        QCOMPARE(FormatAt(box, 0, 5).foreground().color(), QColor(0, 0, 128));
        QCOMPARE(FormatAt(box, 0, 8).foreground().color(), text);
    }

    void lines_without_a_bracket_are_all_in_the_text_colour()
    {
        TMessageBox box;
        box.AddLine(1, QStringLiteral(" You have swapped 2 cards"));
        const QColor text = box.palette().color(QPalette::ButtonText);
        for (int column = 0; column < box.Line(0).size(); ++column)
            QCOMPARE(FormatAt(box, 0, column).foreground().color(), text);
    }

    void lines_follow_each_other_in_order()
    {
        TMessageBox box;
        // An empty QTextDocument still holds one block, so zero here means that LineCount is more
        // than the bare block count.
        QCOMPARE(box.LineCount(), 0);
        box.AddLine(1, QStringLiteral(" You have passed"));
        box.AddLine(1, QStringLiteral(" You have made a move"));
        QCOMPARE(box.LineCount(), 2);
        QCOMPARE(box.Line(0), QStringLiteral(" You have passed"));
        QCOMPARE(box.Line(1), QStringLiteral(" You have made a move"));
    }

    void text_is_never_read_as_markup()
    {
        TMessageBox box;
        // Holds tags, an entity and a bracket at once. Read as HTML, the tags would vanish and
        // "&amp;" would shrink to "&".
        const QString line = QStringLiteral(" [<b>Eve</b> &amp;] <img src=x>");
        box.AddLine(1, line);
        QCOMPARE(box.Line(0), line);
        QCOMPARE(box.toPlainText(), line);
    }

    void newest_line_stays_in_view()
    {
        TMessageBox box;
        box.resize(278, 65);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (int i = 1; i <= 30; ++i) {
            // Scrolling to the top before each line makes the box bring the new line into view
            // from anywhere, not just when it was at the bottom already.
            box.verticalScrollBar()->setValue(0);
            box.AddLine(1, QStringLiteral(" Message %1").arg(i));
        }
        QScrollBar* bar = box.verticalScrollBar();
        // Without a scroll range the next comparison would pass as 0 against 0.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        const QRect last = box.cursorRect(QTextCursor(box.document()->lastBlock()));
        QVERIFY(box.viewport()->rect().intersects(last));
    }

    void wrapped_lines_start_under_the_first_word_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringLiteral(
            " You have been awarded a 50 point bonus for placing 5 cards at one time");
        QTest::newRow("emphasised") << QStringLiteral(
            " [Bob] has been awarded a 50 point bonus for placing 5 cards at one time");
    }

    void wrapped_lines_start_under_the_first_word()
    {
        QFETCH(QString, line);
        TMessageBox box;
        box.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        box.resize(278, 65);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.AddLine(1, QStringLiteral(" first"));
        box.AddLine(2, line);
        QCOMPARE(box.Line(1), line);
        // Gives the horizontal place of a document position as laid out, in viewport coordinates.
        const auto xAt = [&box](int position) {
            QTextCursor cursor(box.document());
            cursor.setPosition(position);
            return box.cursorRect(cursor).x();
        };
        for (const int index : {0, 1}) {
            const QTextBlock block = box.document()->findBlockByNumber(index);
            const QTextLayout* layout = block.layout();
            // The first word begins after the blank; every later line begins there too.
            const int word = xAt(block.position() + 1);
            // The leading blank must have width, or a box without any indent would pass as well.
            QVERIFY(word > xAt(block.position()));
            // Starts at 1 because the first layout line begins with the blank itself. textStart
            // counts within the block, hence the added block position.
            for (int i = 1; i < layout->lineCount(); ++i)
                QCOMPARE(xAt(block.position() + layout->lineAt(i).textStart()), word);
            // The long line has to wrap, else the loop above would have compared nothing for it.
            if (index == 1)
                QVERIFY(layout->lineCount() >= 2);
        }
    }

    void clearing_empties_the_box()
    {
        TMessageBox box;
        box.AddLine(3, QStringLiteral(" [Cy] one"));
        box.Clear();
        QCOMPARE(box.LineCount(), 0);
        QCOMPARE(box.toPlainText(), QString());
        box.AddLine(1, QStringLiteral(" again"));
        QCOMPARE(box.LineCount(), 1);
        QCOMPARE(box.Line(0), QStringLiteral(" again"));
    }

    void box_is_read_only()
    {
        TMessageBox box;
        QVERIFY(box.isReadOnly());
        QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
