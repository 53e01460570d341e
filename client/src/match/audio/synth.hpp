// Voice lines, emote sounds and synthesized clips: one character speaks at a time, victory
// and emote lines cut in, emote and synthesized sounds play as they come.
#pragma once

#include <optional>
#include <span>

#include "client/src/match/audio/audio.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::audio {

// On the entity of the voice line being spoken.
struct ActiveVoice {};

struct VoiceChoice {
    std::optional<PlayVoice> line;  // the line to speak, if any
    bool cut = false;               // the line being spoken stops first
};

// The frame's voice line: the first message, replaced by any later victory or emote line, which
// cuts in; any other plays only while nobody speaks. Messages naming a race or a line beyond
// the voice table are ignored.
VoiceChoice choose_voice_line(std::span<const PlayVoice> messages, bool speaking);

// Update, audio chain, after `play_sfx`: plays the frame's voice, emote and synth messages.
void play_synth(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::audio
