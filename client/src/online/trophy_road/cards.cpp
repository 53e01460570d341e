// The track's widgets: the milestone card with its reward picture, texts and state (claim
// button, claimed chip, locked chip or sign-in button), the trophy-count chip and the scroll
// arrow.
#include <numbers>

#include <fmt/format.h>

#include "client/src/online/trophy_road/inputs.hpp"
#include "client/src/online/trophy_road/parts.hpp"
#include "client/src/online/trophy_road/trophy_road.hpp"

namespace dunavrel_client::trophy_road {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::World;
using texts::ProgressText;

// Alpha below 1 lets the card frame show faintly through the chips and the picture box that use
// this fill.
const LinearColor DARK_FILL = LinearColor::srgb(0.0392f, 0.0588f, 0.1137f, 0.8784f);
const LinearColor MUTED_BORDER = LinearColor::srgb(0.3922f, 0.4706f, 0.6275f, 0.4706f);
const LinearColor MUTED_TEXT = LinearColor::srgb(0.6588f, 0.7137f, 0.8235f, 1.0f);
const LinearColor LIGHT_TEXT = LinearColor::srgb(0.9255f, 0.949f, 0.9882f, 1.0f);
const LinearColor CARD_GOLD = LinearColor::srgb(1.0f, 0.8314f, 0.298f, 1.0f);
const LinearColor CLAIMED_GREEN = LinearColor::srgb(0.4157f, 0.9098f, 0.5725f, 1.0f);
const LinearColor CLAIMED_FILL = LinearColor::srgb(0.0627f, 0.1804f, 0.1176f, 0.8627f);
// Multiplied into a locked reward's picture: red drops more than blue (0.75 against 0.88), so the
// picture turns dimmer, cooler and slightly transparent but can still be recognised.
const LinearColor DIM_TINT = LinearColor::srgb(0.75f, 0.78f, 0.88f, 0.85f);

// Takes its colour by value, so the shared constants passed in stay unchanged.
LinearColor with_alpha(LinearColor c, float a) {
    c.a = a;
    return c;
}

// What a card shows of a milestone's reward, worked out once by reward_of so that the layout code
// needn't know which kind of reward it is.
struct Reward {
    uint64_t sprite = 0;
    std::string label;
    // Set only for a crate that also carries a cosmetic: the crate then supplies the picture and
    // the label, and the cosmetic's name goes on a line of its own.
    std::optional<std::string> second;
};

// The first match wins: race, crate, cosmetic, then plain coins. The order matters because a
// milestone can fill several fields; one with both crate_tier and item_key must be shown as a
// crate, so the crate test has to stay ahead of the item test.
Reward reward_of(const api::MilestoneView& m, texts::Language lang) {
    if (m.race)
        return {inputs::race_sprite(*m.race),
                std::string(texts::crew_race_name(lang, std::to_underlying(*m.race))),
                {}};
    if (m.crate_tier) {
        Reward r{inputs::crate_sprite(*m.crate_tier),
                 std::string(inputs::crate_name(lang, *m.crate_tier)),
                 {}};
        // An id the catalogue has no name for is shown as "?", so the card is still built.
        if (m.item_key)
            r.second = std::string(inputs::cosmetic_name(*m.item_key, lang).value_or("?"));
        return r;
    }
    if (m.item_key)
        return {inputs::cosmetic_sprite(*m.item_key),
                std::string(inputs::cosmetic_name(*m.item_key, lang).value_or("?")),
                {}};
    // Reached when there is no race, crate or cosmetic, so the coin amount itself becomes the
    // label; 250 coins read "+250".
    return {assets::HOME_COIN[0], fmt::format("+{}", m.coins), {}};
}

// Scope outranks the kind of reward: a seasonal race is tagged seasonal, although reward_of still
// gives it the race's picture and name. Cosmetics and plain coins share the last tag.
ProgressText tag_of(const api::MilestoneView& m) {
    if (m.scope == api::TrophyScope::Seasonal) return ProgressText::TagSeasonal;
    if (m.race) return ProgressText::TagNewRace;
    if (m.crate_tier) return ProgressText::TagCrate;
    return ProgressText::TagExclusive;
}

// One handler serves both the claim and the sign-in button, because claim_trophy_milestone looks
// at the account token when the press arrives and picks the action then. The values are captured
// by copy since the handler runs long after the card's MilestoneView and CardSpec may be gone.
void state_button(engine::EntityCommands& button, std::optional<uint64_t> row, int32_t trophies,
                  api::TrophyScope scope) {
    button.observe([row, trophies, scope](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        // The claim needs the whole World, which the handler doesn't work on directly, so it is
        // queued as a command.
        ctx.commands().add(
            [row, trophies, scope](World& w) { claim_command(w, row, trophies, scope); });
    });
}

// Adds exactly one state widget, tested in the order button, claimed chip, locked chip. Each
// earlier case returns, so what reaches the end is neither claimed nor reached.
void spawn_state(ChildCommands& card, const assets::GameAssets& game, const api::MilestoneView& m,
                 const CardSpec& spec, bool claimable) {
    const auto text = [&](ProgressText key) { return texts::progress_text(spec.language, key); };
    const auto size = [&](float s) { return ui_kit::scaled_text_size(s, spec.touch); };
    // The second half covers a signed-out player on a reached, unclaimed milestone, who gets the
    // sign-in button in place of the claim button.
    if (claimable || (m.reached && !m.claimed && !spec.signed_in)) {
        const bool claim = claimable;
        ui::Node node = parts::centred(ui_kit::sized_node(
            claim ? (spec.compact ? 64.0f : 82.0f) : (spec.compact ? 56.0f : 76.0f),
            claim ? 19.0f : 18.0f));
        // With the content centred, 2 px of bottom padding moves the label up by about 1 px.
        node.padding.bottom = ui::Val::px(2.0f);
        // Keeps the button at full width in the compact row, so that a long reward name gives way
        // instead.
        node.flex_shrink = 0.0f;
        auto button = card.spawn(node, ui::Button{ui::ActivateOn::Press});
        // The markers tell the two buttons apart for other code; ClaimButton also carries the
        // threshold it claims.
        if (claim)
            button.insert(ClaimButton{m.trophies});
        else
            button.insert(SignInButton{});
        button.with_children([&](ChildCommands& inside) {
            parts::frame(inside, game,
                         claim ? assets::HOME_CARD_FRAMES[1] : assets::HOME_ACTION_BAR[0],
                         LinearColor::white(), 4.0f);
            // While a claim is under way only the label changes. The button stays pressable, and
            // claim_trophy_milestone turns away further presses until the pending flag is cleared.
            const ProgressText key = !claim          ? ProgressText::SignIn
                                     : spec.claiming ? ProgressText::Claiming
                                                     : ProgressText::Claim;
            parts::text(inside, game, text(key), LinearColor::white(), size(claim ? 6.8f : 6.4f),
                        ui_kit::display_shadow());
        });
        state_button(button, spec.row, m.trophies, m.scope);
        return;
    }
    // Shared base of the claimed and locked chips. It has a fixed height but no width, so each
    // chip grows with its translated text.
    ui::Node chip = parts::centred(ui::Node{});
    chip.height = ui::Val::px(16.0f);
    chip.padding.left = ui::Val::px(5.0f);
    chip.padding.right = ui::Val::px(5.0f);
    chip.column_gap = ui::Val::px(3.0f);
    chip.flex_shrink = 0.0f;
    if (m.claimed) {
        chip.border = ui::UiRect::all(ui::Val::px(1.0f));
        card.spawn(chip, ui::BackgroundColor{CLAIMED_FILL},
                   ui::BorderColor::all(with_alpha(CLAIMED_GREEN, 0.7f)), ui::Pickable::ignore())
            .with_children([&](ChildCommands& inside) {
                parts::picture(inside, game, assets::MEDAL_ICONS[0], 8.0f, 8.0f);
                parts::text(inside, game, text(ProgressText::Claimed), CLAIMED_GREEN, 5.4f,
                            ui_kit::display_shadow());
            });
        return;
    }
    card.spawn(chip, ui::BackgroundColor{DARK_FILL}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& inside) {
            parts::picture(inside, game, assets::LOCK_ICON[0], 7.0f, 7.0f, MUTED_TEXT);
            parts::text(inside, game, text(ProgressText::Locked), MUTED_TEXT, size(5.4f),
                        ui_kit::display_shadow());
        });
}

}  // namespace

