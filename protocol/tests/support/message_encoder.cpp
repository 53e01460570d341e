// Server messages: the index byte, then the fields of the variant in wire order.
#include "protocol/tests/support/message_encoder.hpp"

#include "protocol/tests/support/state_encoder.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

namespace dunavrel_protocol::testing {

namespace {

// Turns a ServerMsg into the bytes the tests feed to the decoder. encode_server_msg writes the
// index of the variant's current alternative, then std::visit passes that alternative to the
// matching overload of Put, which writes the fields one after another. Errors and campaign stages
// have helpers of their own because their kind decides what follows. The order of the write calls
// is the wire format itself, so swapping two of them changes the message.
void put_error(WireWriter& w, const ServerError& e) {
    w.write_varint(static_cast<uint32_t>(e.kind));
    // The three checks exclude each other, so at most one number follows the kind. Any other kind
    // is sent as its number alone.
    if (e.kind == ServerErrorKind::VersionMismatch) w.write_varint(e.server);
    if (e.kind == ServerErrorKind::QueueCooldown) w.write_varint(e.secs);
    if (e.kind == ServerErrorKind::Banned) w.write_varint(e.until);
}

// CampaignStage keeps the fields of all kinds side by side, and only those of the current kind are
// written. What a test sets in the others never reaches the wire.
void put_stage(WireWriter& w, const CampaignStage& s) {
    w.write_varint(s.kind);
    switch (s.kind) {
        case 1:
            w.write_text(s.text);
            w.write_byte_string(s.bytes);
            w.write_u8(s.byte);
            // The result is a choice inside the choice: kind 1 adds a text, kind 2 a number, and
            // any other kind ends after its own number.
            w.write_varint(s.result.kind);
            if (s.result.kind == 1) w.write_text(s.result.text);
            if (s.result.kind == 2) w.write_varint(s.result.choice);
            break;
        case 2:
            w.write_varint(s.choice);
            break;
        case 3:
            w.write_text(s.text);
            break;
        case 4:
            w.write_text(s.text);
            w.write_bool(s.flag);
            break;
        default:
            break;
    }
}

// std::visit needs a valid call for every alternative, so a new message without an overload here
// does not compile. The writer is held by reference and must outlive the visit.
struct Put {
    WireWriter& w;

