/*
 * Builds the phrases a screen reader speaks for squares, rack slots and counters, and picks out
 * the clock texts worth speaking. SquareName starts with the label, then appends what the square
 * holds and its extras. It shares CardName with RackCardName, which turns a tag back into a card
 * before naming it. The functions keep no game state, so a phrase follows from the arguments and
 * the game's tables.
 */
#include "accessibility/AccessibleNames.h"

#include "board/Board.h"
#include "board/Scoring.h"
#include "game/GameGlobals.h"

#include <QRegularExpression>

namespace tarnwick {

namespace {

// The seconds in "Time Left: 42 seconds"; -1 for a text without a number.
int SecondsIn(const QString& text)
{
    // Compiled once and reused, as TimeWorthTelling needs it for both of its texts.
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Null for a square without a premium, so callers must test the result.
const TPremiumSquare* PremiumAt(int col, int row)
{
    for (const TPremiumSquare& square : PremiumSquares)
        if (square.Col == col && square.Row == row)
            return &square;
    return nullptr;
}

} // namespace

QString TAccessibleNames::CardName(TPlayingCard card)
{
    if (card.IsJoker())
        return QStringLiteral("Joker");
    if (card.IsEmpty())
        return QStringLiteral("empty");
    return QString::fromStdString(CardValueName(card.Value) + " of " + CardSuiteName(card.Suite));
}

QString TAccessibleNames::SquareLabel(int col, int row)
{
    // Columns count from 1: column 6 gives 'A' + 5 = 'F'.
    return QChar(QLatin1Char(static_cast<char>('A' + col - 1))) + QString::number(row);
}

QString TAccessibleNames::SquareName(const TBoard& board, int col, int row)
{
    QString name = SquareLabel(col, row) + QStringLiteral(", ");
    const TPremiumSquare* premium = PremiumAt(col, row);
    switch (board.SlotKind(col, row)) {
    case TSquareKind::Card:
    case TSquareKind::JokerCard: {
        const TPlayingCard card = board.Cards[col][row];
        // A Joker on the board is named with the card it stands for, such as "F6, Joker as Eight
        // of Clubs".
        if (board.JokerSlots[col][row])
            name += QStringLiteral("Joker as ");
        name += CardName(card);
        if (board.SquareFactor(col, row) >= 2)
            name += QStringLiteral(", premium times %1").arg(board.SquareFactor(col, row));
        // The player can still take these back, and they are the ones OK scores.
        if (!board.NotInMove(col, row))
            name += QStringLiteral(", this move");
        // A covered square leaves here, so "allowed" is not added to it.
        return name;
    }
    case TSquareKind::StopEnd:
        name += QStringLiteral("stop end");
        break;
    case TSquareKind::PrintedJoker:
        name += QStringLiteral("printed Joker");
        break;
    case TSquareKind::Empty:
        name += QStringLiteral("empty");
        // The start square is tested first, so a premium there would go unspoken.
        if (col == MiddleCol && row == MiddleRow)
            name += QStringLiteral(", START HERE");
        else if (premium)
            name += QStringLiteral(", premium %1 times %2").arg(CardName(premium->Card)).arg(premium->Factor);
        break;
    }
    if (board.AllowedSlots[col][row])
        name += QStringLiteral(", allowed");
    return name;
}

QString TAccessibleNames::RackCardName(int slot, int tag)
{
    const QString place = QStringLiteral("Card %1: ").arg(slot);
    // Adding the offset back to a marked tag gives the card's own code.
    if (IsMarkedTag(tag))
        return place + CardName(CodeToCard(tag + SwapMarkOffset)) + QStringLiteral(", marked for swapping");
    // Tested ahead of the general Joker case to keep its own wording.
    if (tag == ProvisionalJokerCode)
        return place + QStringLiteral("Joker, can be played next move");
    if (IsJokerTag(tag) || IsCardTag(tag))
        return place + CardName(CodeToCard(tag));
    return place + QStringLiteral("empty");
}

QString TAccessibleNames::ScoreName(int score)
{
    return QStringLiteral("Score: %1").arg(score);
}

QString TAccessibleNames::CardsLeftName(int cardsLeft)
{
    return QStringLiteral("Cards left: %1").arg(cardsLeft);
}

QString TAccessibleNames::DeckName(int cards)
{
    return QStringLiteral("Cards in the deck: %1").arg(cards);
}

bool TAccessibleNames::TimeWorthTelling(const QString& before, const QString& now)
{
    if (before == now)
        return false;
    const int seconds = SecondsIn(now);
    const int was = SecondsIn(before);
    // A new move restarts the clock, and "UNLIMITED TIME" has no seconds at all.
    if (seconds < 0 || was < 0 || seconds > was)
        return true;
    // From 31 to 30 is told and from 30 to 29 is not. Just the new value counts here, so a jump
    // from 61 to 59 passes the minute in silence.
    return seconds <= 10 || seconds == 30 || seconds % 60 == 0;
}

} // namespace tarnwick