// Builds one card in either of two layouts: a fixed 96 by 128 px column when wide, or a full-width
// row when compact. Both hold the same parts in the same order, picture, texts and state, and
// differ in where the tag goes.
void spawn_milestone_card(ChildCommands& parent, const assets::GameAssets& game,
                          const api::MilestoneView& m, const CardSpec& spec) {
    // A claim needs all three conditions. This value picks the frame, the picture's border and the
    // state widget, so those three always agree.
    const bool claimable = m.reached && spec.signed_in && !m.claimed;
    const bool wide = !spec.compact;
    const auto size = [&](float s) { return ui_kit::scaled_text_size(s, spec.touch); };
    ui::Node node;
    node.overflow = ui::Overflow::clip();
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    if (wide) {
        node.flex_direction = ui::FlexDirection::Column;
        node.width = ui::Val::px(96.0f);
        node.height = ui::Val::px(128.0f);
        node.padding = {ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(6.0f)};
        node.row_gap = ui::Val::px(3.0f);
        node.flex_shrink = 0.0f;
    } else {
        node.width = ui::Val::percent(100.0f);
        // A minimum rather than a fixed height, so a compact card can grow when its texts need
        // more lines or larger touch sizes.
        node.min_height = ui::Val::px(48.0f);
        node.padding = {ui::Val::px(7.0f), ui::Val::px(7.0f), ui::Val::px(5.0f), ui::Val::px(5.0f)};
        node.column_gap = ui::Val::px(6.0f);
    }
    // Only wide cards grow with focus. A compact card already fills its parent's width, so 1.03
    // would push it about 1.5% past each side.
    const float scale = wide && spec.focused ? 1.03f : 1.0f;
    auto root = parent.spawn(node, ui::UiTransform{{}, 0.0f, {scale, scale}});
    const LinearColor reward = spec.reward_colour;
    const Reward r = reward_of(m, spec.language);
    const LinearColor tag_colour = m.reached ? reward : MUTED_TEXT;
    const std::string_view tag = texts::progress_text(spec.language, tag_of(m));
    root.with_children([&](ChildCommands& card) {
        // Focus and a waiting claim share the bright frame and outrank the claimed one. The ring
        // added below is what sets a focused card apart from one that is merely claimable.
        const uint64_t frame = spec.focused || claimable ? assets::HOME_CARD_FRAMES[0]
                               : m.claimed               ? assets::UI_FRAMES[1]
                                                         : assets::UI_FRAMES[0];
        parts::frame(card, game, frame, LinearColor::white(), 5.0f);
        if (spec.focused) parts::focus_ring(card, parts::CARD_RING);
        if (wide) {
            ui::Node badge;
            badge.padding = {ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(1.0f),
                             ui::Val::px(1.0f)};
            badge.border = ui::UiRect::all(ui::Val::px(0.5f));
            card.spawn(badge, ui::BackgroundColor{DARK_FILL},
                       ui::BorderColor::all(m.reached ? reward : MUTED_BORDER),
                       ui::Pickable::ignore())
                .with_children([&](ChildCommands& b) {
                    parts::text(b, game, tag, tag_colour, 5.0f, ui_kit::display_shadow());
                });
        }
        ui::Node box = parts::centred(wide ? ui_kit::sized_node(44.0f, 44.0f)
                                           : ui_kit::sized_node(32.0f, 32.0f));
        box.border = ui::UiRect::all(ui::Val::px(1.0f));
        box.flex_shrink = 0.0f;
        // Gold is kept for a reward that can be claimed now. A reached milestone that is already
        // claimed, or seen while signed out, gets the softened reward colour.
        const LinearColor border = claimable   ? CARD_GOLD
                                   : m.reached ? with_alpha(reward, 0.7f)
                                               : MUTED_BORDER;
        card.spawn(box, ui::BackgroundColor{DARK_FILL}, ui::BorderColor::all(border),
                   ui::Pickable::ignore())
            .with_children([&](ChildCommands& pic) {
                // Leaves an even margin inside the box, border included: 4 px a side when wide (44
                // - 36) and 3 px when compact (32 - 26).
                const float side = wide ? 36.0f : 26.0f;
                // A claimed reward keeps its full colours even when the milestone doesn't count as
                // reached.
                parts::picture(pic, game, r.sprite, side, side,
                               m.reached || m.claimed ? LinearColor::white() : DIM_TINT);
            });
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        // Without a zero minimum, a flex item won't shrink below its content, and a long name
        // would push the state widget out of the compact row. With it, the column narrows and
        // clips.
        column.min_width = ui::Val::px(0.0f);
        column.row_gap = ui::Val::px(1.0f);
        column.overflow = ui::Overflow::clip();
        column.align_items = wide ? ui::AlignItems::Center : ui::AlignItems::Start;
        // In the compact row the column takes the spare width, which holds the state widget at the
        // far end.
        column.flex_grow = wide ? 0.0f : 1.0f;
        card.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& texts_col) {
            if (!wide)
                parts::text(texts_col, game, tag, tag_colour, 5.0f, ui_kit::display_shadow());
            parts::text(texts_col, game, r.label, m.reached ? LIGHT_TEXT : MUTED_TEXT, size(6.4f),
                        ui_kit::text_shadow(), wide);
            // Coins can come on top of a race, crate or cosmetic, whose label doesn't mention
            // them. Zero coins add no row.
            if (m.coins != 0) {
                ui::Node coin_row;
                coin_row.column_gap = ui::Val::px(2.0f);
                coin_row.align_items = ui::AlignItems::Center;
                texts_col.spawn(coin_row, ui::Pickable::ignore())
                    .with_children([&](ChildCommands& c) {
                        parts::picture(c, game, assets::HOME_COIN[0], 7.0f, 7.0f);
                        parts::text(c, game, fmt::format("+{}", m.coins), CARD_GOLD, size(5.6f),
                                    ui_kit::text_shadow());
                    });
            }
            if (r.second)
                parts::text(texts_col, game, *r.second, MUTED_TEXT, size(5.0f),
                            ui_kit::text_shadow(), wide);
        });
        spawn_state(card, game, m, spec, claimable);
    });
    // Without a row the card has no hover focus, and claim_command likewise leaves the focus
    // alone.
    if (spec.row) {
        menu::observe_row_hover(root, *spec.row);
    }
}

