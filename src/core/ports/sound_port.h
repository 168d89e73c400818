// Sounds: wave files played from their path. One sound plays at a time: starting a
// sound stops the one playing. A missing or unplayable file, or a machine without an
// audio device, gives silence and no error.
#pragma once

#include <optional>
#include <string>

namespace kv {

class SoundPort {
public:
    virtual ~SoundPort() = default;

    // Starts the file and returns at once.
    virtual void PlayAsync(const std::string& /*path*/) {}
    // Plays the file and returns when it has ended (yielding to the event loop meanwhile).
    virtual void PlaySync(const std::string& /*path*/) {}
    // Plays the file over and over until StopAll or another sound.
    virtual void PlayLooped(const std::string& /*path*/) {}
    virtual void StopAll() {}

    // Output volume, 0 to 65535 for each channel; nothing when there is no device.
    virtual std::optional<int> Volume() const { return std::nullopt; }
    virtual void SetVolume(int /*level*/) {}
};

}  // namespace kv
