// The sound-effect tables: which sounds lower the music, and which are played at a varied
// speed.
#pragma once

#include <array>

#include "client/src/match/audio/audio.hpp"

namespace dunavrel_client::audio {

struct DuckSound {
    Sfx sound;
    float floor;      // the music goes at most this low
    float hold_secs;  // for at least this long
};

inline constexpr auto DUCK_SOUNDS = std::to_array<DuckSound>({
    {Sfx::ChainReaction, 0.55f, 0.35f},
    {Sfx::LevelCleared, 0.38f, 0.7f},
    {Sfx::OutOfLives, 0.38f, 0.7f},
    {Sfx::BossDown, 0.32f, 1.1f},
    {Sfx::KovarnMotherDies, 0.32f, 1.1f},
    {Sfx::EndingChord, 0.45f, 0.9f},  // the campaign's ending story
});

// Played at a speed varied by up to 4 % either way.
inline constexpr auto JITTER_SOUNDS = std::to_array<Sfx>({
    Sfx::Dynamite,     Sfx::Explosion,     Sfx::CrateBreaking,
    Sfx::Item,         Sfx::Dizzy,         Sfx::Kick,
    Sfx::Lift,         Sfx::Throw,         Sfx::Landing,
    Sfx::FallingWall,  Sfx::PaintSplash,   Sfx::Explosion2,
    Sfx::Explosion3,   Sfx::ChainReaction, Sfx::Crystal,
    Sfx::CreakingProp, Sfx::PropRebuilt,   Sfx::DynamiteInTheCart,
    Sfx::WetFuse,      Sfx::Wading,        Sfx::SlugGoo,
    Sfx::TermiteGnaws, Sfx::EchoStep,
});

}  // namespace dunavrel_client::audio
