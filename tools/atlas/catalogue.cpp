// Resolving a sprite index to the kind of picture it shows.
#include "tools/atlas/catalogue.hpp"

#include "tools/atlas/campaign_fx.hpp"
#include "tools/atlas/enemy_cast.hpp"
#include "tools/atlas/kind_runs.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Variants of the item runs are item kinds, counted on from one item run to the next.
uint32_t item_kind(uint32_t index) {
    uint32_t kind = 0;
    for (const KindRun& run : KIND_RUNS) {
        if (run.kind != Kind::Item) continue;
        if (index >= run.first && index < uint32_t{run.first} + run.count)
            return kind + (index - run.first);
        kind += run.count;
    }
    return kind;
}

Picture race_layer(uint32_t index) {
    const uint32_t race = (index - RACE_FIRST) / RACE_STRIDE;
    uint32_t off = (index - RACE_FIRST) % RACE_STRIDE;
    for (const LayerRun& layer : RACE_LAYERS) {
        if (off < layer.count) return {layer.kind, race * 1000 + off};
        off -= layer.count;
    }
    return {RACE_LAYERS.back().kind, race * 1000 + off};
}

}  // namespace

bool named_picture(uint32_t index) {
    for (const KindRun& run : KIND_RUNS)
        if (index >= run.first && index < uint32_t{run.first} + run.count) return true;
    return cast_run(index) != nullptr || fx_run(index) != nullptr ||
           (index >= SKIN_FIRST && index < SKIN_FIRST + SKIN_FRAMES * SKIN_SHEETS) ||
           (index >= RACE_FIRST && index < RACE_FIRST + RACE_STRIDE * RACES);
}

Picture picture_of(uint32_t index, uint32_t page) {
    if (const FxRun* run = fx_run(index)) return {Kind::CampaignFx, index - run->first};
    for (const KindRun& run : KIND_RUNS) {
        if (index < run.first || index >= uint32_t{run.first} + run.count) continue;
        if (run.kind == Kind::Item) return {Kind::Item, item_kind(index)};
        // The miner runs repeat one sheet of frames.
        if (run.kind == Kind::MinerBody)
            return {Kind::MinerBody, (index - run.first) % SKIN_FRAMES};
        return {run.kind, index - run.first};
    }
    // The enemy cast, wherever its page: some of it lives on a world page.
    if (const CastRun* run = cast_run(index)) return {Kind::Enemy, index - run->first};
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
