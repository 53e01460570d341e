// The leaderboard's blocks: the inputs they share, the stepper rows (season and page), the
// ranked rows and their cards, and the own row under its divider.
#include <algorithm>
#include <string>
#include <utility>

#include "client/src/online/board_screen/inputs.hpp"
#include "client/src/online/board_screen/look.hpp"

namespace dunavrel_client::board_screen {
namespace {

namespace ui = dunavrel_engine::ui;
namespace engine = dunavrel_engine;

// The limit for a nick drawn on a row card, handed to `ellipsize`.
constexpr unsigned ROW_NAME_CHARS = 18;

// Whether the focus stands on the entry at `index`, where the focus is drawn.
bool focused_at(const BoardInputs& in, std::optional<uint64_t> index) {
    // The optional is tested before it is read, so an entry that wasn't found never counts as
    // focused.
    return in.focus_shown && index && *index == in.focus;
}

// Holds the place of an arrow that is off. With nothing there, the row's `SpaceBetween` would push
// the label to the edge.
void spawn_spacer(ChildCommands& parent, float width) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.flex_shrink = 0.0f;
    parent.spawn(node, ui::Pickable::ignore());
}

}  // namespace

// Copies the entries and borrows the rest through pointers, so the result must not outlive what
// `in` points to.
BoardInputs board_inputs(const menu_screen::ScreenInputs& in) {
    BoardInputs b;
    b.entries = in.actions;
    b.focus = in.focus;
    b.assets = in.assets;
    b.icons = in.icons;
    b.online = in.view.online;
    b.net = in.view.net;
    b.scroll = in.scroll.offset;
    b.geometry = in.board_geometry;
    b.language = in.language;
    b.focus_shown = !in.touch_layout;
    // This comes after `online` and `net` are set, because `own_nick` reads both from `b`.
    b.nick = own_nick(b);
    return b;
}

std::optional<uint64_t> entry_index(const BoardInputs& in, uint8_t kind,
                                    std::optional<uint64_t> payload) {
    // Without a payload the kind alone decides. That suits kinds with a single entry, while
    // `ENTRY_ROW` needs the payload to tell its entries apart.
    for (uint64_t i = 0; i < in.entries.size(); ++i)
        if (in.entries[i].kind == kind && (!payload || in.entries[i].payload == *payload)) return i;
    return std::nullopt;
}

std::optional<std::string> own_nick(const BoardInputs& in) {
    // Being online without an account is possible, so the account is tested separately before the
    // link's name gets its turn.
    if (in.online != nullptr && in.online->account) return in.online->account->nick;
    // An empty link name counts as no name; otherwise a row with an empty nick would be taken for
    // the player's own.
    if (in.net != nullptr && !inputs::link_name(*in.net).empty()) return inputs::link_name(*in.net);
    return std::nullopt;
}

// Takes the label from the list of seasons if it can, else from the loaded page, else shows a
// dash.
SelectorText season_selector(Lang lang, const online_ui::BoardUi& board) {
    const auto current = [&](std::string_view label) {
        return std::string(label) + " (" +
               std::string(inputs::online_text(lang, inputs::OnlineText::Current)) + ")";
    };
    SelectorText t;
    // Both arrows depend on the number of seasons and not on the one shown, so neither goes off at
    // an end of the list.
    t.left = t.right = board.seasons.size() >= 2;
    // The index can lie outside the list, for example while the list is empty; the label then has
    // to come from the loaded page.
    if (board.season < board.seasons.size()) {
        const api::SeasonInfo& s = board.seasons[board.season];
        // The first season of the list is the one running; the others have ended.
        t.label = board.season == 0 ? current(s.name) : s.name;
        return t;
    }
    // States 0 and 1 read `board.data`, so they count on a loaded page; the default branch doesn't
    // touch it. State 0 marks the season as the current one, state 1 gives its bare name.
    switch (online_ui::board_state(board)) {
        case 0:
            t.label = current(board.data->season.name);
            break;
        case 1:
            t.label = board.data->season.name;
            break;
        default:
            t.label = "—";
            break;
    }
    return t;
}

SelectorText page_selector(Lang lang, const online_ui::BoardUi& board) {
    // State 2 gives one page without reading `board.data`. The `max` covers a loaded page that
    // reports 0 pages, so the label reads "1/1" and not "1/0".
    const uint32_t pages =
        online_ui::board_state(board) == 2 ? 1 : std::max<uint32_t>(board.data->pages, 1);
    SelectorText t;
    t.label = std::string(inputs::online_text(lang, inputs::OnlineText::Page)) + " " +
              std::to_string(board.page) + "/" + std::to_string(pages);
    // Pages count from 1. On page 3 of 5 both arrows are on, on page 1 of 1 neither is.
    t.left = board.page >= 2;
    t.right = board.page < pages;
    return t;
}