    void operator()(const ServerMsg::Welcome& m) const {
        w.write_varint(m.id);
        w.write_array16(m.key);
        w.write_bool(m.resumed);
        // The presence flag is written in both cases; the number and the text follow only when
        // there is an account.
        w.write_option(m.account.has_value());
        if (m.account) {
            w.write_i64(m.account->first);
            w.write_text(m.account->second);
        }
    }
    void operator()(const ServerMsg::Room& m) const { encode_room_view(w, m.room); }
    void operator()(const ServerMsg::RoomLeft&) const {}
    void operator()(const ServerMsg::Error& m) const { put_error(w, m.error); }
    void operator()(const ServerMsg::MatchStart& m) const {
        w.write_u8(m.player);
        w.write_opt_text(m.detail);
    }
    void operator()(const ServerMsg::FullState& m) const {
        w.write_varint(m.tick);
        w.write_varint(m.extra);
        encode_event_list(w, m.events);
        // The state comes as finished bytes, not as a GameState, so a test can also send bytes
        // that do not decode.
        w.write_byte_string(m.state);
    }
    void operator()(const ServerMsg::Update& m) const {
        w.write_varint(m.tick);
        w.write_varint(m.extra);
        encode_event_list(w, m.events);
        encode_match_phase(w, m.phase);
        w.write_varint(m.round_clock);
        w.write_option(m.pause.has_value());
        if (m.pause) w.write_u8(*m.pause);
        w.write_varint(m.collapse_next);
        w.write_varint(m.alive_mask);
        encode_cell_changes(w, m.cells);
        encode_cell_record_changes(w, m.cell_records);
        encode_player_list(w, m.players);
        encode_entity_records(w, m.entities);
        encode_royale_drop(w, m.royale_drop);
    }
    void operator()(const ServerMsg::Pong& m) const { w.write_varint(m.ms); }
    void operator()(const ServerMsg::Closing& m) const { w.write_varint(m.reason.code); }
    void operator()(const ServerMsg::Queue& m) const { encode_queue_status(w, m.status); }
    void operator()(const ServerMsg::MatchFound& m) const {
        w.write_varint(static_cast<uint32_t>(m.mode));
        w.write_opt_text(m.server);
        w.write_text(m.ticket);
    }
    void operator()(const ServerMsg::RankedResult& m) const {
        w.write_varint(static_cast<uint32_t>(m.mode));
        w.write_i32(m.value1);
        w.write_i32(m.value2);
        w.write_u8(m.value3);
        w.write_u8(m.value4);
        w.write_option(m.flag_kind.has_value());
        if (m.flag_kind) w.write_varint(*m.flag_kind);
        w.write_option(m.amount.has_value());
        if (m.amount) w.write_varint(*m.amount);
        w.write_bool(m.flag);
        w.write_u8(m.value5);
        w.write_varint(m.value6);
        w.write_varint(m.value7);
        // The report is passed on as an option, since encode_ranked_report writes the presence
        // flag itself, unlike the two options above.
        encode_ranked_report(w, m.report);
    }
    void operator()(const ServerMsg::ServerNote& m) const { w.write_text(m.text); }
    void operator()(const ServerMsg::Invite& m) const {
        w.write_text(m.code);
        w.write_text(m.from);
        w.write_varint(static_cast<uint32_t>(m.mode));
    }
    void operator()(const ServerMsg::Social& m) const {
        w.write_varint(static_cast<uint32_t>(m.note.kind));
        // Gift adds the skin after the nick, while Coins carries a number and no nick at all.
        switch (m.note.kind) {
            case SocialNoteKind::Request:
            case SocialNoteKind::Accepted:
                w.write_text(m.note.nick);
                break;
            case SocialNoteKind::Gift:
                w.write_text(m.note.nick);
                w.write_text(m.note.skin);
                break;
            case SocialNoteKind::Coins:
                w.write_varint(m.note.coins);
                break;
        }
    }
    void operator()(const ServerMsg::Delta& m) const {
        w.write_varint(m.tick);
        w.write_varint(m.extra);
        encode_event_list(w, m.events);
        w.write_varint(m.base_tick);
        // The hash is written as given and not computed from the patch, so the caller must supply
        // the matching one.
        w.write_varint(m.hash);
        w.write_byte_string(m.patch);
    }
    void operator()(const ServerMsg::CampaignState& m) const {
        encode_run(w, m.run);
        w.write_text(m.node);
        // The stage varies in length, so the offsets of the values after it depend on its kind.
        put_stage(w, m.stage);
        w.write_varint(m.counter);
        w.write_u8(m.byte);
        w.write_bool(m.flag);
        w.write_varint(m.catalog_hash);
    }
    void operator()(const ServerMsg::StatusNote& m) const {
        w.write_text(m.text);
        w.write_bool(m.first);
        w.write_bool(m.second);
        w.write_bool(m.third);
    }
    void operator()(const ServerMsg::MapData& m) const {
        w.write_array16(m.key.bytes);
        w.write_text(m.body);
        w.write_opt_text(m.code);
        w.write_text(m.name);
        w.write_opt_text(m.author);
    }
    void operator()(const ServerMsg::Emote& m) const {
        w.write_u8(m.player);
        w.write_text(m.emote);
    }
};

}  // namespace

void encode_server_msg(WireWriter& w, const ServerMsg& msg) {
    // The index comes from the order of the alternatives in the variant, so inserting one in the
    // middle renumbers every message after it. As a varint it stays one byte below 128.
    w.write_varint(msg.value.index());
    std::visit(Put{w}, msg.value);
}

// Each call starts an empty writer, so the result holds exactly one message with no length or
// other wrapping around it.
std::vector<uint8_t> server_frame(const ServerMsg& msg) {
    WireWriter w;
    encode_server_msg(w, msg);
    return w.take();
}

}  // namespace dunavrel_protocol::testing
