// One row of the Pass tab: the paid-track purchase, a mission, the reward table's column
// header, the toggle of the levels already passed, or one level of the reward table.
#include <fmt/format.h>

#include "client/src/online/shop_screen/tab_parts.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;
using season_pass::PassReward;
using season_pass::RewardKind;
using texts::ShopText;

namespace {

// Indexed by a cosmetic's tier, 0 to 3. Callers must clamp the tier first, as reward_cell does.
const LinearColor RARITY[4] = {LinearColor::srgb(0.86f, 0.84f, 0.9f, 1.0f),
                               LinearColor::srgb(0.45f, 0.72f, 1.0f, 1.0f),
                               LinearColor::srgb(0.8f, 0.55f, 1.0f, 1.0f), GOLD};

std::string word(Lang lang, ShopText key) {
    return std::string(texts::shop_text(lang, key));
}

// A level without a reward on this track gives null, which legendary and reward_cell both accept.
// The result points into the track's own storage, so it must not outlive it.
const PassReward* reward_at(std::span<const PassReward> track, uint8_t level) {
    for (const PassReward& r : track)
        if (r.level == level) return &r;
    return nullptr;
}

// Only a look can be legendary; coins, diamonds, a missing reward and a look absent from the
// catalogue all give false.
bool legendary(const PassReward* r) {
    if (r == nullptr || r->kind != RewardKind::Look) return false;
    const auto def = dunavrel_protocol::find_cosmetic(r->look);
    return def && def->tier == 3;
}

// SpaceBetween pushes a row's first child to the left edge and its last to the right, which is how
// a name and its value end up at opposite ends.
ui::Node row_node(const PassRowCtx& rows, float height, float left, float right, float bottom) {
    ui::Node node;
    node.width = ui::Val::px(rows.row_width);
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    node.padding = pad(left, right, 0.0f, bottom);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    return node;
}

void paid_track_row(ChildCommands& row, const PassRowCtx& rows, bool focused) {
    const TabCtx& ctx = *rows.tab;
    const PaidTrackValues v = paid_track_values(ctx.lang, *ctx.online);
    row.spawn(line(4.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& left) {
        ui_kit::spawn_tinted_icon(left, ctx.kit, SKY, 9.0f);
        text(left, ctx, word(ctx.lang, ShopText::PaidTrack), focused ? WHITE : SOFT_WHITE,
             rows.font_size);
    });
    row.spawn(line(3.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& right) {
        // While the purchase waits for its confirmation, the text stands alone without the diamond
        // icon. The return ends only this lambda.
        if (v.armed) {
            text(right, ctx, v.price, WHITE, rows.font_size);
            return;
        }
        ui_kit::spawn_tinted_icon(right, ctx.kit, v.affordable ? SKY : OFF_GREY, 9.0f);
        // Focus wins over affordability for the text, but the icon above stays grey when the
        // balance is too low.
        text(right, ctx, v.price, focused ? WHITE : v.affordable ? GOLD : OFF_GREY, rows.font_size);
    });
}

void mission_row(ChildCommands& row, const PassRowCtx& rows, const api::MissionView& m,
                 bool focused) {
    const TabCtx& ctx = *rows.tab;
    if (m.done) layer(row, ctx, DONE_FACE, 4.0f, ui_kit::with_alpha(GREEN, 0.22f));
    row.spawn(column(1.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& left) {
        text(left, ctx, season_pass::mission_goal_text(ctx.lang, m.mission, m.goal),
             m.done    ? GREEN
             : focused ? WHITE
                       : SOFT_WHITE,
             rows.font_size);
        text(left, ctx,
             word(ctx.lang,
                  m.period == api::MissionPeriod::Weekly ? ShopText::Weekly : ShopText::Daily),
             LABEL_BLUE, 5.5f);
    });
    if (m.done)
        text(row, ctx, word(ctx.lang, ShopText::MissionDone), GREEN, rows.font_size);
    else
        text(row, ctx,
             fmt::format("{}/{} · +{} XP", std::min(m.progress, m.goal), m.goal,
                         season_pass::mission_xp(m.period)),
             focused ? WHITE : GOLD, rows.font_size);
}

void column_header_row(ChildCommands& row, const PassRowCtx& rows, bool focused) {
    const TabCtx& ctx = *rows.tab;
    // This blank is as wide as the 26 px level cell in tier_row, so the two headings stand above
    // their reward columns. Change both widths together.
    row.spawn(sized(26.0f, 1.0f), ui::Pickable::ignore());
    const float alpha = focused ? 1.0f : 0.8f;
    for (auto [key, colour] : {std::pair{ShopText::Free, WHITE}, std::pair{ShopText::Paid, SKY}}) {
        ui::Node cell = centred(ui::Node{});
        cell.flex_grow = 1.0f;
        // A zero basis with equal growth makes the cells share the width evenly, whatever the
        // length of their text. reward_cell does the same, which keeps headings and rewards
        // aligned.
        cell.flex_basis = ui::Val::px(0.0f);
        row.spawn(cell, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            text(c, ctx, word(ctx.lang, key), ui_kit::with_alpha(colour, alpha), rows.font_size);
        });
    }
}

