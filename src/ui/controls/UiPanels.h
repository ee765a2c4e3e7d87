#pragma once
// The bevelled panels and the glyph buttons of the window and its dialogs,
// made one way everywhere.

#include "controls/UiFonts.h"

#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace tarnwick {

// A panel with a one-pixel bevel, raised or lowered.
inline QFrame* MakePanel(QWidget* parent, const QString& name, QRect geometry, QFrame::Shadow shadow)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

// A dialog's button with a glyph, in the dialogs' 16-pixel bold face.
inline QPushButton* MakeGlyphButton(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                                    const QIcon& glyph = {}, int glyphSize = 20)
{
    auto* button = new QPushButton(glyph, text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(ArialBold(16));
    button->setIconSize(QSize(glyphSize, glyphSize));
    return button;
}

} // namespace tarnwick
