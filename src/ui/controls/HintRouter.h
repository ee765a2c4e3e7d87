#pragma once
// Control hints of the form "short|long". The short part is the control's
// tooltip; the long part of the control under the mouse (or of its nearest
// parent that has a hint) is announced through HintChanged, once per change,
// for the status bar.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tarnwick {

class THintRouter : public QObject {
    Q_OBJECT

public:
    explicit THintRouter(QObject* parent = nullptr);

    // The text before "|", or the whole hint when it has none.
    static QString ShortHint(const QString& hint);
    // The text after "|", or the whole hint when it has none.
    static QString LongHint(const QString& hint);

    // Gives `widget` its hint, its short part as tooltip and its long part as accessible description.
    static void SetHint(QWidget* widget, const QString& hint);
    static QString Hint(const QWidget* widget);
    // The hint that shows for `widget`: its own, else its nearest parent's, else empty.
    static QString EffectiveHint(const QWidget* widget);

    // Watches enter and leave events of every widget of the application.
    void WatchApplication();

    // The long hint now shown.
    QString CurrentHint() const { return current_; }
    // The mouse is now over `widget` (nullptr: over no widget of ours).
    void HoverWidget(const QWidget* widget);

signals:
    void HintChanged(const QString& longHint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SettleHover();

    QString current_;
    QPointer<QWidget> pending_;
    bool pendingSet_ = false;
    bool settlePosted_ = false;
};

} // namespace tarnwick
