#pragma once
// The boxes a dialog opens over itself, answered at once and recorded: what a
// dialog's test hands it, so that no box waits for a player. Answers queued are
// used once each, oldest first; without one a question is answered No, the
// default of the real box.

#include "dialogs/DialogBoxes.h"

#include <QString>

#include <deque>
#include <vector>

class TFakeDialogBoxes : public tarnwick::TDialogBoxes {
public:
    struct TBox {
        TKind Kind;
        QString Title;
        QString Text;
        bool bQuestion; // Yes and No rather than OK
    };

    std::deque<bool> Answers; // true: Yes
    std::vector<TBox> Shown;

    void Tell(QWidget* /*over*/, TKind kind, const QString& title, const QString& text) override
    {
        Shown.push_back({kind, title, text, false});
    }
    bool Ask(QWidget* /*over*/, TKind kind, const QString& title, const QString& text) override
    {
        Shown.push_back({kind, title, text, true});
        if (Answers.empty())
            return false;
        const bool yes = Answers.front();
        Answers.pop_front();
        return yes;
    }
};
