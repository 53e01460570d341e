// The stand-in's API: a table of routes over the seed's replies, the code sign-in and the
// token check, the overrides and the record of calls.
#include "tools/online_stand_in/api/api_stand_in.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "tools/online_stand_in/api/clans.hpp"
#include "tools/online_stand_in/api/friends.hpp"
#include "tools/online_stand_in/api/http_parts.hpp"
#include "tools/online_stand_in/api/levels.hpp"
#include "tools/online_stand_in/api/shop_accounts.hpp"

namespace dunavrel_stand_in::api {
namespace {

using nlohmann::json;

// Answers API calls from a JSON seed held in memory. ApiStandIn::answer records the call, looks
// for an override of its method and path, and otherwise lets Impl::route find the table row, check
// the token and choose who replies. The friends, shop, level and clan books are asked first, and
// the row's action answers what they leave. Impl keeps the shared state behind one mutex. Notices
// and mail raised while routing are queued there and handed on after the mutex is released.
enum class Access : uint8_t { Open = 0, Token };

// What a route answers: nothing (204), a reply of the seed, the caller's account, a step of the
// sign-in, a page of a board or a player's profile.
enum class Action : uint8_t { Done = 0, Seed, Me, Code, Verify, Signup, Board, Profile, Crate };

// Method and pattern are matched together, so one path can have several rows: GET, POST and PATCH
// on /api/clan are three.
struct Route {
    std::string_view method;
    std::string_view pattern;  // "*" stands for one path segment
    Access access;
    Action action;
    std::string_view seed = {};  // the key under "replies" for `Action::Seed`
};

constexpr Access OPEN = Access::Open;
constexpr Access TOKEN = Access::Token;

// One route per request kind of the client.
constexpr std::array ROUTES = {
    Route{"POST", "/api/auth/code", OPEN, Action::Code},
    Route{"POST", "/api/auth/verify", OPEN, Action::Verify},
    Route{"POST", "/api/auth/signup", OPEN, Action::Signup},
    Route{"POST", "/api/me/birth-year", TOKEN, Action::Me},
    Route{"GET", "/api/me", TOKEN, Action::Me},
    Route{"PATCH", "/api/me", TOKEN, Action::Me},
    Route{"POST", "/api/me/email", TOKEN, Action::Done},
    Route{"POST", "/api/me/email/verify", TOKEN, Action::Me},
    Route{"POST", "/api/logout", TOKEN, Action::Done},
    Route{"POST", "/api/me/delete", TOKEN, Action::Done},
    Route{"GET", "/api/leaderboard", OPEN, Action::Board},
    Route{"GET", "/api/profile/*", OPEN, Action::Profile},
    Route{"GET", "/api/seasons", OPEN, Action::Seed, "seasons"},
    Route{"GET", "/api/friends", TOKEN, Action::Seed, "friends"},
    Route{"POST", "/api/friends", TOKEN, Action::Seed, "friend_added"},
    Route{"POST", "/api/friends/*/accept", TOKEN, Action::Done},
    Route{"DELETE", "/api/friends/*", TOKEN, Action::Done},
    Route{"GET", "/api/shop", TOKEN, Action::Seed, "shop"},
    Route{"POST", "/api/shop/buy", TOKEN, Action::Seed, "shop"},
    Route{"POST", "/api/shop/gift", TOKEN, Action::Seed, "shop"},
    Route{"POST", "/api/shop/equip", TOKEN, Action::Seed, "shop"},
    Route{"POST", "/api/shop/exchange", TOKEN, Action::Seed, "shop"},
    Route{"GET", "/api/pay/packs", TOKEN, Action::Seed, "packs"},
    Route{"GET", "/api/ads", TOKEN, Action::Seed, "ads"},
    Route{"GET", "/api/clan", TOKEN, Action::Seed, "clan"},
    Route{"POST", "/api/clan", TOKEN, Action::Seed, "clan"},
    Route{"GET", "/api/clan/search", TOKEN, Action::Seed, "clan_search"},
    Route{"POST", "/api/clan/*/join", TOKEN, Action::Seed, "clan"},
    Route{"DELETE", "/api/clan/requests/*", TOKEN, Action::Seed, "clan"},
    Route{"POST", "/api/clan/leave", TOKEN, Action::Seed, "clan"},
    Route{"POST", "/api/clan/members/*/accept", TOKEN, Action::Seed, "clan"},
    Route{"DELETE", "/api/clan/members/*", TOKEN, Action::Seed, "clan"},
    Route{"PATCH", "/api/clan", TOKEN, Action::Seed, "clan"},
    Route{"POST", "/api/pay/checkout", TOKEN, Action::Seed, "checkout"},
    Route{"GET", "/api/pass", TOKEN, Action::Seed, "pass"},
    Route{"POST", "/api/pass/buy", TOKEN, Action::Seed, "pass"},
    Route{"POST", "/api/campaign/claim", TOKEN, Action::Seed, "campaign_claim"},
    Route{"GET", "/api/trophy-road", TOKEN, Action::Seed, "trophy_road"},
    Route{"POST", "/api/trophy-road/claim", TOKEN, Action::Seed, "trophy_claim"},
    Route{"GET", "/api/crates", TOKEN, Action::Seed, "crates"},
    Route{"POST", "/api/crates/*/open", TOKEN, Action::Crate, "crate_opened"},
    Route{"GET", "/api/levels", OPEN, Action::Seed, "levels"},
    Route{"GET", "/api/levels/*", OPEN, Action::Seed, "level"},
    Route{"POST", "/api/levels", TOKEN, Action::Seed, "published"},
    Route{"PUT", "/api/levels/*", TOKEN, Action::Seed, "published"},
    Route{"DELETE", "/api/levels/*", TOKEN, Action::Done},
    Route{"POST", "/api/levels/*/play", TOKEN, Action::Done},
    Route{"POST", "/api/levels/*/vote", TOKEN, Action::Seed, "level"},
    Route{"POST", "/api/levels/*/report", TOKEN, Action::Done},
    Route{"GET", "/api/me/levels", TOKEN, Action::Seed, "my_levels"},
};

bool matches(std::string_view pattern, std::string_view path) {
    const auto want = segments(pattern);
    const auto got = segments(path);
    if (want.size() != got.size()) return false;
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] != "*" && want[i] != got[i]) return false;
    return true;
}

