// The room records, field by field in wire order.
#include "protocol/src/rooms/room_records.hpp"

#include "protocol/src/names/names.hpp"
#include "protocol/src/rooms/campaign_run.hpp"
#include "protocol/src/state/mode_state.hpp"

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

std::optional<std::string> read_opt_text(WireReader& r) {
    if (!r.read_option()) return std::nullopt;
    return r.read_text();
}

// The tag comes first and the reader runs just when it says present, so an absent value costs no
// more than its tag. T is named at the call because it appears only in the return type.
template <class T, class ReadOne>
std::optional<T> read_opt(WireReader& r, ReadOne read_one) {
    if (!r.read_option()) return std::nullopt;
    return read_one(r);
}

RankBadge read_rank_badge(WireReader& r) {
    RankBadge b;
    b.points = r.read_i32();
    b.position = read_opt<uint32_t>(r, [](WireReader& rr) { return rr.read_u32(); });
    return b;
}

ClanEmblem read_clan_emblem(WireReader& r) {
    ClanEmblem c;
    c.icon = r.read_u8();
    c.color = r.read_u8();
    return c;
}

// A free function over the reader's member, so that it can be handed to read_opt.
uint8_t read_byte(WireReader& r) {
    return r.read_u8();
}

// The assignments stand in wire order. Slot, rank, team and clan each have their own tag, so one
// can be absent without shifting the others.
MemberView read_member(WireReader& r) {
    MemberView m;
    m.name = held_server_name(r.read_text());
    m.ready = r.read_bool();
    m.connected = r.read_bool();
    m.slot = read_opt<uint8_t>(r, read_byte);
    m.rank = read_opt<RankBadge>(r, read_rank_badge);
    m.team = read_opt<uint8_t>(r, read_byte);
    m.looks = read_looks(r);
    m.clan = read_opt<ClanEmblem>(r, read_clan_emblem);
    return m;
}

// The campaign comes last, as a tag and then a whole run. A run refused for too many entries
// leaves its error in the same reader, so the settings fail with it.
RoomSettings read_room_settings(WireReader& r) {
    RoomSettings s;
    s.mode = static_cast<Mode>(r.read_index(WIRE_MODES));
    s.rules = read_rules(r);
    s.bots = r.read_bool();
    s.map = read_map_choice(r);
    s.campaign = read_opt<CampaignRun>(r, read_campaign_run);
    return s;
}

// Gives read_list a callable for the emotes, which are plain texts.
std::string read_text(WireReader& r) {
    return r.read_text();
}

Mode read_mode(WireReader& r) {
    return static_cast<Mode>(r.read_index(WIRE_MODES));
}

// The value is a parameter, so the whole record has been read before the body asks the reader for
// a failure. This is why the decoders can pass the read itself as the argument: the test covers
// its last byte too.
template <class T>
std::expected<T, DecodeError> finish(WireReader& r, T value) {
    if (r.failed()) return std::unexpected(*r.error());
    return value;
}

}  // namespace

// Returns the bare value and leaves a failure in the reader, so that read_member can nest it;
// decode_looks is the form that reports the error.
Looks read_looks(WireReader& r) {
    Looks l;
    l.skin = read_opt_text(r);
    l.dynamite = read_opt_text(r);
    l.celebration = read_opt_text(r);
    l.frame = read_opt_text(r);
    l.tombstone = read_opt_text(r);
    const uint64_t count = r.read_count();
    l.emotes = read_list<std::string>(r, count, read_text);
    l.race = static_cast<Race>(r.read_index(WIRE_RACES));
    return l;
}

std::expected<Looks, DecodeError> decode_looks(WireReader& r) {
    return finish(r, read_looks(r));
}
std::expected<RankBadge, DecodeError> decode_rank_badge(WireReader& r) {
    return finish(r, read_rank_badge(r));
}
std::expected<ClanEmblem, DecodeError> decode_clan_emblem(WireReader& r) {
    return finish(r, read_clan_emblem(r));
}
std::expected<MemberView, DecodeError> decode_member_view(WireReader& r) {
    return finish(r, read_member(r));
}
std::expected<RoomSettings, DecodeError> decode_room_settings(WireReader& r) {
    return finish(r, read_room_settings(r));
}

std::expected<RoomView, DecodeError> decode_room_view(WireReader& r) {
    RoomView v;
    // The room code goes through bounded_server_text before it is kept, as member names go through
    // held_server_name.
    v.code = bounded_server_text(r.read_text());
    v.ranked = r.read_bool();
    v.settings = read_room_settings(r);
    v.status = static_cast<RoomStatus>(r.read_index(WIRE_ROOM_STATUSES));
    const uint64_t count = r.read_count();
    v.members = read_list<MemberView>(r, count, read_member);
    v.host = r.read_u8();
    v.you = r.read_u8();
    v.searching = r.read_bool();
    // Moved into the by-value parameter, so the member list is not copied; v is not used
    // afterwards.
    return finish(r, std::move(v));
}

// The two layers answer different questions: the outer one says whether the bytes could be
// decoded, the inner one whether there is a status. An absent status is a success that holds
// nullopt.
std::expected<std::optional<QueueStatus>, DecodeError> decode_queue_status(WireReader& r) {
    std::optional<QueueStatus> out;
    if (r.read_option()) {
        QueueStatus q;
        const uint64_t count = r.read_count();
        q.modes = read_list<Mode>(r, count, read_mode);
        q.waited_secs = r.read_u32();
        q.in_queue = r.read_u32();
        out = std::move(q);
    }
    return finish(r, std::move(out));
}

// Mirrors read_room_settings value for value, so a change to one needs the same change in the
// other.
void encode_room_settings(WireWriter& w, const RoomSettings& settings) {
    w.write_index(static_cast<uint32_t>(settings.mode));
    encode_rules(w, settings.rules);
    w.write_bool(settings.bots);
    encode_map_choice(w, settings.map);
    // The tag and the run test the same optional, so a present tag is followed by a run and an
    // absent one by nothing.
    w.write_option(settings.campaign.has_value());
    if (settings.campaign) encode_campaign_run(w, *settings.campaign);
}

}  // namespace dunavrel_protocol
