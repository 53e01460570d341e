// The clan screen (the menu's screen kind 13) while the player is in a clan: the clan card (its
// badge and name, the weekly goal with its bar and tiers, the crate button, the open/closed and
// leave buttons) beside the member list (the join requests the owner answers, then the members
// with their faces and win bars). Every button and row stands for one menu row: pointing at it
// focuses the row, pressing it performs the row. The screen keeps no state: it is rebuilt whole
// from the rows, the focus and the online menu's record.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::clan_screen {

using ui_kit::ChildCommands;

// The indices, in order, of the rows that make the member list: the clan's join requests and its
// members.
using menu::clan_list_rows;

// The member list's scroll rule: the offset moved just enough to keep the focused request or
// member row (28 px a row under a 16 px head, 24 px high) inside the list's view (202 px, 144 px
// for a short view) with 6 px to spare; unchanged when the focus is on no such row.
[[nodiscard]] float list_scroll_offset(std::span<const menu::MenuRow> rows, uint64_t focus,
                                       bool short_view, float offset);

// The face a member shows: the portrait of the skin they wear when the key names a skin of the
// catalogue, else their race's face.
[[nodiscard]] uint64_t member_face(const api::ClanMember& member);

// The parts of the screen, for tests to find.
enum class ClanRole : uint8_t {
    Panel = 0,
    Card,
    List,
    ClanName,
    CountLine,
    GoalTitle,
    GoalFill,
    TierBox,
    TierPicture,
    TierWins,
    CrateButton,
    CardButton,  // the open/closed and leave buttons; `row` their menu row
    ListTitle,
    RequestRow,   // `row` the menu row
    MemberRow,    // `row` the menu row
    MemberName,   // the name line: the nick, the owner's star, the own mark
    MemberValue,  // the wins, or the removal question while armed
    MemberFace,
    WinFill,
    FocusRing,
    Star,  // after a count or the owner's name; `row` that row, or the tier
};
struct ClanPart {
    ClanRole role = ClanRole::Panel;
    uint64_t row = 0;  // the menu row, or the tier
};

// The screen builder of `menu_screen::ScreenBuilders::clan`.
void build_clan_screen(ChildCommands& root, const menu_screen::ScreenInputs& in);

// Installs the builder and the list's scroll rule.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::clan_screen