// Without a question mark, find gives npos and substr keeps the whole target. Overrides and routes
// both use this form, so /api/leaderboard?page=2 and /api/leaderboard are one path to them.
std::string path_of(std::string_view target) {
    return std::string(target.substr(0, target.find('?')));
}

Reply json_reply(uint16_t status, const json& body) {
    return Reply{status, body.dump(), {}, {}};
}
Reply error_reply(uint16_t status, std::string_view code) {
    return json_reply(status, json{{"error", code}});
}
// A book's answer as it goes: a null body goes as none.
Reply book_reply(const BookAnswer& answer) {
    // A null would dump as the text null, which is a body and not an empty one.
    if (answer.body.is_null()) return Reply{answer.status, {}, {}, {}};
    return json_reply(answer.status, answer.body);
}

}  // namespace

std::optional<std::string> Call::header(std::string_view name) const {
    // The first matching entry wins when a name is repeated.
    for (const auto& [key, value] : headers)
        if (same_ascii(key, name)) return value;
    return std::nullopt;
}

std::filesystem::path default_seed() {
    // Fixed at compile time: the build has to define the macro as a path string.
    return DUNAVREL_STAND_IN_SEED;
}

// What all calls share. The methods here take no lock: the mutex is not recursive, so the
// ApiStandIn method that calls them has to hold it already.
struct ApiStandIn::Impl {
    json seed;
    // Mutable, like the condition variable, so that const getters and wait_for_calls can use it.
    mutable std::mutex lock;
    mutable std::condition_variable came;
    // In order of arrival, overridden calls included. Nothing is removed, which lets
    // wait_for_calls compare its size with a total.
    std::vector<Call> calls;
    // Every address a code was asked for, with repeats and with those the seed does not know.
    std::vector<std::string> codes_sent;
    std::map<std::string, std::string> codes_mailed;  // address -> the code it was sent
    // Keyed by method and path without the query.
    std::map<std::pair<std::string, std::string>, Reply> overrides;
    // Set by a successful sign-up and never cleared. Until then the sign-up token belongs to no
    // account.
    bool signed_up = false;
    std::optional<ShopAccounts> shop;  // made from the seed once it is read
    std::optional<ClanBook> clans;     // likewise
    std::optional<FriendsBook> friends;
    std::optional<LevelShelf> levels;
    NoticeSink notice_sink;
    MailCatcher mail_catcher;
    // What the call being answered brings about, handed on once the lock is let go.
    std::vector<Notice> notices;
    // Address and code; the code is empty for an address the seed does not know, and the catcher
    // is still told.
    std::vector<std::pair<std::string, std::optional<std::string>>> mail;

