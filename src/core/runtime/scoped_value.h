// A value set for a scope and put back when the scope ends, also when a nested call throws.
#pragma once

namespace kv {

template <typename T>
class Restore {
public:
    Restore(T& slot, T during) : slot_(slot), saved_(slot) { slot_ = during; }
    ~Restore() { slot_ = saved_; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& slot_;
    T saved_;
};

}  // namespace kv
