// The run page's action panel: the campaign map's node panel with the crew's race card under
// it, and the column of Go down, Invite, People, Bots, Boss Rush, With friends and Leave room,
// as the kind of run (a save, or the co-op as host or guest) allows.
#include <algorithm>

#include "client/src/campaign/campaign_menu/run_pages.hpp"
#include "fmt/format.h"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// Positions in the list that inputs::text reads, so a reordering of that list has to be followed
// here.
constexpr uint8_t TEXT_GO_DOWN = 16, TEXT_CHARACTER = 17, TEXT_PEOPLE = 18, TEXT_BOTS = 19;
constexpr uint8_t TEXT_WITH_FRIENDS = 86, TEXT_INVITE = 87, TEXT_LEAVE_ROOM = 88;
constexpr uint8_t TEXT_HOST_CHOOSES = 89, TEXT_RUSH = 98;
// Value of link_notice that means no notice is due; invite then goes on to the room code.
constexpr uint8_t NO_NOTICE = 255;

LinearColor faint() {
    return LinearColor::srgb(0.72f, 0.68f, 0.80f, 0.45f);
}

// Holds references only and lives for one build. The actions given to buttons run later, so they
// must not capture the panel or its contexts; those below capture nothing or a copied number.
struct Panel {
    ChildCommands& parent;
    const ScreenContext& ctx;
    const RunPanelContext& run;

    // A focus number is used twice for a button, in its RunFocusEntry and in this test for its lit
    // look. Both must be the same, or the highlight shows on another button than the one that is
    // focused.
    bool focused(uint8_t focus) const { return ctx.view->focus == focus; }
    float sized(float normal, float large) const { return run.large ? large : normal; }
    std::string_view text(uint8_t i) const { return inputs::text(ctx.language, i); }