    // The account whose token the call carries; -1 for the one signed up here, none without.
    std::optional<json> account_of(const Call& call) const {
        const auto auth = call.header("Authorization");
        // The prefix is compared to the letter, space included, and is seven characters long:
        // "Bearer abc" leaves "abc".
        if (!auth || !auth->starts_with("Bearer ")) return std::nullopt;
        const std::string token = auth->substr(7);
        // The seed is const here, and operator[] on a const json needs the key to exist, so every
        // account in the seed has to carry a token and an account.
        for (const json& a : seed["accounts"])
            if (a["token"] == token) return a["account"];
        if (signed_up && seed["signup"]["token"] == token) return seed["signup"]["account"];
        return std::nullopt;
    }

    Reply verify(const json& body) const {
        const std::string email = body.value("email", "");
        const std::string code = body.value("code", "");
        for (const json& a : seed["accounts"]) {
            // The address decides first: once an account has it, a wrong code is refused here and
            // the sign-up entry below is not tried.
            if (a["email"] != email) continue;
            // The 2 is a constant, not a count; repeated wrong codes get the same answer.
            if (a["code"] != code)
                return json_reply(400, {{"error", "code_invalid"}, {"attempts_left", 2}});
            return json_reply(
                200, {{"status", "logged_in"}, {"token", a["token"]}, {"account", a["account"]}});
        }
        // A new player gets no token yet, only the ticket that the signup action then asks for.
        const json& s = seed["signup"];
        if (s["email"] == email && s["code"] == code)
            return json_reply(200, {{"status", "need_nick"}, {"ticket", s["ticket"]}});
        return error_reply(400, "code_invalid");
    }

    // The code the seed keeps for an address, if it knows the address.
    std::optional<std::string> code_for(const std::string& email) const {
        // Accounts come before the sign-up entry, as in verify, so the code mailed to an address
        // is the one verify accepts for it.
        for (const json& a : seed["accounts"])
            if (a["email"] == email) return a["code"].get<std::string>();
        if (seed["signup"]["email"] == email) return seed["signup"]["code"].get<std::string>();
        return std::nullopt;
    }

    // A page of a board (1-3; past the last, the last), marked with the season asked for; with
    // the signed-in player's own row where the seed keeps one for the board.
    Reply board(std::string_view target, const std::optional<json>& account) const {
        const std::string name = query_value(target, "board").value_or("total");
        const json& boards = seed["replies"]["leaderboards"];
        // Also protects the lookup below, since operator[] on a const json must not be given a
        // missing key.
        if (!boards.contains(name)) return error_reply(400, "bad_request");
        const json& pages = boards[name];
        const std::string page_text = query_value(target, "page").value_or("1");
        // Text that is empty, longer than four characters or not all digits counts as page 1, so
        // stoul sees only short digit strings and cannot throw. "0" is raised to 1, and "12345"
        // gives page 1, not the last page.
        const size_t page = page_text.empty() || page_text.size() > 4 ||
                                    page_text.find_first_not_of("0123456789") != std::string::npos
                                ? 1
                                : std::max<size_t>(1, std::stoul(page_text));
        // A copy, so the season and the own row added below stay out of the seed. With three
        // pages, page 12 becomes min(12, 3) - 1 = 2, the last index. Each board needs at least one
        // page, or at() throws.
        json reply = pages.at(std::min(page, pages.size()) - 1);
        if (const auto season = query_value(target, "season")) {
            // Ids are compared as text, so "07" does not find season 7. A season that is not found
            // leaves the page as the seed has it.
            for (const json& s : seed["replies"]["seasons"])
                if (std::to_string(s["id"].get<int64_t>()) == *season) reply["season"] = s;
        }
        // The player's own row, when the seed has one for the account's nickname on this board.
        const json& replies = seed["replies"];
        const auto own = replies.find("own_rows");
        const auto nick = account ? account->find("nick") : json::const_iterator{};
        // The order matters: without an account, nick is an empty iterator that must not be
        // compared or read, so account is tested before it.
        if (own != replies.end() && account && nick != account->end() && nick->is_string()) {
            const auto rows = own->find(nick->get<std::string>());
            if (rows != own->end()) {
                const auto row = rows->find(name);
                if (row != rows->end()) reply["me"] = *row;
            }
        }
        return json_reply(200, reply);
    }

