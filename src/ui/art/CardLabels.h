#pragma once
// What is printed on the cards and the premium squares: the rank or "Joker"
// and the suit sign of each card code, the engraved label of each premium
// square, and the inks they are printed in.

#include <QColor>

#include <array>

namespace tarnwick {

// The label printed on a card face. Symbol is the Unicode suit sign.
struct TCardInfo {
    const char* Text;
    char16_t Symbol;
    QRgb Color;
};

// The engraved label of a premium square. Color and FactorText are part of the
// table but drawing reads neither: every label is green.
struct TBoardCardInfo {
    const char* Text;
    char16_t Symbol;
    QRgb Color;
    const char* FactorText;
};

// By card code, 0 ... 55 (52 ... 55 the Jokers).
extern const std::array<TCardInfo, 56> CardInfos;
// Entries 1 ... 16; entry 0 is unused.
extern const std::array<TBoardCardInfo, 17> PremiumLabels;

namespace artwork {

constexpr char16_t Club = u'\u2663';
constexpr char16_t Diamond = u'\u2666';
constexpr char16_t Heart = u'\u2665';
constexpr char16_t Spade = u'\u2660';
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;

constexpr QRgb Maroon = 0xFF800000;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Silver = 0xFFC0C0C0;
constexpr QRgb Green = 0xFF008000;

} // namespace artwork

} // namespace tarnwick
