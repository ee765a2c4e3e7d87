/*
 * Keeps the texts and the turn flag of a fixed-height bar and paints the panels itself instead of
 * placing child widgets in it. A setter returns early on an unchanged value; otherwise it stores
 * the value and repaints its own panel, and the two text setters may also notify accessibility
 * clients. PanelFrame is the common source of geometry for the repaint areas, the bevels and,
 * through PanelRect, the contents.
 */
#include "status/StatusBarPanels.h"

#include "accessibility/Accessibility.h"
#include "accessibility/AccessibleNames.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>

#include <array>

namespace tarnwick {

TStatusBarPanels::TStatusBarPanels(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setFixedHeight(BarHeight);
}

QString TStatusBarPanels::PanelText(int index) const
{
    switch (index) {
    case 0:
        return hintText_;
    case 1:
        return timeText_;
    case 2:
        return QString::fromLatin1(Notice);
    default:
        return {};
    }
}

void TStatusBarPanels::SetHintText(const QString& text)
{
    if (text == hintText_)
        return;
    // Stored before the notice goes out, so that a client asking for the name in reply can get the
    // new text.
    hintText_ = text;
    update(PanelFrame(0));
    TAccessibility::Notify(this, QAccessible::NameChanged, 0);
}

void TStatusBarPanels::SetTimeText(const QString& text)
{
    if (text == timeText_)
        return;
    // Old and new text are compared here, so this must come before the assignment. The panel is
    // repainted for any change, but the notice goes out just for those worth telling.
    const bool tell = TAccessibleNames::TimeWorthTelling(timeText_, text);
    timeText_ = text;
    update(PanelFrame(1));
    if (tell)
        TAccessibility::Notify(this, QAccessible::NameChanged, 1);
}

void TStatusBarPanels::SetPlayersTurn(bool playersTurn)
{
    if (playersTurn == playersTurn_)
        return;
    playersTurn_ = playersTurn;
    update(PanelFrame(1));
}

QRect TStatusBarPanels::PanelFrame(int index) const
{
    // Panels sit two pixels apart; the last one reaches the bar's right edge,
    // as a status bar without a size grip lays out its final part.
    const int h = height();
    // At 792 x 23 the frames cover x 0 to 497, 500 to 637 and 640 to 791, each 21 high from y = 2.
    // The 2 taken off the first two widths makes the gaps, and the rows above stay free for the
    // line along the bar's top.
    switch (index) {
    case 0:
        return {0, 2, HintPanelWidth - 2, h - 2};
    case 1:
        return {HintPanelWidth, 2, TimePanelWidth - 2, h - 2};
    case 2:
        return {HintPanelWidth + TimePanelWidth, 2, width() - HintPanelWidth - TimePanelWidth, h - 2};
    default:
        return {};
    }
}

QRect TStatusBarPanels::PanelRect(int index) const
{
    return PanelFrame(index).adjusted(1, 1, -1, -1);
}

QColor TStatusBarPanels::TimePanelBackground() const
{
    // The active colour group is named so that the turn colours stay the same while the window is
    // inactive; the button colour follows the current group.
    return playersTurn_ ? palette().color(QPalette::Active, QPalette::Highlight) : palette().color(QPalette::Button);
}

QColor TStatusBarPanels::TimePanelForeground() const
{
    return playersTurn_ ? palette().color(QPalette::Active, QPalette::HighlightedText)
                        : palette().color(QPalette::ButtonText);
}

namespace {

// The caller's colour order decides the look: darker above-left looks sunken, lighter above-left
// looks raised. The second pair of lines is drawn over the first, so the top-right and bottom-left
// corners take the `bottomRight` colour.
void DrawBevel(QPainter& painter, const QRect& frame, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
}

} // namespace

void TStatusBarPanels::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    // The background goes first, since the panels are painted over it and the notice panel has no
    // fill of its own.
    painter.fillRect(rect(), pal.color(QPalette::Window));
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawLine(0, 0, width() - 1, 0);

    // Panel 0: sunken, the hint on one line, cut off at the panel's end.
    const QRect hintFrame = PanelFrame(0);
    DrawBevel(painter, hintFrame, pal.color(QPalette::Mid), pal.color(QPalette::Light));
    // DrawBevel leaves its own pen in the painter, so the text colour has to be set after it.
    painter.setPen(pal.color(QPalette::WindowText));
    painter.setFont(font());
    // At the 500-pixel panel width this leaves 492 pixels for the text: 498 for the frame, less 2
    // for the bevel and 4 for the padding. A longer hint ends in an ellipsis.
    const QRect hintRect = PanelRect(0).adjusted(2, 0, -2, 0);
    painter.drawText(hintRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(hintText_, Qt::ElideRight, hintRect.width()));

    DrawTimePanel(painter);
    DrawNoticePanel(painter);
}

void TStatusBarPanels::DrawTimePanel(QPainter& painter) const
{
    const QPalette& pal = palette();
    const QRect frame = PanelFrame(1);
    DrawBevel(painter, frame, pal.color(QPalette::Light), pal.color(QPalette::Mid));
    const QRect area = PanelRect(1);
    painter.fillRect(area, TimePanelBackground());
    painter.setPen(TimePanelForeground());
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, timeText_);
}

void TStatusBarPanels::DrawNoticePanel(QPainter& painter) const
{
    const QPalette& pal = palette();
    const QRect area = PanelRect(2);
    QFont notice = font();
    notice.setBold(true);
    // A pixel size does not follow the widget font's size; the area inside the frame is 19 pixels
    // high.
    notice.setPixelSize(15);
    painter.setFont(notice);
    // Light above-left and shadow below-right, twice, then the text itself:
    // the word looks pressed into the bar.
    struct TLayer {
        int offset;
        QColor colour;
    };
    // Later layers cover earlier ones, so black at offset 0 must stay last. The outer pair has
    // light above-left and dark below-right; the inner pair has them the other way round.
    const std::array<TLayer, 5> layers{{{-2, pal.color(QPalette::Light)},
                                        {2, pal.color(QPalette::Dark)},
                                        {-1, pal.color(QPalette::Dark)},
                                        {1, pal.color(QPalette::Light)},
                                        {0, Qt::black}}};
    for (const TLayer& layer : layers) {
        painter.setPen(layer.colour);
        painter.drawText(area.translated(layer.offset, layer.offset), Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromLatin1(Notice));
    }
}

} // namespace tarnwick
