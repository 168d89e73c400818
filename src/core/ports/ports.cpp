/*
 * Owns the program's ports and swaps them. Each setter passes its port to Install, which destroys
 * the one it replaces, so a reference taken earlier from an accessor such as Message() must not be
 * used after a swap.
 */
#include "ports/ports.h"

namespace kv {

// The slots start out null and the accessors dereference them unchecked, so Reset has to fill them
// here.
Ports::Ports() { Reset(); }
Ports::~Ports() = default;

void Ports::SetMessage(std::unique_ptr<MessagePort> port) { Install(message_, std::move(port)); }
void Ports::SetSound(std::unique_ptr<SoundPort> port) { Install(sound_, std::move(port)); }
void Ports::SetHelp(std::unique_ptr<HelpPort> port) { Install(help_, std::move(port)); }
void Ports::SetClock(std::unique_ptr<ClockPort> port) { Install(clock_, std::move(port)); }
void Ports::SetInput(std::unique_ptr<InputPort> port) { Install(input_, std::move(port)); }
void Ports::SetScreen(std::unique_ptr<ScreenPort> port) { Install(screen_, std::move(port)); }
void Ports::SetFonts(std::unique_ptr<FontPort> port) { Install(fonts_, std::move(port)); }
void Ports::SetShortcuts(std::unique_ptr<ShortcutPort> port) {
    Install(shortcuts_, std::move(port));
}
void Ports::SetPrinting(std::unique_ptr<PrintingPort> port) { Install(printing_, std::move(port)); }

void Ports::Reset() {
    SetMessage(nullptr);
    SetSound(nullptr);
    SetHelp(nullptr);
    SetClock(nullptr);
    SetInput(nullptr);
    SetScreen(nullptr);
    SetFonts(nullptr);
    SetShortcuts(nullptr);
    SetPrinting(nullptr);
}

Ports& ports() {
    // Built on the first call, so code running during static initialisation can use it too.
    static Ports instance;
    return instance;
}

}  // namespace kv
