// The HUD tree of a match: root, frame (clock, paint bar, centre area and banner), the four
// player cards and the touch power row.
#include <string>
#include <utility>

#include "client/src/match/hud/colours.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/hud/inputs.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::hud {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;
using dunavrel_engine::text::FontHandle;
using dunavrel_engine::transform::Visibility;

// Slots wrap after four, so slot 5 gets the colour of slot 1.
LinearColor player_colour(std::size_t slot) {
    return slot_colour(slot % 4);
}

// The player colour with each component moved 35 % of the way to 1.
LinearColor name_colour(std::size_t slot) {
    return slot_colour(slot % 4, 0.35f);
}

// Everything one spawn reads: the assets, the fonts and the large-text flag.
struct Style {
    const assets::GameAssets* assets = nullptr;
    FontHandle display = dunavrel_engine::text::DEFAULT_FONT;
    bool large = false;
    // Picks between two given sizes rather than scaling: `size(10.5f, 12.0f)` is 12 with large
    // text on and 10.5 otherwise.
    float size(float normal, float large_size) const { return large ? large_size : normal; }
};

ui::TextShadow shadow(float r, float g, float b, float a, float dx, float dy) {
    return ui::TextShadow{LinearColor::srgb(r, g, b, a), {dx, dy}};
}

ui::Text text(std::string value, FontHandle font, float size, LinearColor colour,
              ui::TextShadow s) {
    ui::Text t;
    t.text = std::move(value);
    t.font = font;
    t.size = size;
    t.color = colour;
    t.shadow = s;
    return t;
}

ui::Node square(float side) {
    return ui_kit::sized_node(side, side);
}

// Spawns an atlas frame as a child of `parent`. The extra components land on the same entity as
// the frame's image, which is how a card's frame gets the `CardFrame` marker that
// `update_player_cards` looks for when it tints it.
template <class... Extra>
void spawn_frame(ChildCommands& parent, const Style& st, uint64_t index, LinearColor tint,
                 float border, Extra&&... extra) {
    assets::AtlasIconNode f = assets::atlas_icon_node(st.assets, index, tint, border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image), std::forward<Extra>(extra)...);
}

ui::Node row(float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Row;
    n.align_items = ui::AlignItems::Center;
    n.column_gap = ui::Val::px(gap);
    return n;
}

// The row spans the frame's full width only to centre the badge in it. The badge starts 2 px down
// and is 18 px high, so it ends at 20 px, just where the paint bar begins; changing one of these
// heights means moving the other parts too.
void spawn_clock(ChildCommands& frame, const Style& st) {
    ui::Node clock_row;
    clock_row.position_type = ui::PositionType::Absolute;
    clock_row.top = ui::Val::px(2.0f);
    clock_row.width = ui::Val::percent(100.0f);
    clock_row.justify_content = ui::JustifyContent::Center;
    frame.spawn(clock_row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        ui::Node badge;
        badge.width = ui::Val::px(52.0f);
        badge.height = ui::Val::px(18.0f);
        badge.justify_content = ui::JustifyContent::Center;
        badge.align_items = ui::AlignItems::Center;
        // The badge starts hidden and its text empty, so no clock is seen until the badge's
        // visibility is changed. The frame and the text are its children and appear and vanish
        // with it.
        r.spawn(badge, ClockBadge{}, ui::UiTransform{}, Visibility::Hidden, ui::Pickable::ignore())
            .with_children([&](ChildCommands& b) {
                spawn_frame(b, st, inputs::CLOCK_FRAME, LinearColor::white(), 5.0f);
                b.spawn(ui::Node{}, HudClock{},
                        text("", st.display, st.size(10.5f, 12.0f),
                             LinearColor::srgb(1.0f, 0.92f, 0.66f), ui_kit::display_shadow()),
                        ui::Pickable::ignore());
            });
    });
}

