/*
 * Works out the message box from its option bits and the measured control sizes, without touching
 * a window. The layout goes in dependent steps: the text width is settled first, then the window
 * width W in twips, which the icon and input fields may enlarge, and only then the positions that
 * hang on W. The button order OK, Yes, No, Cancel, Help is shared by the captions, flags, layout
 * and default button, so a change to it must be made in all of them.
 */
#include "ui/message_box.h"

#include <algorithm>
#include <cmath>

namespace kv {

MessageBoxCaptions MessageBoxCaptionsFor(LanguageId language) {
    static const MessageBoxCaptions kCaptions[kLanguageCount] = {
        {{"&OK", "&Yes", "&No", "&Cancel", "&Help"}, "Hide"},
        {{"&OK", "&Sí", "&No", "&Cancelar", "&Ayuda"}, "Ocultar"},
        {{"&OK", "&Ja", "&Nein", "&Abbrechen", "&Hilfe"}, "Ausblenden"},
        {{"&OK", "&Oui", "&Pas", "&Annuler", "&Aide"}, "Cacher"},
        {{"&Tamam", "&Evet", "&No", "&Iptal", "&Yardim"}, "Gizle"},
        {{"&OK", "&Sì", "&No", "&Annulla", "&Aiuto"}, "Nascondi"},
    };
    return kCaptions[IsLanguageId(language) ? language : kEnglish];
}

std::string HelpWord(LanguageId language) {
    std::string word = MessageBoxCaptionsFor(language).buttons[4];
    std::erase(word, '&');
    return word;
}

// An index outside 0 to 4 gives 0, which matches no option bit.
std::uint32_t MessageButtonFlag(int index) {
    static constexpr std::uint32_t kFlags[5] = {MsgFlags::OK, MsgFlags::Yes, MsgFlags::No,
                                                MsgFlags::Cancel, MsgFlags::Help};
    return index >= 0 && index < 5 ? kFlags[index] : 0;
}

MessageLayout LayoutMessageBox(std::uint32_t options, const MessageMeasures& m) {
    MessageLayout l;
    const double tx = m.twipsPerPixelX, ty = m.twipsPerPixelY;
    for (int i = 0; i < 5; ++i) {
        l.buttonShown[i] = (options & MessageButtonFlag(i)) != 0;
        if (l.buttonShown[i]) ++l.buttonCount;
    }
    const int n = l.buttonCount;
    l.centred = (options & MsgFlags::Centred) != 0;
    l.label = {64, 16, m.labelWidth, m.labelHeight};
    // Each shown button takes its width plus a 7 pixel gap, so the text area is never narrower
    // than the row, unless the cap below cuts it.
    l.label.width = std::max(l.label.width, (m.buttonWidth + 7) * n);
    l.label.width = std::max(l.label.width, m.fieldWidth);
    l.printerList = (options & MsgFlags::PrinterList) != 0;
    if (l.printerList) l.label.width = std::max(l.label.width, m.listWidth);
    // The cap of 35 "X" widths comes after the widenings and so limits them too. With xWidth 0
    // nothing wraps; without wrappedHeight the unwrapped height stays.
    if (m.xWidth > 0 && l.label.width > 35 * m.xWidth) {
        l.label.width = 35 * m.xWidth;
        l.wrap = true;
        if (m.wrappedHeight) l.label.height = m.wrappedHeight(l.label.width);
    }
    // From here W is the outer width in twips and only grows, while the rectangles stay in pixels.
    double W = l.label.width * tx + 1300;

    l.icon = IconOf(options);
    if (l.icon == MsgIcon::Alert) {
        l.iconRect = {0, 16, m.alertWidth, m.alertHeight};
        W += (m.alertWidth + 15) * tx;
    } else if (l.icon != MsgIcon::None) {
        l.iconRect = {0, 16, 40, 40};
        W += (40 + 15) * tx;
    }

    // The printer list stands above the text, which moves down under it.
    if (l.printerList) {
        l.list = {0, 20, m.listWidth, m.listHeight};
        l.label.top = l.list.top + l.list.height + 20;
    }

    // Input fields under the text: two centred at one and two thirds of the width, or one
    // in the middle.
    l.fieldCount = InputFieldCount(options);
    // Stays 0 without fields, so the buttons then follow the text directly.
    int inputHeight = 0;
    const int fieldTop = l.label.top + l.label.height + 10;
    if (l.fieldCount == 2) {
        W = std::max(W, (m.fieldWidth * 2.0 + 4) * tx);
        inputHeight = m.fieldHeight;
        // With W 4300, 15 twips per pixel and fields 81 wide, the lefts are 95.6 - 40.5, rounded
        // to 55, and 191.1 - 40.5, rounded to 151.
        l.fields[0] = {static_cast<int>(std::nearbyint(W / (3 * tx) - m.fieldWidth / 2.0)),
                       fieldTop, m.fieldWidth, m.fieldHeight};
        l.fields[1] = {static_cast<int>(std::nearbyint(2 * W / (3 * tx) - m.fieldWidth / 2.0)),
                       fieldTop, m.fieldWidth, m.fieldHeight};
    } else if (l.fieldCount == 1) {
        W = std::max(W, m.fieldWidth * tx);
        inputHeight = m.fieldHeight;
        l.fields[0] = {static_cast<int>(std::nearbyint(W / (2 * tx) - m.fieldWidth / 2.0)),
                       fieldTop, m.fieldWidth, m.fieldHeight};
    }

    l.innerWidth = static_cast<int>(std::nearbyint((W - m.frameWidthTwips) / tx));
    // The icon sits 15 pixels from the right inner edge, so its left has to wait until W is final.
    l.iconRect.left = l.innerWidth - l.iconRect.width - 15;
    if (l.printerList)
        l.list.left = static_cast<int>(std::nearbyint(W / (2 * tx) - m.listWidth / 2.0));

    // The row of buttons, centred on the outer width, 7 pixels apart.
    long long start = static_cast<long long>(std::nearbyint(W)) / static_cast<long long>(2 * tx) -
                      static_cast<long long>(std::nearbyint((m.buttonWidth + 7.0) * n)) / 2;
    const int buttonTop = l.label.top + l.label.height + inputHeight + 25;
    for (int i = 0; i < 5; ++i) {
        l.buttons[i] = {0, buttonTop, m.buttonWidth, m.buttonHeight};
        // Only shown buttons move start on, so hidden ones leave no gap. With W 4300, 15 twips per
        // pixel and two buttons 80 wide, start is 143 - 87 = 56 and the lefts are 60 and 147.
        if (l.buttonShown[i]) {
            l.buttons[i].left = static_cast<int>(start + 4);
            start += m.buttonWidth + 7;
        }
    }
    l.hideShown = (options & MsgFlags::HideMask) != 0;
    l.hide = {16, buttonTop + m.buttonHeight - 14, 0, 0};

    // Without buttons the window ends 15 pixels below the text or the fields.
    double H = n > 0 ? (buttonTop + m.buttonHeight + 15) * ty
                     : (l.label.top + l.label.height + inputHeight + 15) * ty;
    H += m.frameHeightTwips;
    l.width = W;
    l.height = H;
    l.innerHeight = static_cast<int>(std::nearbyint((H - m.frameHeightTwips) / ty));
    return l;
}

MessageFocus MessageFocusOf(std::uint32_t options) {
    MessageFocus f;
    const std::uint32_t code = options & MsgFlags::DefaultMask;
    // Returns before the fields are looked at, so focusField stays false here even when the box
    // has input fields.
    if (code == MsgFlags::DefaultOK && !(options & MsgFlags::OK)) return f;
    static constexpr std::uint32_t kCodes[5] = {MsgFlags::DefaultOK, MsgFlags::DefaultYes,
                                                MsgFlags::DefaultNo, MsgFlags::DefaultCancel,
                                                MsgFlags::DefaultHelp};
    for (int i = 0; i < 5; ++i) {
        // A default code whose button is not shown leaves defaultButton at -1.
        if (kCodes[i] == code && (options & MessageButtonFlag(i))) f.defaultButton = i;
    }
    f.focusField = InputFieldCount(options) > 0;
    return f;
}

MsgAnswer MessageButtonAnswer(int index) { return AnswerOfButton(MessageButtonFlag(index)); }

// Red is the lowest byte and green the next; blue is ignored. Red 200 with green 100 gives true,
// with green 101 false.
bool UseBlueDice(std::int32_t background) {
    const int red = background & 0xFF, green = (background >> 8) & 0xFF;
    return red - green >= 100 && red >= 100;
}

}  // namespace kv
