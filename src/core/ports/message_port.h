// The message box: every question, refusal, warning, notice and small input prompt
// of the game goes through this port.
//
// The game state keeps the call variables (text, title, help topic, option word,
// result and inputs); the user-interface layer copies them into a MessageRequest,
// calls Show and writes the MessageReply back.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// Bits of the option word of a message box.
namespace MsgFlags {
inline constexpr std::uint32_t OK = 0x1;
inline constexpr std::uint32_t Yes = 0x2;
inline constexpr std::uint32_t No = 0x4;
inline constexpr std::uint32_t Cancel = 0x8;
inline constexpr std::uint32_t Help = 0x10;
inline constexpr std::uint32_t ButtonsMask = 0x1F;

inline constexpr std::uint32_t Numeric = 0x20;           // numeric filter on the input fields
inline constexpr std::uint32_t DecimalsMask = 0x700000;  // decimals allowed, 0 to 7
inline constexpr std::uint32_t DecimalsShift = 20;
// The bits of n decimals allowed, n from 0 to 7.
constexpr std::uint32_t Decimals(int n) { return static_cast<std::uint32_t>(n) << DecimalsShift; }
inline constexpr std::uint32_t NoMinus = 0x800000;  // numeric filter refuses the minus sign

inline constexpr std::uint32_t OneInput = 0x40;
inline constexpr std::uint32_t TwoInputs = 0xC0;  // 0x80 without 0x40 shows no field
inline constexpr std::uint32_t InputsMask = 0xC0;

inline constexpr std::uint32_t IconInformation = 0x100;
inline constexpr std::uint32_t IconStop = 0x200;
inline constexpr std::uint32_t IconQuestion = 0x400;
inline constexpr std::uint32_t IconAlert = 0x800;
inline constexpr std::uint32_t IconMask = 0xF00;

inline constexpr std::uint32_t DefaultMask = 0xF000;  // the button Enter presses
inline constexpr std::uint32_t DefaultOK = 0x0000;
inline constexpr std::uint32_t DefaultYes = 0x1000;
inline constexpr std::uint32_t DefaultNo = 0x2000;
inline constexpr std::uint32_t DefaultCancel = 0x3000;
inline constexpr std::uint32_t DefaultHelp = 0x4000;

// The "Hide" check box; ticked, it switches one kind of notice off.
inline constexpr std::uint32_t HideActionsNotAllowed = 0x10000;
inline constexpr std::uint32_t HideLimitsReached = 0x20000;
inline constexpr std::uint32_t HideChargesAndChange = 0x40000;
inline constexpr std::uint32_t HideAutoBetMessages = 0x80000;
inline constexpr std::uint32_t HideMask = 0xF0000;

inline constexpr std::uint32_t UserList = 0x1000000;
inline constexpr std::uint32_t PrinterList = 0x2000000;
inline constexpr std::uint32_t Centred = 0x4000000;
}  // namespace MsgFlags

// The answer of a message box.
enum class MsgAnswer : std::int32_t {
    None = 0,  // no button closed the box (a notice, or the box was closed by its caller)
    OK = 1,    // also after Help
    Cancel = 2,
    Yes = 6,
    No = 7,
};

// Which buttons, icon and fields an option word asks for.
inline bool HasFlag(std::uint32_t options, std::uint32_t flag) { return (options & flag) == flag; }
// Number of input fields shown: 0, 1 or 2.
int InputFieldCount(std::uint32_t options);
// Decimals allowed by the numeric filter, 0 to 7.
inline int AllowedDecimals(std::uint32_t options) {
    return static_cast<int>((options & MsgFlags::DecimalsMask) >> MsgFlags::DecimalsShift);
}
enum class MsgIcon { None, Information, Stop, Question, Alert };
// The one icon shown: the first of information, stop, question, alert.
MsgIcon IconOf(std::uint32_t options);
// The button Enter presses (its flag), or 0 when the default code names no shown button.
std::uint32_t DefaultButtonOf(std::uint32_t options);
// The answer a button gives (its flag; Help gives OK).
MsgAnswer AnswerOfButton(std::uint32_t button);
// The answer of the button Enter presses, or None.
MsgAnswer DefaultAnswerOf(std::uint32_t options);
// The answer given where nobody can answer (no user interface): the default button
// when there is one, else Cancel, No or OK, the first of them shown; OK without buttons.
MsgAnswer HeadlessAnswer(std::uint32_t options);

struct MessageRequest {
    std::string text;  // a carriage return starts a new line
    std::string title;
    std::int32_t helpId = 0;
    std::uint32_t options = 0;
    std::string presetInput1;  // text put into the input fields before showing
    std::string presetInput2;
    bool modal = true;  // false: a notice that returns at once and stays until closed
};

struct MessageReply {
    MsgAnswer result = MsgAnswer::None;
    std::string input1;  // the fields' texts when the box closed (presets when hidden)
    std::string input2;
    bool hideTicked = false;  // the "Hide" check box was ticked
    int printerPosition = 0;  // printer list: the chosen entry's position + 1, 0 for none
};

class MessagePort {
public:
    virtual ~MessagePort() = default;

    // Shows the box. Modal: returns when it has closed, with the answer. A notice
    // (modal false) returns at once with result None and stays up until CloseNotice.
    virtual MessageReply Show(const MessageRequest& request);
    // Closes a notice still on the screen; does nothing when none is.
    virtual void CloseNotice() {}
    virtual bool NoticeOpen() const { return false; }
    // The plain Yes/No question of the platform (used while the game's box is up).
    // Returns Yes or No.
    virtual MsgAnswer AskYesNo(const std::string& text, const std::string& title);
};

}  // namespace kv
