/*
 * Builds the two label tables once, during static initialisation, so another file's static
 * initialiser cannot rely on finding them filled. Both follow the suit order club, diamond, heart,
 * spade.
 */
#include "art/CardLabels.h"

namespace tarnwick {

using namespace artwork;

// Codes below 52 run through the four suits of one rank before the next: code 17 gives 17 / 4 = 4,
// "10", and 17 % 4 = 1, a red diamond.
const std::array<TCardInfo, 56> CardInfos = [] {
    std::array<TCardInfo, 56> infos{};
    static const char* const texts[13] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    static const char16_t symbols[4] = {Club, Diamond, Heart, Spade};
    static const QRgb colors[4] = {Black, Red, Red, Black};
    for (int code = 0; code < 52; ++code)
        infos[static_cast<std::size_t>(code)] = {texts[code / 4], symbols[code % 4], colors[code % 4]};
    for (int suite = 0; suite < 4; ++suite)
        infos[static_cast<std::size_t>(52 + suite)] = {"Joker", symbols[suite], colors[suite]};
    return infos;
}();

// Four labels for each rank, from index 1: the queen of spades is 1 + 2 * 4 + 3 = 12.
const std::array<TBoardCardInfo, 17> PremiumLabels = [] {
    std::array<TBoardCardInfo, 17> labels{};
    labels[0] = {"", u' ', Black, ""};
    static const char* const texts[4] = {"Ax3", "Kx2", "Qx2", "Jx2"};
    static const char16_t symbols[4] = {Club, Diamond, Heart, Spade};
    static const QRgb colors[4] = {Black, Red, Red, Black};
    for (int group = 0; group < 4; ++group)
        for (int suite = 0; suite < 4; ++suite)
            labels[static_cast<std::size_t>(1 + group * 4 + suite)] = {texts[group], symbols[suite], colors[suite],
                                                                       group == 0 ? "X3" : "X2"};
    return labels;
}();

} // namespace tarnwick
