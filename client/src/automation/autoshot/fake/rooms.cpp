// The fake rooms and queue.
#include "client/src/automation/autoshot/fake/rooms.hpp"

#include <algorithm>
#include <limits>

#include "client/src/automation/autoshot/fake/fake.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/state/new_game.hpp"
#include "protocol/src/rooms/rules.hpp"

namespace dunavrel_client::autoshot::fake {

namespace {

namespace protocol = dunavrel_protocol;
using dunavrel_core::Mode;

// Ends the loops over next_listed_mode, so no value of Mode may ever equal it.
constexpr std::uint8_t NO_LISTED_MODE = 255;

protocol::MemberView member(std::string_view name, std::optional<std::string> skin,
                            std::optional<protocol::RankBadge> rank, std::uint8_t slot,
                            bool ready) {
    protocol::MemberView out;
    out.name = name;
    out.looks.skin = std::move(skin);
    out.rank = rank;
    out.slot = slot;
    out.ready = ready;
    out.connected = true;
    return out;
}

// Changes only the mode, time, team size, bot level and bots; the remaining rules stay as
// fake_room set them. It resets the team size to 1, so a larger team has to be set after this
// call.
void make_battle_royale(protocol::RoomSettings& settings) {
    settings.mode = Mode::BattleRoyale;
    settings.rules.time_secs = 90;
    settings.rules.team_size = 1;
    settings.rules.bot_level = static_cast<dunavrel_core::BotLevel>(1);
    settings.bots = true;
}

// The members' teams as the room seats the first three in team 0 and the fourth in team 1.
void seat_teams(protocol::RoomView& room) {
    // Each member asks for a team by number. In duos three members ask for team 0, which has two
    // seats, so room_slot_order decides where they end up.
    std::vector<std::optional<std::uint8_t>> asked(room.members.size(), std::uint8_t{0});
    if (asked.size() > 3) asked[3] = 1;
    const std::vector<std::uint8_t> seats = protocol::room_slot_order(
        room.settings, asked, static_cast<std::uint8_t>(room.members.size()));
    // The lower bound of 1 keeps the division below from dividing by zero.
    const std::uint8_t size = std::max<std::uint8_t>(room.settings.rules.team_size, 1);
    // A seat divided by the team size gives the team: with squads of four, seats 0 to 3 are team 0
    // and seats 4 to 7 are team 1. Members beyond the end of the seat list keep the team they had.
    for (std::size_t i = 0; i < room.members.size() && i < seats.size(); ++i)
        room.members[i].team = static_cast<std::uint8_t>(seats[i] / size);
}

}  // namespace

std::uint8_t next_listed_mode(std::string_view& list) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view piece = dunavrel_core::trim_unicode_space(list.substr(0, comma));
        // The list moves on before the piece is tested, so an unknown or blank piece cannot stall
        // the loop and the caller's next call starts after the comma. Without a comma the whole
        // rest was the piece, and the list becomes empty.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        if (const auto mode = protocol::mode_from_id(piece))
            return static_cast<std::uint8_t>(*mode);
    }
    return NO_LISTED_MODE;
}

std::vector<Mode> listed_modes(const std::optional<std::string>& list) {
    std::vector<Mode> modes;
    if (list) {
        std::string_view rest = *list;
        for (std::uint8_t mode; (mode = next_listed_mode(rest)) != NO_LISTED_MODE;)
            modes.push_back(static_cast<Mode>(mode));
    }
    // The default also replaces a list that was given but named no known mode, so the result is
    // never empty.
    if (modes.empty()) modes = {Mode::Classic, Mode::Deathmatch};
    return modes;
}