// The state comes from tier_cell_state: 0 is a level already reached, 1 the track's next reward, 2
// a later one and 3 the paid track while it is not owned.
void reward_cell(ChildCommands& row, const PassRowCtx& rows, const PassReward* reward,
                 uint8_t state, bool focused) {
    const TabCtx& ctx = *rows.tab;
    ui::Node cell = centred(line(3.0f));
    cell.flex_grow = 1.0f;
    cell.flex_basis = ui::Val::px(0.0f);
    cell.height = ui::Val::percent(100.0f);
    const LinearColor colour = state == 0   ? GREEN
                               : state == 1 ? GOLD
                               : state == 2 ? (focused ? WHITE : SOFT_WHITE)
                                            : OFF_GREY;
    row.spawn(cell, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        // An empty cell shows a dash and stops here, whatever its state, before the reward is
        // read.
        if (reward == nullptr) {
            text(c, ctx, "-", ui_kit::with_alpha(OFF_GREY, 0.6f), rows.font_size);
            return;
        }
        // Only reached and next rewards get a tinted background, green or gold; later and locked
        // ones stay plain.
        if (state < 2)
            layer(c, ctx, DONE_FACE, 3.0f,
                  state == 0 ? ui_kit::with_alpha(GREEN, 0.22f) : ui_kit::with_alpha(GOLD, 0.25f));
        switch (reward->kind) {
            case RewardKind::Coins:
                picture(c, ctx, COIN_SPRITE, 9.0f, 9.0f);
                text(c, ctx, std::to_string(reward->amount), colour, rows.font_size);
                return;
            case RewardKind::Diamonds:
                ui_kit::spawn_tinted_icon(c, ctx.kit, state == 3 ? OFF_GREY : SKY, 9.0f);
                text(c, ctx, std::to_string(reward->amount), colour, rows.font_size);
                return;
            case RewardKind::Look: {
                const auto def = dunavrel_protocol::find_cosmetic(reward->look);
                if (def) picture(c, ctx, inputs::cosmetic_sprite(reward->look), 12.0f, 12.0f);
                // Looks are coloured by tier rather than by state, except that a locked one is
                // grey. The clamp keeps a tier above 3 inside RARITY, and a look missing from the
                // catalogue takes the first colour and has no picture.
                const LinearColor named = state == 3 ? OFF_GREY
                                          : def      ? RARITY[std::min<uint8_t>(def->tier, 3)]
                                                     : RARITY[0];
                text(c, ctx, shop::cosmetic_name(ctx.lang, reward->look), named, rows.font_size);
                return;
            }
        }
    });
}

// The pass view is dereferenced without a check, so it must be present. spawn_pass_entry_row
// ensures this by testing pass_usable for Tier entries before it spawns anything.
void tier_row(ChildCommands& row, const PassRowCtx& rows, uint8_t level, bool focused) {
    const TabCtx& ctx = *rows.tab;
    const api::PassView& view = *ctx.online->shop.pass.view;
    const season_pass::PassTracks tracks = season_pass::season_pass_track();
    std::optional<uint8_t> next;
    // Takes the first listed level above the player's. With levels 2, 5 and 8 and a player at 4,
    // next is 5; past the last level it stays empty and matches no row.
    for (uint8_t l : season_pass::pass_tier_levels(tracks))
        if (l > view.level) {
            next = l;
            break;
        }
    const bool lit = focused || next == level;
    const PassReward* free = reward_at(tracks.free, level);
    const PassReward* paid = reward_at(tracks.paid, level);
    // One legendary look on either track is enough to give the whole row its gold tint.
    if (legendary(free) || legendary(paid))
        layer(row, ctx, DONE_FACE, 4.0f, ui_kit::with_alpha(GOLD, 0.3f));
    ui::Node cell;
    cell.width = ui::Val::px(26.0f);
    cell.flex_shrink = 0.0f;
    row.spawn(cell, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        text(c, ctx, fmt::format("{} {}", ctx.lang == Lang::En ? "Lv" : "Nv", level),
             level <= view.level ? GREEN
             : lit               ? WHITE
                                 : SOFT_WHITE,
             rows.font_size);
    });
    // The free track is passed as not paid, so its cells can never be in the locked state 3.
    reward_cell(row, rows, free,
                tier_cell_state(tracks.free, false, view.premium, level, view.level), focused);
    reward_cell(row, rows, paid,
                tier_cell_state(tracks.paid, true, view.premium, level, view.level), focused);
}

}  // namespace

