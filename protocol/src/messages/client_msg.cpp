// The client messages, field by field in wire order.
#include "protocol/src/messages/client_msg.hpp"

#include <type_traits>

#include "core/src/state/check.hpp"
#include "protocol/src/state/mode_state.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

// The writer cannot fail; a value outside its type can only come from a broken invariant, and
// the server would refuse the frame it made.
constexpr const char* ALWAYS_ENCODES = "tipos do protocolo sempre codificam";

// The enum's number is the wire index, so reordering Mode changes the format. The server messages
// read a mode back against the same WIRE_MODES bound.
void write_mode(WireWriter& w, Mode mode) {
    DUNAVREL_CHECK(static_cast<uint32_t>(mode) < WIRE_MODES, ALWAYS_ENCODES);
    w.write_index(static_cast<uint32_t>(mode));
}

// Shared by CreateRoom and UpdateRoom, so both bodies have the same bytes. Only the mode is
// checked here; the other settings go to encode_room_settings as they are.
void write_settings(WireWriter& w, const RoomSettings& settings) {
    DUNAVREL_CHECK(static_cast<uint32_t>(settings.mode) < WIRE_MODES, ALWAYS_ENCODES);
    encode_room_settings(w, settings);
}

// The visitor for std::visit, with one overload for each kind and no catch-all: a kind added to
// the variant without an overload here does not compile. The order of the writes inside an
// overload is the wire order, and no compile-time check guards that. The writer is held by
// reference, so the fields land behind the index already written to it.
struct Fields {
    WireWriter& w;

    void operator()(const ClientMsg::Hello& m) const {
        w.write_varint(m.version);
        w.write_text(m.name);
        w.write_opt_array16(m.resume);
        w.write_opt_text(m.token);
    }
    void operator()(const ClientMsg::CreateRoom& m) const { write_settings(w, m.settings); }
    void operator()(const ClientMsg::JoinRoom& m) const { w.write_text(m.code); }
    void operator()(const ClientMsg::JoinQueue& m) const {
        // The count goes first so that the reader knows how many indices follow. An empty list is
        // the count alone, and a mode listed twice is written twice.
        w.write_count(m.modes.size());
        for (const Mode mode : m.modes) write_mode(w, mode);
    }
    // A kind without fields writes nothing here, so its frame is the variant index alone.
    void operator()(const ClientMsg::StopSearch&) const {}
    void operator()(const ClientMsg::StartSearch&) const {}
    void operator()(const ClientMsg::ResultsContinue&) const {}
    void operator()(const ClientMsg::Claim& m) const { w.write_text(m.ticket); }
    void operator()(const ClientMsg::LeaveRoom&) const {}
    void operator()(const ClientMsg::SetReady& m) const { w.write_bool(m.ready); }
    void operator()(const ClientMsg::UpdateRoom& m) const { write_settings(w, m.settings); }
    void operator()(const ClientMsg::SubmitText& m) const { w.write_text(m.text); }
    void operator()(const ClientMsg::SetSlotChoice& m) const { w.write_u8(m.choice); }
    void operator()(const ClientMsg::Spectate& m) const { w.write_u8(m.player); }
    void operator()(const ClientMsg::StartMatch&) const {}
    void operator()(const ClientMsg::Input& m) const {
        w.write_varint(m.seq);
        w.write_u8(m.input);
    }
    void operator()(const ClientMsg::Pause&) const {}
    void operator()(const ClientMsg::Resume&) const {}
    void operator()(const ClientMsg::KeepAlive& m) const { w.write_varint(m.ms); }
    void operator()(const ClientMsg::InviteFriend& m) const { w.write_i64(m.friend_id); }
    void operator()(const ClientMsg::CampaignGoDown& m) const { w.write_text(m.choice); }
    void operator()(const ClientMsg::CampaignSelect& m) const { w.write_text(m.choice); }
    void operator()(const ClientMsg::CampaignRequest& m) const { w.write_u8(m.value); }
    void operator()(const ClientMsg::CampaignStep& m) const {
        w.write_varint(m.counter);
        w.write_u8(m.code);
    }
    void operator()(const ClientMsg::RequestFullState&) const {}
    void operator()(const ClientMsg::RoomMap& m) const { w.write_text(m.body); }
    void operator()(const ClientMsg::RoomMapPick& m) const { w.write_text(m.body); }
    void operator()(const ClientMsg::Emote& m) const { w.write_text(m.emote); }
};

}  // namespace

// The index comes from the variant's position: SetReady{true} writes index 9, then the bool; Pause
// writes index 16 and ends there.
std::vector<uint8_t> encode_client_message(const ClientMsg& msg) {
    WireWriter w;
    w.write_index(static_cast<uint32_t>(msg.value.index()));
    std::visit(Fields{w}, msg.value);
    return w.take();
}

// Defaulted here, a message starts as the variant's first kind: a Hello with the current protocol
// version, an empty name, no resume key and no token.
ClientMsg::ClientMsg() noexcept = default;
ClientMsg::ClientMsg(const ClientMsg&) = default;
ClientMsg::ClientMsg(ClientMsg&&) noexcept = default;
// A copy is assigned as a copy moved in, which builds no copy assignment of its members.
ClientMsg& ClientMsg::operator=(const ClientMsg& other) {
    // The temporary selects the move assignment below; assigning `other` directly would call this
    // operator again without end. The copy is finished before *this changes, so a copy that throws
    // leaves the old message whole, and self-assignment works.
    return *this = ClientMsg(other);
}
ClientMsg& ClientMsg::operator=(ClientMsg&&) noexcept = default;
ClientMsg::~ClientMsg() = default;
bool operator==(const ClientMsg&, const ClientMsg&) = default;
// The moves and the default construction throw nothing, as declared.
static_assert(std::is_nothrow_move_constructible_v<decltype(ClientMsg::value)> &&
              std::is_nothrow_move_assignable_v<decltype(ClientMsg::value)> &&
              std::is_nothrow_default_constructible_v<decltype(ClientMsg::value)>);

}  // namespace dunavrel_protocol