// The bar's own grey is what shows wherever no segment covers it. It takes the 3 px from 20 to 23,
// between the clock badge above and the centre area, which starts at 24.
void spawn_paint_bar(ChildCommands& frame) {
    ui::Node bar;
    bar.position_type = ui::PositionType::Absolute;
    bar.left = ui::Val::px(0.0f);
    bar.top = ui::Val::px(20.0f);
    bar.width = ui::Val::percent(100.0f);
    bar.height = ui::Val::px(3.0f);
    frame
        .spawn(bar, PaintBar{},
               ui::BackgroundColor{LinearColor::srgb(92.0f / 255, 86.0f / 255, 104.0f / 255)},
               Visibility::Hidden, ui::Pickable::ignore())
        .with_children([&](ChildCommands& b) {
            for (std::size_t s = 0; s < 4; ++s) {
                ui::Node seg;
                // Segments start with no width, so a newly built bar is plain grey. The index `s`
                // is both the segment's marker value and its colour's slot, and the two must stay
                // the same for a share to appear in its player's colour.
                seg.width = ui::Val::px(0.0f);
                seg.height = ui::Val::percent(100.0f);
                b.spawn(seg, PaintSegment{s}, ui::BackgroundColor{player_colour(s)},
                        ui::Pickable::ignore());
            }
        });
}

// Offsets on all four sides stretch the area over the whole frame below the first 24 px, so the
// message is centred on what remains under the clock and the paint bar, not on the full frame.
void spawn_centre_area(ChildCommands& frame, const Style& st) {
    ui::Node area;
    area.position_type = ui::PositionType::Absolute;
    area.left = ui::Val::px(0.0f);
    area.right = ui::Val::px(0.0f);
    area.top = ui::Val::px(24.0f);
    area.bottom = ui::Val::px(0.0f);
    area.justify_content = ui::JustifyContent::Center;
    area.align_items = ui::AlignItems::Center;
    frame.spawn(area, ui::Pickable::ignore()).with_children([&](ChildCommands& a) {
        ui::Text message =
            text("", st.display, 22.0f, LinearColor::white(), ui_kit::display_shadow());
        message.justify = dunavrel_engine::text::Justify::Center;
        a.spawn(ui::Node{}, CenterMessage{}, std::move(message), ui::UiTransform{},
                ui::Pickable::ignore());
        // Being absolute, the banner's box takes no part in centring the message: a banner that
        // appears or fades doesn't push the message up or down. Its top edge sits at half the
        // area's height plus the margin.
        ui::Node box;
        box.position_type = ui::PositionType::Absolute;
        box.left = ui::Val::px(0.0f);
        box.right = ui::Val::px(0.0f);
        box.top = ui::Val::percent(50.0f);
        // The same value `banner_margin` gives before round 2; `update_map_banner` raises it to 30
        // afterwards.
        box.margin.top = ui::Val::px(16.0f);
        box.justify_content = ui::JustifyContent::Center;
        a.spawn(box, MapBannerBox{}, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
            ui::Node banner;
            banner.padding = {ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(1.0f),
                              ui::Val::px(1.0f)};
            // Text colour and shadow start at the values they have at full opacity.
            // `update_map_banner` sets the shadow only when the text colour differs, so if its
            // first run finds opacity 1 it leaves the shadow as built here. The 0.9 alpha
            // therefore has to agree with the factor used there.
            ui::Text name = text("", dunavrel_engine::text::DEFAULT_FONT, st.size(10.0f, 11.5f),
                                 LinearColor::srgb(0.96f, 0.9f, 0.74f),
                                 shadow(0.05f, 0.02f, 0.08f, 0.9f, 1.0f, 1.0f));
            name.justify = dunavrel_engine::text::Justify::Center;
            b.spawn(banner, MapBanner{}, std::move(name),
                    ui::BackgroundColor{LinearColor{0.0f, 0.0f, 0.0f, 0.0f}},
                    ui::Pickable::ignore());
        });
    });
}

// The three counters, each beside its icon.
void spawn_counters(ChildCommands& r, const Style& st, std::size_t player, float icon,
                    float margin) {
    // The kinds are the ones `power_counter` reads: 0 for bombs, 1 for fire, 2 for speed. The
    // icons must lie one after another in the atlas in that order, since kind 2 takes `STAT_ICONS
    // + 2`.
    for (uint8_t kind = 0; kind < 3; ++kind) {
        r.spawn(square(icon), assets::atlas_image(st.assets, inputs::STAT_ICONS + kind),
                ui::Pickable::ignore());
        ui::Node counter;
        // This margin adds to the row's gap and groups each number with its own icon. In a card
        // the gap is 1 px between icon and number, but 1 + 1 = 2 px before the next icon; in the
        // touch row it is 2 and 4.
        counter.margin.right = ui::Val::px(margin);
        // The "1" stands only until `update_player_cards` writes the real counter. The marker
        // carries the player as well as the kind, so one query fills the cards and the touch row
        // alike.
        r.spawn(counter, PowerCount{player, kind},
                text("1", dunavrel_engine::text::DEFAULT_FONT, st.size(7.0f, 8.5f),
                     LinearColor::srgb(0.92f, 0.9f, 0.95f), ui_kit::text_shadow()),
                ui::Pickable::ignore());
    }
}

