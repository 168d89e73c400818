// Sounds on Qt Multimedia. Silent, without error, where there is no audio output or
// the file is missing or not a playable wave file.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "ports/sound_port.h"

class QSoundEffect;

namespace kv {

class QtSoundPort : public QObject, public SoundPort {
public:
    QtSoundPort();
    ~QtSoundPort() override;

    void PlayAsync(const std::string& path) override;
    // Waits for the end of the clip (bounded by the clip's length) while timers and
    // painting go on; the user's input waits, as it would for a sound that blocks.
    void PlaySync(const std::string& path) override;
    void PlayLooped(const std::string& path) override;
    void StopAll() override;
    std::optional<int> Volume() const override;
    void SetVolume(int level) override;

    bool HasAudioOutput() const { return hasOutput_; }

private:
    QSoundEffect* Start(const QString& path, int loops);

    bool hasOutput_ = false;
    int volume_ = 0xFFFF;
    QPointer<QSoundEffect> current_;
};

// The playing time of a wave file in milliseconds, or nothing when the file is not a
// wave file whose header can be read.
std::optional<qint64> WaveDurationMs(const QString& path);

}  // namespace kv