void spawn_trophy_count_chip(ChildCommands& parent, const assets::GameAssets& game,
                             int32_t trophies, bool reached, const LinearColor& accent,
                             bool compact, bool touch) {
    ui::Node node = parts::centred(ui::Node{});
    node.height = ui::Val::px(18.0f);
    // The minimum keeps chips with short counts the same width; longer counts widen the chip, as
    // it doesn't shrink.
    node.min_width = ui::Val::px(compact ? 44.0f : 48.0f);
    node.padding.left = node.padding.right = ui::Val::px(compact ? 4.0f : 5.0f);
    node.border = ui::UiRect::all(ui::Val::px(1.5f));
    node.column_gap = ui::Val::px(compact ? 2.0f : 2.5f);
    node.flex_shrink = 0.0f;
    const LinearColor fill = reached ? LinearColor::srgb(0.2118f, 0.1569f, 0.0471f, 1.0f)
                                     : LinearColor::srgb(0.0784f, 0.1059f, 0.1804f, 1.0f);
    parent
        .spawn(node, ui::BackgroundColor{fill},
               ui::BorderColor::all(reached ? accent : MUTED_BORDER))
        .with_children([&](ChildCommands& chip) {
            const float icon = compact ? 8.0f : 9.0f;
            parts::picture(chip, game, assets::HOME_TROPHY[0], icon, icon);
            parts::text(chip, game, fmt::format("{}", trophies), reached ? accent : MUTED_TEXT,
                        ui_kit::scaled_text_size(compact ? 6.8f : 7.4f, touch),
                        ui_kit::display_shadow());
        });
}

