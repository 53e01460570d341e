// The link's status line in the menu screens' headers.
#include <fmt/format.h>

#include "client/src/base/common/common.hpp"
#include "client/src/link/net/net.hpp"
#include "protocol/src/rooms/rules.hpp"

namespace dunavrel_client::net {

namespace {

using texts::BaseText;
using texts::Language;
using texts::MenuText;

// The team size at which `room_line` offers the host the search hint.
constexpr uint8_t SQUAD_TEAM = 4;

// Kind 11 is left out because `online_status_text` adds it by itself: there the link's error comes
// before the pending line, while on the kinds listed here the pending line comes first.
bool shows_pending_line(uint64_t kind) {
    switch (kind) {
        case 0:
        case 3:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 12:
            return true;
        default:
            return false;
    }
}

StatusLine line(std::string_view text, StatusStyle style) {
    return {std::string(text), style};
}

// The room's own line: a match in progress, the search and its wait, or what a squad room's
// host still needs to search.
std::optional<StatusLine> room_line(Language lang, const Net& net) {
    // The room must be there, as it is read without a check; `online_status_text` calls this after
    // testing `in_room`. The qualified name is needed because the local `room` hides the function.
    const RoomView& room = *net::room(net);
    if (room.status == dunavrel_protocol::RoomStatus::Playing)
        return line(texts::base_text(lang, BaseText::MatchInProgress), StatusStyle::Progress);
    if (room.searching) {
        // Without a queue status the clock counts from 0 instead of leaving the line out.
        const uint32_t waited = queue(net) ? queue(net)->waited_secs : 0;
        return StatusLine{
            fmt::format("{}: {}", texts::menu_text(lang, MenuText::LookingForOpponents),
                        common::clock_text(waited)),
            StatusStyle::Progress};
    }
    // Once everyone is ready the hint goes, and the caller falls through to the ping.
    if (!room.ranked && room.settings.mode == dunavrel_core::Mode::BattleRoyale &&
        room.settings.rules.team_size == SQUAD_TEAM && room.host == room.you &&
        !dunavrel_protocol::room_all_ready(room))
        return line(texts::menu_text(lang, MenuText::SearchRequirements), StatusStyle::Hint);
    return std::nullopt;
}

}  // namespace

std::optional<StatusLine> online_status_text(Language lang, const StatusView& view,
                                             uint64_t screen_kind) {
    const Net& net = view.net;
    // Needs both the error and its text. The callers return the result as it is, so an error
    // without a text leaves the header empty rather than showing the ping.
    const auto error = [&]() -> std::optional<StatusLine> {
        if (!net.last_error || !view.error_text) return std::nullopt;
        return StatusLine{*view.error_text, StatusStyle::Error};
    };
    if (screen_kind == 11 && net.last_error) return error();
    if ((shows_pending_line(screen_kind) || screen_kind == 11) && view.pending) return view.pending;
    const bool hints = screen_kind == 4 || (screen_kind == 2 && view.room_screen);
    const bool in_room = room(net).has_value();
    const auto connecting =
        line(texts::base_text(lang, BaseText::Connecting), StatusStyle::Progress);
    if (net.link_state == LINK_RESUMING)
        return line(texts::base_text(lang, BaseText::Reconnecting), StatusStyle::Progress);
    if (net.link_state == LINK_CONNECTING) {
        // A kept-open link outside a room connects quietly: the last error stays in view, or
        // nothing is shown.
        if (!net.keep_open || in_room) return connecting;
        return error();
    }
    if (net.last_error) return error();
    if (net.keep_open && !in_room) return std::nullopt;
    if (hints && in_room) {
        if (auto room_text = room_line(lang, net)) return room_text;
    }
    if (const auto ping = ping_ms(net))
        return StatusLine{
            // The pattern depends on the language, so fmt checks it at run time: each translation
            // must accept one argument, the ping.
            fmt::format(fmt::runtime(texts::format_text(lang, texts::FormatText::Ping)), *ping),
            StatusStyle::Hint};
    return std::nullopt;
}

}  // namespace dunavrel_client::net
