#pragma once
// The mouse on the card picker's grid, as a player's would reach it.

#include "dialogs/PickCardForm.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace tarnwick::test {

// The pointer resting over card (col, row) of the grid, no button held.
inline void HoverPicker(TPickCardForm& picker, int col, int row)
{
    QLabel* grid = picker.Image1();
    const QPoint pos = picker.CellRect(col, row).center();
    QMouseEvent move(QEvent::MouseMove, pos, grid->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
}

// A click on card (col, row): on the highlight where it shows, else on the grid.
inline void ClickPicker(TPickCardForm& picker, int col, int row)
{
    HoverPicker(picker, col, row);
    QWidget* target = picker.IsHighlightShown() ? static_cast<QWidget*>(picker.Image2()) : picker.Image1();
    const QPoint pos = target == picker.Image1() ? picker.CellRect(col, row).center() : QPoint(10, 10);
    QTest::mousePress(target, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
}

} // namespace tarnwick::test
