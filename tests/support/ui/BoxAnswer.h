#pragma once
// A message box answered as the player would, without its modal loop: shown,
// a key pressed on it or a button clicked, and the button it closed with read
// back (NoButton while it is still up).

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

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

} // namespace tarnwick::test
