// The ports: the small interfaces through which the game reaches the user and the
// machine. Each starts as a silent, safe default; the program installs the real ones
// at start-up and tests install recorders (recording_ports.h).
#pragma once

#include <memory>
#include <string>

#include "ports/clock_port.h"
#include "ports/font_port.h"
#include "ports/help_port.h"
#include "ports/input_port.h"
#include "ports/message_port.h"
#include "ports/printing_port.h"
#include "ports/screen_port.h"
#include "ports/shortcut_port.h"
#include "ports/sound_port.h"
#include "ports/window_registry.h"

namespace kv {

// Folders the game keeps files in, each with a trailing "/".
struct Folders {
    std::string program;  // the program's own folder
    std::string data;     // the per-user folder for files the program writes when the
                          // program folder is not writable
};

class Ports {
public:
    Ports();
    ~Ports();
    Ports(const Ports&) = delete;
    Ports& operator=(const Ports&) = delete;

    MessagePort& Message() { return *message_; }
    SoundPort& Sound() { return *sound_; }
    HelpPort& Help() { return *help_; }
    ClockPort& Clock() { return *clock_; }
    InputPort& Input() { return *input_; }
    ScreenPort& Screen() { return *screen_; }
    FontPort& Fonts() { return *fonts_; }
    ShortcutPort& Shortcuts() { return *shortcuts_; }
    PrintingPort& Printing() { return *printing_; }
    WindowRegistry& Windows() { return windows_; }
    Folders& folders() { return folders_; }

    // Installs a port; nullptr puts the silent default back.
    void SetMessage(std::unique_ptr<MessagePort> port);
    void SetSound(std::unique_ptr<SoundPort> port);
    void SetHelp(std::unique_ptr<HelpPort> port);
    void SetClock(std::unique_ptr<ClockPort> port);
    void SetInput(std::unique_ptr<InputPort> port);
    void SetScreen(std::unique_ptr<ScreenPort> port);
    void SetFonts(std::unique_ptr<FontPort> port);
    void SetShortcuts(std::unique_ptr<ShortcutPort> port);
    void SetPrinting(std::unique_ptr<PrintingPort> port);

    // Every port back to its default (the window list and folders are kept).
    void Reset();

private:
    template <class T>
    static void Install(std::unique_ptr<T>& slot, std::unique_ptr<T> port) {
        slot = port ? std::move(port) : std::make_unique<T>();
    }

    std::unique_ptr<MessagePort> message_;
    std::unique_ptr<SoundPort> sound_;
    std::unique_ptr<HelpPort> help_;
    std::unique_ptr<ClockPort> clock_;
    std::unique_ptr<InputPort> input_;
    std::unique_ptr<ScreenPort> screen_;
    std::unique_ptr<FontPort> fonts_;
    std::unique_ptr<ShortcutPort> shortcuts_;
    std::unique_ptr<PrintingPort> printing_;
    WindowRegistry windows_;
    Folders folders_;
};

// The ports of the program.
Ports& ports();

}  // namespace kv