    // The seed's profile of a nickname; another nickname gets the default profile under its name.
    Reply profile(std::string_view path) const {
        // The path comes without its query, so all after the last slash is the nickname, still
        // percent-encoded.
        const std::string nick = percent_decoded(path.substr(path.rfind('/') + 1));
        const json& known = seed["replies"]["profiles"];
        if (known.contains(nick)) return json_reply(200, known[nick]);
        // Copied before the nickname is put in, so the default profile in the seed keeps its own.
        json reply = seed["replies"]["profile"];
        reply["nick"] = nick;
        return json_reply(200, reply);
    }

    // What a crate holds: the seed's result for its id, else the one result every crate gives.
    Reply opened_crate(std::string_view path) const {
        constexpr std::string_view PREFIX = "/api/crates/";
        // Takes what lies between the prefix and the last slash: in /api/crates/7/open the prefix
        // is 12 characters, the last slash is at 13, and one character, "7", is left. It relies on
        // the route's pattern having matched.
        const std::string id(path.substr(PREFIX.size(), path.rfind('/') - PREFIX.size()));
        const json& replies = seed["replies"];
        // Looked up with find because the seed may leave this table out; the common result serves
        // then.
        const auto known = replies.find("crate_results");
        if (known != replies.end()) {
            const auto result = known->find(id);
            if (result != known->end()) return json_reply(200, *result);
        }
        return json_reply(200, seed["replies"]["crate_opened"]);
    }

    // The gift's receiver hears of it, by the giver's nickname.
    void gift_notice(const json& giver, const json& body) {
        // The two defaults differ on purpose of matching: a body without a receiver gives -1 and
        // an account without an id gives 0, so the two do not meet.
        const int64_t to = body.value("to", int64_t{-1});
        for (const json& a : seed["accounts"]) {
            const json& record = a["account"];
            if (record.value("id", int64_t{0}) != to) continue;
            // Only queued, as the mutex is held here; answer delivers it.
            notices.push_back(Notice{Notice::Kind::Gift, record.value("nick", ""),
                                     giver.value("nick", ""), body.value("skin", "")});
        }
    }

