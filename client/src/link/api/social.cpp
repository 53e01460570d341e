// The fields of the social records, and the presence told apart by its "state".
#include "client/src/link/api/social.hpp"

#include <string>

#include "client/src/base/common/common.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::api {

namespace {

// A play mode set aside in a presence: its name, or an object whose only key is the name and
// whose value is null or an empty object.
bool read_set_aside_mode(JsonReader& r, Mode& out) {
    // The index found in this list is cast straight to Mode, so the names must stand in the order
    // of the enumerators' values.
    const auto& names = EnumNames<Mode>::names;
    std::size_t index = 0;
    const int c = r.peek_value();
    if (c == '"') {
        std::string_view name;
        if (!r.read_key(name)) return false;
        const auto i = common::json::index_of(names, name);
        if (!i) return unknown_variant(r, name, names, r.pos());
        out = static_cast<Mode>(*i);
        return true;
    }
    if (c != '{') return r.invalid_type("string or map");
    // The offset just past the brace, taken before the reader moves on, so that both single-key
    // errors point at the start of the map.
    const std::size_t open = r.pos() + 1;
    if (!r.enter()) return false;
    r.bump();
    const auto single_key = [&] {
        return r.fail("invalid value: map, expected map with a single key", open);
    };
    int next = r.peek_value();
    if (next == '}') return single_key();
    if (next < 0) return r.fail_eof("an object");
    if (next != '"') return r.fail_next("key must be a string");
    std::string_view key;
    if (!r.read_key(key)) return false;
    // The key is copied because it is looked up only after more reads, and the view from read_key
    // is not relied on that long. Its end offset is kept for the same late error.
    const std::string name(key);
    const std::size_t name_end = r.pos();
    next = r.peek_value();
    if (next < 0) return r.fail_eof("an object");
    if (next != ':') return r.fail_next("expected `:`");
    r.bump();
    // The value is checked before the name: {"nope": 5} is reported as a wrong value type, not as
    // an unknown variant. Both null and {} pass, while an object with any member fails.
    next = r.peek_value();
    if (next == 'n') {
        if (!r.literal("null")) return false;
    } else if (next == '{') {
        if (!r.enter()) return false;
        r.bump();
        if (r.peek_value() != '}') return r.fail_next("invalid type: map, expected unit variant");
        r.bump();
        r.leave();
    } else {
        return r.invalid_type("unit variant");
    }
    // A comma means a second key, which gets the same error as an empty map; any other character
    // is a plain syntax error.
    next = r.peek_value();
    if (next == ',') return single_key();
    if (next < 0) return r.fail_eof("an object");
    if (next != '}') return r.fail_next("expected `,` or `}`");
    r.bump();
    r.leave();
    // Only a well-formed map gets this far, and `out` is written only once the name is known.
    const auto i = common::json::index_of(names, name);
    if (!i) return unknown_variant(r, name, names, name_end);
    index = *i;
    out = static_cast<Mode>(index);
    return true;
}

// The position here is the tag that ValueIo<Presence>::read switches on, so a state added or moved
// must change the cases with it.
constexpr std::string_view PRESENCE_STATES[] = {"offline", "online", "lobby", "playing"};

// In the array form these four values follow the tag in this order, as in ["lobby", code, mode,
// members, capacity].
constexpr FieldSpec LOBBY[] = {
    field<&Presence::Lobby::code>("code"),
    field_by<&Presence::Lobby::mode, &read_set_aside_mode>("mode"),
    field<&Presence::Lobby::members>("members"),
    field<&Presence::Lobby::capacity>("capacity"),
};
constexpr FieldSpec PLAYING[] = {
    field_by<&Presence::Playing::mode, &read_set_aside_mode>("mode"),
};
constexpr RecordSpec LOBBY_SPEC{"struct variant Presence::Lobby", LOBBY};
constexpr RecordSpec PLAYING_SPEC{"struct variant Presence::Playing", PLAYING};
// With no fields, extra members of the object form are ignored, but the array form must hold the
// tag alone: ["offline", 1] fails with an invalid length of 1.
constexpr RecordSpec OFFLINE_SPEC{"unit variant Presence::Offline", {}};
constexpr RecordSpec ONLINE_SPEC{"unit variant Presence::Online", {}};

constexpr FieldSpec CLAN_EMBLEM[] = {
    field<&ClanEmblem::icon>("icon"),
    field<&ClanEmblem::color>("color"),
};

constexpr FieldSpec FRIEND[] = {
    field<&Friend::id>("id"),
    field<&Friend::nick>("nick"),
    field<&Friend::presence>("presence"),
    field<&Friend::gift_ok>("gift_ok", Need::Defaulted),
};

constexpr FieldSpec FRIEND_REQUEST[] = {
    field<&FriendRequest::id>("id"),
    field<&FriendRequest::nick>("nick"),
};

constexpr FieldSpec FRIENDS_VIEW[] = {
    field<&FriendsView::friends>("friends"),
    field<&FriendsView::incoming>("incoming"),
    field<&FriendsView::outgoing>("outgoing"),
};

constexpr FieldSpec FRIEND_ADDED[] = {
    field<&FriendAdded::accepted>("accepted"),
};

// The defaulted fields come last so that an array may end early: three elements fill up to `wins`,
// and a fourth adds `race`.
constexpr FieldSpec CLAN_MEMBER[] = {
    field<&ClanMember::id>("id"),
    field<&ClanMember::nick>("nick"),
    field<&ClanMember::wins>("wins"),
    field<&ClanMember::race>("race", Need::Defaulted),
    field<&ClanMember::skin>("skin", Need::Defaulted),
};

constexpr FieldSpec CLAN_TIER_VIEW[] = {
    field<&ClanTierView::reached>("reached"),
    field<&ClanTierView::received>("received"),
};

constexpr FieldSpec CLAN_VIEW[] = {
    field<&ClanView::id>("id"),
    field<&ClanView::name>("name"),
    field<&ClanView::icon>("icon"),
    field<&ClanView::color>("color"),
    field<&ClanView::open>("open"),
    field<&ClanView::owner>("owner"),
    field<&ClanView::members>("members"),
    field<&ClanView::wins>("wins"),
    field<&ClanView::week_ends_at>("week_ends_at"),
    field<&ClanView::tiers>("tiers"),
    field<&ClanView::requests>("requests", Need::Defaulted),
};

}  // namespace

