#include "ports/window_registry.h"

#include <algorithm>

namespace kv {

WindowRegistry::Registration& WindowRegistry::Registration::operator=(
    Registration&& other) noexcept {
    if (this != &other) {
        Release();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void WindowRegistry::Registration::Release() {
    if (entry_) {
        entry_->window = nullptr;
        entry_.reset();
    }
}

WindowRegistry::Registration WindowRegistry::Register(OpenWindow& window, std::string name,
                                                      Follows follows) {
    // Drop the entries of windows closed since the last registration.
    std::erase_if(entries_, [](const std::weak_ptr<Entry>& e) { return e.expired(); });
    auto entry = std::make_shared<Entry>(Entry{&window, std::move(name), follows});
    entries_.push_back(entry);
    return Registration(std::move(entry));
}

void WindowRegistry::ForEach(std::string_view name, const std::function<void(OpenWindow&)>& fn) {
    ForEachNamed([&](std::string_view windowName, OpenWindow& window) {
        if (name.empty() || windowName == name) fn(window);
    });
}

void WindowRegistry::ForEachNamed(const std::function<void(std::string_view, OpenWindow&)>& fn) {
    Walk([&fn](const Entry& entry) { fn(entry.name, *entry.window); });
}

void WindowRegistry::ForEachFollowing(Follows what, const std::function<void(OpenWindow&)>& fn) {
    Walk([what, &fn](const Entry& entry) {
        if (FollowsAll(entry.follows, what)) fn(*entry.window);
    });
}

void WindowRegistry::Walk(const std::function<void(const Entry&)>& fn) {
    if (entries_.empty()) return;
    // A copy: a callback may open or close windows. It is made in the list kept from the
    // last walk, which is given back when this walk ends, so walking after each roll
    // allocates nothing; a walk inside a walk finds none kept and makes its own.
    struct Snapshot {
        std::vector<std::weak_ptr<Entry>>& spare;
        std::vector<std::weak_ptr<Entry>> list = std::move(spare);
        ~Snapshot() {
            list.clear();
            spare = std::move(list);
        }
    } snapshot{spare_};
    snapshot.list.assign(entries_.begin(), entries_.end());
    for (const std::weak_ptr<Entry>& weak : snapshot.list) {
        const std::shared_ptr<Entry> entry = weak.lock();
        if (!entry || entry->window == nullptr) continue;
        fn(*entry);
    }
}

std::size_t WindowRegistry::Count(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [name](const std::weak_ptr<Entry>& w) {
            const std::shared_ptr<Entry> e = w.lock();
            return e && e->window != nullptr && (name.empty() || e->name == name);
        }));
}

}  // namespace kv
