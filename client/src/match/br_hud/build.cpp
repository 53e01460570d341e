// The battle-royale HUD's tree under each new match HUD root: the top bar, the items box with
// the breath meter and the items row, the death feed, the spectate and downed texts and, in
// teams, the team panel, three name tags and three ally arrows.
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/br_hud/inputs.hpp"
#include "client/src/match/br_hud/logic.hpp"
#include "client/src/match/br_hud/widgets.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::br_hud {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::Entity;
using ui::Val;
using widgets::text;

// Builds one widget tree under each newly added HUD root and leaves it mostly blank: texts start
// empty, and the strips, tags, arrows and breath meter start undisplayed. spawn_br_hud gathers the
// roots, fills one Style from the world and runs the spawn functions on each root, those for the
// team panel, tags and arrows only when teams play. The marker components put on the nodes are
// what other systems can find them by afterwards. Everything is queued through the context's
// commands.
constexpr float EIGHTH_TURN = std::numbers::pi_v<float> / 4.0f;

// Nearly opaque, for the one-pixel rims around the team swatches and the ally arrows.
LinearColor dark_outline() {
    return LinearColor::srgb(0.05f, 0.03f, 0.08f, 0.9f);
}
LinearColor panel_back() {
    return LinearColor::srgb(0.07f, 0.05f, 0.10f, 0.70f);
}

// Everything one tree is built from: the assets, the large-text flag, whether teams play.
struct Style {
    // Borrowed, not owned: it is needed only while the trees are being built.
    const assets::GameAssets* assets = nullptr;
    bool large = false;
    bool teams = false;
    // The top bar's own sizes, smaller under the flag; every other text follows the UI's rule.
    float bar_size() const { return large ? 8.5f : 9.0f; }
    float size(float normal) const { return inputs::scaled_size(normal, large); }
};

ui::Node sized(float width, float height) {
    ui::Node n;
    n.width = Val::px(width);
    n.height = Val::px(height);
    return n;
}

ui::Node flex_row(float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Row;
    n.column_gap = Val::px(gap);
    n.align_items = ui::AlignItems::Center;
    return n;
}

// Takes the node out of its parent's flow, so the HUD's parts do not push each other about; the
// callers set the edges it is pinned to.
ui::Node absolute_box() {
    ui::Node n;
    n.position_type = ui::PositionType::Absolute;
    return n;
}

// A hidden strip across the HUD 26 over its bottom, its content centred.
ui::Node bottom_strip() {
    // Pinning both sides stretches the strip to the full width, which is what lets the centring
    // work on the whole HUD. The spectate and downed strips both come from here and share one
    // place, so showing the two together would lay one over the other.
    ui::Node n = absolute_box();
    n.left = Val::px(0.0f);
    n.right = Val::px(0.0f);
    n.bottom = Val::px(26.0f);
    n.display = ui::Display::None;
    n.justify_content = ui::JustifyContent::Center;
    return n;
}

ui::UiTransform turned(float radians) {
    ui::UiTransform t;
    t.rotation = radians;
    return t;
}

void spawn_top_bar(ChildCommands& root, const Style& st) {
    ui::Node bar = absolute_box();
    bar.left = Val::px(0.0f);
    bar.right = Val::px(0.0f);
    bar.top = Val::px(0.0f);
    bar.height = Val::px(24.0f);
    bar.padding = {Val::px(5.0f), Val::px(5.0f), Val::px(0.0f), Val::px(0.0f)};
    bar.align_items = ui::AlignItems::Center;
    // The outer boxes have fixed widths, so the zone text between them does not shift when the
    // alive count or the radar text changes length.
    bar.justify_content = ui::JustifyContent::SpaceBetween;
    root.spawn(bar, BrBar{}, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        assets::AtlasIconNode icon = assets::atlas_icon_node(
            assets::game_or_empty(st.assets), inputs::BAR_FRAME, LinearColor::white(), 6.0f);
        b.spawn(icon.node, icon.z_index, icon.pickable, std::move(icon.image));
        ui::Node alive;
        // Without teams this matches the radar column, 90 or 64, and the two ends of the bar
        // balance; teams need room for a longer text. The large flag narrows the boxes, in step
        // with the bar's smaller font.
        alive.width = Val::px(st.teams ? (st.large ? 88.0f : 126.0f) : (st.large ? 64.0f : 90.0f));
        b.spawn(alive, AliveText{}, text("", st.bar_size(), pale_gold(), false),
                ui::Pickable::ignore());
        b.spawn(ui::Node{}, GasText{}, text("", st.bar_size(), gas_green(), false),
                ui::Pickable::ignore());
        ui::Node column;
        column.width = Val::px(st.large ? 64.0f : 90.0f);
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = Val::px(1.0f);
        column.align_items = ui::AlignItems::End;
        b.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            c.spawn(ui::Node{}, RadarText{}, text("", st.bar_size(), pale_gold(), false),
                    ui::Pickable::ignore());
            c.spawn(sized(40.0f, 2.0f),
                    ui::BackgroundColor{LinearColor::srgb(60.0f / 255, 50.0f / 255, 70.0f / 255)},
                    ui::Pickable::ignore())
                .with_children([&](ChildCommands& track) {
                    ui::Node fill;
                    // A share of the 40-pixel track, so a fill of 25 percent is 10 pixels wide. It
                    // starts empty.
                    fill.width = Val::percent(0.0f);
                    fill.height = Val::percent(100.0f);
                    track.spawn(fill, RadarFill{},
                                ui::BackgroundColor{LinearColor::srgb(1.0f, 0.35f, 0.3f)},
                                ui::Pickable::ignore());
                });
        });
    });
}

