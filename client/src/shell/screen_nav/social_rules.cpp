// The moves of the social, friends, room lobby and trophy road screens, as they are drawn: the
// social screen's two sides, the friends screen's sections, the lobby's lines and the road's
// milestones.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/src/shell/screen_nav/moves.hpp"
#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

using K = menu::MenuRowKind;

using moves::first_of;
using moves::move_or_stay;

// The selected action and whether a step either way has an action to land on.
bool can_step_back(FriendActions a) {
    // The selected index is clamped to the last action before it is tested, as it may be larger
    // than the count. With 3 actions and selected 7 it counts as 2, so a step back is possible and
    // a step on is not. The count test comes first because count - 1 would wrap at 0.
    return a.count > 0 && std::min<std::size_t>(a.selected, a.count - 1) > 0;
}
bool can_step_on(FriendActions a) {
    return a.count > 0 && std::min<std::size_t>(a.selected, a.count - 1) + 1 < a.count;
}

// Only the low byte of the value is the tag. The bits above it are ignored when a row is sorted
// into a section.
uint8_t friend_tag(const MenuRow& row) {
    return static_cast<uint8_t>(row.value & 0xFF);
}

// The friends screen's section of a row: 0 the add-friend row, 1 the friends, 2 the requests.
std::optional<uint8_t> friends_section(const MenuRow& row) {
    // This test must come before the FriendEntry test, which turns away every other kind of row.
    // Online options with another value belong to no section.
    if (row.kind == K::OnlineOption && row.value == 29) return 0;
    if (row.kind != K::FriendEntry) return std::nullopt;
    const uint8_t tag = friend_tag(row);
    if (tag == 2 || tag == 3 || tag == 5) return 1;
    if (tag == 4) return 2;
    return std::nullopt;
}

// The outer index is the section number from friends_section. Each list holds row indices in
// rising order, and a row stands in one list at most.
std::array<std::vector<uint64_t>, 3> friends_sections(std::span<const MenuRow> rows) {
    std::array<std::vector<uint64_t>, 3> out;
    for (uint64_t i = 0; i < rows.size(); ++i)
        if (const auto s = friends_section(rows[i])) out[*s].push_back(i);
    return out;
}

// Turns an empty list into no target, so the callers need no test of their own before calling
// front().
std::optional<uint64_t> front_of(const std::vector<uint64_t>& list) {
    if (list.empty()) return std::nullopt;
    return list.front();
}

// The lobby's line and column of a row kind; none for a row the lobby's focus does not walk.
std::optional<std::pair<uint8_t, uint8_t>> lobby_place(K kind) {
    switch (kind) {
        case K::ShareInvite:
            return std::pair<uint8_t, uint8_t>{0, 0};
        case K::InviteFriends:
            return std::pair<uint8_t, uint8_t>{0, 1};
        case K::RoomTeamChoice:
            return std::pair<uint8_t, uint8_t>{1, 0};
        case K::NameField:
            return std::pair<uint8_t, uint8_t>{1, 1};
        case K::RoomMode:
            return std::pair<uint8_t, uint8_t>{2, 0};
        case K::RoomMap:
            return std::pair<uint8_t, uint8_t>{2, 1};
        case K::RoomSlots:
            return std::pair<uint8_t, uint8_t>{2, 2};
        case K::RoomTeams:
            return std::pair<uint8_t, uint8_t>{2, 3};
        case K::RoomBots:
            return std::pair<uint8_t, uint8_t>{2, 4};
        case K::Rules:
            return std::pair<uint8_t, uint8_t>{2, 5};
        case K::LeaveRoom:
            return std::pair<uint8_t, uint8_t>{3, 0};
        case K::RoomSearch:
            return std::pair<uint8_t, uint8_t>{3, 1};
        // Both kinds share one place. Should both be present, lobby_order separates them by row
        // position.
        case K::Ready:
        case K::StartRoomMatch:
            return std::pair<uint8_t, uint8_t>{3, 2};
        default:
            return std::nullopt;
    }
}

// The first and last places of `line` in the order; none when the line is absent.
std::optional<std::pair<std::size_t, std::size_t>> line_span(std::span<const LobbyPlace> order,
                                                             uint8_t line) {
    // Expects the order sorted by line, as lobby_order returns it, so that all places between
    // first and second belong to the line. The results are indices into the order, not row
    // positions.
    std::optional<std::pair<std::size_t, std::size_t>> span;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].line != line) continue;
        if (!span) span.emplace(i, i);
        span->second = i;
    }
    return span;
}

