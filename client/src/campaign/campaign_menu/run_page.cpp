// The run page between levels: the top bar with the selected node's depth, the online room box,
// the stats row with the Journal and phone-pad buttons, the crew card, the action panel and the
// key hints by focus; and the crew's races, colours and portraits the pages share.
#include <algorithm>
#include <cmath>

#include "client/src/campaign/campaign_menu/run_pages.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "fmt/format.h"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// Builds the run page by reading the session and the view, and keeps no state of its own.
// build_run_page finds the run, the mine map and the selected node, then takes one set of widths
// that the stats row, the crew card and the action panel share, so that the three agree on whether
// the page is narrow. The panel's facts travel to build_action_panel in a RunPanelContext. Changes
// happen in the button actions, which run later on the World and so capture nothing from the
// build. The TEXT_ numbers are indices for inputs::text.
constexpr uint8_t TEXT_ROOM = 97, TEXT_JOURNAL = 62, TEXT_CHOOSE = 79, TEXT_OPTIONS = 81;
constexpr uint8_t TEXT_GO_DOWN = 16, TEXT_BACK = 13, TEXT_LEAVE_ROOM = 88, TEXT_MAP = 82;
constexpr uint8_t TEXT_CHANGE = 80, TEXT_RUSH = 98, TEXT_WITH_FRIENDS = 86, TEXT_INVITE = 87;
// The Journal button's value of the view's focus. It must stay equal to the case in run_page_hints
// that offers the Journal, which is written there as a plain 5.
constexpr uint8_t JOURNAL_FOCUS = 5;

LinearColor badge_grey() {
    return LinearColor::srgb(0.60f, 0.60f, 0.65f, 0.6f);
}
LinearColor portrait_back() {
    return LinearColor::srgb(0.06f, 0.08f, 0.14f, 0.95f);
}

// Language 0 reads pt and 1 reads en; any other value falls to es, so an unexpected language still
// gives a name.
std::string_view local(const core::Names& n, uint8_t lang) {
    return lang == 0 ? n.pt : lang == 1 ? n.en : n.es;
}

void spawn_room_box(ChildCommands& root, const ScreenContext& ctx, const RoomView& room) {
    ui::Node box;
    box.position_type = ui::PositionType::Absolute;
    box.left = ui::Val::px(6);
    box.top = ui::Val::px(26);
    box.padding = ui::UiRect{ui::Val::px(5), ui::Val::px(5), ui::Val::px(3), ui::Val::px(4)};
    box.flex_direction = ui::FlexDirection::Column;
    box.row_gap = ui::Val::px(2);
    root.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        spawn_background(b, ctx, sprites::PANEL, 6.0f, LinearColor::white());
        spawn_label(b, ctx, fmt::format("{} {}", inputs::text(ctx.language, TEXT_ROOM), room.code),
                    gold(), 7.0f);
        for (std::size_t i = 0; i < room.members.size(); ++i) {
            const RoomMember& m = room.members[i];
            ui::Node line;
            line.column_gap = ui::Val::px(3);
            line.align_items = ui::AlignItems::Center;
            b.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                // The seat number picks the badge, held at 3 because the badge sprites run from
                // 2324 to 2327. Seat 1 gets 2325, and a fifth member (i = 4) would repeat 2327
                // rather than reach an unrelated sprite.
                spawn_picture(r, ctx, sprites::SEAT_BADGES + std::min<std::size_t>(i, 3), 9, 9,
                              m.connected ? LinearColor::white() : badge_grey());
                // The host test comes first, so a host who has lost the connection keeps a gold
                // name and shows the loss by the grey badge alone.
                const LinearColor colour = i == room.host ? gold()
                                           : m.connected  ? LinearColor::white()
                                                          : muted();
                spawn_label(r, ctx, m.name, colour, 6.5f);
            });
        }
    });
}

// Where the stats row stands on a narrow page: on a panel of its own under the top bar, so that
// the bar's heading has the whole width (a depth's name and the row do not both fit across an
// upright phone).
constexpr float ROW_UNDER_BAR_TOP = ui_kit::TOP_BAR_HEIGHT + 3.0f;
// Used twice: as the row's fixed height and in the crew card's top offset. Changing it moves both,
// which keeps the card from sliding under the row.
constexpr float ROW_UNDER_BAR_HEIGHT = 22.0f;

