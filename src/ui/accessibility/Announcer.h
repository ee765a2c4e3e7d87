#pragma once
// The window's voice for a screen reader: what changed without the player
// asking (the score, the cards left, the clock, a message, why a drop was
// refused) becomes the name of one invisible alert, shown anew for each
// announcement, as readers speak an alert that appears. What is said within
// one turn of the event loop is said together, in the order it came.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tarnwick {

class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent = nullptr);

    // Empty text says nothing.
    void Announce(const QString& text);
    // The last announcement as a reader got it.
    const QString& Text() const { return text_; }

private:
    void Flush();

    QStringList pending_;
    QString text_;
};

} // namespace tarnwick
