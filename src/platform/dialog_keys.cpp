#include "dialog_keys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace kv {
namespace {

class FormKeys : public QObject {
public:
    FormKeys(QDialog& dialog, QAbstractButton* cancel)
        : QObject(&dialog), dialog_(dialog), cancel_(cancel) {
        dialog.installEventFilter(this);
        NoFocusDefault();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_) return false;
        if (event->type() == QEvent::Show) NoFocusDefault();
        // A key reaches the window when the control with the focus has not used it.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            if (cancel_ && cancel_->isVisible() && cancel_->isEnabled()) cancel_->click();
            return true;
        }
        return false;
    }

private:
    // Buttons made later (a layout that adds one) are caught when the window shows.
    void NoFocusDefault() {
        for (QPushButton* b : dialog_.findChildren<QPushButton*>()) b->setAutoDefault(false);
    }

    QDialog& dialog_;
    QPointer<QAbstractButton> cancel_;
};

}  // namespace

void UseFormKeys(QDialog& dialog, QAbstractButton* cancel) { new FormKeys(dialog, cancel); }

}  // namespace kv
