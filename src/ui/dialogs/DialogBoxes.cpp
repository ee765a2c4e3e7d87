/*
 * Shows modal message boxes through QMessageBox, with IconOf turning the kind of message into Qt's
 * icon.
 */
#include "dialogs/DialogBoxes.h"

#include <QMessageBox>

namespace tarnwick {

namespace {

QMessageBox::Icon IconOf(TDialogBoxes::TKind kind)
{
    switch (kind) {
    case TDialogBoxes::TKind::Information:
        return QMessageBox::Information;
    case TDialogBoxes::TKind::Question:
        return QMessageBox::Question;
    case TDialogBoxes::TKind::Warning:
        return QMessageBox::Warning;
    case TDialogBoxes::TKind::Critical:
        return QMessageBox::Critical;
    }
    // Reached only by a value that is none of the four kinds; the box then has no icon.
    return QMessageBox::NoIcon;
}

} // namespace

void TDialogBoxes::Tell(QWidget* over, TKind kind, const QString& title, const QString& text)
{
    QMessageBox box(IconOf(kind), title, text, QMessageBox::Ok, over);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool TDialogBoxes::Ask(QWidget* over, TKind kind, const QString& title, const QString& text)
{
    QMessageBox box(IconOf(kind), title, text, QMessageBox::Yes | QMessageBox::No, over);
    // Enter pressed at once answers No, so agreeing takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    // Anything but Yes counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

} // namespace tarnwick
