// The open windows, found by name, and by what they follow of the game.
//
// A window registers itself when it opens, saying what it follows, and keeps the Registration for
// as long as it is open; dropping or releasing the Registration takes it off the list at once (a
// window whose object outlives its closing releases it when it closes). Walks go in the order the
// windows were opened, and a window closed during a walk (while a callback yields to the event
// loop) is never called.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class OpenWindow {
public:
    virtual ~OpenWindow() = default;
    // Shows the game's new state (after a roll). While Hyper-Drive rolls a window may
    // keep its picture stale until the next frame of the screen.
    virtual void RefreshWindow() {}
    // Composes at once a picture that refreshes left stale.
    virtual void ComposeWindow() {}
    // Runs the window's load routine again (after a change of language, colours, game).
    virtual void ReloadWindow() {}
};

// What a window follows by itself, besides the calls made to it by name: the refresh
// after each roll (RefreshWindow) and the reload after a change of language, colours or
// game (ReloadWindow).
enum class Follows : unsigned { Nothing = 0, Rolls = 1, Reloads = 2, RollsAndReloads = 3 };

// True when `has` holds every part of `asked`.
constexpr bool FollowsAll(Follows has, Follows asked) {
    return (static_cast<unsigned>(has) & static_cast<unsigned>(asked)) ==
           static_cast<unsigned>(asked);
}

class WindowRegistry {
    struct Entry {
        OpenWindow* window;
        std::string name;
        Follows follows;
    };

public:
    // Keeps a window on the list; move-only.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&&) noexcept = default;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration() { Release(); }
        // Takes the window off the list now.
        void Release();
        bool active() const { return entry_ != nullptr; }

    private:
        friend class WindowRegistry;
        explicit Registration(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
        std::shared_ptr<Entry> entry_;
    };

    // Puts the window on the list under its name ("frmBankroll"), with what it follows.
    [[nodiscard]] Registration Register(OpenWindow& window, std::string name, Follows follows);

    // Calls fn for every open window of that name (every window when name is empty),
    // in the order they were opened.
    void ForEach(std::string_view name, const std::function<void(OpenWindow&)>& fn);
    // Calls fn with the name and the window of every open window, in the order they were
    // opened.
    void ForEachNamed(const std::function<void(std::string_view, OpenWindow&)>& fn);
    // Calls fn for every open window that follows all of `what`, in the order they were
    // opened.
    void ForEachFollowing(Follows what, const std::function<void(OpenWindow&)>& fn);
    // The same for the windows of that name that are of type T.
    template <class T>
    void ForEachOf(std::string_view name, const std::function<void(T&)>& fn) {
        ForEach(name, [&fn](OpenWindow& w) {
            if (auto* t = dynamic_cast<T*>(&w)) fn(*t);
        });
    }
    std::size_t Count(std::string_view name = {}) const;

    void RefreshAll(std::string_view name) {
        ForEach(name, [](OpenWindow& w) { w.RefreshWindow(); });
    }
    void ReloadAll() {
        ForEach({}, [](OpenWindow& w) { w.ReloadWindow(); });
    }
    // Every open window shows the state of the game now: the stop of a run, a message box.
    void ComposeAll() {
        ForEach({}, [](OpenWindow& w) { w.ComposeWindow(); });
    }

private:
    // Calls fn with every open window's entry, in the order they were opened.
    void Walk(const std::function<void(const Entry&)>& fn);

    std::vector<std::weak_ptr<Entry>> entries_;
    std::vector<std::weak_ptr<Entry>> spare_;  // the copy a walk makes, kept for the next
};

}  // namespace kv
