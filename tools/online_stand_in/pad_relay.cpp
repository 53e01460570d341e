// The stand-in's pad relay: sessions by code, the pads' slots and tokens, the texts passed on.
#include "tools/online_stand_in/pad_relay.hpp"

#include <sys/random.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace dunavrel_stand_in {
namespace {

using nlohmann::json;

// Loops because getrandom may hand over fewer bytes than asked for. A result of zero or less
// throws, so a caller never goes on with a partly filled buffer.
void random_bytes(uint8_t* out, size_t n) {
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::getrandom(out + got, n - got, 0);
        if (r <= 0) throw std::runtime_error("stand-in: getrandom failed");
        got += static_cast<size_t>(r);
    }
}

// Turns off the library's exceptions, so malformed text comes back as a discarded value, not a
// throw. Valid JSON that is no object, such as `[1]` or `7`, gives none too, since the callers
// look up keys in the result.
std::optional<json> parse(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

std::string tag_of(const json& value) {
    const auto t = value.find("t");
    return t != value.end() && t->is_string() ? t->get<std::string>() : std::string();
}

std::optional<std::string> token_of(const json& value) {
    const auto t = value.find("token");
    if (t == value.end() || !t->is_string()) return std::nullopt;
    return t->get<std::string>();
}

// The slot indexes arrays of four, so just whole numbers from 0 to 3 pass. A parsed -1 counts as
// signed and 1.0 as floating, and both give none.
std::optional<size_t> slot_of(const json& value) {
    const auto s = value.find("slot");
    if (s == value.end() || !s->is_number_unsigned() || s->get<uint64_t>() > 3) return std::nullopt;
    return static_cast<size_t>(s->get<uint64_t>());
}

}  // namespace

std::string random_pad_code() {
    std::array<uint8_t, 4> bytes{};
    random_bytes(bytes.data(), bytes.size());
    std::string code;
    // The alphabet has 32 symbols and 256 is a multiple of 32, so the remainder favours no symbol.
    // A byte of 37 gives index 5, "F".
    for (const uint8_t b : bytes) code += PAD_CODE_ALPHABET[b % PAD_CODE_ALPHABET.size()];
    return code;
}

std::string random_pad_token() {
    std::array<uint8_t, 16> bytes{};
    random_bytes(bytes.data(), bytes.size());
    static constexpr char HEX[] = "0123456789abcdef";
    std::string token;
    for (const uint8_t b : bytes) {
        // High half first: the byte 0xa7 adds "a" and then "7", so 16 bytes make 32 characters.
        token += HEX[b >> 4];
        token += HEX[b & 15];
    }
    return token;
}

bool is_pad_code(const std::string& code) {
    return code.size() == 4 && std::ranges::all_of(code, [](char c) {
               return PAD_CODE_ALPHABET.find(c) != std::string_view::npos;
           });
}

std::string match_pad_state() {
    static constexpr std::array<const char*, 4> COLOURS = {"#d64040", "#3d78db", "#45ab4f",
                                                           "#a854c7"};
    json slots = json::array();
    for (const char* colour : COLOURS)
        slots.push_back({{"active", true},
                         {"alive", true},
                         {"can_emote", false},
                         {"color", colour},
                         {"detonator", false},
                         {"emotes", json::array()},
                         {"holding", false}});
    return json{{"br", false}, {"slots", slots}, {"t", "state"}, {"ui", "match"}}.dump();
}

// Takes no lock, since no other thread can use the relay before it is built. The session gets a
// host number that has no socket, so the notices seat_phones sends are neither written nor
// recorded.
PadRelay::PadRelay(PadRelayOptions options) : options_(std::move(options)) {
    if (options_.match_code.empty()) return;
    Session& session = sessions_[options_.match_code];
    session.token = random_pad_token();
    session.host = STAND_IN_HOST;
    session.state = match_pad_state();
    seat_phones(session, STAND_IN_HOST);
}

// Appends to a list shared by all connections, so a serving thread must hold `lock_` when it calls
// this.
void PadRelay::record(size_t connection, bool from_client, const std::string& text) {
    records_.push_back(PadRecord{connection, from_client, text});
}

// Called with `lock_` held; taking it here would deadlock, as the mutex is not recursive. The lock
// also keeps the socket pointer valid, because serve removes it under the same lock before
// returning. The text is recorded before the write, so it stays in the records even if the write
// fails.
void PadRelay::send_to(size_t connection, const std::string& text) {
    const auto socket = sockets_.find(connection);
    if (socket == sockets_.end()) return;
    record(connection, false, text);
    (void)socket->second->write_text(text);
}

// Returns a copy made under the lock, so the caller can read it while connections go on adding.
std::vector<PadRecord> PadRelay::records() const {
    const std::scoped_lock guard(lock_);
    return records_;
}

std::string PadRelay::last_code() const {
    const std::scoped_lock guard(lock_);
    return last_code_;
}