    // Runs in a fixed order: the row, the token, the books, then the row's action. A path without
    // a row is a 404 even with a bad token, and a book is never asked about a path the table
    // lacks, so a new book request needs a row too.
    Reply route(const Call& call) {
        const std::string path = path_of(call.target);
        const auto it = std::ranges::find_if(ROUTES, [&](const Route& r) {
            return r.method == call.method && matches(r.pattern, path);
        });
        if (it == ROUTES.end()) return error_reply(404, "not_found");
        // A header that leads to no account is refused on open routes as well, while a token route
        // also refuses a call without one. Past the check below, account is set on every token
        // route.
        const auto account = account_of(call);
        // A token is checked wherever one comes; the account's kinds need one.
        if ((it->access == Access::Token || call.header("Authorization")) && !account)
            return error_reply(401, "unauthorized");
        // With false as the last argument a bad or empty body does not throw but gives a discarded
        // value, which is not an object. The actions below test is_object before they read fields.
        const json body = json::parse(call.body, nullptr, false);
        if (account && friends) {
            // An empty answer means the book does not take the call, and it passes to the next
            // book and at last to the switch. The order of these blocks decides who replies when
            // two could.
            if (auto kept = friends->answer(call.method, path, *account, body)) {
                for (Notice& notice : friends->take_notices()) notices.push_back(std::move(notice));
                return book_reply(*kept);
            }
        }
        if (account && shop) {
            const auto auth = call.header("Authorization");
            const std::string host = call.header("Host").value_or("127.0.0.1");
            // The header is present and longer than its prefix here, because account was found
            // through it.
            if (auto kept =
                    shop->answer(call.method, path, auth->substr(7), *account, body, host)) {
                // Told only when the shop accepted the gift; a refused one reaches nobody.
                if (path == "/api/shop/gift" && kept->status == 200) gift_notice(*account, body);
                return book_reply(*kept);
            }
        }
        // Asked without an account too, since listing and reading levels are open routes. A
        // signed-out caller is passed as null, and the target keeps its query.
        if (levels) {
            if (auto kept =
                    levels->answer(call.method, call.target, account ? *account : json{}, body))
                return book_reply(*kept);
        }
        if (account && clans) {
            const std::string query = query_value(call.target, "q").value_or("");
            if (auto kept = clans->answer(call.method, path, query, *account, body))
                return book_reply(*kept);
        }
        switch (it->action) {
            case Action::Done:
                return Reply{204, {}, {}, {}};
            case Action::Seed:
                return json_reply(200, seed["replies"][std::string(it->seed)]);
            // Every row with this action needs a token, so account is set; an open row would break
            // that. The shop's overlay goes onto a copy, not onto the seed.
            case Action::Me: {
                json me = *account;
                if (shop) shop->overlay_account(call.header("Authorization")->substr(7), me);
                return json_reply(200, me);
            }
            case Action::Code:
                if (!body.is_object() || !body.contains("email") || !body["email"].is_string())
                    return error_reply(400, "bad_request");
                // An unknown address is recorded and gets the same 204 as a known one.
                codes_sent.push_back(body["email"].get<std::string>());
                // Holds the latest code per address; an address the seed does not know gets no
                // entry, so code_mailed finds none.
                if (const auto code = code_for(codes_sent.back()))
                    codes_mailed[codes_sent.back()] = *code;
                mail.emplace_back(codes_sent.back(), code_for(codes_sent.back()));
                return Reply{204, {}, {}, {}};
            case Action::Board:
                return board(call.target, account);
            case Action::Profile:
                return profile(path);
            case Action::Crate:
                return opened_crate(path);
            case Action::Verify:
                if (!body.is_object()) return error_reply(400, "bad_request");
                return verify(body);
            case Action::Signup: {
                const json& s = seed["signup"];
                if (!body.is_object() || body.value("ticket", "") != s["ticket"])
                    return error_reply(400, "ticket_invalid");
                // From here on account_of accepts the sign-up token.
                signed_up = true;
                json made = s["account"];
                made["nick"] = body.value("nick", "");
                return json_reply(200, {{"token", s["token"]}, {"account", made}});
            }
        }
        // Each action above returns, so this is reached only by a value that has no case.
        return error_reply(500, "internal");
    }
};

// Throws when the seed is no JSON object or lacks one of the three top-level keys, so no half-made
// object exists. Their contents are not checked here.
ApiStandIn::ApiStandIn(const std::filesystem::path& seed) : impl_(std::make_unique<Impl>()) {
    std::ifstream in(seed);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened gives empty text, which parses to a discarded value and ends in
    // the same error as broken JSON.
    impl_->seed = json::parse(text, nullptr, false);
    if (!impl_->seed.is_object() || !impl_->seed.contains("accounts") ||
        !impl_->seed.contains("replies") || !impl_->seed.contains("signup"))
        throw std::runtime_error("stand-in: the seed " + seed.string() + " does not read");
    // The books are made after the check because they read these keys. The setters use them
    // without testing the optionals, so all must be filled here.
    impl_->shop.emplace(impl_->seed["replies"], impl_->seed["accounts"]);
    impl_->clans.emplace(impl_->seed["replies"]);
    impl_->friends.emplace(impl_->seed["replies"], impl_->seed["accounts"]);
    impl_->levels.emplace(impl_->seed["replies"]);
}

// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
ApiStandIn::~ApiStandIn() = default;

Reply ApiStandIn::answer(const Call& call) {
    Reply reply;
    std::vector<Notice> notices;
    std::vector<std::pair<std::string, std::optional<std::string>>> mail;
    NoticeSink sink;
    MailCatcher catcher;
    {
        // Held through the whole of route, so calls are answered one at a time and the queues
        // emptied below hold this call's items.
        const std::scoped_lock guard(impl_->lock);
        impl_->calls.push_back(call);
        const auto over = impl_->overrides.find({call.method, path_of(call.target)});
        // An override replaces routing altogether: the call is recorded, but no token is checked,
        // no code is sent and no book changes.
        reply = over != impl_->overrides.end() ? over->second : impl_->route(call);
        notices = std::exchange(impl_->notices, {});
        mail = std::exchange(impl_->mail, {});
        // Copied under the lock, because a setter may replace the sink at the same moment.
        sink = impl_->notice_sink;
        catcher = impl_->mail_catcher;
    }
    // A waiter woken here may go on before the sinks below have run.
    impl_->came.notify_all();
    // Called without the mutex, so a sink may call back into this object, for example
    // account_of_token, which locks it again.
    if (sink)
        for (const Notice& notice : notices) sink(notice);
    if (catcher)
        for (const auto& [email, code] : mail) catcher(email, code);
    return reply;
}

