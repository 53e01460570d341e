// Resolving a sprite index to the kind of picture it shows.
#include "tools/atlas/catalogue.hpp"

#include "tools/atlas/kind_runs.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Variants of the named item runs are item kinds: 41 + k, 2406 + (k - 10), 2660 + (k - 15).
uint32_t item_kind(uint32_t index) {
    if (index >= 2660) return 15 + (index - 2660);
    if (index >= 2406) return 10 + (index - 2406);
    return index - 41;
}

Picture race_layer(uint32_t index) {
    const uint32_t race = (index - RACE_FIRST) / RACE_STRIDE;
    const uint32_t off = (index - RACE_FIRST) % RACE_STRIDE;
    // Back pieces, the bare body sheet, the outfit sheet, faces, hats, then extras.
    if (off < 3) return {Kind::RaceBack, race * 1000 + off};
    if (off < 71) return {Kind::RaceBody, race * 1000 + off - 3};
    if (off < 139) return {Kind::RaceOutfit, race * 1000 + off - 71};
    if (off < 151) return {Kind::RaceFace, race * 1000 + off - 139};
    if (off < 155) return {Kind::RaceHat, race * 1000 + off - 151};
    return {Kind::RaceExtra, race * 1000 + off - 155};
}

}  // namespace

Picture picture_of(uint32_t index, uint32_t page) {
    for (const KindRun& run : KIND_RUNS) {
        if (index < run.first || index >= uint32_t{run.first} + run.count) continue;
        if (run.kind == Kind::Item) return {Kind::Item, item_kind(index)};
        if (run.kind == Kind::MinerBody)
            return {Kind::MinerBody, index == 148 ? 0 : (index - 420) % 68};
        return {run.kind, index - run.first};
    }
    if (index >= SKIN_FIRST && index < SKIN_FIRST + SKIN_FRAMES * SKIN_SHEETS)
        return {Kind::SkinMiner, index - SKIN_FIRST};
    if (index >= RACE_FIRST && index < RACE_FIRST + RACE_STRIDE * RACES) return race_layer(index);
    switch (page) {
        case 0:
            return {Kind::UiIcon, index};
        case 4:
            return {Kind::Hero, index - 10544};
        case 5:
            return {Kind::RegionTile, index};
        case 35:
        case 36:
            return {Kind::Story, index};
        default:
            break;
    }
    if (page >= 14 && page <= 21) return {Kind::Enemy, index};
    if (page >= 22) return {Kind::Boss, page};  // each boss page has its own look
    return {Kind::Prop, index};
}

}  // namespace dunavrel_tools::atlas
