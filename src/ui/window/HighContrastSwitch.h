#pragma once
// The Game menu's "High Contrast Board" switch, beside the sound switch: on,
// the premium squares' labels and suits are drawn in light, distinct colours.
// The switch is stored in the settings file and read back when it is made; a
// refused write is reported and the switch just made still holds.

#include <QObject>

#include <functional>

class QAction;

namespace tarnwick {

class TProfileWriteError;

class THighContrastSwitch : public QObject {
    Q_OBJECT

public:
    using TWriteError = std::function<void(const TProfileWriteError& error)>;

    THighContrastSwitch(TWriteError writeError, QObject* parent);

    // The menu entry kept checked as the switch stands (not owned).
    void SetAction(QAction* action);
    // The player's switch, stored.
    void Switch(bool on);
    bool IsOn() const { return bOn_; }

signals:
    // The squares must be drawn anew.
    void Changed(bool on);

private:
    TWriteError writeError_;
    QAction* action_ = nullptr;
    bool bOn_ = false;
};

} // namespace tarnwick
