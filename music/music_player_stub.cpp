// Stand-in until the tick driver and the module player land: no chip answers,
// so the game runs silent, exactly as on a PC without a sound card.
#include "music/music_player.h"

namespace music {

struct MusicPlayer::State {
    bool installed = false;
};

MusicPlayer::MusicPlayer(pc::Machine&) : state_(new State) {}
MusicPlayer::~MusicPlayer() { delete state_; }
void MusicPlayer::InstallMusicTimer() { state_->installed = true; }
MusicStartStatus MusicPlayer::StartMusic(const std::uint8_t*) { return MusicStartStatus::NoFmChip; }
void MusicPlayer::StopMusic() {}
void MusicPlayer::RemoveMusicTimer() { state_->installed = false; }
const std::uint8_t* EmbeddedTune() { return nullptr; }

}  // namespace music
