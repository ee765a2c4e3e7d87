// Writes the artwork for a person to look at: every card image, the square and
// star images, and a painted sample board, at the pixel densities asked for.
//   tarnwick_art_sheets <output directory> [dpr ...]
// Not a test: what looks good is for eyes to judge.

#include "art/CardArt.h"
#include "board/Board.h"
#include "controls/UiFonts.h"
#include "dialogs/DirectPlayForm.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardPainter.h"
#include "tabletop/FocusFrame.h"
#include "tabletop/HintLook.h"
#include "tabletop/SortBar.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStringList>

#include <cstdio>

using namespace tarnwick;

namespace {

// A sheet of all images of a list, `columns` to a row, on a table-grey ground.
QImage Sheet(const TImageList& list, int columns, const QColor& ground)
{
    const int gap = 4;
    const int rows = (list.Count() + columns - 1) / columns;
    const qreal dpr = list.DevicePixelRatio();
    const int w = columns * (list.Width() + gap) + gap;
    const int h = rows * (list.Height() + gap) + gap;
    QImage sheet(qRound(w * dpr), qRound(h * dpr), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(ground);
    QPainter p(&sheet);
    for (int i = 0; i < list.Count(); ++i)
        list.Draw(p, gap + (i % columns) * (list.Width() + gap), gap + (i / columns) * (list.Height() + gap), i);
    return sheet;
}

void Put(TBoard& board, int col, int row, int value, int suite, bool joker = false)
{
    board.Cards[col][row] = MakeCard(value, suite);
    board.JokerSlots[col][row] = joker;
}

void Settle(TBoard& board)
{
    board.SetFirstMove(false);
    board.UpdateStopEnds();
    board.UpdateAllowedSlots();
}

// A game in its middle: two pair with a Joker on row 6, a flush ending on it
// (the last move, so stop ends above and below), and a move of two Jacks being
// built on a premium square, with the squares for a third card hatched.
void BuildingBoard(TBoard& board)
{
    board.ResetBoard();
    Put(board, 5, 6, ValueJack, SuiteClubs);
    Put(board, 6, 6, ValueJack, SuiteSpades);
    Put(board, 7, 6, 10, SuiteDiamonds);
    Put(board, 8, 6, 10, SuiteClubs, true);
    // The flush is the move finished last.
    board.PlaceMoveCard(MakeCard(ValueKing, SuiteClubs), 8, 2);
    board.PlaceMoveCard(MakeCard(5, SuiteClubs), 8, 3);
    board.PlaceMoveCard(MakeCard(7, SuiteClubs), 8, 4);
    board.PlaceMoveCard(MakeCard(12, SuiteClubs), 8, 5);
    board.FinishMove();
    board.JokerSlots[1][6] = false;
    Settle(board);
    std::printf("jacks placed: %d %d\n", board.PutCard(MakeCard(ValueJack, SuiteDiamonds), 5, 7),
                board.PutCard(MakeCard(ValueJack, SuiteHearts), 6, 7));
}

// A five-card flush across row 7 through a pair of Nines, with the Jack of
// Diamonds on his premium square.
void FiveCardBoard(TBoard& board)
{
    board.ResetBoard();
    Put(board, 6, 6, 5, SuiteSpades);
    Put(board, 6, 5, 5, SuiteHearts);
    Settle(board);
    const int flush[5][2] = {{6, 5}, {5, ValueJack}, {4, ValueAce}, {7, 9}, {8, 12}};
    for (const auto& c : flush)
        if (!board.PutCard(MakeCard(c[1], SuiteDiamonds), c[0], 7))
            std::printf("refused card at %d,7\n", c[0]);
}

// Rack cards as the player sees them: the keyboard's two frames, the hint's
// frame, and a hinted card that also has the keyboard, side by side.
QImage FramesSheet(const TImageList& cards)
{
    const int gap = 8;
    const qreal dpr = cards.DevicePixelRatio();
    const int w = cards.Width() + 6;
    const int h = cards.Height() + 6;
    QImage sheet(qRound((4 * (w + gap) + gap) * dpr), qRound((h + 2 * gap) * dpr), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(192, 192, 192));
    QPainter p(&sheet);
    const TFocusLook looks[4] = {TFocusLook::Active, TFocusLook::Waiting, TFocusLook::None, TFocusLook::Active};
    for (int i = 0; i < 4; ++i) {
        const QRect slot(gap + i * (w + gap), gap, w, h);
        cards.Draw(p, slot.x() + 3, slot.y() + 3, 4 * i + 1);
        if (i >= 2)
            DrawHintFrame(p, QRectF(slot.adjusted(3, 3, -3, -3)));
        DrawFocusFrame(p, slot, looks[i]);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(ApplicationFont());
    const QStringList args = app.arguments();
    const QString outDir = args.size() > 1 ? args[1] : QDir::tempPath();
    QList<qreal> ratios;
    for (int i = 2; i < args.size(); ++i)
        ratios << args[i].toDouble();
    if (ratios.isEmpty())
        ratios << 1.0 << 2.0;
    QDir().mkpath(outDir);
    for (const qreal dpr : ratios) {
        const TCardArt art(dpr);
        TImageList cards;
        TImageList squares;
        TImageList stars;
        art.BuildCardFaceImages(cards, TBoardGeometry::Width, TBoardGeometry::Height);
        art.BuildBoardSquareImages(squares, cards, TBoardGeometry::Width, TBoardGeometry::Height);
        art.BuildStarImages(stars);
        const QString suffix = QStringLiteral("-x%1.png").arg(dpr);
        Sheet(cards, 14, QColor(40, 40, 40)).save(outDir + QStringLiteral("/tarnwick-cards") + suffix);
        Sheet(squares, 10, QColor(0, 0, 0)).save(outDir + QStringLiteral("/tarnwick-squares") + suffix);
        Sheet(stars, 6, QColor(60, 60, 60)).save(outDir + QStringLiteral("/tarnwick-stars") + suffix);
        Sheet(art.FaceImageList(), 3, QColor(0, 0, 0)).save(outDir + QStringLiteral("/tarnwick-faces") + suffix);
        art.CardDeckImage().save(outDir + QStringLiteral("/tarnwick-deck") + suffix);

        FramesSheet(cards).save(outDir + QStringLiteral("/tarnwick-frames") + suffix);
        {
            TCardArt contrast(dpr);
            contrast.SetHighContrast(true);
            TImageList high;
            contrast.BuildBoardSquareImages(high, cards, TBoardGeometry::Width, TBoardGeometry::Height);
            Sheet(high, 10, QColor(0, 0, 0)).save(outDir + QStringLiteral("/tarnwick-squares-contrast") + suffix);
            // A board with a hint laid over it, in high contrast.
            TBoard board;
            BuildingBoard(board);
            TGhostMove ghost;
            ghost.Cards = {{9, 6, 4 * 4 + 1, false}, {10, 6, 4 * 4 + 2, true}};
            ghost.Label = QStringLiteral("20 points");
            QImage bitmap = MakeBoardBitmap(dpr);
            PaintBoard(board, {&high, &cards, &stars}, true, bitmap, &ghost);
            bitmap.save(outDir + QStringLiteral("/tarnwick-board-hint-contrast") + suffix);
        }
        {
            // The sort bars beside each other, at rest, four times their size to look at.
            TSortBar left(TSortBar::TDirection::HighToLow);
            TSortBar right(TSortBar::TDirection::LowToHigh);
            const QImage a = left.grab().toImage();
            const QImage b = right.grab().toImage();
            QImage bars(a.width() + b.width() + 8, std::max(a.height(), b.height()), QImage::Format_RGB32);
            bars.fill(Qt::white);
            QPainter p(&bars);
            p.drawImage(0, 0, a);
            p.drawImage(a.width() + 8, 0, b);
            p.end();
            bars.scaled(bars.size() * 4).save(outDir + QStringLiteral("/tarnwick-sortbars") + suffix);
        }
        {
            TDirectPlayForm form;
            form.show();
            QApplication::processEvents();
            form.grab().save(outDir + QStringLiteral("/tarnwick-setup") + suffix);
        }

        const struct {
            const char* name;
            void (*build)(TBoard&);
        } samples[] = {{"board", BuildingBoard}, {"board-five", FiveCardBoard}};
        for (const auto& sample : samples) {
            TBoard board;
            sample.build(board);
            QImage bitmap = MakeBoardBitmap(dpr);
            const TBoardSounds sounds = PaintBoard(board, {&squares, &cards, &stars}, true, bitmap);
            bitmap.save(outDir + QStringLiteral("/tarnwick-%1").arg(QLatin1String(sample.name)) + suffix);
            const TMoveView move = board.MoveValidation();
            std::printf("dpr %.2f %s: hands %d%s, sounds due: score %d, five cards %d\n", dpr, sample.name,
                        static_cast<int>(move.Hands.size()), move.bLegal ? "" : " (invalid)", sounds.bScore,
                        sounds.bFiveCards);
        }
    }
    return 0;
}