// Reads in two passes, because "state" may come after the members that depend on it: read_tagged
// finds the tag and marks the other values, then read_variant goes back to them with the fields of
// that state.
bool ValueIo<Presence>::read(JsonReader& r, Presence& out) {
    Tagged tagged;
    if (!read_tagged(r, "state", "internally tagged enum Presence", PRESENCE_STATES, tagged)) {
        return false;
    }
    switch (tagged.tag) {
        case 0:
            out.state = Presence::Offline{};
            // No record is passed: the spec has no fields, so nothing is written through the null
            // pointer.
            return read_variant(r, tagged, nullptr, OFFLINE_SPEC);
        case 1:
            out.state = Presence::Online{};
            return read_variant(r, tagged, nullptr, ONLINE_SPEC);
        case 2:
            // The alternative is made active first, because the field readers write straight into
            // it through an untyped pointer. The pointer and the spec must name the same type. A
            // failed read leaves the new state partly filled.
            return read_variant(r, tagged, &out.state.emplace<Presence::Lobby>(), LOBBY_SPEC);
        // A tag that was read successfully is an index into the four states, so only 3, "playing",
        // is left here.
        default:
            return read_variant(r, tagged, &out.state.emplace<Presence::Playing>(), PLAYING_SPEC);
    }
}

// A record holding a name the API sends: read, then the name held to the names' rule, as the
// game server's names are (a clan's name keeps its own longer rule when it meets it).
#define DUNAVREL_API_NAMED_RECORD(T, FIELDS, NAME, HOLD)        \
    bool ValueIo<T>::read(JsonReader& r, T& out) {              \
        static constexpr RecordSpec SPEC{"struct " #T, FIELDS}; \
        if (!read_record(r, &out, SPEC)) return false;          \
        out.NAME = HOLD(out.NAME);                              \
        return true;                                            \
    }

namespace {

// A name that passes the clan rule takes that rule's result; any other falls back to the server
// name rule. The fallback is computed either way, since value_or takes a finished argument.
std::string held_clan_name(std::string_view name) {
    return dunavrel_protocol::valid_clan_name(name).value_or(
        dunavrel_protocol::held_server_name(name));
}

}  // namespace

// The named records replace the name only after the whole record has been read, so a failed read
// leaves `out` with whatever had been filled in, its name not yet held to the rule.
DUNAVREL_API_RECORD(ClanEmblem, CLAN_EMBLEM)
DUNAVREL_API_NAMED_RECORD(Friend, FRIEND, nick, dunavrel_protocol::held_server_name)
DUNAVREL_API_NAMED_RECORD(FriendRequest, FRIEND_REQUEST, nick, dunavrel_protocol::held_server_name)
DUNAVREL_API_RECORD(FriendsView, FRIENDS_VIEW)
DUNAVREL_API_RECORD(FriendAdded, FRIEND_ADDED)
DUNAVREL_API_NAMED_RECORD(ClanMember, CLAN_MEMBER, nick, dunavrel_protocol::held_server_name)
DUNAVREL_API_RECORD(ClanTierView, CLAN_TIER_VIEW)
DUNAVREL_API_NAMED_RECORD(ClanView, CLAN_VIEW, name, held_clan_name)

}  // namespace dunavrel_client::api