// Works in two passes over the entry's kind: the first sizes the node and rejects entries that
// can't be drawn, the second fills the spawned button. Keeping the checks in the first pass means
// a rejected entry leaves no empty button behind.
void spawn_pass_entry_row(ChildCommands& parent, const PassRowCtx& rows, uint64_t index,
                          const ShopEntry& entry, bool focused) {
    const TabCtx& ctx = *rows.tab;
    const online_ui::PassUi& pass = ctx.online->shop.pass;
    const bool large = ctx.touch;
    const float tall = large ? 34.0f : 24.0f;
    ui::Node node;
    std::optional<api::MissionView> mission;
    switch (entry.kind) {
        case EntryKind::PaidTrack:
            node = row_node(rows, rows.row_height, 7.0f, 7.0f, 2.0f);
            break;
        case EntryKind::Mission: {
            if (!pass.view) return;
            // The entry's sub is a position in the sorted list, not in view.missions. The bounds
            // check covers a listing that holds more missions than the view does.
            const auto missions = sorted_pass_missions(*pass.view);
            if (entry.sub >= missions.size()) return;
            mission = missions[entry.sub];
            node = row_node(rows, tall, 7.0f, 7.0f, 1.0f);
            break;
        }
        case EntryKind::TrackHeader:
            node = row_node(rows, rows.row_height, 5.0f, 5.0f, 1.0f);
            break;
        case EntryKind::EarlierTiers:
            node = row_node(rows, rows.row_height, 7.0f, 7.0f, 2.0f);
            break;
        case EntryKind::Tier:
            if (!pass_usable(pass)) return;
            node = row_node(rows, tall, 5.0f, 5.0f, 1.0f);
            break;
        // Unknown kinds stop here, so the default branch of the second switch can only be reached
        // by a Tier entry.
        default:
            return;
    }
    // Built before the spawn because both the node's alignment and the row's texts depend on
    // whether there is a value.
    const auto earlier = season_pass::pass_mission_label(
        static_cast<uint8_t>(EntryKind::EarlierTiers), 0, ctx.lang, *ctx.online);
    // A lone child under SpaceBetween would sit at the left edge, so a label without a value is
    // centred instead.
    if (entry.kind == EntryKind::EarlierTiers && !earlier.value)
        node.justify_content = ui::JustifyContent::Center;
    // Focus enlarges the row by 3 percent through a transform.
    ui::UiTransform scale;
    if (focused) scale.scale = {1.03f, 1.03f};
    const bool armed = entry.kind == EntryKind::PaidTrack && pass.confirm.has_value();
    const uint64_t face = (armed ? ARMED_FACE : PLAIN_FACE) + (focused ? 1 : 0);
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press}, scale);
    // The lambda captures locals by reference, among them the mission that the first switch filled
    // in, so it has to run before this function returns.
    button.with_children([&](ChildCommands& row) {
        layer(row, ctx, face, 4.0f);
        switch (entry.kind) {
            case EntryKind::PaidTrack:
                paid_track_row(row, rows, focused);
                break;
            case EntryKind::Mission:
                mission_row(row, rows, *mission, focused);
                break;
            case EntryKind::TrackHeader:
                column_header_row(row, rows, focused);
                break;
            case EntryKind::EarlierTiers:
                text(row, ctx, earlier.label, focused ? WHITE : SOFT_WHITE, rows.font_size);
                if (earlier.value)
                    text(row, ctx, *earlier.value, focused ? WHITE : GOLD, rows.font_size);
                break;
            default:
                tier_row(row, rows, entry.sub, focused);
                break;
        }
    });
    observe_entry(button, entry, index);
}

}  // namespace dunavrel_client::shop_screen
