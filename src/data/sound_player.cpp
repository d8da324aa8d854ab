#include "data/sound_player.h"

#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer(QString path, double volume) : sound(new QSoundEffect), audio_path(std::move(path))
{
    sound->setVolume(float(volume));
}

SoundPlayer::~SoundPlayer()
{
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
