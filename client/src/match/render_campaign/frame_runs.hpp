// Which run of frames each enemy kind shows in each state, how a facing picks its frames and how
// fast each animation goes. Rows of one kind are tried in order, the first that holds wins; a
// kind id without rows takes the default rows (the mole's). Data only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "client/src/match/render_campaign/inputs.hpp"

namespace dunavrel_client::render_campaign::runs {

// When a row holds.
enum class When : uint8_t {
    Always,
    State,     // the state is `state` (or `state2` when that is not 0)
    Hurt,      // health below the definition's `vida`
    Heat,      // hot (`hot` nonzero)
    NoDef,     // no definition
    Slow,      // the hound's current speed is below 8
    NestWorn,  // a definition, health one below `vida`
    NestTorn,  // a definition, health further below
};

// How the frame within the run is counted (t the age, r the timer).
enum class Count : uint8_t {
    Loop8,     // floor(t / period) mod 8
    Loop6,     // floor(t / period) mod 6
    Progress,  // offset + min(floor(max(D - r, 0) * steps / max(D, 1)), cap), D `aviso` or `salto`
    Landing,   // offset + min(floor(max(24 - r, 0) / period), cap)
    Spawn,     // min(floor(max(40 - r, 0) * 6 / 40), 5)
    Fade,      // the soul's vanishing and return
};

// How the run is laid out: a facing block (down, up, right; left mirrors right), one set of
// frames for every facing, the rat's charge (right, down, up) or the rat's dazed frames
// (mirrored when facing left).
enum class Layout : uint8_t { Facing, Plain, RightDownUp, MirrorLeft };

// Which length a `Progress` row runs over, and its value without a definition.
enum class Length : uint8_t { None, Aviso, Salto };

struct Row {
    std::string_view kind;  // "" for the default rows
    When when = When::Always;
    uint8_t state = 0;
    uint8_t state2 = 0;
    Layout layout = Layout::Facing;
    uint32_t base = 0;
    uint8_t block = 8;  // frames a facing
    Count count = Count::Loop8;
    uint8_t period = 1;
    uint8_t steps = 0;
    uint8_t cap = 0;
    uint8_t offset = 0;
    Length length = Length::None;
    uint16_t fallback = 0;  // the length without a definition
};

namespace a = assets;

inline constexpr auto ROWS = std::to_array<Row>({
    {.kind = "eco", .base = a::ECHO_WALK.first, .period = 3},
    {.kind = "cao",
     .when = When::State,
     .state = 30,
     .base = a::HOUND_GROWL.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 3},
    {.kind = "cao", .when = When::NoDef, .base = a::HOUND_WALK.first, .period = 3},
    {.kind = "cao", .when = When::Slow, .base = a::HOUND_WALK.first, .period = 3},
    {.kind = "cao", .base = a::HOUND_RUN.first, .period = 2},
    {.kind = "olho",
     .when = When::State,
     .state = 8,
     .base = a::EYE_AIM.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 3},
    {.kind = "olho",
     .when = When::State,
     .state = 9,
     .base = a::EYE_FIRE.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 2},
    {.kind = "olho", .layout = Layout::Plain, .base = a::EYE_WATCH.first, .period = 7},
    {.kind = "roda",
     .when = When::State,
     .state = 4,
     .layout = Layout::Plain,
     .base = a::COG_DAZED.first,
     .count = Count::Loop6,
     .period = 4},
    {.kind = "roda",
     .when = When::Hurt,
     .layout = Layout::Plain,
     .base = a::COG_HURT.first,
     .period = 2},
    {.kind = "roda", .layout = Layout::Plain, .base = a::COG_ROLL.first, .period = 3},
    {.kind = "alma",
     .when = When::State,
     .state = 19,
     .layout = Layout::Plain,
     .base = a::SOUL_FADE.first,
     .count = Count::Fade},
    {.kind = "alma", .base = a::SOUL_FLOAT.first, .period = 4},
    {.kind = "cabo",
     .when = When::State,
     .state = 8,
     .base = a::CABLE_AIM.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 3},
    {.kind = "cabo",
     .when = When::State,
     .state = 9,
     .base = a::CABLE_FIRE.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 2},
    {.kind = "cabo", .layout = Layout::Plain, .base = a::CABLE_SWAY.first, .period = 5},
    {.kind = "sapo",
     .when = When::State,
     .state = 25,
     .base = a::TOAD_LEAP.first,
     .block = 9,
     .count = Count::Progress,
     .steps = 3,
     .cap = 2,
     .length = Length::Aviso,
     .fallback = 30},
    {.kind = "sapo",
     .when = When::State,
     .state = 26,
     .base = a::TOAD_LEAP.first,
     .block = 9,
     .count = Count::Progress,
     .steps = 3,
     .cap = 2,
     .offset = 3,
     .length = Length::Salto,
     .fallback = 32},
    {.kind = "sapo",
     .when = When::State,
     .state = 14,
     .base = a::TOAD_LEAP.first,
     .block = 9,
     .count = Count::Landing,
     .period = 8,
     .cap = 2,
     .offset = 6},
    {.kind = "sapo", .base = a::TOAD_HOP.first, .period = 7},
    {.kind = "rato",
     .when = When::State,
     .state = 1,
     .base = a::RAT_WARN.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 2},
    {.kind = "rato",
     .when = When::State,
     .state = 2,
     .layout = Layout::RightDownUp,
     .base = a::RAT_CHARGE.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 2},
    {.kind = "rato",
     .when = When::State,
     .state = 4,
     .layout = Layout::MirrorLeft,
     .base = a::RAT_DAZED.first,
     .count = Count::Loop6,
     .period = 4},
    {.kind = "rato", .base = a::RAT_WALK.first, .period = 3},
    {.kind = "lasca", .base = a::SHARD_WALK.first, .period = 4},
    {.kind = "lesma", .base = a::SLUG_CRAWL.first, .period = 6},
    {.kind = "cupim",
     .when = When::State,
     .state = 10,
     .base = a::TERMITE_EAT.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 3},
    {.kind = "cupim", .base = a::TERMITE_WALK.first, .period = 4},
    {.kind = "freio",
     .when = When::State,
     .state = 15,
     .base = a::BRAKEMAN_WHISTLE.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 4},
    {.kind = "freio",
     .when = When::State,
     .state = 16,
     .base = a::BRAKEMAN_CHASE.first,
     .period = 2},
    {.kind = "freio", .base = a::BRAKEMAN_WALK.first, .period = 4},
    {.kind = "nuvem",
     .when = When::State,
     .state = 20,
     .state2 = 21,
     .layout = Layout::Plain,
     .base = a::CLOUD_SCALD.first,
     .count = Count::Loop6,
     .period = 3},
    {.kind = "nuvem", .layout = Layout::Plain, .base = a::CLOUD_DRIFT.first, .period = 4},
    {.kind = "falso",
     .when = When::State,
     .state = 27,
     .layout = Layout::Plain,
     .base = a::FAKE_CRATE_REST.first,
     .count = Count::Loop6,
     .period = 12},
    {.kind = "falso",
     .when = When::State,
     .state = 28,
     .layout = Layout::Plain,
     .base = a::FAKE_CRATE_WAKE.first,
     .count = Count::Progress,
     .steps = 6,
     .cap = 5,
     .length = Length::Aviso,
     .fallback = 30},
    {.kind = "falso", .base = a::FAKE_CRATE_WALK.first, .period = 4},
    {.kind = "ninho",
     .when = When::State,
     .state = 31,
     .layout = Layout::Plain,
     .base = a::NEST_SPAWN.first,
     .count = Count::Spawn},
    {.kind = "ninho",
     .when = When::NestWorn,
     .layout = Layout::Plain,
     .base = a::NEST_WORN.first,
     .count = Count::Loop6,
     .period = 5},
    {.kind = "ninho",
     .when = When::NestTorn,
     .layout = Layout::Plain,
     .base = a::NEST_TORN.first,
     .count = Count::Loop6,
     .period = 4},
    {.kind = "ninho", .layout = Layout::Plain, .base = a::NEST_PULSE.first, .period = 6},
    {.kind = "aranha",
     .when = When::State,
     .state = 13,
     .layout = Layout::Plain,
     .base = a::SPIDER_FALL.first,
     .count = Count::Loop6,
     .period = 2},
    {.kind = "aranha",
     .when = When::State,
     .state = 14,
     .layout = Layout::Plain,
     .base = a::SPIDER_LAND.first,
     .count = Count::Landing,
     .period = 4,
     .cap = 5},
    {.kind = "aranha", .base = a::SPIDER_WALK.first, .period = 3},
    {.kind = "enguia",
     .when = When::State,
     .state = 23,
     .base = a::EEL_SURFACE.first,
     .block = 6,
     .count = Count::Progress,
     .steps = 6,
     .cap = 5,
     .length = Length::Aviso,
     .fallback = 45},
    {.kind = "enguia",
     .when = When::State,
     .state = 24,
     .base = a::EEL_BITE.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 2},
    {.kind = "enguia", .base = a::EEL_SWIM.first, .period = 3},
    {.kind = "morcego", .layout = Layout::Plain, .base = a::BAT_FLY.first, .period = 3},
    {.kind = "sapador",
     .when = When::State,
     .state = 6,
     .base = a::SAPPER_PLANT.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 3},
    {.kind = "sapador", .when = When::State, .state = 7, .base = a::SAPPER_FLEE.first, .period = 2},
    {.kind = "sapador", .base = a::SAPPER_WALK.first, .period = 4},
    {.kind = "besouro", .when = When::Hurt, .base = a::BEETLE_HURT.first, .period = 2},
    {.kind = "besouro", .base = a::BEETLE_WALK.first, .period = 4},
    {.kind = "vagalume",
     .when = When::State,
     .state = 5,
     .layout = Layout::Plain,
     .base = a::FIREFLY_LIT.first,
     .count = Count::Loop6,
     .period = 3},
    {.kind = "vagalume", .layout = Layout::Plain, .base = a::FIREFLY_FLY.first, .period = 3},
    {.kind = "lasquinha", .base = a::LITTLE_SHARD_WALK.first, .period = 2},
    {.kind = "clandestino",
     .when = When::State,
     .state = 14,
     .base = a::STOWAWAY_LAND.first,
     .block = 6,
     .count = Count::Landing,
     .period = 4,
     .cap = 5},
    {.kind = "clandestino", .base = a::STOWAWAY_WALK.first, .period = 3},
    {.kind = "salamandrinha",
     .when = When::State,
     .state = 1,
     .base = a::SALAMANDER_WARN.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 2},
    {.kind = "salamandrinha",
     .when = When::State,
     .state = 2,
     .base = a::SALAMANDER_CHARGE.first,
     .block = 6,
     .count = Count::Loop6,
     .period = 2},
    {.kind = "salamandrinha", .when = When::Heat, .base = a::SALAMANDER_HOT.first, .period = 2},
    {.kind = "salamandrinha", .base = a::SALAMANDER_WALK.first, .period = 3},
    {.kind = "",
     .when = When::State,
     .state = 3,
     .layout = Layout::Plain,
     .base = a::MOLE_PAUSE.first,
     .count = Count::Loop6,
     .period = 5},
    {.kind = "", .base = a::MOLE_WALK.first, .period = 4},
});

// The soul's absence without a definition, in ticks.
inline constexpr uint16_t SOUL_ABSENCE = 180;
// From this speed on the hound runs.
inline constexpr int32_t HOUND_RUNNING = 8;

}  // namespace dunavrel_client::render_campaign::runs