void PadRelay::seat_phones(Session& session, size_t host) {
    size_t seated = 0;
    for (size_t i = options_.first_slot; i < 4 && seated < options_.phones; ++i) {
        // A slot is free when it has neither a pad nor a token; a token alone means the place is
        // kept for someone who was lost.
        if (session.pads[i] || !session.pad_tokens[i].empty()) continue;
        // A connection number no socket ever has: what is sent to the phone goes nowhere.
        session.pads[i] = STAND_IN_PHONE - i;
        session.pad_tokens[i] = random_pad_token();
        send_to(host, json{{"t", "pad_joined"}, {"slot", i}}.dump());
        ++seated;
    }
    size_t dropped = 0;
    // Starts again from the first slot, but the phones just seated are skipped as taken. With
    // `first_slot` 1, two phones and one dropped, the phones get slots 1 and 2 and the dropped one
    // slot 3.
    for (size_t i = options_.first_slot; i < 4 && dropped < options_.dropped; ++i) {
        if (session.pads[i] || !session.pad_tokens[i].empty()) continue;
        session.pad_tokens[i] = random_pad_token();
        send_to(host, json{{"t", "pad_joined"}, {"slot", i}}.dump());
        send_to(host, json{{"t", "pad_left"}, {"slot", i}, {"reason", "timeout"}}.dump());
        ++dropped;
    }
}

// The first text decides the role of the connection for its whole life; with any other tag it ends
// at once. The socket is listed before the role starts, so that other threads can send to it, and
// is taken off the list before the caller gets it back.
void PadRelay::serve(PadSocket& socket, size_t connection) {
    const auto first = socket.read_text();
    if (!first) return;
    {
        // This lock must end with its block, since serve_host and serve_pad take it again.
        const std::scoped_lock guard(lock_);
        sockets_[connection] = &socket;
        record(connection, true, *first);
    }
    const auto message = parse(*first);
    const std::string tag = message ? tag_of(*message) : std::string();
    if (tag == "host_open") serve_host(socket, connection, *first);
    if (tag == "pad_join") serve_pad(socket, connection, *first);
    const std::scoped_lock guard(lock_);
    sockets_.erase(connection);
}

void PadRelay::serve_host(PadSocket& socket, size_t connection, const std::string& first) {
    // Never empty here: serve has already parsed the same text as an object.
    const json open = *parse(first);
    std::string code;
    {
        const std::scoped_lock guard(lock_);
        // A token that matches a session resumes it, with its code, pads and state. A missing or
        // unknown token leaves `code` empty, which opens a new session.
        const auto token = token_of(open);
        for (auto& [c, session] : sessions_)
            if (token && session.token == *token) code = c;
        const bool fresh = code.empty();
        if (fresh) {
            if (!first_code_given_ && !options_.first_code.empty() &&
                !sessions_.contains(options_.first_code)) {
                code = options_.first_code;
                first_code_given_ = true;
            } else {
                // Draws until the code is unused, or the new host would take over another session
                // and replace its token.
                do code = random_pad_code();
                while (sessions_.contains(code));
            }
            sessions_[code].token = random_pad_token();
        }
        last_code_ = code;
        Session& session = sessions_[code];
        // The latest connection becomes the host, even if an earlier one is still open.
        session.host = connection;
        if (const auto a = open.find("accepting"); a != open.end() && a->is_boolean())
            session.accepting = a->get<bool>();
        json slots = json::array();
        for (size_t i = 0; i < 4; ++i)
            slots.push_back({{"slot", i},
                             {"connected", session.pads[i].has_value()},
                             {"reserved", !session.pads[i] && !session.pad_tokens[i].empty()}});
        // Goes out before the phones are seated and the script is played, so "hosted" is the first
        // answer a host gets.
        send_to(connection,
                json{{"t", "hosted"}, {"code", code}, {"token", session.token}, {"slots", slots}}
                    .dump());
        for (const auto& pad : session.pads)
            if (pad) send_to(*pad, R"({"online":true,"t":"host_status"})");
        // Just for a new session; a resumed one still has its phones, shown as connected in the
        // slots above.
        if (fresh) seat_phones(session, connection);
        // Played to resumed hosts too. The lock is held throughout, so no text relayed from
        // another connection comes between the steps.
        for (const PadStep& step : options_.host_script) {
            record(connection, false, step.text);
            switch (step.kind) {
                case PadStep::Kind::Text:
                    (void)socket.write_text(step.text);
                    break;
                case PadStep::Kind::Binary:
                    (void)socket.write_binary(step.text);
                    break;
                case PadStep::Kind::Ping:
                    (void)socket.ping();
                    break;
                case PadStep::Kind::Pong:
                    (void)socket.pong();
                    break;
                case PadStep::Kind::Close:
                    socket.close();
                    break;
                case PadStep::Kind::CloseHeld:
                    socket.close_held();
                    break;
                case PadStep::Kind::Drop:
                    socket.drop();
                    break;
            }
        }
    }
    // Waits for text without the lock and takes it for one message at a time, so a quiet host does
    // not block the others.
    while (const auto text = socket.read_text()) {
        const std::scoped_lock guard(lock_);
        record(connection, true, *text);
        const auto message = parse(*text);
        if (!message) continue;
        Session& session = sessions_[code];
        const std::string tag = tag_of(*message);
        const auto slot = slot_of(*message);
        if (tag == "state") {
            // Kept whole for pads that join later, then passed on unchanged to those already
            // seated.
            session.state = *text;
            for (const auto& pad : session.pads)
                if (pad) send_to(*pad, *text);
        } else if (tag == "haptic" && slot && session.pads[*slot]) {
            send_to(*session.pads[*slot], *text);
        } else if (tag == "kick" && slot) {
            if (const auto pad = session.pads[*slot]; pad && sockets_.contains(*pad))
                sockets_[*pad]->drop();
            session.pads[*slot].reset();
            session.pad_tokens[*slot].clear();
        } else if (tag == "host_accept") {
            if (const auto o = message->find("open"); o != message->end() && o->is_boolean())
                session.accepting = o->get<bool>();
        } else if (tag == "ping") {
            send_to(connection,
                    json{{"t", "pong"}, {"n", message->value("n", uint64_t{0})}}.dump());
        }
    }
    const std::scoped_lock guard(lock_);
    Session& session = sessions_[code];
    // If a newer connection has taken over as host, the end of this one changes nothing and the
    // pads are not told.
    if (session.host == connection) {
        session.host.reset();
        for (const auto& pad : session.pads)
            if (pad) send_to(*pad, R"({"online":false,"t":"host_status"})");
    }
}

