// The installer's module variables: one place, reached through Installer().
#pragma once

#include <QString>
#include <cstdint>

namespace kvi {

// The answers with which the installer's windows close.
enum InstallerAnswer : int { kAnswerOK = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

// Flag word of the installer's message box.
enum InstallerMsgFlag : int {
    kMsgOK = 0x1,
    kMsgYes = 0x2,
    kMsgNo = 0x4,
    kMsgCancel = 0x8,
    kMsgHelp = 0x10,
    kMsgInput = 0x40,
    kMsgSecondInput = 0x80,
    kMsgInfoIcon = 0x100,
    kMsgStopIcon = 0x200,
    kMsgQuestionIcon = 0x400,
    kMsgDefaultYes = 0x1000,
    kMsgDefaultNo = 0x2000,
    kMsgDefaultCancel = 0x3000,
    kMsgDefaultHelp = 0x4000,
};

struct InstallerState {
    QString SourceFolder;   // the folder the installer runs from, ending in "/"
    QString InstallFolder;  // the folder chosen in the folder dialog, ending in "/"
    int ShortcutCount = 0;
    int MsgResult = 0;
    int TwipsPerPixelX = 15;
    int TwipsPerPixelY = 15;
    bool SnapMouse = false;
    QString LastErrorText;

    QString MsgText;  // "\r" breaks lines
    QString MsgTitle;
    int MsgOptions = 0;
    // Amounts typed into the message box's inputs, in ten-thousandths.
    std::int64_t InputAmount = 0;
    std::int64_t InputAmount2 = 0;
};

// The one set of module variables of the installer.
InstallerState& Installer();
// Back to the values at start (tests begin here).
void ResetInstaller();

// The text an error handler writes: description, ", Error #", number, CR,
// " occurred, at: " and the label.
QString ErrorText(const QString& description, int number, const QString& label);
// The form that adds to the end of LastErrorText: no CR before " occurred, at: ",
// one after the label.
void AppendLastError(const QString& description, int number, const QString& label);

// A text in the message box's amount form: the amount the text spells, in
// ten-thousandths; 0 for an empty text, a text that does not start with a number, or
// a text that is not one number as a whole (which also writes LastErrorText).
std::int64_t CurrencyConversion(const QString& text);

}  // namespace kvi