bool is_milestone(const MenuRow& row) {
    return row.kind == K::Milestone;
}
// The trophy road's head row (the crates at the road's start).
bool is_road_head(const MenuRow& row) {
    return row.kind == K::Crates && row.value == 0;
}

// Gives row indices in the order of the rows. The position within this list is what
// trophy_tab_focus and trophy_focus_step count in.
std::vector<uint64_t> milestone_rows(std::span<const MenuRow> rows) {
    std::vector<uint64_t> out;
    for (uint64_t i = 0; i < rows.size(); ++i)
        if (is_milestone(rows[i])) out.push_back(i);
    return out;
}

}  // namespace

// ---- The social screen.

NavOutcome social_focus_step(std::span<const MenuRow> rows, uint64_t focus, NavAction code,
                             FriendActions actions) {
    if (code == NavAction::Confirm) return ActivateRow{};
    if (focus >= rows.size()) return DoNothing{};
    // The right column: the sign-in, friends and friend entries a player can stand on.
    std::vector<uint64_t> right;
    for (uint64_t i = 0; i < rows.size(); ++i) {
        const K kind = rows[i].kind;
        // Rows that cannot be selected are left out, so Up and Down pass over them and Right never
        // enters the column on one.
        if ((kind == K::SignIn || kind == K::Friends || kind == K::FriendEntry) &&
            menu::row_selectable(rows[i]))
            right.push_back(i);
    }
    const auto open_room = first_of(rows, K::CreateRoom);
    const auto join_code = first_of(rows, K::RoomCodeField);
    const auto guest_name = first_of(rows, K::NameField);
    const K kind = rows[focus].kind;
    const auto in_right = place_in(right, focus);
    switch (code) {
        case NavAction::Up:
            if (kind == K::NameField) return move_or_stay(open_room);
            // The test on in_right means a room row other than the name field has no move up.
            if (in_right && *in_right > 0) return MoveFocus{right[*in_right - 1]};
            return DoNothing{};
        case NavAction::Down:
            if (kind == K::CreateRoom || kind == K::RoomCodeField) return move_or_stay(guest_name);
            if (in_right && *in_right + 1 < right.size()) return MoveFocus{right[*in_right + 1]};
            return DoNothing{};
        case NavAction::Left:
            if (kind == K::RoomCodeField) return move_or_stay(open_room);
            // Left walks back through the friend's actions and leaves for the room code field only
            // once the first action is selected.
            if (kind == K::FriendEntry && can_step_back(actions)) return StepRow{-1};
            if (in_right) return move_or_stay(join_code);
            return DoNothing{};
        case NavAction::Right:
            if (kind == K::CreateRoom) return move_or_stay(join_code);
            if (kind == K::NameField || kind == K::RoomCodeField)
                return move_or_stay(front_of(right));
            // At the last action Right stops, as there is nothing further to that side.
            if (kind == K::FriendEntry && can_step_on(actions)) return StepRow{1};
            return DoNothing{};
        default:
            return DoNothing{};
    }
}

// ---- The friends screen.

NavOutcome friends_focus_step(std::span<const MenuRow> rows, uint64_t focus, NavAction code,
                              FriendActions actions) {
    if (code == NavAction::Confirm) return ActivateRow{};
    if (focus >= rows.size()) return DoNothing{};
    const auto section = friends_section(rows[focus]);
    if (!section) return DoNothing{};
    const auto sections = friends_sections(rows);
    if (*section == 0) {
        if (code == NavAction::Down) {
            // Down prefers the friends and takes the first request only when there are no friends.
            // Right goes to the requests at once.
            if (!sections[1].empty()) return MoveFocus{sections[1].front()};
            return move_or_stay(front_of(sections[2]));
        }
        if (code == NavAction::Right) return move_or_stay(front_of(sections[2]));
        return DoNothing{};
    }
    // The focused row's section is known, so this list holds the row and the fallback 0 below does
    // not come into play.
    const std::vector<uint64_t>& own = sections[*section];
    const std::size_t at = place_in(own, focus).value_or(0);
    switch (code) {
        case NavAction::Up:
            if (at > 0) return MoveFocus{own[at - 1]};
            // The top friend leads up to the add-friend row. The top request leads nowhere, since
            // the requests are left sideways.
            if (*section == 1) return move_or_stay(front_of(sections[0]));
            return DoNothing{};
        case NavAction::Down:
            if (at + 1 < own.size()) return MoveFocus{own[at + 1]};
            return DoNothing{};
        case NavAction::Left:
            // The row's own actions are used up before focus changes section, in both directions.
            // From a request, Left then goes to the first friend, or to the add-friend row when
            // there are no friends.
            if (can_step_back(actions)) return StepRow{-1};
            if (*section == 2) {
                if (!sections[1].empty()) return MoveFocus{sections[1].front()};
                return move_or_stay(front_of(sections[0]));
            }
            return DoNothing{};
        case NavAction::Right:
            if (can_step_on(actions)) return StepRow{1};
            if (*section == 1) return move_or_stay(front_of(sections[2]));
            return DoNothing{};
        default:
            return DoNothing{};
    }
}

