#pragma once
// "Play a Numbered Deal": asks for the number of a deal. OK with text that is
// no deal number says why under the field and keeps the dialog open; Cancel
// (or Escape) answers with none.
//
// Use: Ask(suggestion); or FormActivate(suggestion), show, Number().

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarnwick {

class TDealNumberForm : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Caption = "Play a Numbered Deal";
    static constexpr const char* Prompt = "&Deal number (0 to 18446744073709551615):";

    explicit TDealNumberForm(QWidget* parent = nullptr);

    // Shows the dialog modally with `suggestion` in the field (empty without
    // one); the number typed, or none after Cancel.
    std::optional<std::uint64_t> Ask(std::optional<std::uint64_t> suggestion);
    // Every opening: `suggestion` in the field, selected, and no complaint.
    void FormActivate(std::optional<std::uint64_t> suggestion);
    // The number OK accepted; none while open and after Cancel.
    std::optional<std::uint64_t> Number() const;

    // OK: accepts a deal number, or shows why the text is none.
    void OKBtnClick();

    // ------------------------------------------------ read by tests
    QLineEdit* NumberEdit() const { return edit_; }
    QLabel* ProblemLabel() const { return problem_; }
    QPushButton* OKBtn() const { return okBtn_; }

private:
    QLineEdit* edit_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    std::optional<std::uint64_t> number_;
};

} // namespace tarnwick
