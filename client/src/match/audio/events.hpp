// Match event sounds: every event of the frame turned into a sound effect (plain, placed
// around the listener, or pitched), the countdown, the ten-second warning and the chain boom;
// and the voices and synthesized sounds of the players, thinned out by timers and chance.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/src/match/audio/audio.hpp"
#include "client/src/match/audio/inputs.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::audio {

// The sound messages of a frame, in the order they are sent.
struct SfxOut {
    std::vector<PlaySfx> plain;
    std::vector<PlaySfxAt> placed;
    std::vector<PlaySfxPitched> pitched;
};

// The player the match is heard from: the seat's player while it lives (or died less than 60
// ticks ago), else the spectated player when valid, else the seat's player (maybe invalid).
uint64_t listener_of(const dunavrel_core::GameState& game, const inputs::Seat& seat);

// Volume and pan of a sound at `cell` for a listener at `ear` within `range` cells; none
// beyond it or without a valid listener.
struct Placement {
    float volume;
    float pan;
};
std::optional<Placement> place(const dunavrel_core::GameState& game, uint64_t listener, int32_t x,
                               int32_t y, int32_t range, float top);

// What play_event_sounds keeps between frames.
struct EventSoundState {
    struct Blast {
        float time;
        float volume;
        float pan;
    };
    std::vector<Blast> recent_blasts;
    uint64_t blast_turn = 0;
    float last_chain = 0.0f;
    std::optional<uint32_t> last_countdown;
    std::optional<uint32_t> last_warning;
};

// The campaign lookups the event sounds make.
struct CampaignLookups {
    // The sound of a boss cue; 255 for none.
    uint8_t (*boss_cue)(dunavrel_core::BossKind brain, uint8_t cue) = nullptr;
};

// One frame of play_event_sounds.
void event_sounds(EventSoundState& state, const dunavrel_core::GameState* game,
                  std::span<const dunavrel_core::GameEvent> events, const inputs::Seat& seat,
                  float now, const CampaignLookups& lookups, SfxOut& out);

// What play_event_synth keeps between frames.
struct EventSynthState {
    std::array<float, 32> player_voice = [] {
        std::array<float, 32> a{};
        a.fill(-100.0f);
        return a;
    }();
    float last_voice = -100.0f;
    float last_victory = -100.0f;
    uint64_t rng = 0;
};

struct SynthOut {
    std::vector<PlayVoice> voices;
    std::vector<PlaySynth> synth;
};

// One frame of play_event_synth.
void event_synth(EventSynthState& state, const dunavrel_core::GameState& game,
                 std::span<const dunavrel_core::GameEvent> events, std::span<const uint8_t> races,
                 const inputs::Seat& seat, const inputs::ViewRect& view, float now, SynthOut& out);

// Update, audio chain step 1.
void play_event_sounds(dunavrel_engine::SystemCtx& ctx);
// Update, audio chain step 2.
void play_event_synth(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::audio
