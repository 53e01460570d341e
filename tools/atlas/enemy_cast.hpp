// The campaign's enemy cast on the creature pages: every run of frames the game names, with the
// kind it belongs to, what the run shows and how its facings are laid out. Data only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dunavrel_tools::atlas {

// The twenty-five enemy kinds, and the trapped miners drawn beside them.
enum class Foe : uint8_t {
    Mole,
    Rat,
    Bat,
    Beetle,
    Shard,
    LittleShard,
    Firefly,
    Eye,
    Sapper,
    Cogwheel,
    Slug,
    Termite,
    Spider,
    Brakeman,
    Stowaway,
    Soul,
    Cable,
    Salamander,
    Cloud,
    Eel,
    Toad,
    FakeCrate,
    Echo,
    Hound,
    Nest,
    Captive,  // a trapped miner of a rescue level
};
inline constexpr uint32_t FOE_KINDS = 25;

// The kinds' ids in the enemy table, by `Foe`, and what the trapped miners are called.
inline constexpr std::array<std::string_view, FOE_KINDS + 1> FOE_IDS = {
    "toupeira",    "rato",    "morcego", "besouro",       "lasca",          "lasquinha", "vagalume",
    "olho",        "sapador", "roda",    "lesma",         "cupim",          "aranha",    "freio",
    "clandestino", "alma",    "cabo",    "salamandrinha", "nuvem",          "enguia",    "sapo",
    "falso",       "eco",     "cao",     "ninho",         "mineiros presos"};

// What a run of frames shows.
enum class Motion : uint8_t {
    Walk,    // the kind's ordinary gait, a loop
    Pause,   // resting on the way
    Warn,    // winding up before it acts
    Charge,  // rushing forwards
    Dazed,   // stunned, wobbling
    Hurt,    // walking wounded
    Act,     // its own deed: firing, eating, planting, whistling, lighting up, scalding
    Fast,    // fleeing, chasing, running
    Fall,    // dropping from the ceiling
    Land,    // landing and steadying
    Fade,    // vanishing into the dark
    Rise,    // surfacing
    Bite,
    Jump,    // a toad's crouch, leap and landing, three frames each
    Sleep,   // a fake crate at rest
    Wake,    // a fake crate opening its eyes
    Ride,    // riding a trolley
    Worn,    // a nest one hit down
    Torn,    // a nest two hits down
    Spawn,   // a nest giving birth
    Wait,    // a trapped miner calling for help
    Free,    // a trapped miner breaking free
    Stun,    // a trapped miner knocked dizzy
    Blink,   // a delivered miner leaving
    Bubble,  // the call-for-help bubble
};

// `facing` frames per facing when the run is a facing block (down, then up, then right; the rat's
// charge lies right, down, up), 0 when one set of frames serves every facing.
struct CastRun {
    uint16_t first;
    uint8_t count;
    Foe foe;
    Motion motion;
    uint8_t facing;
    std::string_view name;  // the client's name of the run
};

