// The client's frames as a game server reads them, apart from the server's Beast templates.
// Each message kind is built in place: an assignment from it would weigh it against every
// kind the message holds.
#include <optional>
#include <vector>

#include "protocol/src/rooms/room_records.hpp"
#include "protocol/src/wire/reader.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_stand_in {

using dunavrel_protocol::ClientMsg;

namespace {

// The client's table, field by field, as a game server reads it.
std::optional<ClientMsg> read_client_msg(dunavrel_protocol::WireReader& r) {
    // The kind comes first in the frame and must be an index into the table of client messages; a
    // failed read would leave a number that means nothing, so it is checked before the switch.
    const uint32_t kind = r.read_index(dunavrel_protocol::WIRE_CLIENT_MSGS);
    if (r.failed()) return std::nullopt;
    // Shared by the two kinds that carry room settings, 1 and 10; settings that do not decode
    // refuse the whole message.
    const auto settings = [&]() -> std::optional<dunavrel_protocol::RoomSettings> {
        auto s = dunavrel_protocol::decode_room_settings(r);
        if (!s) return std::nullopt;
        return *s;
    };
    ClientMsg m;
    // Case numbers are the wire's kind numbers, and the reads in a case must stay in the order the
    // fields are written, as the wire carries no field names. Reads inside a case are not checked
    // one by one; the reader remembers a failure until the check after the switch.
    switch (kind) {
        case 0: {
            ClientMsg::Hello h;
            h.version = r.read_u16();
            h.name = r.read_text();
            // A flag goes before each optional field. When it is off, no value follows and the
            // field stays empty, so the token is then read straight after the two flags.
            if (r.read_option()) h.resume = r.read_array16();
            if (r.read_option()) h.token = r.read_text();
            m.value.emplace<ClientMsg::Hello>(std::move(h));
            break;
        }
        case 1: {
            auto s = settings();
            if (!s) return std::nullopt;
            m.value.emplace<ClientMsg::CreateRoom>(*s);
            break;
        }
        case 2:
            m.value.emplace<ClientMsg::JoinRoom>(r.read_text());
            break;
        case 3: {
            ClientMsg::JoinQueue q;
            const uint64_t count = r.read_count();
            // The count is the sender's word, so the loop also ends at a failed read and after 64
            // modes. If the frame really carries 70, the last six stay unread and the check at the
            // end refuses it.
            for (uint64_t i = 0; i < count && !r.failed() && i < 64; ++i)
                q.modes.push_back(static_cast<dunavrel_core::Mode>(r.read_index(256)));
            m.value.emplace<ClientMsg::JoinQueue>(std::move(q));
            break;
        }
        case 4:
            m.value.emplace<ClientMsg::StopSearch>();
            break;
        case 5:
            m.value.emplace<ClientMsg::StartSearch>();
            break;
        case 6:
            m.value.emplace<ClientMsg::ResultsContinue>();
            break;
        case 7:
            m.value.emplace<ClientMsg::Claim>(r.read_text());
            break;
        case 8:
            m.value.emplace<ClientMsg::LeaveRoom>();
            break;
        case 9:
            m.value.emplace<ClientMsg::SetReady>(r.read_bool());
            break;
        case 10: {
            auto s = settings();
            if (!s) return std::nullopt;
            m.value.emplace<ClientMsg::UpdateRoom>(*s);
            break;
        }
        case 11:
            m.value.emplace<ClientMsg::SubmitText>(r.read_text());
            break;
        case 12:
            m.value.emplace<ClientMsg::SetSlotChoice>(r.read_u8());
            break;
        case 13:
            m.value.emplace<ClientMsg::Spectate>(r.read_u8());
            break;
        case 14:
            m.value.emplace<ClientMsg::StartMatch>();
            break;
        case 15: {
            // The sequence number is read into the struct before the input byte; a braced call
            // with two reads in swapped places would mix them up.
            ClientMsg::Input in;
            in.seq = r.read_u32();
            in.input = r.read_u8();
            m.value.emplace<ClientMsg::Input>(in);
            break;
        }
        case 16:
            m.value.emplace<ClientMsg::Pause>();
            break;
        case 17:
            m.value.emplace<ClientMsg::Resume>();
            break;
        case 18:
            m.value.emplace<ClientMsg::KeepAlive>(r.read_u64());
            break;
        case 19:
            m.value.emplace<ClientMsg::InviteFriend>(r.read_i64());
            break;
        case 20:
            m.value.emplace<ClientMsg::CampaignGoDown>(r.read_text());
            break;
        case 21:
            m.value.emplace<ClientMsg::CampaignSelect>(r.read_text());
            break;
        case 22:
            m.value.emplace<ClientMsg::CampaignRequest>(r.read_u8());
            break;
        case 23: {
            // The counter names the state being answered and the code the answer; the campaign
            // room compares the first with its own before it acts.
            ClientMsg::CampaignStep step;
            step.counter = r.read_u32();
            step.code = r.read_u8();
            m.value.emplace<ClientMsg::CampaignStep>(step);
            break;
        }
        case 24:
            m.value.emplace<ClientMsg::RequestFullState>();
            break;
        case 25:
            m.value.emplace<ClientMsg::RoomMap>(r.read_text());
            break;
        case 26:
            m.value.emplace<ClientMsg::RoomMapPick>(r.read_text());
            break;
        case 27:
            m.value.emplace<ClientMsg::Emote>(r.read_text());
            break;
        // Reached by a kind that the table allows but no case reads.
        default:
            return std::nullopt;
    }
    // One check covers every read above, and the frame must be used up exactly: a LeaveRoom with
    // one extra byte is refused, as is an Input cut short.
    if (r.failed() || r.remaining() != 0) return std::nullopt;
    return m;
}

}  // namespace

// A frame holds one message; none comes back for anything malformed, and the caller is not told
// which part was wrong.
std::optional<ClientMsg> decode_client_frame(const std::vector<uint8_t>& bytes) {
    dunavrel_protocol::WireReader r(bytes);
    return read_client_msg(r);
}

}  // namespace dunavrel_stand_in
