// The emote sounds and the synthesized clips, one row each.
#include <array>

#include "tools/sound/src/tables.hpp"

namespace dunavrel_sound {
namespace {

using K = Kind;

// Holds two constant tables of sound designs and hands them out as read-only spans. Each row gives
// a name, the kind of sound, its length in seconds, its pitch and, where needed, a variant; a row
// without the last keeps Design's default. What pitch means depends on the kind: for the Blast row
// 1.0 is a factor, so render_blast's variant 6 starts its tone at 160 Hz.
constexpr auto EMOTES = std::to_array<Design>({
    {"emote_00_hello", K::Pickup, 0.5f, 660.0f, 1},
    {"emote_01_good_game", K::Jingle, 0.72f, 784.0f, 0},
    {"emote_02_laugh", K::Wobble, 0.6f, 1500.0f, 1},
    {"emote_03_cheer", K::Jingle, 0.65f, 1046.5f, 5},
    {"emote_04_oops", K::Boing, 0.5f, 260.0f},
    {"emote_05_sad", K::Jingle, 0.7f, 392.0f, 7},
    {"emote_06_angry", K::Growl, 0.5f, 140.0f},
    {"emote_07_boom", K::Blast, 0.7f, 1.0f, 6},
    {"emote_08_gold", K::Coins, 0.55f, 2600.0f},
    {"emote_09_wow", K::Chime, 0.6f, 1568.0f},
    {"emote_10_sleepy", K::Whistle, 0.7f, 520.0f, 0},
    {"emote_11_think", K::Click, 0.42f, 880.0f, 1},
    {"emote_12_heart", K::Bell, 0.6f, 1318.5f, 2},
    {"emote_13_taunt", K::Squeak, 0.45f, 600.0f, 0},
});

constexpr auto SYNTH = std::to_array<Design>({
    {"synth_0_stunned", K::Wobble, 0.55f, 2100.0f, 1},
    {"synth_1_revived", K::Pickup, 0.6f, 523.25f, 2},
    {"synth_2_crate_step", K::Click, 0.12f, 1200.0f, 0},
    {"synth_3_crate_step_high", K::Click, 0.14f, 1600.0f, 1},
    {"synth_4_crate_result", K::Jingle, 1.05f, 659.25f, 6},
    {"synth_5_milestone", K::Chime, 0.8f, 1046.5f},
    {"synth_6_boss_card", K::Chord, 0.9f, 110.0f, 1},
    {"synth_7_menu_hero", K::Click, 0.25f, 660.0f, 1},
    {"synth_8_crate_presented", K::Whoosh, 0.7f, 1.2f, 0},
});

}  // namespace

// The span borrows a static array, so it stays valid for the whole run, and its length follows the
// rows.
std::span<const Design> emote_designs() {
    return EMOTES;
}
std::span<const Design> synth_designs() {
    return SYNTH;
}

}  // namespace dunavrel_sound
