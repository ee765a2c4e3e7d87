/*
 * Asks for a deal number and closes with OK only once the text parses as one. FormActivate resets
 * the number, the dialog's result and the message; OKBtnClick parses the text and either accepts
 * or shows the problem. Number() relies on both the result and number_, so an opening without
 * FormActivate could still report the earlier answer.
 */
#include "dialogs/DealNumberForm.h"

#include "controls/UiFonts.h"
#include "game/DealNumber.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {
constexpr int TextPixels = 13;
} // namespace

TDealNumberForm::TDealNumberForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DealNumberForm"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont plain = ArialBold(TextPixels);
    plain.setBold(false);
    setFont(plain);

    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(QString::fromLatin1(Prompt), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("NumberEdit"));
    // Twenty digits and some room; blanks around the number are forgiven.
    edit_->setMaxLength(40);
    // Room for 24 zeros: the largest number, 18446744073709551615, has 20 digits.
    edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 24);
    prompt->setBuddy(edit_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("ProblemLbl"));
    QPalette red = problem_->palette();
    red.setColor(QPalette::WindowText, QColor(190, 0, 0));
    problem_->setPalette(red);
    // Two text lines are reserved, since the message may wrap.
    problem_->setWordWrap(true);
    // The line is there from the start, so a message does not make the dialog jump.
    problem_->setMinimumHeight(problem_->fontMetrics().height() * 2);
    problem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    okBtn_ = new QPushButton(QStringLiteral("OK"), this);
    okBtn_->setObjectName(QStringLiteral("OKBtn"));
    // Enter in the field presses OK.
    okBtn_->setDefault(true);
    cancelBtn_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch(1);
    buttons->addWidget(okBtn_);
    buttons->addWidget(cancelBtn_);

    layout->addWidget(prompt);
    layout->addWidget(edit_);
    layout->addWidget(problem_);
    layout->addLayout(buttons);
    // The dialog keeps to the size its layout asks for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okBtn_, &QPushButton::clicked, this, &TDealNumberForm::OKBtnClick);
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
    // A new attempt clears the old complaint.
    connect(edit_, &QLineEdit::textEdited, problem_, &QLabel::clear);
}

std::optional<std::uint64_t> TDealNumberForm::Ask(std::optional<std::uint64_t> suggestion)
{
    FormActivate(suggestion);
    exec();
    return Number();
}

void TDealNumberForm::FormActivate(std::optional<std::uint64_t> suggestion)
{
    number_.reset();
    // An earlier Accepted would otherwise remain when the dialog is opened with show.
    setResult(QDialog::Rejected);
    problem_->clear();
    // The test is whether a suggestion exists, not its value, so deal 0 appears as "0".
    edit_->setText(suggestion ? QString::number(*suggestion) : QString());
    edit_->selectAll();
    edit_->setFocus();
}

std::optional<std::uint64_t> TDealNumberForm::Number() const
{
    // While the dialog is open the result is Rejected, so no number is given out before OK.
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return number_;
}

void TDealNumberForm::OKBtnClick()
{
    const std::string text = edit_->text().toStdString();
    // A failed parse also empties number_, so no number from an earlier attempt stays behind.
    number_ = ParseDealNumber(text);
    if (!number_) {
        problem_->setText(QString::fromStdString(DealNumberProblem(text)));
        // The text stays, selected, so it can be corrected or typed over.
        edit_->selectAll();
        edit_->setFocus();
        return;
    }
    accept();
}

} // namespace tarnwick
