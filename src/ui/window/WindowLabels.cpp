/*
 * Draws the logo and turns mouse events on a few labels into actions: opening the web page, taking
 * a snapshot, exporting the moves or ending the game. Events arrive through eventFilter, so the
 * labels must have this object installed as their filter. Calls that act on the game go through
 * the GameCall hook; the export only reads the history and does without.
 */
#include "window/WindowLabels.h"

#include "FileStore.h"
#include "art/LogoArt.h"
#include "game/Game.h"
#include "game/MoveExport.h"
#include "window/MainWindowLayout.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace tarnwick {

TWindowLabels::TWindowLabels(TGame& game, const TMainWindowLayout& ui, QMainWindow& window, THooks hooks)
    : QObject(&window), game_(game), ui_(ui), window_(window), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("WindowLabels"));
}

void TWindowLabels::ShowLogo()
{
    const qreal dpr = window_.devicePixelRatioF();
    ui_.LogoImage->setPixmap(QPixmap::fromImage(TLogoArt::Logo(window_.palette().color(QPalette::Button), dpr)));
}

void TWindowLabels::PixelRatioChanged()
{
    const QPixmap shown = ui_.LogoImage->pixmap();
    // A logo not drawn yet is left to its first paint. One already shown is redrawn only if its
    // ratio differs from the window's.
    if (!shown.isNull() && !qFuzzyCompare(shown.devicePixelRatio(), window_.devicePixelRatioF()))
        ShowLogo();
}

void TWindowLabels::ExportMoves()
{
    // Into the current folder, as the export has always gone; a read of the game, so no game call.
    const TFileResult written = ReplaceFile(MoveExportFileName, MoveExportText(game_.History()), TFolders::MustExist);
    // Success is silent; only a failure is shown.
    if (!written)
        hooks_.ShowError(QString::fromStdString(written.Line(MoveExportFileName)));
}

bool TWindowLabels::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    QLabel* logo = ui_.LogoImage;
    // The first paint of the still empty label starts the loading. The flag keeps further paints
    // before the timer fires from starting it again.
    if (watched == logo && type == QEvent::Paint && logo->pixmap().isNull() && !bLogoDue_) {
        // Seven pictures are read and handed to the window system for the icon.
        bLogoDue_ = true;
        // A zero timer runs once control is back in the event loop, so this paint is not held up.
        // With `this` as context it is dropped if the object goes first.
        QTimer::singleShot(0, this, [this] {
            ShowLogo();
            window_.setWindowIcon(TLogoArt::AppIcon());
        });
    }
    if (type == QEvent::MouseButtonDblClick && (watched == ui_.InfoLbl || watched == ui_.Info2Lbl || watched == logo)) {
        hooks_.OpenWebPage();
        // True ends the event here, so the label does not see it; the final return passes on what
        // is not handled.
        return true;
    }
    // This panel answers the release of a button, the two below a double click.
    if (watched == ui_.Panel9 && type == QEvent::MouseButtonRelease) {
        hooks_.GameCall([this] {
            game_.TakeSnapshot();
            return TAnswer();
        });
        return true;
    }
    if (watched == ui_.Panel10 && type == QEvent::MouseButtonDblClick) {
        ExportMoves();
        return true;
    }
    if (watched == ui_.Panel11 && type == QEvent::MouseButtonDblClick) {
        hooks_.GameCall([this] {
            game_.EndGameNow();
            return TAnswer();
        });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarnwick
