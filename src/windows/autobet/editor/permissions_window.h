// frmPermissions: the per-seat grid of the three auto-bet permissions (start new
// sessions, activate probability and roll files, act for other players). It has no
// buttons: every click on a box takes effect at once. Only the user's clicks change
// the game; filling the boxes when the window opens does not.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;

namespace kv {

class frmPermissions : public QDialog {
public:
    // `reference` is the window it is centred over (the script editor).
    explicit frmPermissions(QWidget* reference = nullptr);

    void Form_Load();

    // Controls, indexed as their names say: lblTitle 0 to 3, the rest by seat 1 to 8
    // (element 0 unused).
    std::array<QLabel*, 4> lblTitle{};
    std::array<QLabel*, 9> lblPlayer{};
    std::array<QCheckBox*, 9> chkAllowReset{}, chkAllowActProb{}, chkAllowAct4Others{};

    // The three boxes of a permission (AllowReset, AllowActProb, AllowAct4Others order).
    std::array<QCheckBox*, 9>& Boxes(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetPermissionsCaptions();
    QWidget* reference_ = nullptr;
};

// Shows the window modally over `reference`; returns when the user has closed it.
void ShowPermissionsWindow(QWidget* reference);

}  // namespace kv
