// The fake online rooms and ranked queue of an automated run, as the server's messages would
// have left them in the link.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/automation/autoshot/inputs.hpp"

namespace dunavrel_client::autoshot::fake {

// The next mode a comma-separated list names (pieces trimmed, unknown ones skipped), moving
// `list` past it; 255 once the list is used up.
[[nodiscard]] std::uint8_t next_listed_mode(std::string_view& list);
// Every mode a list names, in order and with repeats; classic and deathmatch for none.
[[nodiscard]] std::vector<dunavrel_core::Mode> listed_modes(const std::optional<std::string>& list);
// The map a word names: "random", or a built-in arena's name (case and blanks ignored).
[[nodiscard]] std::optional<dunavrel_core::MapChoice> parse_room_map(std::string_view word);
// The first two members only.
void keep_two_members(std::vector<dunavrel_protocol::MemberView>& members);

// The switches the rooms follow.
struct RoomSwitches {
    std::optional<std::string> room;
    std::optional<std::string> searching;
    std::optional<std::string> map;
    std::optional<std::string> guest;
    std::optional<std::string> ready;
};
// The four-member deathmatch room and its variants; `ranked` for the ranked lobby.
[[nodiscard]] dunavrel_protocol::RoomView fake_room(bool ranked, const RoomSwitches& switches);

// Keeps the link from ever connecting: neither the account's link keeper nor a resumption opens
// it, so the staged records stay as the fake data left them and no address is tried.
void hold_fake_link(net::Net& link);
// The ranked queue in progress: the modes in the online menu and the queue status in the link,
// which then never connects; `found` also marks a match found, in the last of the modes.
void fake_ranked_queue(online_ui::OnlineUi& online, net::Net& link,
                       const std::vector<dunavrel_core::Mode>& modes, bool found);
// The ranked mode choice of KOVARN_AUTOSHOT_MODES (present and not empty).
void choose_ranked_modes(online_ui::RankedChoice& choice, std::string_view list);

// The moment and mode byte of a found match.
inline constexpr double FAKE_FOUND_AT = 1000000000.0;
inline constexpr std::uint8_t FAKE_FOUND_MARK = 1;

}  // namespace dunavrel_client::autoshot::fake