void spawn_items_box(ChildCommands& root, const Style& st) {
    ui::Node box = absolute_box();
    box.left = Val::px(3.0f);
    // The box is pinned at the bottom and the breath meter is its first child, so showing the
    // meter makes the box grow upwards and leaves the items row where it was.
    box.bottom = Val::px(2.0f);
    box.flex_direction = ui::FlexDirection::Column;
    box.row_gap = Val::px(2.0f);
    root.spawn(box, ItemsBox{}, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        ui::Node breath = flex_row(3.0f);
        breath.display = ui::Display::None;
        b.spawn(breath, BreathBox{}, ui::Pickable::ignore()).with_children([&](ChildCommands& m) {
            m.spawn(ui::Node{}, text("FÔLEGO", st.size(7.0f), caption_grey(), true, true),
                    ui::Pickable::ignore());
            m.spawn(sized(44.0f, 4.0f),
                    ui::BackgroundColor{LinearColor::srgb(0.05f, 0.03f, 0.08f, 0.85f)},
                    ui::Pickable::ignore())
                .with_children([&](ChildCommands& track) {
                    ui::Node fill;
                    // Starts full, unlike the radar's fill; half of the 44-pixel track would be 22
                    // pixels.
                    fill.width = Val::percent(100.0f);
                    fill.height = Val::percent(100.0f);
                    track.spawn(fill, BreathFillUi{},
                                ui::BackgroundColor{LinearColor::srgb(0.45f, 0.85f, 1.0f)},
                                ui::Pickable::ignore());
                });
        });
        ui::Node row = flex_row(2.0f);
        row.padding = {Val::px(2.0f), Val::px(2.0f), Val::px(1.0f), Val::px(1.0f)};
        b.spawn(row, ItemsRow{}, ui::BackgroundColor{panel_back()}, ui::Pickable::ignore());
    });
}

void spawn_feed_and_texts(ChildCommands& root, const Style& st) {
    ui::Node feed = absolute_box();
    feed.right = Val::px(3.0f);
    // Pinned at the bottom right, the feed grows upwards as rows are added, and the end alignment
    // keeps rows of different lengths flush with the right edge.
    feed.bottom = Val::px(2.0f);
    feed.flex_direction = ui::FlexDirection::Column;
    feed.row_gap = Val::px(1.0f);
    feed.align_items = ui::AlignItems::End;
    root.spawn(feed, DeathFeed{}, ui::Pickable::ignore());
    // This strip starts with no children, while the downed strip below gets its one empty text at
    // once.
    root.spawn(bottom_strip(), SpectateText{}, ui::Pickable::ignore());
    root.spawn(bottom_strip(), DownedText{}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& d) {
            d.spawn(ui::Node{}, text("", st.size(9.0f), alarm_red(), true), ui::Pickable::ignore());
        });
}

void spawn_team_panel(ChildCommands& root, const Style& st, uint64_t team_size) {
    ui::Node panel = absolute_box();
    panel.left = Val::px(3.0f);
    // The top bar is 24 high, which leaves a gap of 3 under it.
    panel.top = Val::px(27.0f);
    panel.padding = {Val::px(3.0f), Val::px(3.0f), Val::px(2.0f), Val::px(2.0f)};
    panel.flex_direction = ui::FlexDirection::Column;
    panel.row_gap = Val::px(1.0f);
    root.spawn(panel, TeamPanel{}, ui::BackgroundColor{panel_back()}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& p) {
            // There is one row for each place in the team, the viewed player's included: a team
            // size of 4 gives rows 0 to 3. The number is stored in TeamRow, so a row can be
            // matched to its player without counting siblings.
            for (uint64_t index = 0; index < team_size; ++index) {
                // The swatch and the two texts carry no markers of their own. Their order is what
                // tells them apart, so code that fills a row has to agree with it.
                p.spawn(flex_row(4.0f), TeamRow{index}, ui::Pickable::ignore())
                    .with_children([&](ChildCommands& r) {
                        // Turned by 45 degrees, the square becomes a diamond about 7.1 wide (5
                        // times the root of 2). The side margins of 1 reserve 7, so the corners
                        // stay clear of the name.
                        ui::Node swatch = sized(5.0f, 5.0f);
                        swatch.margin = {Val::px(1.0f), Val::px(1.0f), Val::px(0.0f),
                                         Val::px(0.0f)};
                        swatch.border = {Val::px(1.0f), Val::px(1.0f), Val::px(1.0f),
                                         Val::px(1.0f)};
                        r.spawn(swatch, ui::BorderColor::all(dark_outline()),
                                ui::BackgroundColor{LinearColor::white()}, turned(EIGHTH_TURN),
                                ui::Pickable::ignore());
                        r.spawn(ui::Node{}, text("", st.size(7.0f), LinearColor::white(), true),
                                ui::Pickable::ignore());
                        r.spawn(ui::Node{}, text("", st.size(7.0f), alarm_red(), true),
                                ui::Pickable::ignore());
                    });
            }
        });
}

