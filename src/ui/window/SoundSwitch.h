#pragma once
// The Game menu's sound switch over the window's sound player: while it is
// off no sound and no beep is heard. The switch is stored in the settings file;
// a refused write is reported and the switch just made still holds.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;

namespace tarnwick {

class TProfileWriteError;
class TSound;

class TSoundSwitch : public QObject {
    Q_OBJECT

public:
    using TWriteError = std::function<void(const TProfileWriteError& error)>;

    TSoundSwitch(TWriteError writeError, QObject* parent);
    ~TSoundSwitch() override;

    // The menu entry kept checked as the switch stands (not owned).
    void SetAction(QAction* action);
    TSound& Sound() { return *sound_; }

    // The player's switch, stored.
    void Switch(bool on);
    // The switch as the settings file holds it.
    void ApplyStored();
    bool IsOn() const { return bOn_; }

    // A wave file by bare name, and the default beep; both silent while off.
    void Play(const QString& fileName);
    void Beep();

signals:
    // What was heard (or would have been on a machine without sound).
    void Played(const QString& fileName);
    void Beeped();

private:
    void Set(bool on);

    std::unique_ptr<TSound> sound_;
    TWriteError writeError_;
    QAction* action_ = nullptr;
    bool bOn_ = true;
};

} // namespace tarnwick