void spawn_board_stepper_row(ChildCommands& parent, const BoardInputs& in, uint8_t kind,
                             std::string label, bool left, bool right, float width) {
    if (kind == ENTRY_PODIUM || kind == ENTRY_ROW) return;
    const auto index = entry_index(in, kind);
    if (!index) return;
    // Compares the kind under the focus instead of an index. The bound is checked first, since
    // `in.focus` may lie past the end of the entries.
    const bool focused =
        in.focus_shown && in.focus < in.entries.size() && in.entries[in.focus].kind == kind;
    const ui_kit::Kit kit = look::kit(in);
    const menu::MenuRow row = inputs::entry_row(kind, 0);
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(in.geometry.list_font);
    node.flex_shrink = 0.0f;
    node.padding.left = node.padding.right = ui::Val::px(3.0f);
    node.padding.bottom = ui::Val::px(1.0f);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    auto button =
        parent.spawn(node, ui::Button{ui::ActivateOn::Press}, BoardPart{BoardRole::Stepper, kind});
    // The width left free for an absent arrow is larger with the touch layout.
    const float spacer = in.geometry.touch ? 26.0f : 9.0f;
    button.with_children([&](ChildCommands& inside) {
        look::spawn_frame(inside, in, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME,
                          look::white(), 4.0f);
        // The arrow's handler runs on a later press, when `index` and the other locals are gone,
        // so it captures `row`, `i` and `step` by value.
        const uint64_t i = *index;
        const auto arrow = [&](int8_t step, bool on) {
            if (!on) return spawn_spacer(inside, spacer);
            ui_kit::spawn_arrow_button(
                inside, kit, step, focused,
                [row, i, step](engine::World& w) { inputs::press_row_arrow(w, row, i, step); });
        };
        // The order of spawning is the order on screen: left arrow, label, right arrow.
        arrow(-1, left);
        inside.spawn(ui::Node{},
                     look::text(in, std::move(label), focused ? look::white() : look::gold(), 7.0f),
                     ui::Pickable::ignore());
        arrow(1, right);
    });
    look::observe_entry(button, row, *index);
}

void spawn_board_season_row(ChildCommands& parent, const BoardInputs& in, float width) {
    // Stands in for the board while there is no online record, so the selector needs no null test.
    // It must live until the end of the function, as `board` may refer to it.
    const online_ui::BoardUi empty;
    const online_ui::BoardUi& board = in.online != nullptr ? in.online->board : empty;
    SelectorText t = season_selector(in.language, board);
    spawn_board_stepper_row(parent, in, ENTRY_SEASON, std::move(t.label), t.left, t.right, width);
}

std::optional<std::string> board_message(Lang lang, const online_ui::BoardUi& board) {
    switch (online_ui::board_list_state(board)) {
        case online_ui::ListState::Loading:
            return std::string(inputs::online_text(lang, inputs::OnlineText::Loading));
        case online_ui::ListState::Error:
            // Reads the error without a test, relying on the `Error` state being reported only
            // when the text is set.
            return *board.error;
        case online_ui::ListState::Empty:
            return std::string(inputs::online_text(lang, inputs::OnlineText::NobodyHereYet));
        case online_ui::ListState::Rows:
            break;
    }
    return std::nullopt;
}

void spawn_board_rows(ChildCommands& parent, const BoardInputs& in, float width) {
    const online_ui::BoardUi empty;
    const online_ui::BoardUi& board = in.online != nullptr ? in.online->board : empty;
    const auto message = [&](std::string said) {
        parent.spawn(ui::Node{}, look::text(in, std::move(said), look::muted(), 6.5f),
                     ui::Pickable::ignore(), BoardPart{BoardRole::Message, 0});
    };
    // Past this block the state is `Rows`, which is what allows `board.data` to be read below
    // without a test.
    if (online_ui::board_list_state(board) != online_ui::ListState::Rows) {
        // The podium says it while it stands empty.
        if (online_ui::podium_rows(board).empty()) return;
        if (auto said = board_message(in.language, board)) message(std::move(*said));
        return;
    }
    const auto& rows = board.data->rows;
    // The podium takes up to three rows. Of ten rows the list then shows indices 3 to 9; of two
    // rows `first` is 2 and the loop doesn't run.
    const uint64_t first =
        online_ui::board_shows_podium(board) ? std::min<uint64_t>(rows.size(), 3) : 0;
    // `i` stays the index within the page and doesn't restart after the podium, because the card
    // looks up its entry by that number.
    for (uint64_t i = first; i < rows.size(); ++i)
        spawn_board_row_card(parent, in, ENTRY_ROW, i, rows[i], width);
}

