// The server messages, field by field in wire order, on one sticky cursor over the frame.
#include "protocol/src/messages/server_msg.hpp"

#include "protocol/src/names/names.hpp"

#include <type_traits>

#include "protocol/src/records/entities.hpp"
#include "protocol/src/records/events.hpp"
#include "protocol/src/records/players.hpp"
#include "protocol/src/rooms/campaign_run.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/src/state/mode_state.hpp"

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

// The bound for an index that may be only 0 or 1.
constexpr uint32_t TWO_VALUES = 2;

// A nested decoder's value, or a default one with the failure left on the reader.
template <class T>
T take(WireReader& r, std::expected<T, DecodeError> value) {
    if (value) return std::move(*value);
    // The first failure wins: an error already on the reader keeps its kind and offset, and the
    // nested one is copied over only when the reader has none. Without this copy, a nested failure
    // would pass for a default value.
    if (!r.failed()) r.fail(value.error().kind, value.error().offset);
    return T{};
}

// An absent text gives nullopt and a present but empty one gives "", so callers can tell the two
// apart.
std::optional<std::string> read_opt_text(WireReader& r) {
    if (!r.read_option()) return std::nullopt;
    return r.read_text();
}

// read_index bounds the number, so the cast yields a declared mode. After a failure the result
// means nothing, and decode_server_msg discards the message.
Mode read_mode(WireReader& r) {
    return static_cast<Mode>(r.read_index(WIRE_MODES));
}

std::vector<GameEvent> read_events(WireReader& r) {
    const uint64_t count = r.read_count();
    // A count from a failed reader means nothing and must not reach the list decoder.
    if (r.failed()) return {};
    return take(r, decode_event_list(r, count));
}

// Only the three kinds with a value have bytes behind the index. Banned reads a u64, RoomFull
// reads nothing; reading a value for any other kind would eat into what follows.
ServerError read_server_error(WireReader& r) {
    ServerError e;
    e.kind = static_cast<ServerErrorKind>(r.read_index(WIRE_SERVER_ERRORS));
    // Must come before the kind is used: a failed index must not choose which fields to read.
    if (r.failed()) return {};
    if (e.kind == ServerErrorKind::VersionMismatch) e.server = r.read_u16();
    if (e.kind == ServerErrorKind::QueueCooldown) e.secs = r.read_u32();
    if (e.kind == ServerErrorKind::Banned) e.until = r.read_u64();
    return e;
}

SocialNote read_social_note(WireReader& r) {
    SocialNote n;
    n.kind = static_cast<SocialNoteKind>(r.read_index(WIRE_SOCIAL_NOTES));
    if (r.failed()) return {};
    // The index is below WIRE_SOCIAL_NOTES, so the four cases cover every value and no default is
    // needed. Names pass through held_server_name and the skin through bounded_server_text before
    // the note is handed on.
    switch (n.kind) {
        case SocialNoteKind::Request:
        case SocialNoteKind::Accepted:
            n.nick = held_server_name(r.read_text());
            break;
        case SocialNoteKind::Gift:
            n.nick = held_server_name(r.read_text());
            n.skin = bounded_server_text(r.read_text());
            break;
        case SocialNoteKind::Coins:
            n.coins = r.read_u32();
            break;
    }
    return n;
}

// Kind 0 has no bytes after its index. The field that a kind does not use keeps its default, so
// equality of two results compares only what was sent.
StageResult read_stage_result(WireReader& r) {
    StageResult s;
    s.kind = static_cast<uint8_t>(r.read_index(WIRE_STAGE_RESULTS));
    if (r.failed()) return {};
    if (s.kind == 1) s.text = r.read_text();
    if (s.kind == 2) s.choice = static_cast<uint8_t>(r.read_index(TWO_VALUES));
    return s;
}

CampaignStage read_campaign_stage(WireReader& r) {
    CampaignStage s;
    s.kind = static_cast<uint8_t>(r.read_index(WIRE_CAMPAIGN_STAGES));
    if (r.failed()) return {};
    // Form 1 nests a result, which brings its own index: with a result of kind 2 and choice 1 the
    // order is text, byte string, byte, index 2, index 1.
    switch (s.kind) {
        case 1:
            s.text = r.read_text();
            s.bytes = r.read_byte_string();
            s.byte = r.read_u8();
            s.result = read_stage_result(r);
            break;
        case 2:
            s.choice = static_cast<uint8_t>(r.read_index(TWO_VALUES));
            break;
        case 3:
            s.text = r.read_text();
            break;
        case 4:
            s.text = r.read_text();
            s.flag = r.read_bool();
            break;
        // Only form 0 gets here, as the index is bounded by WIRE_CAMPAIGN_STAGES.
        default:
            break;
    }
    return s;
}

