#pragma once

#include <QString>

#include <optional>

class QSoundEffect;

// Plays a short sound file. The file is read on the first play, not at start-up; without an
// audio device the play simply makes no sound. (On Windows the system plays it: no effect.)
class SoundPlayer {
public:
    explicit SoundPlayer(QString audio_path, double volume = 0.5);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(std::optional<double> volume = std::nullopt);
    QSoundEffect* effect() const { return sound; }

private:
    QSoundEffect* sound;
    QString audio_path;
};
