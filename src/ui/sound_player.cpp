#include "ui/sound_player.h"

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>
#include <mmsystem.h>

// Windows plays the file itself, asynchronously (its own volume: PlaySound has none).
SoundPlayer::SoundPlayer(QString path, double volume) : sound(nullptr), audio_path(std::move(path))
{
    Q_UNUSED(volume);
}

SoundPlayer::~SoundPlayer()
{
    PlaySoundW(nullptr, nullptr, 0);
}

void SoundPlayer::play(std::optional<double> volume)
{
    Q_UNUSED(volume);
    const QString file = QDir::toNativeSeparators(audio_path);
    PlaySoundW(reinterpret_cast<LPCWSTR>(file.utf16()), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}
#else
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

SoundPlayer::SoundPlayer(QString path, double volume) : sound(new QSoundEffect), audio_path(std::move(path))
{
    sound->setVolume(float(volume));
}

SoundPlayer::~SoundPlayer()
{
    // Qt's sample cache deadlocks at exit when a sound is still being loaded on its loader
    // thread; let a load in progress finish first (it takes milliseconds).
    if (sound->status() == QSoundEffect::Loading) {
        QEventLoop loop;
        QObject::connect(sound, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    delete sound;
}

void SoundPlayer::play(std::optional<double> volume)
{
    if (sound->source().isEmpty())
        sound->setSource(QUrl::fromLocalFile(audio_path));
    if (volume)
        sound->setVolume(float(*volume));
    // QSoundEffect starts as soon as the file is loaded when play() comes first.
    sound->play();
}
#endif
