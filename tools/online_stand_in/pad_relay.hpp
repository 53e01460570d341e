// The stand-in's pad relay on "/ws/pad": hosts open sessions and get a four-symbol code (from
// getrandom, or one fixed for the first session) and a 128-bit token; pads join by code (a wrong
// one: "err" "not_found") or take back their place by token; the relay passes the pads' inputs and
// events to the host with their slot, the host's state and haptics to the pads, answers pings, and
// records every text. A script plays extra frames to each host after its "hosted": phones joining
// and pressing, silence, drops, oversize and binary frames. Stand-in phones may take a new
// session's first free slots as soon as it is hosted, so that a run of the game has pads without a
// phone, and others may join and drop at once, keeping their places. A session hosted by a stand-in
// game in a match may be open from the start, for the game to join as a pad.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_stand_in {

// One open relay connection as the relay drives it (plain or TLS underneath).
class PadSocket {
  public:
    virtual ~PadSocket() = default;
    // The next text message; none when the connection is over (binary frames are skipped).
    virtual std::optional<std::string> read_text() = 0;
    virtual bool write_text(const std::string& text) = 0;
    virtual bool write_binary(const std::string& bytes) = 0;
    virtual bool ping() = 0;
    virtual bool pong() = 0;
    virtual void close() = 0;
    // A Close frame, and then the TCP connection held open, nothing read or answered, until the
    // client shuts its end (or the stand-in stops).
    virtual void close_held() = 0;
    // Shuts the socket without a Close frame.
    virtual void drop() = 0;
};

// A frame played to a host connection after its "hosted".
struct PadStep {
    enum class Kind : uint8_t {
        Text = 0,  // `text` as one text message
        Binary,    // `text` as a binary message
        Ping,
        Pong,
        Close,
        CloseHeld,  // a Close frame with the TCP connection held open (`close_held`)
        Drop,
    };
    Kind kind = Kind::Text;
    std::string text;
};

struct PadRelayOptions {
    // The relay reads the upgrade request and then says nothing (the handshake never ends).
    bool silent = false;
    std::vector<PadStep> host_script;
    // The first slot a new pad may take.
    size_t first_slot = 0;
    // Stand-in phones: a new session's first free slots (from `first_slot`, at most four) are
    // taken by pads that send nothing and never leave, each told to the host as "pad_joined"
    // right after its "hosted", in slot order.
    size_t phones = 0;
    // Stand-in phones that joined and were lost at once: the next free slots after the phones',
    // each told to the host as "pad_joined" and then "pad_left" for a timeout, the place kept
    // for its token (a new pad never takes it).
    size_t dropped = 0;
    // The code of the first session opened afresh, so that its join link is the same from run
    // to run; empty: a random one like every later session's.
    std::string first_code;
    // A session of this code open from the start, hosted by a stand-in game in a local match of
    // four: the stand-in phones (and the dropped ones) sit in it, and a pad that joins gets the
    // match's state. Empty: none.
    std::string match_code;
};

// One text that crossed the relay.
struct PadRecord {
    size_t connection = 0;
    bool from_client = true;
    std::string text;
};

class PadRelay {
  public:
    explicit PadRelay(PadRelayOptions options);
    // Serves one connection until it ends; `stopping` cuts a wait short.
    void serve(PadSocket& socket, size_t connection);
    [[nodiscard]] std::vector<PadRecord> records() const;
    [[nodiscard]] const PadRelayOptions& options() const { return options_; }
    // The code of the session opened last, empty before any.
    [[nodiscard]] std::string last_code() const;

  private:
    struct Session {
        std::string token;
        std::optional<size_t> host;
        bool accepting = true;
        std::array<std::optional<size_t>, 4> pads{};
        std::array<std::string, 4> pad_tokens{};
        std::string state = R"({"ui":"menu"})";
    };
    void record(size_t connection, bool from_client, const std::string& text);
    void send_to(size_t connection, const std::string& text);
    void serve_host(PadSocket& socket, size_t connection, const std::string& first);
    void serve_pad(PadSocket& socket, size_t connection, const std::string& first);
    // Seats the stand-in phones (and the dropped ones) in a new session and tells its host; under
    // `lock_`.
    void seat_phones(Session& session, size_t host);
    // The connection numbers of the stand-in phones count down from here; the stand-in host's
    // comes after them. No socket ever has one: what is sent to them goes nowhere.
    static constexpr size_t STAND_IN_PHONE = static_cast<size_t>(-1);
    static constexpr size_t STAND_IN_HOST = STAND_IN_PHONE - 4;

    PadRelayOptions options_;
    mutable std::mutex lock_;
    std::vector<PadRecord> records_;
    std::map<std::string, Session> sessions_;  // by code
    std::map<size_t, PadSocket*> sockets_;     // the open connections
    std::string last_code_;
    bool first_code_given_ = false;
};

// Four symbols of the pairing alphabet and a 128-bit token in hexadecimal, from getrandom.
[[nodiscard]] std::string random_pad_code();
[[nodiscard]] std::string random_pad_token();
// Whether `code` is four symbols of the pairing alphabet.
// The symbols of a pairing code.
inline constexpr std::string_view PAD_CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
[[nodiscard]] bool is_pad_code(const std::string& code);
// The state a game in a local match of four publishes: every slot active, in its colour.
[[nodiscard]] std::string match_pad_state();

}  // namespace dunavrel_stand_in
