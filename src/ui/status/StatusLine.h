#pragma once
// The hint panel of the status bar and what it shows, in one order: a refused
// drop's reason while it stands; else the newer of the control hint (the
// control under the mouse) and the move hint, or the other when that is empty.

#include <QString>

namespace tarnwick {

class TStatusBarPanels;

class TStatusLine {
public:
    // `bar` outlives this object.
    explicit TStatusLine(TStatusBarPanels& bar) : bar_(bar) {}

    void SetControlHint(const QString& hint);
    void SetMoveHint(const QString& message);
    // A refusal with no text of its own leaves the line as it is.
    void ShowRefusal(const QString& reason);
    // The player acted: the refusal gives way to the control hint.
    void ClearRefusal();

    const QString& ControlHint() const { return controlHint_; }
    // Why the last drop was refused; empty when none stands.
    const QString& Refusal() const { return refusal_; }
    // What the panel shows, without its leading blank.
    QString Text() const;

private:
    void Show();

    TStatusBarPanels& bar_;
    QString refusal_;
    QString controlHint_;
    QString moveHint_;
    bool bMoveHintNewer_ = false;
};

} // namespace tarnwick
