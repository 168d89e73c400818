#include "dialog_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace kv {
namespace {

constexpr char kEnterToForm[] = "kvEnterToForm";

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

class FormKeys : public QObject {
public:
    FormKeys(QDialog& dialog, QAbstractButton* cancel)
        : QObject(&dialog), dialog_(dialog), cancel_(cancel) {
        dialog.installEventFilter(this);
        Sweep();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_) {
            // A list or combo box of the window: Enter is the window's.
            if (IsEnter(event)) {
                QCoreApplication::sendEvent(&dialog_, event);
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::Show) Sweep();
        // A key reaches the window when the control with the focus has not used it.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            if (cancel_ && cancel_->isVisible() && cancel_->isEnabled()) cancel_->click();
            return true;
        }
        return false;
    }

private:
    // Controls made later (a layout that adds one) are caught when the window shows.
    void Sweep() {
        for (QPushButton* b : dialog_.findChildren<QPushButton*>()) b->setAutoDefault(false);
        QList<QWidget*> lists;
        for (QAbstractItemView* v : dialog_.findChildren<QAbstractItemView*>()) lists.append(v);
        for (QComboBox* c : dialog_.findChildren<QComboBox*>()) {
            lists.append(c);
            if (c->isEditable()) c->setCompleter(nullptr);
        }
        for (QWidget* w : lists) {
            // A combo box's drop-down list is a window of its own: it keeps its keys.
            if (w->window() != &dialog_ || w->property(kEnterToForm).toBool()) continue;
            w->setProperty(kEnterToForm, true);
            w->installEventFilter(this);
        }
    }

    QDialog& dialog_;
    QPointer<QAbstractButton> cancel_;
};

}  // namespace

void UseFormKeys(QDialog& dialog, QAbstractButton* cancel) { new FormKeys(dialog, cancel); }

}  // namespace kv
