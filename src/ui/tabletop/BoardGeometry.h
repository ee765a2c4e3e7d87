#pragma once
// Where the squares of the board lie in the board widget's pixels. The rules
// speak of squares only; the widget, the painter, the drag controller and the
// tests turn points into squares and back through this one place.

#include "board/BoardTypes.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarnwick {

struct TBoardGeometry {
    static constexpr int Width = 496;
    static constexpr int Height = 529;
    static constexpr int SlotWidth = Width / BoardSize;   // 45
    static constexpr int SlotHeight = Height / BoardSize; // 48
    // A picture sits this far inside its square, so neighbouring cards show a gap.
    static constexpr int PictureMargin = 2;

    static constexpr QSize Size() { return {Width, Height}; }
    // The square's top-left corner.
    static constexpr QPoint SquareOrigin(int col, int row) { return {(col - 1) * SlotWidth, (row - 1) * SlotHeight}; }
    // The top-left corner of the square's picture.
    static constexpr QPoint PictureOrigin(int col, int row)
    {
        return SquareOrigin(col, row) + QPoint(PictureMargin, PictureMargin);
    }
    // `length` squares from (col, row) on.
    static constexpr QRect LineRect(int col, int row, int length, bool horizontal)
    {
        return {SquareOrigin(col, row),
                QSize(horizontal ? length * SlotWidth : SlotWidth, horizontal ? SlotHeight : length * SlotHeight)};
    }
    // The area the squares cover (the widget is a pixel wider and taller).
    static constexpr QSize SquaresSize() { return {BoardSize * SlotWidth, BoardSize * SlotHeight}; }

    // The square under a mouse point; false outside the board.
    static constexpr bool SquareAt(QPoint p, int& col, int& row)
    {
        if (p.x() < 0 || p.y() < 0)
            return false;
        col = p.x() / SlotWidth + 1;
        row = p.y() / SlotHeight + 1;
        return OnBoard(col, row);
    }

    // The square a dragged picture lands on when let go with its top-left
    // corner at `pictureTopLeft`: the one whose corner is nearest. False outside.
    static constexpr bool DropSquareAt(QPoint pictureTopLeft, int& col, int& row)
    {
        // C++ division truncates toward zero, so a picture held a little past the
        // left or top edge still lands on the first column or row.
        col = (pictureTopLeft.x() + SlotWidth / 2) / SlotWidth + 1;
        row = (pictureTopLeft.y() + SlotHeight / 2) / SlotHeight + 1;
        return OnBoard(col, row);
    }
};

} // namespace tarnwick
