// The stand-in's HTTP API: every request kind of the client answered from a small seeded data
// file, the shop, the diamond packs, the pass, the campaign claims and the crates kept per
// account (shop_accounts.hpp), the friendships kept per account with each friend's presence
// (friends.hpp), the clans (clans.hpp) (seed.json here: four accounts, their friends, a clan,
// community levels, the shop, three pages of every board, two seasons and a few profiles), the
// sign-in by e-mailed code (the code mailed to each address kept for the test to read), the
// bearer-token check, per-test overrides of status, body and delay, and a record of every request
// as it came (method, target, ordered headers, body).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dunavrel_stand_in::api {

using Headers = std::vector<std::pair<std::string, std::string>>;

// One request as it reached the stand-in.
struct Call {
    std::string method;
    std::string target;  // path and query
    Headers headers;     // in arrival order
    std::string body;
    // The value of the first header of that name (ASCII case ignored), if any.
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

struct Reply {
    uint16_t status = 200;
    std::string body;
    Headers headers;                     // besides Content-Type, which a body brings
    std::chrono::milliseconds delay{0};  // before the reply goes; bounded by the stand-in
    friend bool operator==(const Reply&, const Reply&) = default;
};

// Where a friend is, as the friends list tells it: in a room (its code, the mode's name as the
// API writes it, its members and seats), playing a match of a mode, or neither and then online
// or offline by connection.
struct Presence {
    enum class State : uint8_t { Offline = 0, Online, Lobby, Playing };
    State state = State::Offline;
    std::string code;  // Lobby
    std::string mode;  // Lobby, Playing
    uint32_t members = 0;
    uint32_t capacity = 0;
    friend bool operator==(const Presence&, const Presence&) = default;
};
// The presence of the player of account `id` and nickname `nick`.
using PresenceSource = std::function<Presence(int64_t id, const std::string& nick)>;

// A social notice the API's calls bring about for another player: a friendship asked for or
// accepted, a gift received; the game server pushes it to that player's links.
struct Notice {
    enum class Kind : uint8_t { Request = 0, Accepted, Gift };
    Kind kind = Kind::Request;
    std::string to;    // the nickname of the one told
    std::string from;  // the nickname of the one who asked, accepted or gave
    std::string skin;  // Gift: the item's id
    friend bool operator==(const Notice&, const Notice&) = default;
};
using NoticeSink = std::function<void(const Notice& notice)>;
// Where a sign-in code goes, as a mail catcher shows it: the address and its code (none for an
// address no account of the seed has).
using MailCatcher =
    std::function<void(const std::string& email, const std::optional<std::string>& code)>;

// The seed the stand-in serves when no other is named.
[[nodiscard]] std::filesystem::path default_seed();

class ApiStandIn {
  public:
    // Reads the seed; a seed that does not read stops the test with its reason.
    explicit ApiStandIn(const std::filesystem::path& seed = default_seed());
    ~ApiStandIn();
    ApiStandIn(const ApiStandIn&) = delete;
    ApiStandIn& operator=(const ApiStandIn&) = delete;

    // Records the call and answers it: an override for its method and path, else the route's.
    [[nodiscard]] Reply answer(const Call& call);

    // From now on `method` `path` (without the query) gets `reply`, whatever it asks.
    void override_reply(const std::string& method, const std::string& path, Reply reply);
    void clear_overrides();
    // The payment page every checkout answers with from now on; none: the stand-in's own
    // address, "https://<host:port>/pagar/<order>".
    void script_checkout_url(std::optional<std::string> url);
    // The shop balances of the seed's account `index` from now on.
    void set_shop_balance(size_t index, int64_t coins, int64_t diamonds);

    [[nodiscard]] std::vector<Call> calls() const;
    // Waits at most `deadline` until `count` calls have come; whether they did.
    bool wait_for_calls(size_t count, std::chrono::milliseconds deadline) const;
    // The e-mail addresses a sign-in code was asked for, in order.
    [[nodiscard]] std::vector<std::string> codes_sent() const;
    // The code last mailed to `email`, none when no code went to that address.
    [[nodiscard]] std::optional<std::string> code_mailed(const std::string& email) const;
    // The token of the seed's account `index`.
    [[nodiscard]] std::string token_of(size_t index) const;
    // From now on each friend's presence is the source's; none: the seed's, else offline.
    void set_presence_source(PresenceSource source);
    // Each notice the calls bring about goes to the sink (outside the stand-in's lock), and
    // each sign-in code to the catcher; none: they are only kept.
    void set_notice_sink(NoticeSink sink);
    void set_mail_catcher(MailCatcher catcher);
    // The account (its id and nick) the token signs in, as the game server names a player by
    // the token of its Hello; none for a token the stand-in does not know.
    [[nodiscard]] std::optional<std::pair<int64_t, std::string>> account_of_token(
        const std::string& token) const;
    // The nick of the account `friend_id` when it is a friend of the account `id`; none else.
    [[nodiscard]] std::optional<std::string> friend_nick(int64_t id, int64_t friend_id) const;
    // The sign-in code of the seed's account `index`.
    [[nodiscard]] std::string code_of(size_t index) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dunavrel_stand_in::api
