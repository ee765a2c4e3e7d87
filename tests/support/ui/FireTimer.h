#pragma once
// Runs now whatever a timer runs when its interval is up, through the timer's
// own timeout signal: a test steps a dialog's timer, connection included,
// instead of waiting for it. The timer itself goes on as it was. False when
// the timer has no timeout to run; the test QVERIFYs it.

#include <QMetaObject>
#include <QTimer>

[[nodiscard]] inline bool FireTimer(QTimer& timer)
{
    return QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
}
