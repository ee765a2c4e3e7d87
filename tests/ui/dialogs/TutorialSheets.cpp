// Writes the tutorial window and the deck pattern chooser for a person to look
// at: the chooser, the ten deck pictures enlarged, the tutorial at states 1, 2
// and 74, and the tutorial with a recorded game that cannot be read.
//   tarnwick_tutorial_sheets <output directory> [dpr]
// Not a test: what looks good is for eyes to judge.

#include "RecordedGame.h"
#include "art/CardArt.h"
#include "art/DeckPatterns.h"
#include "dialogs/ChangePatternForm.h"
#include "dialogs/HowToPlayForm.h"
#include "tabletop/BoardGeometry.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

using namespace tarnwick;

// Builds the card, square and star images once, then renders each window off those shared lists
// and saves it as a PNG. Each form is shown, given its pending events and then grabbed. The
// tutorial is stepped by calling its timer handler directly, so no real time passes between
// states. A wrong call returns 2, and a directory that cannot be made or a failed save returns 1.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Read from the application object, which has already taken out Qt's own options such as
    // -platform, so the directory stays at index 1.
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tarnwick_tutorial_sheets <output directory> [dpr]\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.exists() && !QDir().mkpath(args[1])) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    const qreal dpr = args.size() > 2 ? args[2].toDouble() : 1.0;
    const TCardArt art(dpr > 0 ? dpr : 1.0);
    TImageList cards;
    TImageList squares;
    TImageList stars;
    art.BuildCardFaceImages(cards, TBoardGeometry::Width, TBoardGeometry::Height);
    // The squares are built with the card faces, so the cards must be filled first.
    art.BuildBoardSquareImages(squares, cards, TBoardGeometry::Width, TBoardGeometry::Height);
    art.BuildStarImages(stars);
    bool ok = true;
    // A failed save is noted in ok and the run goes on, so the other pictures are still written.
    auto save = [&](const QImage& image, const char* name) {
        const QString path = out.filePath(QString::fromLatin1(name));
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
    };

    // The ten pictures four times their size, in the chooser's order.
    {
        const int scale = 4;
        const int gap = 8;
        // Five columns of 46 * 4 + 8 plus a last gap make 968 pixels, and two rows of 51 * 4 + 8
        // plus a gap make 432.
        QImage sheet(5 * (46 * scale + gap) + gap, 2 * (51 * scale + gap) + gap, QImage::Format_RGB32);
        sheet.fill(QColor(192, 192, 192));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int n = 1; n <= TDeckPatterns::Count; ++n) {
            // Pictures 1 to 8 fill two rows of four, and 9 and 10 stand in the fifth column: 6
            // goes to column 1, row 1, and 10 to column 4, row 1.
            const int col = n <= 8 ? (n - 1) % 4 : 4;
            const int row = n <= 8 ? (n - 1) / 4 : n - 9;
            p.drawImage(QRect(gap + col * (46 * scale + gap), gap + row * (51 * scale + gap), 46 * scale, 51 * scale),
                        TDeckPatterns::Picture(n, art));
        }
        p.end();
        save(sheet, "deck-pictures.png");
    }

    TChangePatternForm chooser;
    std::array<QImage, TChangePatternForm::PictureCount> pictures;
    for (int n = 1; n <= TChangePatternForm::PictureCount; ++n)
        pictures[static_cast<std::size_t>(n - 1)] = TDeckPatterns::Picture(n, art);
    chooser.SetPictures(pictures);
    chooser.show();
    app.processEvents();
    save(chooser.grab().toImage(), "change-pattern.png");

    TRecordedGame recorded = LoadRecordedGame();
    if (!recorded.Problem.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(recorded.Problem));
    THowToPlayForm tutorial;
    tutorial.SetRecordedGame(std::move(recorded.Frames), recorded.Problem);
    // The form is given pointers, so the lists are declared before the forms and outlive them.
    tutorial.SetImageLists({&squares, &cards, &stars});
    tutorial.show();
    app.processEvents();
    tutorial.FormActivate();
    save(tutorial.grab().toImage(), "tutorial-state-1.png");
    tutorial.Timer1Timer();
    save(tutorial.grab().toImage(), "tutorial-state-2.png");
    // State 2 is already showing, so the loop starts at 3. No events are processed after
    // FormActivate(), so a timer cannot slip in a step of its own.
    for (int frame = 3; frame <= TutorialFrameCount; ++frame)
        tutorial.Timer1Timer();
    save(tutorial.grab().toImage(), "tutorial-state-74.png");

    const TRecordedGame missing = LoadRecordedGame(out.filePath(QStringLiteral("no-such-recording.twk")));
    THowToPlayForm failed;
    // No frames, only the reason that loading a file of that name gave, which the window is to
    // show.
    failed.SetRecordedGame({}, missing.Problem);
    failed.SetImageLists({&squares, &cards, &stars});
    failed.show();
    app.processEvents();
    failed.FormActivate();
    save(failed.grab().toImage(), "tutorial-not-loaded.png");
    return ok ? 0 : 1;
}
