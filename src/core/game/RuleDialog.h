#pragma once
// The five dialogs that explain a broken rule. The window shows them, the
// engine reports them by the class names the game's players and tools have
// always seen, so those names stay fixed.

namespace tarnwick {

enum class TRuleDialog {
    NoValidHands,    // the table of valid hands
    InvalidHand,     // a line of the move is no hand
    HandMustConnect, // the move does not touch the cards on the board
    CardTwice,       // one card twice in a line
    KnockingRules,   // a pass while the deck still holds cards
};

// The box the first move gets when none of its cards lies on the middle square.
constexpr const char* MiddleSquareText = "One Card of the Hand MUST be Placed in the Middle Square";

constexpr const char* RuleDialogClassName(TRuleDialog dialog)
{
    switch (dialog) {
    case TRuleDialog::NoValidHands:
        return "TNoValidHandsForm";
    case TRuleDialog::InvalidHand:
        return "TInvalidHandForm";
    case TRuleDialog::HandMustConnect:
        return "THandMustConnectForm";
    case TRuleDialog::CardTwice:
        return "TCardTwiceForm";
    case TRuleDialog::KnockingRules:
        return "TKnockingRulesForm";
    }
    return "";
}

// The caption each dialog shows when the game opens it for a broken rule.
constexpr const char* RuleDialogCaption(TRuleDialog dialog)
{
    switch (dialog) {
    case TRuleDialog::NoValidHands:
        return "No valid hands were placed";
    case TRuleDialog::InvalidHand:
    case TRuleDialog::CardTwice:
        return "Invalid 'Tarnwick' Hand";
    case TRuleDialog::HandMustConnect:
        return "The card hand you placed does not connect";
    case TRuleDialog::KnockingRules:
        return "Tarnwick Knocking rules";
    }
    return "";
}

} // namespace tarnwick
