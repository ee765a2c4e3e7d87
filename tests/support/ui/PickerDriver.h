#pragma once
// Answers the card picker when a drop opens it: every picker that exists when
// the driver is made is watched, and each showing is handed, from the picker's
// own event loop, to the test's answer, which works it with the mouse. A
// watchdog closes a picker the answer left open, so a failure cannot hang the
// run; TimedOut() tells the test.

#include "dialogs/PickCardForm.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace dragdrop {

class TPickerDriver : public QObject {
public:
    using TAnswer = std::function<void(tarnwick::TPickCardForm&)>;

    explicit TPickerDriver(TAnswer answer) : answer_(std::move(answer))
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* picker = qobject_cast<tarnwick::TPickCardForm*>(widget))
                picker->installEventFilter(this);
    }

    int Opened() const { return opened_; }
    bool TimedOut() const { return bTimedOut_; }

    // The pointer resting over card (col, row) of the grid, no button held.
    static void Hover(tarnwick::TPickCardForm& picker, int col, int row)
    {
        QLabel* grid = picker.Image1();
        const QPoint pos = picker.CellRect(col, row).center();
        QMouseEvent move(QEvent::MouseMove, pos, grid->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
    }
    // A click on card (col, row): on the highlight where it shows, else on the grid.
    static void Click(tarnwick::TPickCardForm& picker, int col, int row)
    {
        Hover(picker, col, row);
        QWidget* target = picker.IsHighlightShown() ? static_cast<QWidget*>(picker.Image2()) : picker.Image1();
        const QPoint pos = target == picker.Image1() ? picker.CellRect(col, row).center() : QPoint(10, 10);
        QTest::mousePress(target, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* picker = qobject_cast<tarnwick::TPickCardForm*>(watched);
        if (picker && event->type() == QEvent::Show) {
            QPointer<tarnwick::TPickCardForm> shown(picker);
            QTimer::singleShot(0, this, [this, shown] {
                if (!shown || !shown->isVisible())
                    return;
                ++opened_;
                answer_(*shown);
            });
            QTimer::singleShot(5000, this, [this, shown, showing = ++showings_] {
                if (shown && shown->isVisible() && showing == showings_) {
                    bTimedOut_ = true;
                    shown->done(QDialog::Rejected);
                }
            });
        }
        return false;
    }

private:
    TAnswer answer_;
    int showings_ = 0;
    int opened_ = 0;
    bool bTimedOut_ = false;
};

} // namespace dragdrop