inline constexpr auto ENEMY_CAST = std::to_array<CastRun>({
    {2497, 24, Foe::Mole, Motion::Walk, 8, "MOLE_WALK"},
    {2521, 6, Foe::Mole, Motion::Pause, 0, "MOLE_PAUSE"},
    {2527, 24, Foe::Rat, Motion::Walk, 8, "RAT_WALK"},
    {2551, 18, Foe::Rat, Motion::Warn, 6, "RAT_WARN"},
    {2569, 18, Foe::Rat, Motion::Charge, 6, "RAT_CHARGE"},
    {2587, 6, Foe::Rat, Motion::Dazed, 0, "RAT_DAZED"},
    {2593, 8, Foe::Bat, Motion::Walk, 0, "BAT_FLY"},
    {2601, 24, Foe::Beetle, Motion::Walk, 8, "BEETLE_WALK"},
    {2625, 24, Foe::Beetle, Motion::Hurt, 8, "BEETLE_HURT"},
    {2805, 24, Foe::Shard, Motion::Walk, 8, "SHARD_WALK"},
    {2829, 24, Foe::LittleShard, Motion::Walk, 8, "LITTLE_SHARD_WALK"},
    {2856, 8, Foe::Firefly, Motion::Walk, 0, "FIREFLY_FLY"},
    {2864, 6, Foe::Firefly, Motion::Act, 0, "FIREFLY_LIT"},
    {2870, 8, Foe::Eye, Motion::Walk, 0, "EYE_WATCH"},
    {2878, 18, Foe::Eye, Motion::Warn, 6, "EYE_AIM"},
    {2896, 18, Foe::Eye, Motion::Act, 6, "EYE_FIRE"},
    {2914, 24, Foe::Sapper, Motion::Walk, 8, "SAPPER_WALK"},
    {2938, 18, Foe::Sapper, Motion::Act, 6, "SAPPER_PLANT"},
    {2956, 24, Foe::Sapper, Motion::Fast, 8, "SAPPER_FLEE"},
    {2992, 8, Foe::Cogwheel, Motion::Walk, 0, "COG_ROLL"},
    {3000, 8, Foe::Cogwheel, Motion::Hurt, 0, "COG_HURT"},
    {3008, 6, Foe::Cogwheel, Motion::Dazed, 0, "COG_DAZED"},
    {3014, 24, Foe::Slug, Motion::Walk, 8, "SLUG_CRAWL"},
    {3043, 24, Foe::Termite, Motion::Walk, 8, "TERMITE_WALK"},
    {3067, 18, Foe::Termite, Motion::Act, 6, "TERMITE_EAT"},
    {3088, 24, Foe::Spider, Motion::Walk, 8, "SPIDER_WALK"},
    {3112, 6, Foe::Spider, Motion::Fall, 0, "SPIDER_FALL"},
    {3118, 6, Foe::Spider, Motion::Land, 0, "SPIDER_LAND"},
    {3127, 24, Foe::Brakeman, Motion::Walk, 8, "BRAKEMAN_WALK"},
    {3151, 18, Foe::Brakeman, Motion::Act, 6, "BRAKEMAN_WHISTLE"},
    {3169, 24, Foe::Brakeman, Motion::Fast, 8, "BRAKEMAN_CHASE"},
    {3193, 24, Foe::Stowaway, Motion::Walk, 8, "STOWAWAY_WALK"},
    {3217, 6, Foe::Stowaway, Motion::Ride, 0, "STOWAWAY_RIDE"},
    {3223, 18, Foe::Stowaway, Motion::Land, 6, "STOWAWAY_LAND"},
    {3241, 24, Foe::Soul, Motion::Walk, 8, "SOUL_FLOAT"},
    {3265, 6, Foe::Soul, Motion::Fade, 0, "SOUL_FADE"},
    {3274, 8, Foe::Cable, Motion::Walk, 0, "CABLE_SWAY"},
    {3282, 18, Foe::Cable, Motion::Warn, 6, "CABLE_AIM"},
    {3300, 18, Foe::Cable, Motion::Act, 6, "CABLE_FIRE"},
    {3326, 24, Foe::Salamander, Motion::Walk, 8, "SALAMANDER_WALK"},
    {3350, 24, Foe::Salamander, Motion::Hurt, 8, "SALAMANDER_HOT"},
    {3374, 18, Foe::Salamander, Motion::Warn, 6, "SALAMANDER_WARN"},
    {3392, 18, Foe::Salamander, Motion::Charge, 6, "SALAMANDER_CHARGE"},
    {3410, 8, Foe::Cloud, Motion::Walk, 0, "CLOUD_DRIFT"},
    {3418, 6, Foe::Cloud, Motion::Act, 0, "CLOUD_SCALD"},
    {3433, 24, Foe::Eel, Motion::Walk, 8, "EEL_SWIM"},
    {3457, 18, Foe::Eel, Motion::Rise, 6, "EEL_SURFACE"},
    {3475, 18, Foe::Eel, Motion::Bite, 6, "EEL_BITE"},
    {3493, 24, Foe::Toad, Motion::Walk, 8, "TOAD_HOP"},
    {3517, 27, Foe::Toad, Motion::Jump, 9, "TOAD_LEAP"},
    {3547, 6, Foe::FakeCrate, Motion::Sleep, 0, "FAKE_CRATE_REST"},
    {3553, 6, Foe::FakeCrate, Motion::Wake, 0, "FAKE_CRATE_WAKE"},
    {3559, 24, Foe::FakeCrate, Motion::Walk, 8, "FAKE_CRATE_WALK"},
    {3583, 24, Foe::Echo, Motion::Walk, 8, "ECHO_WALK"},
    {3610, 24, Foe::Hound, Motion::Walk, 8, "HOUND_WALK"},
    {3634, 18, Foe::Hound, Motion::Warn, 6, "HOUND_GROWL"},
    {3652, 24, Foe::Hound, Motion::Fast, 8, "HOUND_RUN"},
    {3676, 8, Foe::Nest, Motion::Walk, 0, "NEST_PULSE"},
    {3684, 6, Foe::Nest, Motion::Worn, 0, "NEST_WORN"},
    {3690, 6, Foe::Nest, Motion::Torn, 0, "NEST_TORN"},
    {3696, 6, Foe::Nest, Motion::Spawn, 0, "NEST_SPAWN"},
    {2739, 18, Foe::Captive, Motion::Walk, 6, "CAPTIVE_WALK"},
    {2757, 2, Foe::Captive, Motion::Stun, 0, "CAPTIVE_STUN"},
    {2759, 2, Foe::Captive, Motion::Blink, 0, "CAPTIVE_BLINK"},
    {2761, 4, Foe::Captive, Motion::Wait, 0, "CAPTIVE_WAIT"},
    {2765, 4, Foe::Captive, Motion::Free, 0, "CAPTIVE_FREE"},
    {2772, 2, Foe::Captive, Motion::Bubble, 0, "CAPTIVE_BUBBLE"},
});

// The run that holds sprite index `index`, or nullptr.
constexpr const CastRun* cast_run(uint32_t index) {
    for (const CastRun& run : ENEMY_CAST)
        if (index >= run.first && index < uint32_t{run.first} + run.count) return &run;
    return nullptr;
}

}  // namespace dunavrel_tools::atlas
