// frmMsg: the game's own message box, and the message box port that shows it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "ports/message_port.h"
#include "ports/window_registry.h"
#include "ui/message_box.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class DicePicture;
class Picture;
class IconPicture;

class frmMsg : public QDialog, public OpenWindow {
    Q_OBJECT
public:
    explicit frmMsg(QWidget* parent = nullptr);
    ~frmMsg() override;

    // Lays the box out for a request (the title, text, flags, help topic and presets).
    void Prepare(const MessageRequest& request);
    // What the box answers once it has closed.
    const MessageReply& Reply() const { return reply_; }
    const MessageLayout& Layout() const { return layout_; }

    // The load routine: captions, fonts, widths and colours; run again on reload.
    void FormLoad();
    void ReloadWindow() override { FormLoad(); }
    // Closes the box (a notice is closed by its caller this way).
    void done(int r) override;

    // Controls, by their names.
    QLabel* lblMsg = nullptr;
    std::array<QPushButton*, 5> cmdButton{};
    std::array<QLineEdit*, 2> txtInput{};
    QCheckBox* chkHide = nullptr;
    QComboBox* cmbUser = nullptr;
    DicePicture* picDice = nullptr;
    IconPicture* picDisplay = nullptr;
    QTimer TimerMsg;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ButtonClick(int index);
    void BoxClicked();
    void Activate();
    void Animate();
    void ReadBack();
    MessageMeasures Measure(const QString& text);
    // The printer list's width for the names it lists.
    int PrinterListWidth(const std::vector<std::string>& printers) const;
    // Lays the controls out and places the box for its request and its frame.
    void LayOut();
    // Lays the box out again once the platform has given it a frame other than the one
    // it was laid out for.
    void FollowFrame();

    MessageRequest request_;
    MessageReply reply_;
    MessageLayout layout_;
    QSize frameUsed_{0, 0};
    int diceFrame_ = 0;
    bool blueDice_ = false;
    bool closing_ = false;
    bool activated_ = false;
    WindowRegistry::Registration registration_;
};

// The message box port of the program: every message goes through frmMsg.
class GameMessagePort : public MessagePort {
public:
    ~GameMessagePort() override;
    MessageReply Show(const MessageRequest& request) override;
    void CloseNotice() override;
    bool NoticeOpen() const override { return !notice_.isNull(); }
    // The platform's plain Yes/No question.
    MsgAnswer AskYesNo(const std::string& text, const std::string& title) override;

private:
    QPointer<frmMsg> notice_;
};

// The table window's rotating-dice strips (16 frames of 47 by 41 pixels side by side: the
// red dice, the blue dice and their mask), which the table window installs when it is
// created (table/rotating_dice.h). Without them the message box keeps its still dice
// picture and the About box draws no turning die.
struct RotatingDiceStrips {
    const Picture* dice = nullptr;
    const Picture* blueDice = nullptr;
    const Picture* mask = nullptr;
    bool valid() const { return dice && mask; }
};
RotatingDiceStrips& TableDiceStrips();
// Frame 0 to 15 of the strips over a background: the mask by AND, then the dice (the
// blue ones when asked and present) by XOR.
QImage DiceFrameImage(const RotatingDiceStrips& strips, int frame, std::int32_t background,
                      bool blue);

}  // namespace kv
