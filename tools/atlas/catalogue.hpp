// What each sprite index shows: the kinds of picture and the ranges of indices that name them.
#pragma once

#include <array>
#include <cstdint>

namespace dunavrel_tools::atlas {

enum class Kind : uint8_t {
    Floor,
    WallShadow,
    BlobShadow,
    Scorch,
    Wall,
    Crate,
    Gold,
    Item,
    Dynamite,
    Flame,
    Bag,
    Dust,
    Marker,
    Crystal,
    Paint,
    RollerIcon,
    Rail,
    Lamp,
    Star,
    Puff,
    Effect,
    Prop,
    Crack,
    Trolley,
    Door,
    UiFrame,
    UiIcon,
    MinerBody,
    SkinMiner,
    RaceBack,
    RaceBody,
    RaceOutfit,
    RaceFace,
    RaceHat,
    RaceExtra,
    RegionTile,
    Enemy,
    Boss,
    Story,
    Hero,
    Celebration,
    Balloon,
    Tombstone,
    Ring,
    Callout,
    PaintOverlay,
};

struct KindRun {
    uint16_t first;
    uint16_t count;
    Kind kind;
};

struct Picture {
    Kind kind;
    uint32_t variant;  // position within its run (item kind, frame, skin frame, ...)
};

// The kind of the picture that sprite index `index` on page `page` shows.
Picture picture_of(uint32_t index, uint32_t page);

// First sprite indices of the miner sheets.
inline constexpr uint32_t SKIN_FIRST = 4963;
inline constexpr uint32_t SKIN_FRAMES = 68;
inline constexpr uint32_t SKIN_SHEETS = 68;
inline constexpr uint32_t RACE_FIRST = 9803;
inline constexpr uint32_t RACE_STRIDE = 161;
inline constexpr uint32_t RACES = 4;

}  // namespace dunavrel_tools::atlas