    // A button of the column with its picture; `fill` adds the contents.
    template <class F>
    void button(ChildCommands& column, uint8_t focus, ui::Node node, uint64_t picture,
                Action action, F&& fill) const {
        // The background is spawned before fill runs, so the contents come after it among the
        // children and draw over it.
        spawn_button(column, node, std::move(action))
            .insert(RunFocusEntry{focus})
            .with_children([&](ChildCommands& b) {
                spawn_background(b, ctx, picture, 4.0f, LinearColor::white());
                fill(b);
            });
    }
    uint64_t usual_picture(uint8_t focus) const {
        return focused(focus) ? sprites::BUTTON_LIT : sprites::BUTTON;
    }
    ui::Node centred(float width, float height) const {
        ui::Node node;
        node.width = ui::Val::px(width);
        node.height = ui::Val::px(height);
        node.justify_content = ui::JustifyContent::Center;
        node.align_items = ui::AlignItems::Center;
        // Keeps the given size when the panel is short of room, instead of being squeezed.
        node.flex_shrink = 0.0f;
        return node;
    }
    void arrow(ChildCommands& row, float degrees, bool lit) const {
        auto picture = spawn_picture(row, ctx, sprites::ARROW, 6, 6, lit ? gold() : faint());
        ui::UiTransform turn;
        // One picture serves both sides. The callers pass 270 for the left arrow, about 4.71
        // radians, and 90 for the right one, about 1.57.
        turn.rotation = degrees * 3.14159265f / 180.0f;
        picture.insert(turn);
    }
    // The stepper's frame: the label on the left, arrows around `value` on the right.
    template <class F>
    void stepper(ChildCommands& column, uint8_t focus, std::string_view label, Action action,
                 F&& value) const {
        ui::Node node;
        node.width = ui::Val::px(run.widths.column);
        node.height = ui::Val::px(sized(16, 30));
        node.padding = ui::UiRect{ui::Val::px(5), ui::Val::px(4), ui::Val::px(1), ui::Val::px(3)};
        node.align_items = ui::AlignItems::Center;
        node.justify_content = ui::JustifyContent::SpaceBetween;
        node.flex_shrink = 0.0f;
        const bool lit = focused(focus);
        // The whole frame is a single button with one action. The arrows have no action of their
        // own, so a press on either side steps the same way.
        button(column, focus, node, usual_picture(focus), std::move(action), [&](ChildCommands& b) {
            spawn_label(b, ctx, std::string(label), lit ? LinearColor::white() : muted(), 7.0f);
            ui::Node right;
            right.column_gap = ui::Val::px(3);
            right.align_items = ui::AlignItems::Center;
            b.spawn(right, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                arrow(r, 270, lit);
                value(r);
                arrow(r, 90, lit);
            });
        });
    }

    void race_card(ChildCommands& left) const {
        const campaign::Campaign& c = *ctx.session;
        const std::vector<uint8_t> races = campaign::campaign_playable_races(c);
        // Without a selected slot the card shows race 0. A stored race that is not in the playable
        // list also falls back to 0: with a list of 0, 1 and 2, a stored 3 shows race 0. The save
        // itself is not changed here.
        uint8_t race = c.selected_slot ? c.saves.party_race[*c.selected_slot] : 0;
        if (std::find(races.begin(), races.end(), race) == races.end()) race = 0;
        const LinearColor colour = race_colour(race);
        const bool lit = focused(2);
        ui::Node node;
        node.width = ui::Val::percent(100);
        node.height = ui::Val::px(sized(18, 26));
        // The card fills its parent up to this limit. On a narrow layout it follows the screen
        // less 24 pixels, so a width of 300 allows 276; otherwise it stops at 220.
        node.max_width = ui::Val::px(run.widths.narrow ? ctx.width - 24.0f : 220.0f);
        node.padding = ui::UiRect{ui::Val::px(4), ui::Val::px(5), ui::Val::px(1), ui::Val::px(2)};
        node.column_gap = ui::Val::px(6);
        node.align_items = ui::AlignItems::Center;
        node.justify_content = ui::JustifyContent::SpaceBetween;
        button(
            left, 2, node, usual_picture(2),
            [](engine::World& w) { campaign_menu_pick_race(w, 1); },
            [&](ChildCommands& b) {
                // Used for both halves of the card: first for the portrait and its caption, then
                // with a smaller gap for the race's name between its arrows.
                ui::Node part;
                part.column_gap = ui::Val::px(5);
                part.align_items = ui::AlignItems::Center;
                b.spawn(part, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
                    const float side = sized(13, 16);
                    ui::Node box;
                    box.width = ui::Val::px(side);
                    box.height = ui::Val::px(side);
                    box.padding = ui::UiRect::all(ui::Val::px(1));
                    box.border = ui::UiRect::all(ui::Val::px(1));
                    box.flex_shrink = 0.0f;
                    // The border keeps the race's colour whether or not the card is focused, while
                    // the name further down takes that colour only when lit.
                    l.spawn(box, ui::BorderColor::all(colour),
                            ui::BackgroundColor{LinearColor::srgb(0.06f, 0.08f, 0.14f, 0.95f)},
                            ui::Pickable::ignore())
                        .with_children([&](ChildCommands& p) {
                            ui::Node face;
                            face.width = ui::Val::percent(100);
                            face.height = ui::Val::percent(100);
                            p.spawn(face,
                                    assets::atlas_image(*ctx.assets, assets::RACE_EXTRAS[race][0]),
                                    ui::Pickable::ignore());
                        });
                    spawn_label(l, ctx, std::string(text(TEXT_CHARACTER)),
                                lit ? LinearColor::white() : muted(), 7.0f);
                });
                part.column_gap = ui::Val::px(4);
                b.spawn(part, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                    arrow(r, 270, lit);
                    spawn_label(r, ctx,
                                std::string(texts::crew_race_name(
                                    static_cast<texts::Language>(ctx.language), race)),
                                lit ? colour : LinearColor::white(), 7.5f);
                    arrow(r, 90, lit);
                });
            });
    }

    void go_down(ChildCommands& column) const {
        const bool lit = focused(1);
        // A co-op guest gets a line of text in place of the button. Nothing is registered under
        // focus 1 then, so focus code must not count on finding it.
        if (run.coop && !run.host) {
            ui::Node box = centred(run.widths.action, sized(16, 30));
            column.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
                spawn_label(b, ctx, std::string(text(TEXT_HOST_CHOOSES)), muted(), 7.5f);
            });
            return;
        }
        ui::Node node = centred(run.widths.action, sized(20, 30));
        // Two choices cross here: an open node has the start picture, a closed one the usual
        // button, and each has a lit form. A closed node keeps its action too; the lock and the
        // muted label just show its state.
        node.column_gap = ui::Val::px(5);
        const uint64_t picture = run.open ? (lit ? sprites::START_LIT : sprites::START)
                                          : (lit ? sprites::BUTTON_LIT : sprites::BUTTON_OFF);
        button(
            column, 1, node, picture, [](engine::World& w) { campaign_menu_go_down(w); },
            [&](ChildCommands& b) {
                if (lit) {
                    // The focus outline, one pixel wide and one pixel off the edge.
                    ui::Node ring;
                    // Absolute, so the ring takes no place in the row and the icon and label do
                    // not shift when focus arrives.
                    ring.position_type = ui::PositionType::Absolute;
                    ring.left = ui::Val::px(-2);
                    ring.right = ui::Val::px(-2);
                    ring.top = ui::Val::px(-2);
                    ring.bottom = ui::Val::px(-2);
                    ring.border = ui::UiRect::all(ui::Val::px(1));
                    b.spawn(ring, ui::BorderColor::all(gold()), ui::Pickable::ignore());
                }
                spawn_picture(b, ctx, run.open ? sprites::START_ICON : sprites::LOCK, 12, 12,
                              LinearColor::white());
                spawn_label(b, ctx, std::string(text(TEXT_GO_DOWN)),
                            run.open ? LinearColor::white() : muted(), 11.0f);
            });
    }

    void invite(ChildCommands& column) const {
        const campaign::Campaign& c = *ctx.session;
        std::string label;
        // A notice comes before the room code. The number is checked against the count of texts
        // before the cast, so a value outside the list is not looked up.
        if (c.link_notice != NO_NOTICE && c.link_notice < texts::MENU_TEXT_COUNT)
            label = texts::menu_text(static_cast<texts::Language>(ctx.language),
                                     static_cast<texts::MenuText>(c.link_notice));
        else if (run.room != nullptr)
            label = fmt::format("{} {}", text(TEXT_INVITE), run.room->code);
        button(
            column, 8, centred(run.widths.column, sized(16, 26)), usual_picture(8),
            [](engine::World& w) { inputs::coop_action(w, CoopAction::CopyRoomLink); },
            [&](ChildCommands& b) { spawn_label(b, ctx, label, LinearColor::white(), 9.0f); });
    }

    void people(ChildCommands& column) const {
        const uint8_t count = ctx.session->people;
        stepper(
            column, 3, text(TEXT_PEOPLE), [](engine::World& w) { cycle_campaign_people(w, 1); },
            [&](ChildCommands& r) {
                // One badge per person, with the fourth picture repeated beyond that: a count of 5
                // draws badges 0, 1, 2, 3 and 3.
                for (uint8_t i = 0; i < count; ++i)
                    spawn_picture(r, ctx, sprites::SEAT_BADGES + std::min<uint8_t>(i, 3), 10, 10,
                                  LinearColor::white());
            });
    }

    void bots(ChildCommands& column) const {
        const uint8_t count = ctx.session->bots;
        stepper(
            column, 4, text(TEXT_BOTS), [](engine::World& w) { cycle_campaign_bots(w, 1); },
            [&](ChildCommands& r) {
                spawn_label(r, ctx, std::to_string(count), LinearColor::white(), 8.0f);
            });
    }

    void boss_rush(ChildCommands& column) const {
        const campaign::Campaign& c = *ctx.session;
        // The slot is tested first, as it is dereferenced on the right. This decides the look
        // alone; the button is spawned with its action in both cases.
        const bool available =
            c.selected_slot && campaign::campaign_slot_has_playable_nodes(c, *c.selected_slot);
        const bool lit = focused(6);
        ui::Node node = centred(run.widths.column, sized(16, 26));
        node.column_gap = ui::Val::px(3);
        // Focus wins over availability, so an unavailable button still lights up when focused and
        // the player can see where the focus is.
        const uint64_t picture =
            available ? usual_picture(6) : (lit ? sprites::BUTTON_LIT : sprites::BUTTON_OFF);
        // Copied into the action, since the session may have changed and this panel is gone by the
        // time of the press.
        const uint8_t slot = c.selected_slot.value_or(0);
        button(
            column, 6, node, picture,
            [slot](engine::World& w) { campaign_menu_rush_action(w, slot); },
            [&](ChildCommands& b) {
                if (!available) spawn_picture(b, ctx, sprites::LOCK, 8, 8, LinearColor::white());
                spawn_label(b, ctx, std::string(text(TEXT_RUSH)),
                            available ? LinearColor::white() : muted(), 8.5f);
            });
    }

    void plain(ChildCommands& column, uint8_t focus, uint8_t label, Action action) const {
        button(column, focus, centred(run.widths.column, sized(16, 26)), usual_picture(focus),
               std::move(action), [&](ChildCommands& b) {
                   spawn_label(b, ctx, std::string(text(label)), LinearColor::white(), 9.0f);
               });
    }

    void build() const {
        ui::Node left;
        left.flex_direction = ui::FlexDirection::Column;
        left.flex_grow = 1.0f;
        // Lets the left part shrink below the width of its contents, so long text in the node
        // panel does not push the action column off the side.
        left.min_width = ui::Val::px(0);
        left.row_gap = ui::Val::px(4);
        parent.spawn(left, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
            ui::Node row;
            row.flex_grow = 1.0f;
            row.min_width = ui::Val::px(0);
            row.column_gap = ui::Val::px(8);
            row.align_items = ui::AlignItems::Center;
            l.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                // The panel builder is optional. Without it the row stays empty but still grows,
                // so the race card keeps its place at the bottom.
                if (!ctx.node_panel) return;
                NodePanelRequest request;
                request.level = run.level;
                request.open = run.open;
                request.language = ctx.language;
                request.campaign = ctx.session;
                request.view = ctx.view;
                request.online = run.coop;
                request.run = run.run;
                request.map = run.map;
                request.node = run.node;
                request.medals = run.medals;
                // Large text and touch sizes go together here: the same flag drives both.
                request.touch = run.large;
                ctx.node_panel(r, request);
            });
            if (run.crew_choice) race_card(l);
        });
        const bool wide_large = run.large && !run.widths.narrow;
        ui::Node column;
        column.flex_shrink = 0.0f;
        column.row_gap = ui::Val::px(2);
        column.column_gap = ui::Val::px(4);
        column.justify_content = ui::JustifyContent::SpaceBetween;
        // The column is as wide as the Go down button, which therefore fills a line by itself, and
        // the smaller buttons wrap onto the lines below.
        if (wide_large) column.width = ui::Val::px(run.widths.action);
        // A narrow layout wraps too, but without a fixed width; the remaining case is a plain
        // column from top to bottom.
        if (run.widths.narrow || wide_large) {
            column.flex_wrap = ui::FlexWrap::Wrap;
        } else {
            column.flex_direction = ui::FlexDirection::Column;
        }
        parent.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
            // The calls set the order on the page. A save gets Go down, People, Bots, Boss Rush
            // and With friends; a host gets Go down, Invite, Bots and Leave room; a guest gets the
            // notice, Invite and Leave room.
            go_down(col);
            if (run.coop) invite(col);
            // The number of people at this device is offered for a save, except on a large layout
            // with no pads connected. One pad is enough to bring it back.
            if (!run.coop && !(run.large && ctx.pads == 0)) people(col);
            if (!run.coop || run.host) bots(col);
            if (!run.coop) {
                boss_rush(col);
                plain(col, 7, TEXT_WITH_FRIENDS, [](engine::World& w) {
                    inputs::coop_action(w, CoopAction::HostOnlineCampaign);
                });
            } else {
                plain(col, 9, TEXT_LEAVE_ROOM,
                      [](engine::World& w) { inputs::coop_action(w, CoopAction::LeaveCoopRoom); });
            }
        });
    }
};

}  // namespace

void build_action_panel(ChildCommands& panel, const ScreenContext& ctx,
                        const RunPanelContext& run) {
    // The temporary lives until build returns, which is as long as its references are needed.
    Panel{panel, ctx, run}.build();
}

}  // namespace dunavrel_client::campaign_menu
