// The ranges of sprite indices whose pictures the game names, with the kind each shows and the
// name the client knows the range by. Indices outside these ranges show a picture of their
// page's kind. Data only.
#pragma once

#include "tools/atlas/catalogue.hpp"

namespace dunavrel_tools::atlas {

// Ties fixed spans of sprite indices to a kind and a constant name; check_names tests each entry
// and ids_header writes it out in this order. The entries ascend and do not overlap, which
// check_names does not test, so keep it so by hand: a run ends before first + count, as FLOORS
// covers 0 to 10 and WALL_SHADOWS starts at 11. Gaps are allowed, such as 111 to 117 between RAILS
// and LAMP. A kind may recur, as Item does at 41, 2406 and 2660, but each run needs its own name.
// TOMBSTONES ends at 9802, just below RACE_FIRST.
inline constexpr std::array KIND_RUNS = {
    KindRun{0, 11, Kind::Floor, "FLOORS"},
    KindRun{11, 7, Kind::WallShadow, "WALL_SHADOWS"},
    KindRun{18, 2, Kind::BlobShadow, "BLOB_SHADOWS"},
    KindRun{20, 3, Kind::Scorch, "SCORCHES"},
    KindRun{23, 8, Kind::Wall, "WALLS"},
    KindRun{31, 6, Kind::Crate, "CRATES"},
    KindRun{37, 4, Kind::Gold, "GOLD_PILES"},
    KindRun{41, 10, Kind::Item, "ITEM_ICONS"},
    KindRun{51, 8, Kind::Dynamite, "DYNAMITE_FRAMES"},
    KindRun{59, 1, Kind::Effect, "GLOW"},
    KindRun{60, 28, Kind::Flame, "FLAMES"},
    KindRun{88, 3, Kind::Effect, "GLOWS"},
    KindRun{91, 3, Kind::Bag, "BAGS"},
    KindRun{94, 3, Kind::Dust, "COLLAPSE_DUST"},
    KindRun{97, 1, Kind::Marker, "MARKER"},
    KindRun{98, 1, Kind::Crystal, "CRYSTAL"},
    KindRun{99, 3, Kind::Paint, "PAINT_SPLATS"},
    KindRun{102, 1, Kind::RollerIcon, "ROLLER_ICON"},
    KindRun{103, 8, Kind::Rail, "RAILS"},
    KindRun{118, 1, Kind::Lamp, "LAMP"},
    KindRun{124, 1, Kind::Star, "STAR"},
    KindRun{127, 4, Kind::Puff, "PUFFS"},
    KindRun{136, 11, Kind::UiFrame, "UI_FRAMES"},
    KindRun{147, 1, Kind::Arrow, "ARROW"},
    KindRun{148, 1, Kind::MinerBody, "MINER_BODY"},
    KindRun{420, 204, Kind::MinerBody, "MINER_SETS"},
    KindRun{2324, 32, Kind::SkinPortrait, "COLOUR_PORTRAITS"},
    KindRun{2395, 7, Kind::League, "LEAGUES"},
    KindRun{2406, 5, Kind::Item, "MINE_ITEM_ICONS"},
    KindRun{2414, 1, Kind::Crack, "CRACK"},
    KindRun{2432, 2, Kind::Trolley, "TROLLEYS"},
    KindRun{2434, 1, Kind::Door, "DOOR"},
    KindRun{2460, 5, Kind::Dust, "DUST_PUFFS"},
    KindRun{2465, 6, Kind::UiFrame, "UI_FRAMES_2"},
    KindRun{2471, 2, Kind::Toggle, "FLASH_ICONS"},
    KindRun{2476, 1, Kind::BackArrow, "BACK_ARROW"},
    KindRun{2660, 4, Kind::Item, "CAMPAIGN_ITEM_ICONS"},
    KindRun{4045, 2, Kind::StoryPortrait, "MINER_PORTRAITS"},
    KindRun{9587, 136, Kind::SkinPortrait, "SKIN_PORTRAITS"},
    KindRun{9723, 1, Kind::Coin, "COIN"},
    KindRun{9724, 1, Kind::Ring, "RING"},
    KindRun{9749, 36, Kind::Celebration, "CELEBRATIONS"},
    KindRun{9785, 1, Kind::Balloon, "BALLOON"},
    KindRun{9799, 4, Kind::Tombstone, "TOMBSTONES"},
    KindRun{10451, 1, Kind::Callout, "CALLOUT"},
    KindRun{10455, 8, Kind::ClanSymbol, "CLAN_SYMBOLS"},
    KindRun{10463, 8, Kind::ClanPlate, "CLAN_PLATES"},
    KindRun{10525, 1, Kind::Diamond, "DIAMOND"},
    KindRun{10538, 6, Kind::StoryPortrait, "CREW_PORTRAITS"},
    KindRun{10600, 3, Kind::PaintOverlay, "PAINT_OVERLAYS"},
    KindRun{10603, 15, Kind::UiFrame, "UI_FRAMES_3"},
};

}  // namespace dunavrel_tools::atlas