// Moves by whole sections and lands on the first row of the one reached. Empty sections are
// skipped, and the walk wraps at both ends.
std::optional<uint64_t> friends_tab_focus(std::span<const MenuRow> rows, uint64_t focus, int step) {
    if (focus >= rows.size() || step == 0) return std::nullopt;
    const auto section = friends_section(rows[focus]);
    if (!section) return std::nullopt;
    const auto sections = friends_sections(rows);
    // The focused row's own section is never empty, so present has at least one member, the
    // division by count is defined and the find below succeeds.
    std::vector<uint8_t> present;
    for (uint8_t s = 0; s < sections.size(); ++s)
        if (!sections[s].empty()) present.push_back(s);
    const auto count = static_cast<int>(present.size());
    const auto p =
        static_cast<int>(std::find(present.begin(), present.end(), *section) - present.begin());
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. With sections 0 and 2 present, a step of -1 from section 0 gives (-1 + 2) % 2 =
    // 1, which is section 2.
    const uint8_t target = present[static_cast<std::size_t>(((p + step) % count + count) % count)];
    const uint64_t first = sections[target].front();
    // No result means focus need not change. With a single section this happens only on its first
    // row; from a later row the step goes back to the first.
    if (first == focus) return std::nullopt;
    return first;
}

// ---- The room lobby.

std::vector<LobbyPlace> lobby_order(std::span<const MenuRow> rows) {
    std::vector<LobbyPlace> order;
    for (uint64_t i = 0; i < rows.size(); ++i)
        if (const auto place = lobby_place(rows[i].kind))
            order.push_back(LobbyPlace{place->first, place->second, i});
    std::sort(order.begin(), order.end(), [](const LobbyPlace& a, const LobbyPlace& b) {
        if (a.line != b.line) return a.line < b.line;
        if (a.column != b.column) return a.column < b.column;
        // The row index settles equal places, so the result is fully determined even though
        // std::sort does not keep equal elements in order.
        return a.position < b.position;
    });
    return order;
}

NavOutcome lobby_focus_step(std::span<const MenuRow> rows, uint64_t focus, NavAction code) {
    if (code == NavAction::Confirm) return ActivateRow{};
    const std::vector<LobbyPlace> order = lobby_order(rows);
    const auto it = std::find_if(order.begin(), order.end(),
                                 [&](const LobbyPlace& p) { return p.position == focus; });
    if (it == order.end()) return DoNothing{};
    const auto at = static_cast<std::size_t>(it - order.begin());
    const uint8_t line = it->line;
    const bool bar_line = line == 0 || line == 3;  // the lines walked side to side
    // The line was taken from a place in the order, so its span exists and can be read without a
    // test.
    const auto own = line_span(order, line);
    switch (code) {
        case NavAction::Up: {
            const std::size_t from = bar_line ? own->first : at;
            if (from == 0) return DoNothing{};
            const LobbyPlace& reached = order[from - 1];
            // A bar line entered from below is entered at its first place. In the same example, Up
            // from index 2 touches index 1 and is then moved to index 0.
            if ((reached.line == 0 || reached.line == 3) && reached.line != line)
                return MoveFocus{order[line_span(order, reached.line)->first].position};
            return MoveFocus{reached.position};
        }
        case NavAction::Down: {
            const std::size_t next = bar_line ? own->second + 1 : at + 1;
            if (next >= order.size()) return DoNothing{};
            const LobbyPlace& reached = order[next];
            if (reached.line == line) return MoveFocus{reached.position};
            const auto span = line_span(order, reached.line);
            return MoveFocus{order[reached.line == 3 ? span->second : span->first].position};
        }
        case NavAction::Left:
        case NavAction::Right: {
            const int step = code == NavAction::Left ? -1 : 1;
            if (!bar_line) {
                // Outside the bar lines a sideways step changes the value of the focused row and
                // leaves the focus alone. Rows without a value ignore it.
                if (menu::is_value_row(rows[focus])) return StepRow{static_cast<int8_t>(step)};
                return DoNothing{};
            }
            // The line's own ends bound the walk, so a sideways step does not run over into a
            // neighbouring line.
            if (step < 0 && at > own->first) return MoveFocus{order[at - 1].position};
            if (step > 0 && at < own->second) return MoveFocus{order[at + 1].position};
            return DoNothing{};
        }
        default:
            return DoNothing{};
    }
}

