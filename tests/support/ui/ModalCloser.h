#pragma once
// Answers the next modal dialog: records its title, object name and text and closes it with
// the given button (or Ok). Polls from the event loop so a test that opens the
// dialog can go on; gives up after a while so a missing dialog cannot hang the run.
// Only for the boxes the program opens itself with exec() and no seam (the
// screen check's warning, the web address box); a dialog's own boxes go
// through TDialogBoxes and its tests answer them with TFakeDialogBoxes.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

class TModalCloser : public QObject {
public:
    explicit TModalCloser(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }

    int Closed() const { return closed_; }
    QString Title() const { return title_; }
    QString ObjectName() const { return objectName_; }
    QString Text() const { return text_; }

private:
    void Poll()
    {
        if (++polls_ > 3000) {
            timer_.stop();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        title_ = modal->windowTitle();
        objectName_ = modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            text_ = box->text();
            if (QAbstractButton* button = box->button(answer_))
                button->click();
            else
                box->done(answer_);
        } else {
            modal->close();
        }
        ++closed_;
    }

    QTimer timer_;
    QMessageBox::StandardButton answer_;
    int polls_ = 0;
    int closed_ = 0;
    QString title_;
    QString objectName_;
    QString text_;
};