// Anchored to the right edge, so the row grows leftwards as its numbers get longer. With under_bar
// it moves below the top bar and gets a panel background, padding and a fixed height; otherwise it
// lies at the bar's own level and is as tall as its contents.
void spawn_stats_row(ChildCommands& root, const ScreenContext& ctx, const core::CampaignRun& run,
                     const core::MineMap& map, bool coop, bool under_bar) {
    ui::Node row;
    row.position_type = ui::PositionType::Absolute;
    row.right = ui::Val::px(under_bar ? 6 : 8);
    row.top = ui::Val::px(under_bar ? ROW_UNDER_BAR_TOP : 8);
    row.column_gap = ui::Val::px(8);
    row.align_items = ui::AlignItems::Center;
    if (under_bar) {
        row.height = ui::Val::px(ROW_UNDER_BAR_HEIGHT);
        row.padding = ui::UiRect::axes(ui::Val::px(6), ui::Val::px(3));
    }
    root.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        if (under_bar) spawn_background(r, ctx, sprites::PANEL, 6.0f, LinearColor::white());
        spawn_label(r, ctx, fmt::format("{}%", core::run_completion_percent(run, map)),
                    LinearColor::white(), 9.0f);
        // Spawns one icon with its number. It captures the row's commands by reference, so it may
        // be called only inside this callback.
        const auto group = [&](uint64_t sprite, float side, uint32_t value) {
            ui::Node g;
            g.column_gap = ui::Val::px(3);
            g.align_items = ui::AlignItems::Center;
            r.spawn(g, ui::Pickable::ignore()).with_children([&](ChildCommands& in) {
                spawn_picture(in, ctx, sprite, side, side, LinearColor::white());
                spawn_label(in, ctx, std::to_string(value), LinearColor::white(), 9.0f);
            });
        };
        group(sprites::SAMPLE, 8, core::run_sample_count(run));
        group(sprites::LIVES, 11, run.lives);
        // A coop session gets no Journal button, so there the row holds the percentage, the two
        // counts and the phone-pad button.
        if (!coop) {
            const bool lit = ctx.view->focus == JOURNAL_FOCUS;
            ui::Node button;
            button.height = ui::Val::px(16);
            button.padding = ui::UiRect::axes(ui::Val::px(6), ui::Val::px(0));
            button.justify_content = ui::JustifyContent::Center;
            button.align_items = ui::AlignItems::Center;
            spawn_button(r, button, [](engine::World& w) { open_mine_journal(w); })
                .insert(RunFocusEntry{JOURNAL_FOCUS})
                .with_children([&](ChildCommands& b) {
                    spawn_background(b, ctx, lit ? sprites::BUTTON_LIT : sprites::BUTTON, 4.0f,
                                     LinearColor::white());
                    spawn_label(b, ctx, std::string(inputs::text(ctx.language, TEXT_JOURNAL)),
                                lit ? gold() : LinearColor::white(), 7.0f);
                });
        }
        spawn_phone_pad_button(r, ctx, ctx.pads);
    });
}

// The whole card is a button: pressing it sets the line kind to NO_CARD, which is the value
// build_run_page tests before calling this. The caller must make that test, since nothing here
// checks for an absent card.
void spawn_crew_card(ChildCommands& root, const ScreenContext& ctx, bool coop, bool row_under_bar) {
    const CrewLine& card = ctx.view->crew_card;
    // The language indexes the card's name and text arrays below, so it is held to 0, 1 or 2 to
    // stay inside them.
    const uint8_t lang = std::min<uint8_t>(ctx.language, 2);
    // One colour, taken from the speaker's race, tints the card's background, the portrait's
    // border and the speaker's name.
    const LinearColor colour = race_colour(race_of_character_id(card.speaker));
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    // On a narrow page the card starts 3 px below the stats row, at the top bar's height + 3 + 22
    // + 3. On wider pages the row is up in the bar, so a fixed offset is enough.
    node.top = ui::Val::px(row_under_bar ? ROW_UNDER_BAR_TOP + ROW_UNDER_BAR_HEIGHT + 3.0f
                           : coop        ? 26.0f
                                         : 28.0f);
    // Leaves 16 px of the page free, within limits: a 300 px page gives 284, a 400 px page stops
    // at 320, and below 196 the card stays at 180.
    node.max_width = ui::Val::px(std::clamp(ctx.width - 16.0f, 180.0f, 320.0f));
    node.padding = ui::UiRect::axes(ui::Val::px(7), ui::Val::px(5));
    node.column_gap = ui::Val::px(7);
    node.align_items = ui::AlignItems::Center;
    spawn_button(root, node, [](engine::World& w) {
        w.resource_mut<MenuView>()->crew_card.line_kind = NO_CARD;
    }).with_children([&](ChildCommands& c) {
        spawn_background(c, ctx, sprites::CREW_CARD, 6.0f, colour);
        // A speaker without portrait frames gets no box, and the text column then starts at the
        // card's left padding.
        if (const auto frames = race_portrait_frames(card.speaker)) {
            ui::Node box;
            box.width = ui::Val::px(30);
            box.height = ui::Val::px(30);
            box.padding = ui::UiRect::all(ui::Val::px(2));
            box.border = ui::UiRect::all(ui::Val::px(1));
            // The portrait keeps its 30 px when space is short; the text column beside it gives
            // way instead.
            box.flex_shrink = 0.0f;
            box.justify_content = ui::JustifyContent::Center;
            box.align_items = ui::AlignItems::Center;
            c.spawn(box, ui::BorderColor::all(colour), ui::BackgroundColor{portrait_back()},
                    ui::Pickable::ignore())
                .with_children([&](ChildCommands& b) {
                    spawn_picture(b, ctx, frames->first, 24, 24, LinearColor::white());
                });
        }
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(1);
        // A flex item does not normally shrink below its content's minimum width. A zero minimum
        // together with the shrink factor lets this column narrow, so a long line wraps inside the
        // card's maximum width.
        column.min_width = ui::Val::px(0);
        column.flex_shrink = 1.0f;
        c.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            ui::Text name = ui_kit::line_text(card.name[lang], colour,
                                              ui_kit::scaled_text_size(7.5f, ctx.touch));
            name.shadow =
                ui::TextShadow{LinearColor::srgb(0.04f, 0.03f, 0.09f, 0.95f), {0.0f, 1.4f}};
            t.spawn(ui::Node{}, std::move(name), ui::Pickable::ignore());
            ui::Text line = ui_kit::line_text(card.text[lang], LinearColor::white(),
                                              ui_kit::scaled_text_size(7.2f, ctx.touch));
            line.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
            t.spawn(ui::Node{}, std::move(line), ui::Pickable::ignore());
        });
    });
}

}  // namespace