// The sign of step sets the direction, negative going back towards the start, while angle only
// turns the picture. The two are independent, so the caller must pass a matching pair.
engine::Entity spawn_track_scroll_arrow(ChildCommands& parent, const assets::GameAssets& game,
                                        float angle, float step) {
    ui::Node node = parts::centred(ui::Node{});
    node.width = ui::Val::px(18.0f);
    node.height = ui::Val::percent(100.0f);
    node.flex_shrink = 0.0f;
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press}, ScrollArrow{step});
    button.with_children([&](ChildCommands& inside) {
        parts::frame(inside, game, assets::UI_FRAMES[2], LinearColor::white(), 4.0f);
        // The angle comes in degrees and the transform takes radians: 90 becomes about 1.571. The
        // picture ignores the pointer, so presses on it land on the button.
        inside.spawn(ui_kit::sized_node(8.0f, 8.0f), assets::atlas_image(game, assets::ARROW[0]),
                     ui::UiTransform{{}, angle * std::numbers::pi_v<float> / 180.0f, {1.0f, 1.0f}},
                     ui::Pickable::ignore());
    });
    // step is captured by copy, since the handler outlives this call.
    button.observe([step](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        ctx.commands().add([step](World& w) { scroll_arrow_command(w, step); });
    });
    return button.id();
}

}  // namespace dunavrel_client::trophy_road
