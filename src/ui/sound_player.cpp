#include "ui/sound_player.h"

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