void PadRelay::serve_pad(PadSocket& socket, size_t connection, const std::string& first) {
    const json join = *parse(first);
    std::string code;
    size_t slot = 0;
    {
        const std::scoped_lock guard(lock_);
        if (const auto c = join.find("code"); c != join.end() && c->is_string())
            code = c->get<std::string>();
        // Uses find, since indexing the map would create a session for a wrong code.
        const auto found = sessions_.find(code);
        if (found == sessions_.end()) {
            send_to(connection, R"({"code":"not_found","t":"err"})");
            return;
        }
        Session& session = found->second;
        const auto token = token_of(join);
        std::optional<size_t> place;
        // Free slots hold empty tokens, so an empty token must not count as a match. This comes
        // before the `accepting` test, so a pad with a place can return to a closed session.
        for (size_t i = 0; i < 4; ++i)
            if (token && !token->empty() && session.pad_tokens[i] == *token) place = i;
        if (!place && !session.accepting) {
            send_to(connection, R"({"code":"closed","t":"err"})");
            return;
        }
        // Takes the lowest free slot from `first_slot` on, passing over places kept by a token.
        for (size_t i = options_.first_slot; i < 4 && !place; ++i)
            if (!session.pads[i] && session.pad_tokens[i].empty()) place = i;
        if (!place) {
            send_to(connection, R"({"code":"full","t":"err"})");
            return;
        }
        slot = *place;
        if (session.pad_tokens[slot].empty()) session.pad_tokens[slot] = random_pad_token();
        session.pads[slot] = connection;
        // The stored state may be a host's whole message, so its "t" is removed before it is
        // nested inside "joined".
        json state = *parse(session.state);
        state.erase("t");
        send_to(connection, json{{"t", "joined"},
                                 {"slot", slot},
                                 {"token", session.pad_tokens[slot]},
                                 {"state", state}}
                                .dump());
        if (session.host) send_to(*session.host, json{{"t", "pad_joined"}, {"slot", slot}}.dump());
    }
    bool left = false;
    while (const auto text = socket.read_text()) {
        const std::scoped_lock guard(lock_);
        record(connection, true, *text);
        auto message = parse(*text);
        if (!message) continue;
        Session& session = sessions_[code];
        const std::string tag = tag_of(*message);
        // The relay writes the slot itself, over any the pad sent: from the pad in slot 2,
        // `"slot":0` reaches the host as 2.
        if (tag == "in" || tag == "ev") {
            (*message)["slot"] = slot;
            if (session.host) send_to(*session.host, message->dump());
        } else if (tag == "ping") {
            send_to(connection,
                    json{{"t", "pong"}, {"n", message->value("n", uint64_t{0})}}.dump());
        } else if (tag == "leave") {
            left = true;
            break;
        }
    }
    const std::scoped_lock guard(lock_);
    Session& session = sessions_[code];
    // Also the case when the pad came back by token on a newer connection, which now owns the slot
    // and must keep it.
    if (session.pads[slot] != connection) return;  // kicked
    session.pads[slot].reset();
    // A pad that said "leave" gives up its place; one that was lost keeps its token and can return
    // to the same slot.
    if (left) session.pad_tokens[slot].clear();
    if (session.host)
        send_to(
            *session.host,
            json{{"t", "pad_left"}, {"slot", slot}, {"reason", left ? "leave" : "timeout"}}.dump());
}

}  // namespace dunavrel_stand_in
