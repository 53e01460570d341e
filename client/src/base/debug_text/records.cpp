// The forms of the protocol's, the core's and the UI kit's records.
#include <array>

#include "client/src/base/debug_text/debug_text.hpp"

namespace dunavrel_client::debug_text {
namespace {

using Names = std::span<const std::string_view>;

// Prints an enum through put_name by its numeric value: a value below the table's size gives the
// name at that index, any other gives the bare number. With the six MODES, 2 prints "GoldRush" and
// 6 prints "6". A value outside the table thus stays visible in the text instead of being read
// past the end, and each table has to list its names in the order of the enum's values, counted
// from 0.
template <class E>
void put_enum(std::string& out, Names names, E v) {
    put_name(out, names, static_cast<uint64_t>(v));
}

// The index is the mode's numeric value, so a name put in the middle would shift the text of the
// modes after it.
constexpr std::array<std::string_view, 6> MODES{"Classic", "Deathmatch",   "GoldRush",
                                                "Paint",   "BattleRoyale", "Campaign"};
constexpr std::array<std::string_view, 9> ARENAS{
    "Galeria", "Paiol", "Cristal", "Britagem", "Escorada", "Ramal", "Gaiolas", "Termal", "Alagada"};
// Read in two ways by the ServerError form: its size is the bound for a known kind, and its
// entries become record titles.
constexpr std::array<std::string_view, 27> SERVER_ERRORS{
    "VersionMismatch", "BadName",         "BadMessage",    "RoomNotFound", "RoomFull",
    "MatchInProgress", "TooManyRooms",    "AlreadyInRoom", "NotInRoom",    "NotHost",
    "NotReady",        "PauseNotAllowed", "ResumeExpired", "NeedAccount",  "BadToken",
    "TicketInvalid",   "QueueCooldown",   "Banned",        "NickTaken",    "Unavailable",
    "NotFriends",      "FriendOffline",   "CampaignOff",   "BadCampaign",  "BadMap",
    "MapNotFound",     "MapNotAllowed"};
// A kind added to the protocol without a name here stops the build. The check compares counts
// only, so two swapped names would still compile.
static_assert(SERVER_ERRORS.size() == dunavrel_protocol::WIRE_SERVER_ERRORS);
constexpr std::array<std::string_view, 6> CLOSE_REASONS{
    "VersionMismatch", "Timeout", "Flood", "Replaced", "TooSlow", "ServerShutdown"};
// The same guard for close codes: the table and the protocol's count must change together.
static_assert(CLOSE_REASONS.size() == dunavrel_protocol::WIRE_CLOSE_CODES);
// "Server" and "Closed" keep their places although the DisconnectReason form handles those kinds
// before it reaches the table. Taking them out would move "SeatLost" and "MapRejected" to other
// numbers.
constexpr std::array<std::string_view, 6> DISCONNECTS{"Unreachable", "Lost",     "Server",
                                                      "Closed",      "SeatLost", "MapRejected"};

}  // namespace

// ---- The core.

void debug_text(const dunavrel_core::Mode& v, std::string& out) {
    put_enum(out, MODES, v);
}

void debug_text(const dunavrel_core::Direction& v, std::string& out) {
    // None is answered before the table is consulted, because the table names only the four real
    // directions, at values 0 to 3.
    if (v == dunavrel_core::Direction::None) {
        out += "None";
        return;
    }
    static constexpr std::array<std::string_view, 4> names{"Up", "Down", "Left", "Right"};
    put_enum(out, names, v);
}

void debug_text(const dunavrel_core::BotLevel& v, std::string& out) {
    static constexpr std::array<std::string_view, 4> names{"Rookie", "Easy", "Normal", "Hard"};
    put_enum(out, names, v);
}

void debug_text(const dunavrel_core::Items& v, std::string& out) {
    static constexpr std::array<std::string_view, 4> names{"None", "Few", "Normal", "Many"};
    put_enum(out, names, v);
}

void debug_text(const dunavrel_core::ArenaIndex& v, std::string& out) {
    put_enum(out, ARENAS, v);
}

// The text carries the label "MapKey" and not the type's name, so that is the word to look for in
// printed output.
void debug_text(const dunavrel_core::MapId& v, std::string& out) {
    put_variant(out, "MapKey", v.bytes);
}

// Prints only the payload that belongs to the tag: `builtin` for Fixed, `custom` for Custom,
// nothing for Random. What the other member holds at that moment never reaches the text.
void debug_text(const dunavrel_core::MapChoice& v, std::string& out) {
    using dunavrel_core::MapChoiceTag;
    switch (v.tag) {
        case MapChoiceTag::Fixed:
            put_variant(out, "Fixed", v.builtin);
            return;
        case MapChoiceTag::Random:
            out += "Random";
            return;
        case MapChoiceTag::Custom:
            put_variant(out, "Custom", v.custom);
            return;
    }
    // Reached when the tag holds none of the three enumerators, and then its number is printed.
    // The switch has no default, which lets a compiler warn when a new tag is left without a case.
    put_uint(out, static_cast<uint64_t>(v.tag));
}

// This is not a debug_text overload, so a caller has to name it, as the Rules form does through
// field_with.
void put_item_set(std::string& out, dunavrel_core::ItemSet v) {
    put_variant(out, "ItemSet", v);
}

void debug_text(const dunavrel_core::Rules& v, std::string& out) {
    // The record is a temporary that lives to the end of the statement, so the whole chain, end()
    // included, has to stay one expression. A new rule needs its own field call here, as nothing
    // lists the members automatically.
    Record(out, "Rules")
        .field("wins_to_match", v.wins_to_match)
        .field("time_secs", v.time_secs)
        .field("sudden_death", v.sudden_death)
        .field("respawn_secs", v.respawn_secs)
        .field("items", v.items)
        .field("curses", v.curses)
        .field_with("items_off", [&](std::string& o) { put_item_set(o, v.items_off); })
        .field("arsenal", v.arsenal)
        .field("hide_score_at_end", v.hide_score_at_end)
        .field("slots", v.slots)
        .field("team_size", v.team_size)
        .field("bot_level", v.bot_level)
        .end();
}

void debug_text(const dunavrel_core::Difficulty& v, std::string& out) {
    static constexpr std::array<std::string_view, 3> names{"Easy", "Normal", "Hard"};
    put_enum(out, names, v);
}

void debug_text(const dunavrel_core::Ending& v, std::string& out) {
    // The second name is "True" with a capital, which sets this ending apart from the "true" that
    // put_flag writes for a boolean.
    static constexpr std::array<std::string_view, 2> names{"FoolsGold", "True"};
    put_enum(out, names, v);
}

// The first three members are printed as they are, while the nine pieces of equipment are bytes
// used as flags and go through put_flag_byte. A byte of 0 prints "false", 1 prints "true" and 3
// prints "3", so an odd value is not hidden behind "true".
void debug_text(const dunavrel_core::Kit& v, std::string& out) {
    // The record has a name here, unlike in the other plain records, because the lambda below adds
    // fields to it over several statements.
    Record r(out, "Kit");
    r.field("bombs", v.bombs).field("fire", v.fire).field("speed", v.speed);
    // Holds `r` by reference, so it may only be called while the record is open, before r.end().
    // The inner lambda keeps its own copy of the byte.
    const auto flag = [&](std::string_view name, uint8_t b) {
        r.field_with(name, [b](std::string& o) { put_flag_byte(o, b); });
    };
    flag("kick", v.kick);
    flag("glove", v.glove);
    flag("remote", v.remote);
    flag("pierce", v.pierce);
    flag("powder", v.powder);
    flag("pickaxe", v.pickaxe);
    flag("helmet", v.helmet);
    flag("canary", v.canary);
    flag("boots", v.boots);
    r.end();
}

void debug_text(const dunavrel_core::Medals& v, std::string& out) {
    Record(out, "Medals")
        .field("cleared", v.cleared)
        .field("target", v.target)
        .field("sample", v.sample)
        .end();
}

void debug_text(const dunavrel_core::CampaignRun& v, std::string& out) {
    Record(out, "CampaignRun")
        .field("difficulty", v.difficulty)
        .field("friendly_fire", v.friendly_fire)
        .field("node", v.node)
        .field("cleared", v.cleared)
        .field("unlocked", v.unlocked)
        .field("medals", v.medals)
        .field("kits", v.kits)
        .field("lives", v.lives)
        .field("people", v.people)
        .field("continues_used", v.continues_used)
        .field("ticks_played", v.ticks_played)
        .field("last_branch", v.last_branch)
        .field("story_seen", v.story_seen)
        .field("endings", v.endings)
        .end();
}

// ---- The protocol.

void debug_text(const dunavrel_protocol::Race& v, std::string& out) {
    static constexpr std::array<std::string_view, 4> names{"Humano", "Goblin", "Anao", "Esqueleto"};
    put_enum(out, names, v);
}

void debug_text(const dunavrel_protocol::RoomStatus& v, std::string& out) {
    static constexpr std::array<std::string_view, 2> names{"Lobby", "Playing"};
    put_enum(out, names, v);
}

void debug_text(const dunavrel_protocol::RankBadge& v, std::string& out) {
    Record(out, "RankBadge").field("points", v.points).field("position", v.position).end();
}

void debug_text(const dunavrel_protocol::ClanEmblem& v, std::string& out) {
    Record(out, "ClanEmblem").field("icon", v.icon).field("color", v.color).end();
}

void debug_text(const dunavrel_protocol::Looks& v, std::string& out) {
    Record(out, "Looks")
        .field("skin", v.skin)
        .field("dynamite", v.dynamite)
        .field("celebration", v.celebration)
        .field("frame", v.frame)
        .field("tombstone", v.tombstone)
        .field("emotes", v.emotes)
        .field("race", v.race)
        .end();
}

void debug_text(const dunavrel_protocol::MemberView& v, std::string& out) {
    Record(out, "MemberView")
        .field("name", v.name)
        .field("ready", v.ready)
        .field("connected", v.connected)
        .field("slot", v.slot)
        .field("rank", v.rank)
        .field("team", v.team)
        .field("looks", v.looks)
        .field("clan", v.clan)
        .end();
}

void debug_text(const dunavrel_protocol::RoomSettings& v, std::string& out) {
    Record(out, "RoomSettings")
        .field("mode", v.mode)
        .field("rules", v.rules)
        .field("bots", v.bots)
        .field("map", v.map)
        .field("campaign", v.campaign)
        .end();
}

void debug_text(const dunavrel_protocol::RoomView& v, std::string& out) {
    Record(out, "RoomView")
        .field("code", v.code)
        .field("ranked", v.ranked)
        .field("settings", v.settings)
        .field("status", v.status)
        .field("members", v.members)
        .field("host", v.host)
        .field("you", v.you)
        .field("searching", v.searching)
        .end();
}

void debug_text(const dunavrel_protocol::QueueStatus& v, std::string& out) {
    Record(out, "QueueStatus")
        .field("modes", v.modes)
        .field("waited_secs", v.waited_secs)
        .field("in_queue", v.in_queue)
        .end();
}

// Prints a known error as a record titled with the error's name, with a field only for the kinds
// that carry one. An unknown kind prints as a bare number with no record around it.
void debug_text(const dunavrel_protocol::ServerError& v, std::string& out) {
    using dunavrel_protocol::ServerErrorKind;
    // Has to come before the record is opened, since the array's operator[] does not check its
    // index. With 27 names, kind 26 is titled "MapNotAllowed" and kind 27 prints "27".
    if (static_cast<size_t>(v.kind) >= SERVER_ERRORS.size()) {
        put_uint(out, static_cast<uint64_t>(v.kind));
        return;
    }
    Record r(out, SERVER_ERRORS[static_cast<size_t>(v.kind)]);
    // `server`, `secs` and `until` each have a meaning for one kind only. Printing them for the
    // others would show values that say nothing about the error.
    switch (v.kind) {
        case ServerErrorKind::VersionMismatch:
            r.field("server", v.server);
            break;
        case ServerErrorKind::QueueCooldown:
            r.field("secs", v.secs);
            break;
        case ServerErrorKind::Banned:
            r.field("until", v.until);
            break;
        // A new kind that carries data needs its own case above; without one it prints its name
        // and no fields.
        default:
            break;
    }
    r.end();
}

void debug_text(const dunavrel_protocol::CloseCode& v, std::string& out) {
    // The code is already a number and needs no enum cast: 1 prints "Timeout", and 6 or more
    // prints as the number.
    put_name(out, CLOSE_REASONS, v.code);
}

// The two kinds that wrap a further cause print it nested, the server's error or the close code.
// The rest have nothing to add and print as a plain name.
void debug_text(const dunavrel_protocol::DisconnectReason& v, std::string& out) {
    using dunavrel_protocol::DisconnectKind;
    if (v.kind == DisconnectKind::Server) {
        put_variant(out, "Server", v.error);
        return;
    }
    if (v.kind == DisconnectKind::Closed) {
        put_variant(out, "Closed", v.close);
        return;
    }
    put_enum(out, DISCONNECTS, v.kind);
}

void debug_text(const dunavrel_protocol::MissionKindWire& v, std::string& out) {
    using dunavrel_protocol::MissionKindWireTag;
    // PlayMode is the one tag with a payload, the mode to be played, so it leaves before the table
    // below is used.
    if (v.tag == MissionKindWireTag::PlayMode) {
        put_variant(out, "PlayMode", v.mode);
        return;
    }
    // The table leaves PlayMode out. A tag of 0 to 3 picks a name here and any other value prints
    // as its number.
    static constexpr std::array<std::string_view, 4> names{"Play", "Win", "Top3", "Kills"};
    put_name(out, names, static_cast<uint64_t>(v.tag));
}

// ---- The UI kit.

void debug_text(const ui_kit::League& v, std::string& out) {
    static constexpr std::array<std::string_view, 7> names{
        "Gravel", "Copper", "Iron", "Silver", "Gold", "Diamond", "BlackDiamond"};
    put_enum(out, names, v);
}

// A separate type from the protocol's emblem but with the same label and fields, so the two cannot
// be told apart in the text.
void debug_text(const ui_kit::ClanEmblem& v, std::string& out) {
    Record(out, "ClanEmblem").field("icon", v.icon).field("color", v.color).end();
}

void debug_text(const ui_kit::Chip& v, std::string& out) {
    Record(out, "Chip")
        .field("face", v.face)
        .field("name", v.name)
        .field("line", v.line)
        .field("league", v.league)
        .field("invite", v.invite)
        .field("coins", v.coins)
        .field("diamonds", v.diamonds)
        .field("frame", v.frame)
        .field("clan", v.clan)
        .field("trophies", v.trophies)
        .end();
}

}  // namespace dunavrel_client::debug_text
