#pragma once
// Answers the card picker when a drop opens it: waits for it to become the
// active modal window, then hands it to the test's answer, which works it with
// the mouse. A watchdog closes a picker the answer left open, so a failure
// cannot hang the run; TimedOut() tells the test.

#include "dialogs/PickCardForm.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>

namespace dragdrop {

class TPickerDriver : public QObject {
public:
    using TAnswer = std::function<void(tarnwick::TPickCardForm&)>;

    explicit TPickerDriver(TAnswer answer) : answer_(std::move(answer))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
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

private:
    void Poll()
    {
        auto* picker = qobject_cast<tarnwick::TPickCardForm*>(QApplication::activeModalWidget());
        if (picker && picker != answered_) {
            answered_ = picker;
            polls_ = 0;
            ++opened_;
            answer_(*picker);
        }
        if (!picker || !picker->isVisible())
            answered_ = nullptr;
        if (answered_ && ++polls_ > 500) {
            bTimedOut_ = true;
            answered_->done(QDialog::Rejected);
        }
    }

    QTimer timer_;
    TAnswer answer_;
    tarnwick::TPickCardForm* answered_ = nullptr;
    int polls_ = 0;
    int opened_ = 0;
    bool bTimedOut_ = false;
};

} // namespace dragdrop
