#pragma once
// The message boxes a dialog opens over itself: a box with OK, and a question
// with Yes and No where No is the default and the answer of Escape. This class
// opens the real boxes; a test hands a dialog its own, which answers at once.

#include <QString>

class QWidget;

namespace tarnwick {

class TDialogBoxes {
public:
    enum class TKind { Information, Question, Warning, Critical };

    virtual ~TDialogBoxes() = default;

    // Returns when the player has pressed OK.
    virtual void Tell(QWidget* over, TKind kind, const QString& title, const QString& text);
    // True for Yes.
    virtual bool Ask(QWidget* over, TKind kind, const QString& title, const QString& text);
};

} // namespace tarnwick
