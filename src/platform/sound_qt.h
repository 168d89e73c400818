// Sounds on Qt Multimedia. Silent, without error, where there is no audio output or
// the file is missing or not a playable wave file.
//
// The output level belongs to the program's own output, not to a mixer of the system; it
// stands in for the level of a sound device, which stays as last set from one run to the
// next: it is kept in a small file of the program's own (KeptVolumeFile), read when the
// port is made and written whole each time the level changes. A missing or unreadable
// file gives full volume.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "ports/sound_port.h"

class QSoundEffect;

namespace kv {

// Where the output level is kept: "volume" in the per-user configuration folder
// (XDG config home + "/Kestrova/"), the level 0 to 65535 as decimal text on one line.
QString KeptVolumeFile();

class QtSoundPort : public QObject, public SoundPort {
public:
    // The level kept in KeptVolumeFile(), an output when the machine has one.
    QtSoundPort();
    // The level kept in `volumeFile` (none: not kept), an output when `hasOutput`.
    QtSoundPort(QString volumeFile, bool hasOutput);
    ~QtSoundPort() override;

    void PlayAsync(const std::string& path) override;
    // Waits for the end of the clip (bounded by the clip's length) while timers and
    // painting go on; the user's input waits, as it would for a sound that blocks.
    void PlaySync(const std::string& path) override;
    void PlayLooped(const std::string& path) override;
    void StopAll() override;
    std::optional<int> Volume() const override;
    // Sets the level (held within 0 to 65535) and keeps it; a level that cannot be kept
    // applies for this run and raises the file system's error.
    void SetVolume(int level) override;

    bool HasAudioOutput() const { return hasOutput_; }

private:
    QSoundEffect* Start(const QString& path, int loops);

    QString volumeFile_;
    bool hasOutput_ = false;
    int volume_ = 0xFFFF;
    QPointer<QSoundEffect> current_;
};

// The playing time of a wave file in milliseconds, or nothing when the file is not a
// wave file whose header can be read.
std::optional<qint64> WaveDurationMs(const QString& path);

}  // namespace kv
