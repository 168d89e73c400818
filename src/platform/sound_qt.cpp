/*
 * Plays sound files through QSoundEffect, one at a time, and keeps a volume level in a file
 * between runs. All playing goes through Start, which stops the current clip first. Synchronous
 * play then runs a nested event loop until the clip ends, fails or is stopped, or a time limit
 * passes. Without an output device nothing plays and no volume is reported, but a level that is
 * set is still stored.
 */
#include "sound_qt.h"

#include <QAudioDevice>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "paths.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"

namespace kv {

namespace {
// A clip whose length is unknown is waited for this long at most.
constexpr qint64 kUnknownLengthMs = 5000;
// A longer clip played by PlaySync is cut off after this time.
constexpr qint64 kLongestWaitMs = 30000;

// The caller makes sure that four bytes exist at this place. The casts to unsigned char keep bytes
// above 0x7F from being sign-extended.
quint32 LittleEndian32(const QByteArray& b, qsizetype at) {
    return static_cast<quint32>(static_cast<unsigned char>(b[at])) |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 3])) << 24;
}
}  // namespace

// Walks the chunks in the first 64 KB and divides the data size by the byte rate. The "fmt " chunk
// must come before "data"; otherwise there is no result.
std::optional<qint64> WaveDurationMs(const QString& path) {
    // Opened as every file from outside is: a pipe or a device is never waited on.
    FileHandle handle;
    try {
        handle = OpenFileForReading(path.toStdString());
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
    QFile file;
    // The handle stays owned by the FileHandle, so QFile must not close it as well.
    if (!file.open(handle.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    const QByteArray head = file.read(64 * 1024);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    quint32 byteRate = 0;
    qsizetype at = 12;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const quint32 size = LittleEndian32(head, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 12 <= head.size()) {
            byteRate = LittleEndian32(head, body + 8);
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            // A data size larger than the file (a truncated file) counts what is there.
            const qint64 available = std::max<qint64>(file.size() - body, 0);
            const qint64 bytes = std::min<qint64>(size, available);
            // 88200 bytes at 44100 bytes per second give 2000 ms. The product is 64 bits wide, so
            // a 32-bit size cannot overflow it.
            return bytes * 1000 / byteRate;
        }
        // An odd size is followed by a padding byte: a chunk of 5 bytes with its body at 20 puts
        // the next one at 26.
        at = body + static_cast<qsizetype>(size) + (size & 1);  // chunks are word aligned
        if (at < body) break;                                   // overflow
    }
    return std::nullopt;
}

QString KeptVolumeFile() { return ConfigFolder() + QStringLiteral("volume"); }

namespace {

// The level kept in a file: one decimal number 0 to 65535, blanks around it allowed.
std::optional<int> ReadKeptVolume(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QByteArray text;
    try {
        FileStream file = OpenFileStreamForReading(path.toStdString());
        char buffer[32];
        // Only the first 32 bytes are read, however large the file is.
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        text = QByteArray(buffer, static_cast<qsizetype>(n));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    bool ok = false;
    const int level = text.trimmed().toInt(&ok);
    if (!ok || level < 0 || level > 0xFFFF) return std::nullopt;
    return level;
}

}  // namespace

QtSoundPort::QtSoundPort()
    : QtSoundPort(KeptVolumeFile(), !QMediaDevices::audioOutputs().isEmpty()) {}

QtSoundPort::QtSoundPort(QString volumeFile, bool hasOutput)
    : volumeFile_(std::move(volumeFile)), hasOutput_(hasOutput) {
    // Without a readable level the volume starts at its maximum.
    volume_ = ReadKeptVolume(volumeFile_).value_or(0xFFFF);
}

QtSoundPort::~QtSoundPort() { StopAll(); }

// Returns null when nothing is played, yet the previous clip is stopped even then. The effect
// belongs to this object until StopAll discards it.
QSoundEffect* QtSoundPort::Start(const QString& path, int loops) {
    StopAll();
    if (!hasOutput_ || !QFileInfo(path).isFile()) return nullptr;
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setLoopCount(loops);
    effect->setVolume(static_cast<float>(volume_) / 65535.0f);
    // A file that cannot be decoded ends in silence.
    connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) effect->stop();
    });
    effect->play();
    current_ = effect;
    return effect;
}

void QtSoundPort::PlayAsync(const std::string& path) { Start(QString::fromStdString(path), 1); }

void QtSoundPort::PlayLooped(const std::string& path) {
    Start(QString::fromStdString(path), QSoundEffect::Infinite);
}

void QtSoundPort::PlaySync(const std::string& path) {
    const QString file = QString::fromStdString(path);
    // A QPointer, because the effect may be deleted while the event loop below runs.
    QPointer<QSoundEffect> effect = Start(file, 1);
    if (!effect) return;
    // Adds half a second to the clip's length: 2000 ms waits up to 2500, 60000 ms only 30000.
    const qint64 bound = std::clamp<qint64>(WaveDurationMs(file).value_or(kUnknownLengthMs) + 500,
                                            500, kLongestWaitMs);
    QEventLoop loop;
    bool started = false;
    connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (effect && effect->isPlaying()) {
            started = true;
        } else if (started) {
            // Loading is asynchronous, so "not playing" means the end only after the clip has been
            // seen playing.
            loop.quit();
        }
    });
    connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect && effect->status() == QSoundEffect::Error) loop.quit();
    });
    connect(effect, &QObject::destroyed, &loop, &QEventLoop::quit);  // stopped meanwhile
    QTimer::singleShot(static_cast<int>(bound), &loop, &QEventLoop::quit);
    // Playing may have begun before the signals were connected. Likewise, an earlier error would
    // send no further signal, so the loop is not entered then.
    started = effect->isPlaying();
    if (effect->status() != QSoundEffect::Error) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Another clip may have been started during the wait; that one must go on playing.
    if (effect && current_ == effect) StopAll();
}

// Stopping also ends the wait of a PlaySync still in its loop. The effect is deleted later, since
// one of its own signals may be in progress.
void QtSoundPort::StopAll() {
    if (current_) {
        current_->stop();
        current_->deleteLater();
    }
    current_ = nullptr;
}

std::optional<int> QtSoundPort::Volume() const {
    if (!hasOutput_) return std::nullopt;
    return volume_;
}

void QtSoundPort::SetVolume(int level) {
    level = std::clamp(level, 0, 0xFFFF);
    const bool changed = level != volume_;
    volume_ = level;
    // A clip already playing follows the change at once.
    if (current_) current_->setVolume(static_cast<float>(volume_) / 65535.0f);
    if (volumeFile_.isEmpty()) return;
    // An unchanged level is still written if the file does not hold it, as when the default was
    // never stored.
    if (!changed && ReadKeptVolume(volumeFile_) == level) return;
    QDir().mkpath(QFileInfo(volumeFile_).absolutePath());
    const std::string text = std::to_string(level) + "\n";
    WriteFileReplacing(volumeFile_.toStdString(),
                       std::vector<unsigned char>(text.begin(), text.end()));
}

}  // namespace kv