// ---- The trophy road.

std::optional<uint64_t> trophy_first_milestone(const api::TrophyRoadView& road, bool signed_in) {
    const auto& ms = road.milestones;
    if (signed_in)
        for (uint64_t i = 0; i < ms.size(); ++i)
            if (ms[i].reached && !ms[i].claimed) return i;
    for (uint64_t i = 0; i < ms.size(); ++i)
        if (!ms[i].reached) return i;
    if (ms.empty()) return std::nullopt;
    return ms.size() - 1;
}

// Turns the milestone index into a row index. Row 0 is the fallback, both for an empty road and
// for a milestone that has no row.
uint64_t trophy_first_focus(std::span<const MenuRow> rows, const api::TrophyRoadView& road,
                            bool signed_in) {
    const auto index = trophy_first_milestone(road, signed_in);
    if (!index) return 0;
    return first_of(rows, K::Milestone, *index).value_or(0);
}

std::optional<uint64_t> trophy_tab_focus(std::span<const MenuRow> rows, uint64_t focus, int step) {
    const std::vector<uint64_t> milestones = milestone_rows(rows);
    if (milestones.empty()) return std::nullopt;
    // A focus that is not on a milestone, such as the head row, counts as the first one.
    const auto at = static_cast<int64_t>(place_in(milestones, focus).value_or(0));
    // Each step jumps three milestones and is held at the ends. Of ten milestones, a step of 1
    // from index 8 gives 11 and is cut to 9. The sum is signed, so that -1 from index 1 gives -2
    // and is raised to 0 without wrapping. At an end the same row may be returned.
    const int64_t target = std::clamp<int64_t>(at + 3 * static_cast<int64_t>(step), 0,
                                               static_cast<int64_t>(milestones.size()) - 1);
    return milestones[static_cast<std::size_t>(target)];
}

// The narrow layout is one vertical column. In the wide one the milestones run sideways below the
// head, so Left and Right walk them and Up returns to the head. The remembered value is a
// milestone index, used only on the way down from the head.
NavOutcome trophy_focus_step(std::span<const MenuRow> rows, uint64_t focus, NavAction code,
                             bool wide, uint64_t remembered) {
    if (code == NavAction::Confirm) return ActivateRow{};
    if (focus >= rows.size()) return DoNothing{};
    const std::vector<uint64_t> milestones = milestone_rows(rows);
    const auto head = first_of(rows, K::Crates, 0);
    if (!wide) {
        // One column: the head, then the milestones.
        std::vector<uint64_t> column;
        if (head) column.push_back(*head);
        column.insert(column.end(), milestones.begin(), milestones.end());
        // Any row other than the head and the milestones is outside the walk and keeps the focus.
        const auto at = place_in(column, focus);
        if (!at) return DoNothing{};
        if (code == NavAction::Up && *at > 0) return MoveFocus{column[*at - 1]};
        if (code == NavAction::Down && *at + 1 < column.size()) return MoveFocus{column[*at + 1]};
        return DoNothing{};
    }
    if (is_road_head(rows[focus])) {
        if (code != NavAction::Down || milestones.empty()) return DoNothing{};
        // The remembered index may be out of date for the present rows. It is checked against
        // their number, and the first milestone is used when the index is too large or its row is
        // not found.
        if (remembered < milestones.size())
            return move_or_stay(
                first_of(rows, K::Milestone, remembered).value_or(milestones.front()));
        return MoveFocus{milestones.front()};
    }
    const auto at = place_in(milestones, focus);
    if (!at) return DoNothing{};
    switch (code) {
        case NavAction::Up:
            return move_or_stay(head);
        case NavAction::Left:
            if (*at > 0) return MoveFocus{milestones[*at - 1]};
            return DoNothing{};
        case NavAction::Right:
            if (*at + 1 < milestones.size()) return MoveFocus{milestones[*at + 1]};
            return DoNothing{};
        default:
            return DoNothing{};
    }
}

}  // namespace dunavrel_client::screen_nav