ServerMsg::Welcome read_welcome(WireReader& r) {
    ServerMsg::Welcome m;
    m.id = r.read_u64();
    m.key = r.read_array16();
    m.resumed = r.read_bool();
    if (r.read_option()) {
        // The id is read into a local first because C++ does not fix the order in which call
        // arguments are evaluated; with both reads inside emplace, the name could be read before
        // the id.
        const int64_t id = r.read_i64();
        m.account.emplace(id, held_server_name(r.read_text()));
    }
    return m;
}

ServerMsg::MatchStart read_match_start(WireReader& r) {
    ServerMsg::MatchStart m;
    m.player = r.read_u8();
    m.detail = read_opt_text(r);
    return m;
}

// The state stays as raw bytes, so a frame can decode here and its state still be refused later by
// the online sync. Tick, extra and events lead in the same order in Update and Delta.
ServerMsg::FullState read_full_state(WireReader& r) {
    ServerMsg::FullState m;
    m.tick = r.read_u32();
    m.extra = r.read_u32();
    m.events = read_events(r);
    m.state = r.read_byte_string();
    return m;
}

ServerMsg::Update read_update(WireReader& r) {
    ServerMsg::Update m;
    m.tick = r.read_u32();
    m.extra = r.read_u32();
    m.events = read_events(r);
    m.phase = read_match_phase(r);
    m.round_clock = r.read_u32();
    if (r.read_option()) m.pause = r.read_u8();
    m.collapse_next = r.read_u16();
    m.alive_mask = r.read_u32();
    // One check is enough for the plain reads above, since the cursor keeps its first failure.
    // From here on, each nested decoder starts only on a reader that has not failed. The empty
    // Update returned is never seen, because decode_server_msg turns the failure into an error.
    if (r.failed()) return {};
    m.cells = take(r, decode_cell_changes(r));
    if (r.failed()) return {};
    m.cell_records = take(r, decode_cell_record_changes(r));
    if (r.failed()) return {};
    m.players = take(r, decode_player_list(r));
    if (r.failed()) return {};
    m.entities = take(r, decode_entity_records(r));
    if (r.failed()) return {};
    // No check follows the last decoder: take has left any failure on the reader for
    // decode_server_msg to find.
    m.royale_drop = take(r, decode_royale_drop(r));
    return m;
}

ServerMsg::MatchFound read_match_found(WireReader& r) {
    ServerMsg::MatchFound m;
    m.mode = read_mode(r);
    m.server = read_opt_text(r);
    // Kept exactly as received, since it is the text a Claim carries back.
    m.ticket = r.read_text();
    return m;
}

ServerMsg::RankedResult read_ranked_result(WireReader& r) {
    ServerMsg::RankedResult m;
    m.mode = read_mode(r);
    m.value1 = r.read_i32();
    m.value2 = r.read_i32();
    m.value3 = r.read_u8();
    m.value4 = r.read_u8();
    // Both optional fields keep absent apart from 0: a flag_kind of 0 was sent, an empty one was
    // not.
    if (r.read_option()) m.flag_kind = static_cast<uint8_t>(r.read_index(TWO_VALUES));
    if (r.read_option()) m.amount = r.read_u32();
    m.flag = r.read_bool();
    m.value5 = r.read_u8();
    m.value6 = r.read_u32();
    m.value7 = r.read_u32();
    if (r.failed()) return {};
    m.report = take(r, decode_ranked_report(r));
    return m;
}

ServerMsg::Invite read_invite(WireReader& r) {
    ServerMsg::Invite m;
    m.code = bounded_server_text(r.read_text());
    m.from = held_server_name(r.read_text());
    m.mode = read_mode(r);
    return m;
}

// Only takes the fields apart. Nothing is patched or hashed here, so a Delta decodes even when the
// client does not hold the state of base_tick; whoever applies the patch has base_tick and hash to
// check against.
ServerMsg::Delta read_delta(WireReader& r) {
    ServerMsg::Delta m;
    m.tick = r.read_u32();
    m.extra = r.read_u32();
    m.events = read_events(r);
    m.base_tick = r.read_u32();
    m.hash = r.read_u32();
    m.patch = r.read_byte_string();
    return m;
}

ServerMsg::CampaignState read_campaign_state(WireReader& r) {
    ServerMsg::CampaignState m;
    // The run is a nested record and comes first, so its failure ends the message before the node
    // and stage are read.
    m.run = take(r, decode_campaign_run(r));
    if (r.failed()) return {};
    m.node = r.read_text();
    m.stage = read_campaign_stage(r);
    m.counter = r.read_u32();
    m.byte = r.read_u8();
    m.flag = r.read_bool();
    m.catalog_hash = r.read_u64();
    return m;
}