void spawn_tags_and_arrows(ChildCommands& root, const Style& st) {
    // A fixed pool, made once and kept undisplayed until needed, so no tag has to be spawned
    // during play.
    for (std::size_t i = 0; i < TAGS; ++i) {
        ui::Node tag = absolute_box();
        // With a fixed width and centred content, a tag placed 30 to the left of a point is
        // centred on it whatever the length of the name.
        tag.width = Val::px(60.0f);
        tag.display = ui::Display::None;
        tag.justify_content = ui::JustifyContent::Center;
        root.spawn(tag, AllyTag{}, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            t.spawn(ui::Node{}, text("", st.size(7.0f), LinearColor::white(), true),
                    ui::Pickable::ignore());
        });
    }
    struct Piece {
        float left, top, width, height;
        bool fill;
        bool turn;
    };
    // An upward arrow inside the 11 by 11 picture: a turned square for the head and an upright bar
    // for the shaft, all centred on x = 5.5. Each fill lies 1 inside its outline: the shaft's
    // outline spans x 3 to 8, its fill 4 to 7. Both outlines come before both fills, because later
    // siblings draw on top; otherwise the shaft's outline, starting at y = 4, would cut across the
    // head's fill, which reaches about y = 7.
    constexpr Piece PIECES[] = {{2.0f, 0.0f, 7.0f, 7.0f, false, true},
                                {3.0f, 4.0f, 5.0f, 7.0f, false, false},
                                {3.0f, 1.0f, 5.0f, 5.0f, true, true},
                                {4.0f, 5.0f, 3.0f, 5.0f, true, false}};
    for (std::size_t i = 0; i < ARROWS; ++i) {
        ui::Node arrow = flex_row(1.0f);
        arrow.position_type = ui::PositionType::Absolute;
        // The picture takes 11 and the gap 1, which leaves 14 for the text beside it.
        arrow.width = Val::px(26.0f);
        arrow.height = Val::px(12.0f);
        arrow.display = ui::Display::None;
        arrow.justify_content = ui::JustifyContent::Center;
        root.spawn(arrow, AllyArrow{}, ui::GlobalZIndex{4}, ui::Pickable::ignore())
            .with_children([&](ChildCommands& a) {
                // The transform sits on the picture alone, so turning the arrow leaves its text
                // upright. The four pieces are children of the picture and turn with it as one.
                a.spawn(sized(11.0f, 11.0f), AllyArrowImage{}, ui::UiTransform{},
                        ui::Pickable::ignore())
                    .with_children([&](ChildCommands& img) {
                        for (const Piece& p : PIECES) {
                            ui::Node n = sized(p.width, p.height);
                            n.position_type = ui::PositionType::Absolute;
                            n.left = Val::px(p.left);
                            n.top = Val::px(p.top);
                            const ui::BackgroundColor back{p.fill ? LinearColor::white()
                                                                  : dark_outline()};
                            if (p.turn)
                                img.spawn(n, back, turned(EIGHTH_TURN), ui::Pickable::ignore());
                            else
                                img.spawn(n, back, ui::Pickable::ignore());
                        }
                    });
                a.spawn(ui::Node{}, text("", st.size(7.0f), LinearColor::white(), true),
                        ui::Pickable::ignore());
            });
    }
}

}  // namespace

void spawn_br_hud(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    std::vector<Entity> roots;
    // The filter passes only roots whose HudFrame is newly added, so a root that already has its
    // tree does not get a second one.
    world.query<const inputs::HudFrame>().added<inputs::HudFrame>().each(
        [&](Entity e, const inputs::HudFrame&) { roots.push_back(e); });
    const session::Match* match = inputs::match(world);
    // The null test has to come before the game is looked at. In a match of another kind the root
    // is left without these widgets.
    if (roots.empty() || match == nullptr || !is_royale(match->game)) return;
    Style st;
    st.assets = inputs::game_assets(world);
    // The flag goes into the font sizes and widths as the tree is built; nothing here resizes a
    // finished tree when the setting changes.
    st.large = inputs::large_text(world);
    st.teams = teams_in_play(match->game);
    engine::Commands commands = ctx.commands();
    for (const Entity root : roots) {
        commands.entity(root).with_children([&](ChildCommands& r) {
            spawn_top_bar(r, st);
            spawn_items_box(r, st);
            spawn_feed_and_texts(r, st);
            // Leaves only this root's lambda; the loop goes on to the next root.
            if (!st.teams) return;
            spawn_team_panel(r, st, match->game.rules.team_size);
            spawn_tags_and_arrows(r, st);
        });
    }
}

}  // namespace dunavrel_client::br_hud
