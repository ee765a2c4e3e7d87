#pragma once
// The deck pattern chooser "Change Deck Pattern": ten pictures in two rows;
// a click on one closes the window with that picture's number, Cancel (or
// Escape) closes it with none. It shows what it is given and applies nothing.
//
// Use: SetPictures, then Choose(); or FormActivate(), show, Chosen().

#include <QDialog>
#include <QImage>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QScreen;

namespace tarnwick {

class TChangePatternForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 366;
    static constexpr int ClientHeight = 130;
    static constexpr int PictureCount = 10;
    static constexpr const char* Caption = "Change Deck Pattern";
    static constexpr const char* GroupCaption = " Select the Pattern for the Deck ";
    static constexpr const char* JokerNote = "We have included pictures of 2 Jokers for you to choose! ;)";

    explicit TChangePatternForm(QWidget* parent = nullptr);

    // Pictures 1 ... 10 (index 0 is picture 1), 46 x 51 each.
    void SetPictures(const std::array<QImage, PictureCount>& pictures);
    // Centred on `screen`.
    void PlaceOnScreen(const QScreen* screen);

    // Shows the window modally; the number of the picture clicked, 1 ... 10,
    // or 0 when it was cancelled.
    int Choose();
    // Every opening: nothing chosen, the focus on Cancel.
    void FormActivate();
    // The picture clicked at this opening, 0 for none.
    int Chosen() const { return iChosen_; }

    // Image1Click: picture `tag` (1 ... 10) was clicked.
    void Image1Click(int tag);

    // ------------------------------------------------ read by tests
    // Image1 ... Image10; null outside 1 ... 10.
    QLabel* Image(int n) const;
    QPushButton* CancelBtn() const { return CancelBtn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* GroupBox1 = nullptr;
    std::array<QLabel*, PictureCount> images_{};
    QLabel* Label1 = nullptr;
    QPushButton* CancelBtn_ = nullptr;
    int iChosen_ = 0;
};

} // namespace tarnwick
