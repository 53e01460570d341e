// The campaign's effects, markers and warnings among the sprite indices: each run the game
// names, with what it shows. Data only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dunavrel_tools::atlas {

enum class Fx : uint8_t {
    Chips,         // rock chips flying off a hit
    Dust,          // a dust cloud growing and thinning, three frames
    Sparks,        // three spark shapes
    Hatch,         // an exit hatch shut, opening (three), the alternative exit (three)
    Revive,        // a fallen miner's revive mark, two blink frames
    WarnStage,     // a boss's warning on a cell, three stages nearer the strike
    Rock,          // a falling rock
    RopeBits,      // bits of rope and wood off a freed miner
    Wave,          // a wave coming up through the floor, six stages
    Elevator,      // the survive elevator: shut, coming down (six), arrived (three)
    SplitFlash,    // the flash of a splitting shard
    Ray,           // a tower's ray: firing sideways and upright (three each), aiming sideways
                   // and upright (two each), a crystal's turn flashing (two)
    Grease,        // greased floor fresh, drying, nearly dry; a greased player's slide (two)
    Crumbs,        // crumbs off a termite's meal
    SpiderShadow,  // a spider's shadow growing, then dark
    SoulWisp,      // a soul's wisp
    Whip,          // a cable's whip: firing and aiming, sideways and upright, two frames each
    CloudFade,     // a steam cloud dissolving
    SteamWarn,     // scalding steam over a cell, three frames
    Splash,        // a water splash
    EchoWisp,      // an echo's footprint
    NestBurst,     // a nest bursting
    Flood,         // water rising over a cell
    Shots,         // a target of the final fight's shots
    Module,        // the final fight's next module showing on a cell, two frames
    Ring,          // a shock ring coming, close, struck, fading
    ExitArrow,     // the arrow over an exit, two frames
};

struct FxRun {
    uint16_t first;
    uint16_t count;
    Fx fx;
    std::string_view name;  // the client's name of the run
};

inline constexpr auto CAMPAIGN_FX = std::to_array<FxRun>({
    {2649, 3, Fx::Chips, "CAMPAIGN_CHIPS"},
    {2652, 3, Fx::Dust, "CAMPAIGN_DUST"},
    {2657, 3, Fx::Sparks, "CAMPAIGN_SPARKS"},
    {2664, 7, Fx::Hatch, "EXIT_HATCHES"},
    {2688, 2, Fx::Revive, "REVIVE_MARKS"},
    {2690, 3, Fx::WarnStage, "BOSS_WARNINGS"},
    {2693, 1, Fx::Rock, "FALLING_ROCK"},
    {2769, 3, Fx::RopeBits, "ROPE_BITS"},
    {2780, 6, Fx::Wave, "WAVE_MARKS"},
    {2786, 10, Fx::Elevator, "ELEVATOR"},
    {2853, 3, Fx::SplitFlash, "SPLIT_FLASH"},
    {2980, 12, Fx::Ray, "RAY_TILES"},
    {3038, 5, Fx::Grease, "GREASE"},
    {3085, 3, Fx::Crumbs, "TERMITE_CRUMBS"},
    {3124, 3, Fx::SpiderShadow, "SPIDER_SHADOWS"},
    {3271, 3, Fx::SoulWisp, "SOUL_WISPS"},
    {3318, 8, Fx::Whip, "WHIP_TILES"},
    {3424, 6, Fx::CloudFade, "CLOUD_FADE"},
    {3430, 3, Fx::SteamWarn, "STEAM_CELLS"},
    {3544, 3, Fx::Splash, "SPLASHES"},
    {3607, 3, Fx::EchoWisp, "ECHO_STEPS"},
    {3702, 4, Fx::NestBurst, "NEST_BURST"},
    {4448, 3, Fx::Flood, "FLOOD_CELLS"},
    {4537, 3, Fx::Shots, "SHOT_TARGETS"},
    {4545, 4, Fx::Module, "MODULE_CELLS_2"},
    {4551, 8, Fx::Module, "MODULE_CELLS_5"},
    {4559, 4, Fx::Ring, "SHOCK_RINGS"},
    {10511, 2, Fx::ExitArrow, "EXIT_ARROWS"},
});

// The run that holds sprite index `index`, or nullptr.
constexpr const FxRun* fx_run(uint32_t index) {
    for (const FxRun& run : CAMPAIGN_FX)
        if (index >= run.first && index < uint32_t{run.first} + run.count) return &run;
    return nullptr;
}

}  // namespace dunavrel_tools::atlas