std::optional<dunavrel_core::MapChoice> parse_room_map(std::string_view word) {
    std::string name(dunavrel_core::trim_unicode_space(word));
    // Only the ASCII letters A to Z are lowered, so the bytes of other UTF-8 characters pass
    // through unchanged. " Random " becomes "random" after the trim and this step.
    std::ranges::transform(name, name.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    dunavrel_core::MapChoice choice;
    if (name == "random") {
        choice.tag = dunavrel_core::MapChoiceTag::Random;
        return choice;
    }
    const auto arena = dunavrel_core::builtin_map_by_name(name);
    if (!arena) return std::nullopt;
    choice.tag = dunavrel_core::MapChoiceTag::Fixed;
    choice.builtin = *arena;
    return choice;
}

void keep_two_members(std::vector<protocol::MemberView>& members) {
    // Without the size test, resize would pad a shorter list with blank members.
    if (members.size() > 2) members.resize(2);
}

// Builds the full deathmatch room first, then lets the switches alter it in a fixed order: battle
// royale words, map, the other room words, and the guest's seat last. Later steps address members
// by index, so the order of the first four matters.
protocol::RoomView fake_room(bool ranked, const RoomSwitches& switches) {
    protocol::RoomView room;
    room.code = ranked ? "" : "K7MP";
    room.ranked = ranked;
    room.status = protocol::RoomStatus::Lobby;
    room.host = 0;
    room.you = 0;
    // This and `rules` below are references into `room`, so every later write through them reaches
    // the returned view.
    protocol::RoomSettings& settings = room.settings;
    settings.mode = Mode::Deathmatch;
    settings.bots = false;
    settings.map = dunavrel_core::MapChoice{};
    dunavrel_core::Rules& rules = settings.rules;
    rules.items_off = 0;
    rules.time_secs = 180;
    rules.wins_to_match = 3;
    rules.respawn_secs = 3;
    rules.slots = 32;
    rules.team_size = 1;
    rules.items = static_cast<dunavrel_core::Items>(2);
    rules.bot_level = static_cast<dunavrel_core::BotLevel>(2);
    rules.sudden_death = true;
    rules.curses = true;
    rules.arsenal = false;
    rules.hide_score_at_end = false;

    // The player's own entry must stay first, because `host` and `you` are both 0.
    protocol::MemberView own = member(OWN_NICK, "caramelo", protocol::RankBadge{1874, 3}, 0, false);
    own.looks.frame = "moldura_ouro";
    room.members = {
        own,
        member("Tito", "capivara", protocol::RankBadge{747, std::nullopt}, 1, true),
        member("Nara", std::nullopt, protocol::RankBadge{130, std::nullopt}, 2, true),
        member("Visitante", std::nullopt, std::nullopt, 3, true),
    };

    const std::string word = switches.room.value_or("");
    if (word == "br" || word == "duos" || word == "squads") {
        // Has to come before the team size is set for duos and squads, since it puts the size back
        // to 1. The teams are then dealt with the final size.
        make_battle_royale(settings);
        room.searching = switches.searching && !switches.searching->empty();
        if (word != "br") {
            rules.team_size = word == "duos" ? 2 : 4;
            seat_teams(room);
        }
    }
    // Read after the battle royale words have changed the mode, so that "br", "duos" and "squads"
    // have their map checked against battle royale.
    const Mode map_mode = settings.mode;
    if (switches.map) {
        // A word that names no map leaves the default choice in place.
        if (const auto choice = parse_room_map(*switches.map))
            settings.map = dunavrel_core::keep_map_choice_if_playable(*choice, map_mode, nullptr);
    }
    if (word == "crowd") {
        // Adds eight members in slots 4 to 11, named from the same indexes of the sixteen names,
        // which makes twelve in all. Those at i = 0, 3 and 6, in slots 4, 7 and 10, are not ready.
        for (std::uint8_t i = 0; i < 8; ++i)
            room.members.push_back(member(fake_names()[4 + i], std::nullopt, std::nullopt,
                                          static_cast<std::uint8_t>(4 + i), i % 3 != 0));
        make_battle_royale(settings);
    } else if (word == "drop") {
        room.members[3].connected = false;
    } else if (word == "two") {
        keep_two_members(room.members);
        room.members[1].ready = false;
        settings.bots = true;
    }
    // Shows the room from the second member's seat while the first stays host. Index 1 exists even
    // after "two" has cut the list. Being last, this also overrides the ready mark set by "two":
    // only the exact word "1" makes the guest ready.
    if (switches.guest && !switches.guest->empty()) {
        room.you = 1;
        room.members[1].ready = switches.ready == "1";
    }
    return room;
}

void hold_fake_link(net::Net& link) {
    // The largest double is a time that no clock reaches. Both times are set, as either one could
    // otherwise come due.
    link.next_attempt_at = std::numeric_limits<double>::max();
    link.retry_at = std::numeric_limits<double>::max();
}

void fake_ranked_queue(online_ui::OnlineUi& online, net::Net& link, const std::vector<Mode>& modes,
                       bool found) {
    std::vector<std::uint8_t> bytes;
    for (const Mode mode : modes) bytes.push_back(static_cast<std::uint8_t>(mode));
    online.queued_modes = bytes;
    online.ranked_search = online_ui::RankedSearch{bytes, -41.0f};
    link.rules.queue = protocol::QueueStatus{modes, 45, 3};
    // The account's link keeper would open a link, which clears the queue and the found match.
    hold_fake_link(link);
    // Without a found match both fields keep the values they had in the link.
    if (found) {
        link.matched_at = FAKE_FOUND_AT;
        link.matched_mode = FAKE_FOUND_MARK;
    }
}

// Turns on the listed modes without clearing flags that were already set. `list` is a copy of the
// view, so the caller's own view does not move.
void choose_ranked_modes(online_ui::RankedChoice& choice, std::string_view list) {
    choice.any = false;
    // The size test drops modes that have no place in the ranked choice, which would otherwise be
    // written past the end of its flags.
    for (std::uint8_t mode; (mode = next_listed_mode(list)) != NO_LISTED_MODE;)
        if (mode < choice.modes.size()) choice.modes[mode] = true;
}

}  // namespace dunavrel_client::autoshot::fake
