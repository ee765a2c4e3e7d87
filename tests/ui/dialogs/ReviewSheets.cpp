// Writes the review window of a self-played game for a person to look at, once
// reviewed to the end, with a turn chosen that missed points.
//   tarnwick_review_sheets <output directory> [high|low]
// Run it with QT_SCALE_FACTOR=2 for the dense screen. Not a test: what reads
// well is for eyes to judge.

#include "TestArt.h"

#include "dialogs/ReviewForm.h"
#include "game/Game.h"
#include "game/GameTestSupport.h"
#include "game/SelfPlay.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

using namespace tarnwick;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tarnwick_review_sheets <output directory> [high|low]\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.exists() && !QDir().mkpath(args[1])) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    const bool high = args.size() < 3 || args[2] != QStringLiteral("low");
    const qreal dpr = app.primaryScreen() ? app.primaryScreen()->devicePixelRatio() : 1.0;

    test::TSelfPlayView view;
    TGame game(&view);
    game.NewGame(test::Settings(3, high), high ? 1 : 2);
    test::SelfPlay(game, view, 7, 70);

    TReviewForm form;
    form.SetImageLists(test::TestArt(dpr).Lists());
    QEventLoop loop;
    QObject::connect(&form, &TReviewForm::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    form.Start(game.Journal());
    form.show();
    loop.exec();

    // The first move that missed points, so the ghost cards show beside the move played.
    const auto* table = form.TurnTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* missed = table->item(row, TReviewForm::ColMissed);
        const QTableWidgetItem* where = table->item(row, TReviewForm::ColWhere);
        if (row >= 8 && missed && missed->text().toInt() > 0 && where && !where->text().isEmpty()) {
            form.SelectTurn(row);
            break;
        }
    }
    QCoreApplication::processEvents();
    const QString path = out.filePath(
        QStringLiteral("review-%1-dpr%2.png").arg(high ? QStringLiteral("high") : QStringLiteral("low")).arg(dpr));
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s: %d x %d logical, %d turns\n", qPrintable(path), form.width(), form.height(), table->rowCount());
    return 0;
}
