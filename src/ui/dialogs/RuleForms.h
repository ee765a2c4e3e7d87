#pragma once
// The dialogs that explain a broken rule with a worked example: real card
// pictures from the game's card image list, blue arrows for the reading
// direction, green checks at valid lines and a red cross at the offending one.
// They only display; each closes with its Continue button (Enter or Escape
// too) and changes nothing. The card pictures are copied at DrawRuleExample,
// so the examples follow the list as it was last drawn, not as it is now.

#include "game/RuleDialog.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tarnwick {

class TImageList;

// The mark pictures, in the order of their image list.
enum TRuleMark { rmDownArrow = 0, rmRightArrow = 1, rmCheck = 2, rmCross = 3 };

// The common frame of the five: a fixed dialog frame without system buttons,
// centred on the screen, Arial bold, a Continue button that returns Accepted.
class TRuleForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int MarkSize = 32;
    static constexpr int FontPixels = 11;

    // One example card: the picture's index in the card image list and its picture control.
    struct TExampleCard {
        int Tag = 0;
        QLabel* Image = nullptr;
    };

    // Redraws every example card from `CardImageList` (drawn at its own pixel
    // density) and every mark at the dialog's, both on a transparent ground.
    void DrawRuleExample(const TImageList& CardImageList);

    const std::vector<TExampleCard>& ExampleCards() const { return cards_; }
    QPushButton* ContinueButton() const { return continue_; }
    // The caption the dialog was made with.
    const QString& DefaultCaption() const { return defaultCaption_; }
    // The mark controls by name ("CardDown1Image" ...), with the image they show.
    QLabel* Mark(const char* name) const;

    // A mark (32 x 32 unless asked otherwise) on a transparent ground.
    static QImage MarkImage(TRuleMark mark, qreal devicePixelRatio, int size = MarkSize);

public slots:
    // No system buttons and nothing to cancel: Escape closes like Continue.
    void reject() override;

protected:
    TRuleForm(const char* className, const QString& caption, QSize client, QWidget* parent);

    // A lowered panel at `panel` in `frame` holding a picture control of
    // `picture` size, centred, that shows image `tag` of the card list.
    void AddExampleCard(QWidget* frame, int tag, QRect panel, QSize picture);
    void AddMark(QWidget* frame, const char* name, TRuleMark mark, int left, int top);
    QPushButton* AddContinueButton(QWidget* parent, const QString& text, QRect geometry);
    QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& title, QRect geometry);

    void showEvent(QShowEvent* event) override;

private:
    class TTitleIndentStyle;
    struct TMarkControl {
        TRuleMark Mark;
        QLabel* Image;
    };
    std::vector<TExampleCard> cards_;
    std::vector<TMarkControl> marks_;
    QPushButton* continue_ = nullptr;
    QString defaultCaption_;
    TTitleIndentStyle* titleIndent_ = nullptr;
};

// "Invalid 'Tarnwick' Hand": every line, across and down, must be a hand.
class TInvalidHandForm : public TRuleForm {
    Q_OBJECT
public:
    static constexpr const char* Caption = RuleDialogCaption(TRuleDialog::InvalidHand);
    explicit TInvalidHandForm(QWidget* parent = nullptr);
};

// "The card hand you placed does not connect": new hands must touch the board's.
class THandMustConnectForm : public TRuleForm {
    Q_OBJECT
public:
    static constexpr const char* Caption = RuleDialogCaption(TRuleDialog::HandMustConnect);
    explicit THandMustConnectForm(QWidget* parent = nullptr);
};

// "Invalid 'Tarnwick' Hand": one card may not appear twice in a hand.
class TCardTwiceForm : public TRuleForm {
    Q_OBJECT
public:
    static constexpr const char* Caption = RuleDialogCaption(TRuleDialog::CardTwice);
    explicit TCardTwiceForm(QWidget* parent = nullptr);
};

// The table of all valid hands with their points. The caller sets the caption.
class TNoValidHandsForm : public TRuleForm {
    Q_OBJECT
public:
    static constexpr const char* HelpCaption = "Tarnwick Information";
    static constexpr const char* RejectedCaption = RuleDialogCaption(TRuleDialog::NoValidHands);
    explicit TNoValidHandsForm(QWidget* parent = nullptr);
};

// "Tarnwick Knocking rules": when a player may pass. Text only.
class TKnockingRulesForm : public TRuleForm {
    Q_OBJECT
public:
    static constexpr const char* Caption = RuleDialogCaption(TRuleDialog::KnockingRules);
    explicit TKnockingRulesForm(QWidget* parent = nullptr);
};

// The five dialogs, made once as children of the window and kept until it closes.
class TRuleForms {
public:
    explicit TRuleForms(QWidget* parent);

    TRuleForm* Form(TRuleDialog dialog) const;
    // Lets the four picture dialogs draw their examples from the card list,
    // in the order card twice, invalid hand, no valid hands, does not connect.
    void DrawRuleExamples(const TImageList& CardImageList);
    // Sets the caption (an empty one: the dialog's default) and shows the dialog modally.
    void Show(TRuleDialog dialog, const QString& caption);
    // The dialog with the caption set as Show sets it, not shown.
    TRuleForm* Captioned(TRuleDialog dialog, const QString& caption) const;

private:
    std::array<TRuleForm*, 5> forms_{};
};

} // namespace tarnwick
