// The picture of an enemy: its kind's rows of the run table tried in order, the frame counted
// from its age or its timer, the facing picking the frames; and the fake crate's disguise.
#include <algorithm>

#include "client/src/match/render_campaign/frame_runs.hpp"
#include "client/src/match/render_campaign/render_campaign.hpp"

namespace dunavrel_client::render_campaign {

namespace core = dunavrel_core;
using runs::Count;
using runs::Layout;
using runs::Row;
using runs::When;

namespace {

// The tiles of one scenery theme in the region pages.
constexpr uint32_t THEME_TILES = 15;

// The first row of the kind's group (or of the default group when the kind has none).
size_t first_row(std::string_view kind) {
    for (size_t i = 0; i < runs::ROWS.size(); ++i)
        if (!runs::ROWS[i].kind.empty() && runs::ROWS[i].kind == kind) return i;
    for (size_t i = 0; i < runs::ROWS.size(); ++i)
        if (runs::ROWS[i].kind.empty()) return i;
    return 0;
}

// The hound's current speed: from `velocidade` up by one every `rampa` ticks, held at the
// larger of `velocidade` and `velocidade_max`.
int64_t hound_speed(uint32_t age, const core::file::EnemyDef& def) {
    const int64_t ramp = def.rampa == 0 ? 0 : age / def.rampa;
    const int64_t cap = std::max(def.velocidade, def.velocidade_max);
    return std::min<int64_t>(def.velocidade + ramp, cap);
}

bool holds(const Row& row, const core::Enemy& e, bool hurt, const core::file::EnemyDef* def) {
    switch (row.when) {
        case When::Always:
            return true;
        case When::State:
            return e.state == row.state || (row.state2 != 0 && e.state == row.state2);
        case When::Hurt:
            return hurt;
        case When::Heat:
            return e.hot != 0;
        case When::NoDef:
            return def == nullptr;
        case When::Slow:
            return def != nullptr && hound_speed(e.age, *def) < runs::HOUND_RUNNING;
        case When::NestWorn:
            return def != nullptr && int{e.health} == int{def->vida} - 1;
        case When::NestTorn:
            return def != nullptr && int{e.health} < int{def->vida} - 1;
    }
    return false;
}

uint32_t length_of(const Row& row, const core::file::EnemyDef* def) {
    if (def == nullptr) return row.fallback;
    return row.length == runs::Length::Salto ? def->salto : def->aviso;
}

// The soul's frame while it is away (A its absence, r the ticks left): vanishing over the
// first 18 ticks, back over the last 18.
uint32_t soul_fade(uint32_t r, const core::file::EnemyDef* def) {
    const uint32_t absence = def != nullptr ? def->ausencia : runs::SOUL_ABSENCE;
    const uint32_t since = absence > r ? absence - r : 0;
    if (since < 18) return since * 171 / 512;
    const uint32_t back = (r < 18 ? 18 - r : 0) * 43 / 128;
    return back > 5 ? 0 : 5 - back;
}

uint32_t frame_index(const Row& row, const core::Enemy& e, const core::file::EnemyDef* def) {
    const uint32_t t = e.age, r = e.timer;
    switch (row.count) {
        case Count::Loop8:
            return t / row.period % 8;
        case Count::Loop6:
            return t / row.period % 6;
        case Count::Progress: {
            const uint32_t d = length_of(row, def);
            const uint32_t done = d > r ? d - r : 0;
            return row.offset +
                   std::min<uint32_t>(done * row.steps / std::max<uint32_t>(d, 1), row.cap);
        }
        case Count::Landing:
            return row.offset + std::min<uint32_t>((r < 24 ? 24 - r : 0) / row.period, row.cap);
        case Count::Spawn:
            return std::min<uint32_t>((r < 40 ? 40 - r : 0) * 6 / 40, 5);
        case Count::Fade:
            return soul_fade(r, def);
    }
    return 0;
}

ActorFrame place(const Row& row, uint32_t k, core::Direction dir) {
    const auto at = [&](uint32_t block, bool flip) {
        return ActorFrame{static_cast<uint16_t>(row.base + block * row.block + k), flip};
    };
    switch (row.layout) {
        case Layout::Plain:
            return at(0, false);
        case Layout::MirrorLeft:
            return at(0, dir == core::Direction::Left);
        case Layout::RightDownUp:
            if (dir == core::Direction::Down) return at(1, false);
            if (dir == core::Direction::Up) return at(2, false);
            return at(0, dir == core::Direction::Left);
        case Layout::Facing:
            break;
    }
    if (dir == core::Direction::Down) return at(0, false);
    if (dir == core::Direction::Up) return at(1, false);
    if (dir == core::Direction::Left) return at(2, true);
    if (dir == core::Direction::Right) return at(2, false);
    return at(0, false);
}

}  // namespace

ActorFrame campaign_sprite_frame(std::string_view kind_id, const core::Enemy& enemy, bool hurt,
                                 const core::file::EnemyDef* def) {
    const size_t first = first_row(kind_id);
    const std::string_view group = runs::ROWS[first].kind;
    for (size_t i = first; i < runs::ROWS.size() && runs::ROWS[i].kind == group; ++i) {
        const Row& row = runs::ROWS[i];
        if (holds(row, enemy, hurt, def))
            return place(row, frame_index(row, enemy, def), enemy.dir);
    }
    return ActorFrame{static_cast<uint16_t>(runs::ROWS[first].base), false};
}

uint16_t fake_crate_picture(int32_t col, int32_t row, uint8_t theme) {
    // By the theme byte plus one: the default look's crates, the nine themes' crates (the
    // tenth tile of each theme's fifteen), then two entries no theme reaches.
    static constexpr auto BASE = [] {
        std::array<uint16_t, 12> base{};
        base[0] = static_cast<uint16_t>(assets::CRATES[0]);
        for (uint32_t t = 0; t < 9; ++t)
            base[t + 1] = static_cast<uint16_t>(assets::REGION_TILES[THEME_TILES * t + 9]);
        return base;
    }();
    uint32_t h =
        (static_cast<uint32_t>(col) * 0x9e3779b1u) ^ (static_cast<uint32_t>(row) * 0x85ebca77u);
    h ^= h >> 15;
    h *= 739982445u;
    h ^= h >> 12;
    size_t at = static_cast<uint8_t>(theme + 1);
    if (at >= BASE.size()) at = 0;  // a theme past the table wears the default crates
    const uint16_t base = BASE[at];
    if (base == 0) return 0;
    return h % 4 == 0 ? static_cast<uint16_t>(base + 1) : base;
}

}  // namespace dunavrel_client::render_campaign
