// frmAbout: the About box with the turning die, the last-error box and the language
// choice.
#pragma once

#include <QDialog>
#include <QTimer>

#include "ui/about_box.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kv {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The load routine: place, die direction, logo, version, list, captions, menus.
    void FormLoad();
    const DieSpin& Spin() const { return spin_; }

    // Controls, by their names.
    QWidget* imgKestrova = nullptr;
    QLabel* lblTM = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblWWW = nullptr;
    QLabel* lblEmailAddress = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblRights = nullptr;
    QPushButton* cmdAboutOK = nullptr;
    QWidget* imgLanguage = nullptr;
    QListWidget* lstLanguages = nullptr;
    QTimer TimerAbout;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLanguageCaptions();
    void Activate();
    void DrawDieFrame();
    bool HandleKey(QKeyEvent* event);

    DieSpin spin_;
    QImage dieFrame_;
    int logoTop_ = 16;
};

// Shows the About box modally (the start-up splash and the Help menu's command).
void ShowAboutBox();

}  // namespace kv
