// The installer's own message box: laid out from MsgText, MsgTitle and MsgOptions.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvi {

class frmMsg : public QDialog {
public:
    explicit frmMsg(QWidget* parent = nullptr);

    // Lays the box out from the message variables (each step on its own).
    void LayOut();
    // The button the flag word names as default, or nullptr (none, or OK not shown).
    QPushButton* DefaultButton() const;

    QLabel* Picture1 = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* picDisplay = nullptr;
    std::array<QPushButton*, 5> cmdButton{};
    std::array<QLineEdit*, 2> txtInput{};

    // Sizes of the designed controls, in pixels.
    static constexpr int kButtonWidth = 57;
    static constexpr int kButtonHeight = 25;
    static constexpr int kInputWidth = 81;
    static constexpr int kInputHeight = 24;
    static constexpr int kLabelLeft = 64;
    static constexpr int kLabelTop = 16;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // no close box: only the buttons close the box
    void done(int result) override;

private:
    void ButtonClick(int index);
    void TakeInputs();
};

// Lays out and shows the box; with modal = 1 returns when it has closed, the answer
// in MsgResult. Returns the box shown without waiting (deleted when it closes).
frmMsg* ShowInstallerMessage(int modal);

// A modal box with the OK button: text, title and flags.
void InstallerMessage(const QString& text, const QString& title, int flags);

}  // namespace kvi
