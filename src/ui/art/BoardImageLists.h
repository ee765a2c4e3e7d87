#pragma once
// The lists every picture of the board and the rack comes from, by index, as
// the card art hands them to whoever paints. A missing list or index leaves
// the black ground showing.

#include "art/ImageList.h"

namespace tarnwick {

struct TBoardImageLists {
    const TImageList* BoardImageList = nullptr; // the squares (BoardCardImageList)
    const TImageList* CardImageList = nullptr;
    const TImageList* StarImageList = nullptr;
};

} // namespace tarnwick