// Counts all calls since construction, not since the wait began, so it returns at once when enough
// have come. False means the deadline passed first.
bool ApiStandIn::wait_for_calls(size_t count, std::chrono::milliseconds deadline) const {
    std::unique_lock guard(impl_->lock);
    return impl_->came.wait_for(guard, deadline, [&] { return impl_->calls.size() >= count; });
}

// A second override for the same method and path replaces the first. Give the path without a
// query, since answer strips it before looking.
void ApiStandIn::override_reply(const std::string& method, const std::string& path, Reply reply) {
    const std::scoped_lock guard(impl_->lock);
    impl_->overrides[{method, path}] = std::move(reply);
}

void ApiStandIn::script_checkout_url(std::optional<std::string> url) {
    const std::scoped_lock guard(impl_->lock);
    impl_->shop->script_checkout_url(std::move(url));
}

// The index follows the order of the seed's accounts; one past the end throws out_of_range before
// the shop is touched.
void ApiStandIn::set_shop_balance(size_t index, int64_t coins, int64_t diamonds) {
    const std::scoped_lock guard(impl_->lock);
    const json& a = impl_->seed["accounts"].at(index);
    impl_->shop->set_balance(a["token"].get<std::string>(), a["account"], coins, diamonds);
}

void ApiStandIn::set_presence_source(PresenceSource source) {
    const std::scoped_lock guard(impl_->lock);
    impl_->friends->set_presence_source(std::move(source));
}

void ApiStandIn::set_notice_sink(NoticeSink sink) {
    const std::scoped_lock guard(impl_->lock);
    impl_->notice_sink = std::move(sink);
}

void ApiStandIn::set_mail_catcher(MailCatcher catcher) {
    const std::scoped_lock guard(impl_->lock);
    impl_->mail_catcher = std::move(catcher);
}

// Later calls are routed again. The record of calls and what the books hold stay as they are.
void ApiStandIn::clear_overrides() {
    const std::scoped_lock guard(impl_->lock);
    impl_->overrides.clear();
}

// Returns a copy, so the caller can read it while more calls arrive.
std::vector<Call> ApiStandIn::calls() const {
    const std::scoped_lock guard(impl_->lock);
    return impl_->calls;
}

std::vector<std::string> ApiStandIn::codes_sent() const {
    const std::scoped_lock guard(impl_->lock);
    return impl_->codes_sent;
}

std::optional<std::string> ApiStandIn::code_mailed(const std::string& email) const {
    const std::scoped_lock guard(impl_->lock);
    const auto it = impl_->codes_mailed.find(email);
    if (it == impl_->codes_mailed.end()) return std::nullopt;
    return it->second;
}

std::string ApiStandIn::token_of(size_t index) const {
    return impl_->seed["accounts"].at(index)["token"].get<std::string>();
}

std::optional<std::pair<int64_t, std::string>> ApiStandIn::account_of_token(
    const std::string& token) const {
    const std::scoped_lock guard(impl_->lock);
    Call call;
    // Wraps the token in a header so that the same check as for real calls decides, the sign-up
    // token included.
    call.headers.emplace_back("Authorization", "Bearer " + token);
    const auto account = impl_->account_of(call);
    // An account without an id or a nickname counts as not found.
    if (!account || !account->contains("id") || !account->contains("nick")) return std::nullopt;
    return std::pair{(*account)["id"].get<int64_t>(), (*account)["nick"].get<std::string>()};
}

std::optional<std::string> ApiStandIn::friend_nick(int64_t id, int64_t friend_id) const {
    const std::scoped_lock guard(impl_->lock);
    return impl_->friends->friend_nick(id, friend_id);
}

std::string ApiStandIn::code_of(size_t index) const {
    return impl_->seed["accounts"].at(index)["code"].get<std::string>();
}

}  // namespace dunavrel_stand_in::api
