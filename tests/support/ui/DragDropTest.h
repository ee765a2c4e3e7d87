#pragma once
// A test of the real window with the mouse on it: every test function gets a
// new window with a started game, `f`, and it goes after the function. A test
// that needs more before each function gives itself an init() that calls this
// one first.

#include "DragDropFixture.h"

#include <QObject>

namespace dragdrop {

class TDragDropTest : public QObject {
    Q_OBJECT

protected:
    TDragDropFixture f;

protected slots:
    void init() { QVERIFY(f.Start()); }
    void cleanup() { f.Stop(); }
};

} // namespace dragdrop