LinearColor race_colour(uint8_t race) {
    switch (race) {
        case 1:
            return LinearColor::srgb(0.45f, 0.92f, 0.42f, 1.0f);
        case 2:
            return LinearColor::srgb(0.42f, 0.84f, 0.98f, 1.0f);
        case 3:
            return LinearColor::srgb(0.84f, 0.64f, 1.0f, 1.0f);
        default:
            return gold();
    }
}

// The narrow test wins over `large`, so a touch page of 360 gives two equal widths of floor(332 /
// 2) = 166. The 28 taken off covers the panel's 6 px margins and 6 px paddings on both sides and
// leaves 4. A large page of 440 gives a column of 110 and an action of 2 * 110 + 4 = 224; at 400
// the column is raised from 90 to 92. Other pages keep the defaults of 126.
RunPageWidths run_page_widths(float width, bool large) {
    RunPageWidths w;
    w.narrow = width < 380.0f;
    if (w.narrow) {
        w.column = std::floor((width - 28.0f) / 2.0f);
        w.action = w.column;
    } else if (large) {
        w.column = std::clamp(std::floor((width - 220.0f) / 2.0f), 92.0f, 116.0f);
        w.action = 2.0f * w.column + 4.0f;
    }
    return w;
}

// The case numbers are the focus values that RunFocusEntry carries, so a renumbered button needs
// its case changed too. An entry with an empty key and one angle draws a single arrow cap.
std::vector<KeyHintEntry> run_page_hints(const ScreenContext& ctx, bool coop, bool host) {
    const auto t = [&](uint8_t i) { return inputs::text(ctx.language, i); };
    const auto& confirm = ctx.confirm_key;
    const auto& back = ctx.back_key;
    const KeyHintEntry choose = arrow_hint(0, 180, t(TEXT_CHOOSE));
    const KeyHintEntry to_map = key_hint(back, t(TEXT_MAP));
    switch (ctx.view->focus) {
        case 0:
            // A guest in a coop run is offered neither the choice of a node nor Go down, and the
            // back key is labelled as leaving the room. The host gets the same hints as a solo
            // player.
            if (coop && !host)
                return {{{}, {180}, std::string(t(TEXT_OPTIONS))},
                        key_hint(back, t(TEXT_LEAVE_ROOM))};
            return {arrow_hint(270, 90, t(TEXT_CHOOSE)),
                    {{}, {180}, std::string(t(TEXT_OPTIONS))},
                    key_hint(confirm, t(TEXT_GO_DOWN)),
                    key_hint(back, t(TEXT_BACK))};
        case 1:
            return {{{}, {0}, std::string(t(TEXT_MAP))},
                    {{}, {180}, std::string(t(TEXT_OPTIONS))},
                    key_hint(confirm, t(TEXT_GO_DOWN)),
                    to_map};
        case 2:
        case 3:
        case 4:
            return {choose, arrow_hint(270, 90, t(TEXT_CHANGE)), to_map};
        case 5:
            return {choose, key_hint(confirm, t(TEXT_JOURNAL)), to_map};
        case 6:
            return {choose, key_hint(confirm, t(TEXT_RUSH)), to_map};
        case 7:
            return {choose, key_hint(confirm, t(TEXT_WITH_FRIENDS)), to_map};
        case 8:
            return {choose, key_hint(confirm, t(TEXT_INVITE)), to_map};
        // Any focus past 8 lands here and is labelled as the Leave room button.
        default:
            return {{{}, {0}, std::string(t(TEXT_CHOOSE))},
                    key_hint(confirm, t(TEXT_LEAVE_ROOM)),
                    to_map};
    }
}