void spawn_board_row_card(ChildCommands& parent, const BoardInputs& in, uint8_t kind,
                          uint64_t index, const api::BoardRow& row, float width) {
    // The payload is compared just for `ENTRY_ROW`. For other kinds `index` plays no part in the
    // search and the first entry of the kind is taken.
    const auto entry =
        entry_index(in, kind, kind == ENTRY_ROW ? std::optional(index) : std::nullopt);
    if (!entry) return;
    const bool focused = focused_at(in, entry);
    // The own row is the player's by its kind, even when no nick is known; other rows are
    // recognised by the full nick.
    const bool me = kind == ENTRY_OWN_ROW || (in.nick && row.nick == *in.nick);
    const bool touch = in.geometry.touch;
    const ui_kit::Kit kit = look::kit(in);
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(in.geometry.row_font);
    node.padding.left = ui::Val::px(3.0f);
    node.padding.right = ui::Val::px(7.0f);
    node.padding.bottom = ui::Val::px(1.0f);
    node.column_gap = ui::Val::px(4.0f);
    node.align_items = ui::AlignItems::Center;
    node.flex_shrink = 0.0f;
    ui::UiTransform scale;
    // An unfocused card keeps the default transform.
    if (focused) scale.scale = {1.02f, 1.02f};
    auto button = parent.spawn(node, scale, ui::Button{ui::ActivateOn::Press},
                               BoardPart{BoardRole::RowCard, kind == ENTRY_ROW ? index : kind});
    button.with_children([&](ChildCommands& inside) {
        look::spawn_frame(inside, in, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME,
                          look::white(), 4.0f);
        // The gold frame gives way to the focus frame, so the two are never drawn over each other.
        if (me && !focused)
            look::spawn_frame(inside, in, inputs::ME_FRAME, look::gold(0.55f), 3.0f);
        ui::Node rank;
        rank.width = ui::Val::px(touch ? 30.0f : 24.0f);
        rank.flex_shrink = 0.0f;
        rank.justify_content = ui::JustifyContent::End;
        inside.spawn(rank, ui::Pickable::ignore()).with_children([&](ChildCommands& cell) {
            cell.spawn(ui::Node{},
                       look::text(in, std::to_string(row.position),
                                  me ? look::gold() : look::muted(), 7.0f),
                       ui::Pickable::ignore());
        });
        // The overall board shows no league badge. On the other boards the league is worked out
        // from the row's points.
        if (in.online != nullptr && in.online->board.board != online_ui::BOARD_TOTAL) {
            const uint64_t tier = texts::league_rank(row.points).league;
            // The badges lie one after another in the atlas, so league 2 uses the sprite
            // `ROW_BADGES + 2`.
            inside.spawn(ui_kit::fixed_node(12.0f, 12.0f),
                         inputs::atlas_image(in.assets, inputs::ROW_BADGES + tier),
                         ui::Pickable::ignore());
        }
        if (row.clan)
            ui_kit::spawn_clan_emblem(inside, kit, row.clan->icon, row.clan->color, 10.0f);
        // The focus outranks the player's own gold, so the nick stays white on the focused card.
        const ui_kit::LinearColor name = focused ? look::white()
                                         : me    ? look::gold()
                                                 : look::light();
        inside.spawn(ui::Node{},
                     look::text(in, ui_kit::ellipsize(row.nick, ROW_NAME_CHARS, false), name, 7.0f),
                     ui::Pickable::ignore());
        if (me)
            inside.spawn(
                ui::Node{},
                look::text(in,
                           std::string(inputs::online_text(in.language, inputs::OnlineText::You)),
                           look::gold(0.85f), 5.5f),
                ui::Pickable::ignore());
        ui::Node fill;
        // The empty node takes up the spare width and pushes the points to the right edge,
        // whatever the length of the nick.
        fill.flex_grow = 1.0f;
        inside.spawn(fill, ui::Pickable::ignore());
        inside.spawn(ui::Node{},
                     look::text(in, std::to_string(row.points),
                                focused ? look::white() : look::gold(), 7.0f),
                     ui::Pickable::ignore());
    });
    // The payload matches the one used in the search above: the row's index for `ENTRY_ROW`, 0 for
    // other kinds.
    look::observe_entry(button, inputs::entry_row(kind, kind == ENTRY_ROW ? index : 0), *entry);
}

// Call it when the entries hold an `ENTRY_OWN_ROW`: the divider is spawned before the card looks
// for its entry, and would stand alone without one.
void spawn_board_own_row(ChildCommands& parent, const BoardInputs& in, const api::BoardRow& row,
                         float width) {
    ui::Node line;
    line.width = ui::Val::px(width);
    line.height = ui::Val::px(1.0f);
    // Keeps the 1 px line from being squeezed away when the column is full.
    line.flex_shrink = 0.0f;
    parent.spawn(line, ui::BackgroundColor{look::gold(0.25f)}, ui::Pickable::ignore(),
                 BoardPart{BoardRole::Divider, 0});
    spawn_board_row_card(parent, in, ENTRY_OWN_ROW, 0, row, width);
}

}  // namespace dunavrel_client::board_screen
