// Help: the help topics are known by their numeric ids.
#pragma once

#include <cstdint>

namespace kv {

class HelpPort {
public:
    virtual ~HelpPort() = default;

    virtual void ShowContents() {}
    virtual void ShowTopic(std::int32_t /*topicId*/) {}
};

}  // namespace kv
