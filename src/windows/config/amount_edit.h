// The amount boxes of the configuration pages: typed keys pass the amount filter (its
// decimals and sign), the length limit binds typing only (a value set from code is
// never cut), the focus selects the whole text, the text is coloured by sign, and
// nothing can be pasted or dropped in.
#pragma once

#include <QLineEdit>

#include <functional>

#include "runtime/money.h"

namespace kv {

// Colours a box's text by the sign of its amount (CurrencyConversion): NegativeColor
// below 0, black at 0, blue above.
void ColorBySign(QLineEdit& box);

class AmountEdit : public QLineEdit {
public:
    AmountEdit(QWidget* parent, int decimals, bool allowNegative, int typingLimit);

    // Runs on every change of the text, typed or set from code.
    void OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    // Sets the text from code (the change handler runs).
    void SetAmount(Money amount);
    // The text's value: CurrencyConversion (0 when it is not a number).
    Money Amount() const;
    // Colours the text by its sign: NegativeColor below 0, black at 0, blue above.
    void ColorBySign();
    int TypingLimit() const { return typingLimit_; }
    // The tag that drop-down panels use to know whether the focus stays inside them.
    void SetTag(const char* tag) { setProperty("tag", tag); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int decimals_;
    bool allowNegative_;
    int typingLimit_;
    std::function<void()> onChange_;
};

}  // namespace kv