void spawn_power_places(ChildCommands& r, const Style& st, std::size_t player, float icon) {
    // One node for each place 0-6 that `icon_item` knows. Adding a place there needs a higher
    // bound here, or its item is never drawn.
    for (std::size_t place = 0; place < 7; ++place) {
        ui::Node n = square(icon);
        // Display none rather than hidden visibility takes the node out of the layout, so the
        // power-ups a player does hold close up without holes between them.
        n.display = ui::Display::None;
        r.spawn(n, PowerIcon{player, place}, assets::atlas_image(st.assets, inputs::EMPTY_POWER),
                ui::Pickable::ignore());
    }
}

void spawn_card(ChildCommands& root, const Style& st, std::size_t slot, uint64_t face) {
    ui::Node card;
    card.position_type = ui::PositionType::Absolute;
    card.width = ui::Val::px(104.0f);
    card.height = ui::Val::px(52.0f);
    card.padding = ui::UiRect::all(ui::Val::px(5.0f));
    card.flex_direction = ui::FlexDirection::Column;
    card.row_gap = ui::Val::px(2.0f);
    // The card has a size but no left or top, and it starts hidden, so it isn't seen before its
    // visibility is changed. Its children are spawned with the same `slot`, which ties each of
    // them to one player.
    root.spawn(card, Card{slot}, Visibility::Hidden, ui::Pickable::ignore())
        .with_children([&](ChildCommands& c) {
            // Spawned white because `update_player_cards` later tints it by whether the player
            // lives.
            spawn_frame(c, st, inputs::CARD_FRAME, LinearColor::white(), 6.0f, CardFrame{slot});
            ui::Node badge = square(12.0f);
            badge.position_type = ui::PositionType::Absolute;
            badge.right = ui::Val::px(3.0f);
            badge.top = ui::Val::px(3.0f);
            // Starts as the badge of league 0, hidden until `update_card_badges` finds a rating
            // for the slot. The absolute position keeps it in the corner without taking room from
            // the column.
            c.spawn(badge, CardBadge{slot}, assets::atlas_image(st.assets, inputs::LEAGUE_BADGES),
                    Visibility::Hidden, ui::Pickable::ignore());
            c.spawn(row(4.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& head) {
                ui::Node holder;
                holder.padding = ui::UiRect::all(ui::Val::px(2.0f));
                head.spawn(holder, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
                    // Carries no marker, so this frame keeps the player's colour even when the
                    // portrait inside it is dimmed for a dead player.
                    spawn_frame(h, st, inputs::FACE_FRAME, player_colour(slot), 4.0f);
                    h.spawn(square(16.0f), CardFace{slot}, assets::atlas_image(st.assets, face),
                            ui::Pickable::ignore());
                });
                ui::Node column;
                column.flex_direction = ui::FlexDirection::Column;
                // The column takes the width the portrait leaves over.
                column.flex_grow = 1.0f;
                head.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
                    col.spawn(ui::Node{}, CardName{slot},
                              text("", dunavrel_engine::text::DEFAULT_FONT, st.size(6.0f, 7.5f),
                                   name_colour(slot), ui_kit::text_shadow()),
                              ui::Pickable::ignore());
                    ui::Node score_row = row(3.0f);
                    // Replaces the centring that `row` sets, so the smaller bag text lines up with
                    // the bottom of the 12 px score instead of its middle.
                    score_row.align_items = ui::AlignItems::End;
                    col.spawn(score_row, ui::Pickable::ignore())
                        .with_children([&](ChildCommands& s) {
                            s.spawn(ui::Node{}, CardScore{slot},
                                    text("0", dunavrel_engine::text::DEFAULT_FONT, 12.0f,
                                         LinearColor::white(), ui_kit::text_shadow()),
                                    ui::Pickable::ignore());
                            // Separate from the score so that it can be hidden and coloured on its
                            // own. Its text is filled in whenever `shown_bag` returns a value.
                            s.spawn(
                                ui::Node{}, CardBag{slot},
                                text("", dunavrel_engine::text::DEFAULT_FONT, st.size(7.0f, 8.5f),
                                     LinearColor::srgb(0.95f, 0.88f, 0.7f), ui_kit::text_shadow()),
                                Visibility::Hidden, ui::Pickable::ignore());
                        });
                });
            });
            // Both rows carry the same `CardPowers` marker, so a query on it reaches the counters
            // and the icon places together. `Inherited` lets them follow the card's own
            // visibility.
            c.spawn(row(1.0f), CardPowers{}, Visibility::Inherited, ui::Pickable::ignore())
                .with_children([&](ChildCommands& r) { spawn_counters(r, st, slot, 9.0f, 1.0f); });
            c.spawn(row(1.0f), CardPowers{}, Visibility::Inherited, ui::Pickable::ignore())
                .with_children([&](ChildCommands& r) { spawn_power_places(r, st, slot, 9.0f); });
        });
}