ServerMsg::StatusNote read_status_note(WireReader& r) {
    ServerMsg::StatusNote m;
    m.text = bounded_server_text(r.read_text());
    m.first = r.read_bool();
    m.second = r.read_bool();
    m.third = r.read_bool();
    return m;
}

ServerMsg::MapData read_map_data(WireReader& r) {
    ServerMsg::MapData m;
    m.key.bytes = r.read_array16();
    // The map text is kept as read, while the code, name and author beside it go through the text
    // and name helpers.
    m.body = r.read_text();
    m.code = read_opt_text(r);
    // Bounded only when present, so an absent code stays absent and does not become an empty text.
    if (m.code) m.code = bounded_server_text(*m.code);
    m.name = bounded_server_text(r.read_text());
    m.author = read_opt_text(r);
    if (m.author) m.author = held_server_name(*m.author);
    return m;
}

// The case numbers repeat the order of the variant in ServerMsg by hand. The header's assertion
// checks only the count, so moving a kind there without its case here would decode frames as the
// wrong kind.
ServerMsg read_message(WireReader& r) {
    const uint32_t index = r.read_index(WIRE_SERVER_MSGS);
    // The empty return is a default message, which holds a Welcome; it must never be taken for a
    // real one, and decode_server_msg drops it by checking the reader.
    if (r.failed()) return {};
    switch (index) {
        case 0:
            return {read_welcome(r)};
        case 1:
            return {ServerMsg::Room{take(r, decode_room_view(r))}};
        case 2:
            return {ServerMsg::RoomLeft{}};
        case 3:
            return {ServerMsg::Error{read_server_error(r)}};
        case 4:
            return {read_match_start(r)};
        case 5:
            return {read_full_state(r)};
        case 6:
            return {read_update(r)};
        case 7:
            return {ServerMsg::Pong{r.read_u64()}};
        case 8:
            return {ServerMsg::Closing{
                CloseCode{static_cast<uint8_t>(r.read_index(WIRE_CLOSE_CODES))}}};
        case 9:
            return {ServerMsg::Queue{take(r, decode_queue_status(r))}};
        case 10:
            return {read_match_found(r)};
        case 11:
            return {read_ranked_result(r)};
        case 12:
            return {ServerMsg::ServerNote{bounded_server_text(r.read_text())}};
        case 13:
            return {read_invite(r)};
        case 14:
            return {ServerMsg::Social{read_social_note(r)}};
        case 15:
            return {read_delta(r)};
        case 16:
            return {read_campaign_state(r)};
        case 17:
            return {read_status_note(r)};
        case 18:
            return {read_map_data(r)};
        // Only index 19 is left, as read_index refuses 20 and above. A kind added to the variant
        // needs its own case, or it would be read as an Emote.
        default: {
            ServerMsg::Emote m;
            m.player = r.read_u8();
            m.emote = bounded_server_text(r.read_text());
            return {std::move(m)};
        }
    }
}

}  // namespace

// The single entry for received frames. The message owns its texts and byte lists, so the caller
// may reuse the frame's buffer once this returns.
std::expected<ServerMsg, DecodeError> decode_server_msg(std::span<const uint8_t> frame) {
    // No frame of the link is longer; one that is was never the link's.
    if (frame.size() > FRAME_BYTES_MAX)
        return std::unexpected(DecodeError{DecodeErrorKind::InvalidValue, FRAME_BYTES_MAX});
    WireReader r(frame);
    ServerMsg msg = read_message(r);
    // The one place where the reader's failure becomes the result. The readers above may return
    // half-filled or default values because this check throws them all away.
    if (r.failed()) return std::unexpected(*r.error());
    return msg;
}

// A default message holds a Welcome with id 0, an all-zero key and no account.
ServerMsg::ServerMsg() noexcept = default;
ServerMsg::ServerMsg(const ServerMsg&) = default;
ServerMsg::ServerMsg(ServerMsg&&) noexcept = default;
// A copy is assigned as a copy moved in, which builds no copy assignment of its members.
ServerMsg& ServerMsg::operator=(const ServerMsg& other) {
    // The temporary picks the move assignment, so this does not call itself, and a copy that
    // throws leaves the old message unchanged.
    return *this = ServerMsg(other);
}
ServerMsg& ServerMsg::operator=(ServerMsg&&) noexcept = default;
ServerMsg::~ServerMsg() = default;
bool operator==(const ServerMsg&, const ServerMsg&) = default;
// The moves and the default construction throw nothing, as declared.
static_assert(std::is_nothrow_move_constructible_v<decltype(ServerMsg::value)> &&
              std::is_nothrow_move_assignable_v<decltype(ServerMsg::value)> &&
              std::is_nothrow_default_constructible_v<decltype(ServerMsg::value)>);

}  // namespace dunavrel_protocol
