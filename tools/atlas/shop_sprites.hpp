// The sprites the shop screen draws, run by run, with the kind each shows: its frames and
// buttons, the card backdrop and pedestal badge, the coin, the diamond, the pass's ticket and
// the padlock, the usual looks, the worn looks of every kind and the base races' portraits. The
// look figures' strips are listed by their first frame, and the first look's whole routine
// once. The contact sheet of the screen is drawn from this table. Data only.
#pragma once

#include <array>
#include <cstdint>

#include "tools/atlas/catalogue.hpp"

namespace dunavrel_tools::atlas {

struct ShopSpriteRun {
    uint32_t first;
    uint32_t count;
    uint32_t stride;  // between the run's indices
    Kind kind;
};

inline constexpr std::array SHOP_SPRITES = {
    ShopSpriteRun{137, 4, 1, Kind::UiFrame},        // dialog, button, focused button, active chip
    ShopSpriteRun{2465, 6, 1, Kind::UiFrame},       // primary, unavailable, card, chip faces
    ShopSpriteRun{10603, 4, 1, Kind::UiFrame},      // card backdrop and the badge's three layers
    ShopSpriteRun{10608, 1, 1, Kind::UiFrame},      // the current race's button
    ShopSpriteRun{9723, 1, 1, Kind::Coin},          // the coin
    ShopSpriteRun{10525, 1, 1, Kind::Diamond},      // the diamond
    ShopSpriteRun{10529, 1, 1, Kind::HomeIcon},     // the season pass's ticket
    ShopSpriteRun{2405, 1, 1, Kind::HudIcon},       // a locked race's padlock
    ShopSpriteRun{420, 16, 1, Kind::MinerBody},     // the usual look standing, running
    ShopSpriteRun{474, 6, 1, Kind::MinerBody},      // and its flourish
    ShopSpriteRun{51, 3, 1, Kind::Dynamite},        // the usual dynamite
    ShopSpriteRun{2324, 1, 1, Kind::SkinPortrait},  // a frame's centre picture
    ShopSpriteRun{9725, 15, 1, Kind::Dynamite},     // the dynamites
    ShopSpriteRun{9740, 9, 1, Kind::UiFrame},       // the chip frames
    ShopSpriteRun{9749, 36, 1, Kind::Celebration},  // the celebrations
    ShopSpriteRun{9785, 14, 1, Kind::Balloon},      // the taunts
    ShopSpriteRun{9799, 4, 1, Kind::Tombstone},     // the tombstones
    ShopSpriteRun{RACE_FIRST + 155, RACES, RACE_STRIDE, Kind::RaceExtra},  // race portraits
    ShopSpriteRun{SKIN_FIRST + SKIN_FRAMES, SKIN_SHEETS - 1, SKIN_FRAMES,
                  Kind::SkinMiner},                         // every other look's first frame
    ShopSpriteRun{SKIN_FIRST, 16, 1, Kind::SkinMiner},      // the first look standing, running
    ShopSpriteRun{SKIN_FIRST + 54, 6, 1, Kind::SkinMiner},  // and its flourish
};

}  // namespace dunavrel_tools::atlas
