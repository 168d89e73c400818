// A cap on the size of the files the test program writes, for as long as one of these
// lives: a write that would go beyond it fails with EFBIG (the signal the kernel would
// send is ignored meanwhile), as on a full disk. Works for every user, root included.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>

#include <sys/resource.h>

namespace kv::test {

class FileSizeCap {
public:
    explicit FileSizeCap(std::uint64_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous_), 0);
        rlimit capped = previous_;
        capped.rlim_cur = static_cast<rlim_t>(bytes);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    }
    ~FileSizeCap() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace kv::test