// The touch row repeats the counters and icon places of player 0 with the same markers as the
// cards. `update_player_cards` therefore fills it without any code of its own.
void spawn_touch_row(ChildCommands& root, const Style& st) {
    ui::Node panel = row(2.0f);
    panel.position_type = ui::PositionType::Absolute;
    panel.padding = {ui::Val::px(3.0f), ui::Val::px(3.0f), ui::Val::px(1.0f), ui::Val::px(1.0f)};
    panel.flex_wrap = ui::FlexWrap::Wrap;
    root.spawn(panel, TouchPowers{},
               ui::BackgroundColor{
                   LinearColor::srgb(14.0f / 255, 19.0f / 255, 32.0f / 255, 205.0f / 255)},
               Visibility::Hidden, ui::Pickable::ignore())
        .with_children([&](ChildCommands& r) {
            spawn_counters(r, st, 0, 10.0f, 2.0f);
            spawn_power_places(r, st, 0, 10.0f);
        });
}

}  // namespace

// Builds the whole tree once, mostly with placeholder contents that the update systems fill in.
// Everything hangs under one root that is despawned on leaving `InMatch`, so a node spawned
// outside that root would need its own cleanup.
void build_hud(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const bool royale = inputs::entered_mode(world) == dunavrel_core::Mode::BattleRoyale;
    Style st;
    st.assets = inputs::game_assets(world);
    st.display = inputs::display_font(world);
    // Read once: a change of the flag during the match leaves these texts as they are.
    st.large = inputs::large_text(world);

    ui::Node root;
    root.width = ui::Val::percent(100.0f);
    root.height = ui::Val::percent(100.0f);
    root.justify_content = ui::JustifyContent::Center;
    root.align_items = ui::AlignItems::Center;
    ctx.commands()
        .spawn(root, ui::Pickable::ignore(),
               dunavrel_engine::DespawnOnExit<common::AppState>{common::AppState::InMatch})
        .with_children([&](ChildCommands& top) {
            // Our layout has no offsets for nodes in the flow, so the frame stands absolutely
            // at the arena's top-left corner, which `layout_hud_cards` writes.
            ui::Node frame;
            frame.position_type = ui::PositionType::Absolute;
            frame.flex_direction = ui::FlexDirection::Column;
            top.spawn(frame, HudFrame{}, ui::Pickable::ignore())
                .with_children([&](ChildCommands& f) {
                    // Battle royale gets no clock badge. It does get the banner inside the centre
                    // area, but `banner_opacity` is 0 in that mode, so the banner stays empty and
                    // transparent.
                    if (!royale) spawn_clock(f, st);
                    spawn_paint_bar(f);
                    spawn_centre_area(f, st);
                });
            // Leaves the frame as the root's only child in battle royale, so the queries for cards
            // and power icons find nothing from this tree.
            if (royale) return;
            // Four cards are built however many players there are. The portrait is chosen here
            // too, so a card has a face before its first update.
            for (std::size_t slot = 0; slot < 4; ++slot)
                spawn_card(top, st, slot, inputs::drawn_look(world, slot).portrait);
            spawn_touch_row(top, st);
        });
}

}  // namespace dunavrel_client::hud
