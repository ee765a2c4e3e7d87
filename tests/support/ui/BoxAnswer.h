#pragma once
// A message box answered as the player would, without its modal loop: shown,
// a key pressed on it or a button clicked, and the button it closed with read
// back (NoButton while it is still up).

#include <QAbstractButton>
#include <QMessageBox>
#include <QMetaType>
#include <QTest>
#include <functional>

namespace tarnwick::test {

inline QMessageBox::StandardButton AnsweredWith(QMessageBox& box)
{
    if (box.isVisible() || !box.clickedButton())
        return QMessageBox::NoButton;
    return box.standardButton(box.clickedButton());
}

inline QMessageBox::StandardButton PressOn(QMessageBox& box, Qt::Key key)
{
    box.show();
    QTest::keyClick(&box, key);
    return AnsweredWith(box);
}

inline QMessageBox::StandardButton ClickOn(QMessageBox& box, QMessageBox::StandardButton button)
{
    box.show();
    if (QAbstractButton* shown = box.button(button))
        shown->click();
    return AnsweredWith(box);
}

// One way of answering a box, for a table of answers.
using TBoxAnswer = std::function<QMessageBox::StandardButton(QMessageBox&)>;

// The table every box's test reads: Enter, Escape and a click on `clicked`
// (its row named `clickRow`), each with the button the box must close with.
inline void AddBoxAnswerRows(QMessageBox::StandardButton onEnter, QMessageBox::StandardButton onEscape,
                             const char* clickRow, QMessageBox::StandardButton clicked)
{
    QTest::addColumn<TBoxAnswer>("answer");
    QTest::addColumn<int>("closedWith");
    QTest::newRow("Enter") << TBoxAnswer([](QMessageBox& box) { return PressOn(box, Qt::Key_Return); }) << int(onEnter);
    QTest::newRow("Escape") << TBoxAnswer([](QMessageBox& box) { return PressOn(box, Qt::Key_Escape); })
                            << int(onEscape);
    QTest::newRow(clickRow) << TBoxAnswer([clicked](QMessageBox& box) { return ClickOn(box, clicked); })
                            << int(clicked);
}

} // namespace tarnwick::test

Q_DECLARE_METATYPE(tarnwick::test::TBoxAnswer)