// Without an active run or a loaded map it returns before spawning anything, the top bar included.
// With a map that has no nodes it still shows the bar, the stats row and any crew card, but stops
// before the action panel and the key hints.
void build_run_page(ChildCommands& root, const ScreenContext& ctx) {
    const campaign::Campaign& c = *ctx.session;
    const bool coop = c.online.has_value();
    const std::optional<core::CampaignRun> run = campaign::active_campaign_run(c);
    const core::MineMap* map = inputs::campaign_map();
    if (!run || map == nullptr) return;
    const core::Node* node = core::node_by_id(*map, ctx.view->node);
    // If the view's node is not on this map, the first node stands in for it, so the title and the
    // panel describe a real node.
    if (node == nullptr && !map->no.empty()) node = &map->no.front();
    std::string title;
    // The title stays empty when there is no node or the node belongs to no depth.
    if (node != nullptr)
        if (const core::Depth* depth = core::node_depth(*map, *node))
            title = local(depth->nome, ctx.language);
    spawn_campaign_top_bar(root, ctx, title, [](engine::World& w) { leave_run_page(w); });
    const bool in_room = ctx.net.in_room || ctx.net.room.has_value();
    // Host is false outside a room, so a coop session with no room gets the guest's hints.
    const bool host = in_room && ctx.net.host;
    if (ctx.net.room && coop) spawn_room_box(root, ctx, *ctx.net.room);
    const RunPageWidths widths = run_page_widths(ctx.width, ctx.touch);
    spawn_stats_row(root, ctx, *run, *map, coop, widths.narrow);
    if (ctx.view->crew_card.line_kind != NO_CARD) spawn_crew_card(root, ctx, coop, widths.narrow);
    if (node == nullptr) return;

    // The panel points into the local `run`, the map and ctx, so it is valid only during this
    // call. An action that runs later must copy what it needs instead of keeping these pointers.
    RunPanelContext panel;
    const auto level = core::campaign_level(core::campaign_catalog(), core::node_level_id(*node));
    panel.level = level ? *level : nullptr;
    panel.open = core::node_is_open(*core::program_campaign(), *run, *map, node->id);
    panel.coop = coop;
    panel.run = &*run;
    panel.map = map;
    panel.node = node;
    // A node with no entry in the run's medals keeps the default Medals value.
    if (const auto m = run->medals.find(node->id); m != run->medals.end()) panel.medals = m->second;
    // The crew choice needs a solo session and at least two playable races; with one there is
    // nothing to choose.
    panel.crew_choice = !coop && campaign::campaign_playable_races(c).size() >= 2;
    panel.large = ctx.touch;
    panel.widths = widths;
    panel.host = host;
    panel.room = ctx.net.room ? &*ctx.net.room : nullptr;

    ui::Node box;
    box.position_type = ui::PositionType::Absolute;
    box.left = ui::Val::px(6);
    box.right = ui::Val::px(6);
    // The key hints are not drawn under the touch layout, so the panel can stand 4 px from the
    // bottom; otherwise it leaves 13 px for them.
    box.bottom = ui::Val::px(ctx.touch ? 4.0f : 13.0f);
    box.padding = ui::UiRect{ui::Val::px(6), ui::Val::px(6), ui::Val::px(4), ui::Val::px(5)};
    box.row_gap = ui::Val::px(4);
    box.column_gap = ui::Val::px(8);
    if (panel.widths.narrow) {
        box.flex_direction = ui::FlexDirection::Column;
        box.align_items = ui::AlignItems::Stretch;
    } else {
        box.align_items = ui::AlignItems::Center;
    }
    root.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& p) {
        spawn_background(p, ctx, sprites::PANEL, 6.0f, LinearColor::white());
        build_action_panel(p, ctx, panel);
    });
    spawn_key_hints(root, ctx, run_page_hints(ctx, coop, host), true);
}

}  // namespace dunavrel_client::campaign_menu
