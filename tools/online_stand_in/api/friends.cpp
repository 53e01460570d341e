// The friendships of the stand-in's accounts: seeded from the first account's friends view, kept
// both ways, and answered per account with each friend's presence.
#include "tools/online_stand_in/api/friends.hpp"

namespace dunavrel_stand_in::api {
namespace {

using nlohmann::json;

// Keeps three sets of ids per account (friends, incoming and outgoing requests) and answers the
// /api/friends calls from them. Each relation is stored on both sides, so one account's incoming
// request is the other's outgoing one, and changes go through both lists. Nicknames are kept apart
// by id, which lets a player be asked by nickname alone. Requests and acceptances also queue a
// notice for the other player in notices_.
constexpr std::string_view FRIENDS_PATH = "/api/friends";

BookAnswer friends_error(uint16_t status, std::string_view code) {
    return BookAnswer{status, json{{"error", code}}};
}

}  // namespace

json presence_json(const Presence& presence) {
    switch (presence.state) {
        case Presence::State::Offline:
            return {{"state", "offline"}};
        case Presence::State::Online:
            return {{"state", "online"}};
        case Presence::State::Lobby:
            return {{"state", "lobby"},
                    {"code", presence.code},
                    {"mode", presence.mode},
                    {"members", presence.members},
                    {"capacity", presence.capacity}};
        case Presence::State::Playing:
            return {{"state", "playing"}, {"mode", presence.mode}};
    }
    return {{"state", "offline"}};
}

// Nicknames are recorded for the accounts even when the seed has no friends view. That view is the
// first account's, and its nicknames are written later, so they win for an id found in both.
FriendsBook::FriendsBook(const json& replies, const json& accounts) {
    for (const json& a : accounts) {
        const json& record = a["account"];
        nicks_[record["id"].get<int64_t>()] = record["nick"].get<std::string>();
    }
    if (accounts.empty() || !replies.contains("friends")) return;
    const int64_t first = accounts[0]["account"]["id"].get<int64_t>();
    const json& view = replies["friends"];
    // Besides returning the ids, each call records the nickname, presence and gift_ok of the
    // people listed. A listed person without gift_ok gets false, whereas view_of takes an id with
    // no record at all as true.
    const auto people = [&](const char* key) {
        std::set<int64_t> ids;
        for (const json& f : view.value(key, json::array())) {
            const int64_t id = f["id"].get<int64_t>();
            nicks_[id] = f["nick"].get<std::string>();
            if (f.contains("presence")) seeded_presence_[id] = f["presence"];
            gift_ok_[id] = f.value("gift_ok", false);
            ids.insert(id);
        }
        return ids;
    };
    for (const int64_t id : people("friends")) {
        lists_of(first).friends.insert(id);
        lists_of(id).friends.insert(first);
    }
    // Mirrored: with first 1 and an incoming 5, account 1 has 5 as incoming and account 5 has 1 as
    // outgoing.
    for (const int64_t id : people("incoming")) {
        lists_of(first).incoming.insert(id);
        lists_of(id).outgoing.insert(first);
    }
    for (const int64_t id : people("outgoing")) {
        lists_of(first).outgoing.insert(id);
        lists_of(id).incoming.insert(first);
    }
}

FriendsBook::Lists& FriendsBook::lists_of(int64_t id) {
    return lists_[id];
}

// A presence source, once set, wins over the seed for an id with a known nickname; then comes the
// seeded presence, then offline.
json FriendsBook::presence_of(int64_t id) const {
    const auto nick = nicks_.find(id);
    if (presence_ && nick != nicks_.end()) return presence_json(presence_(id, nick->second));
    const auto seeded = seeded_presence_.find(id);
    if (seeded != seeded_presence_.end()) return seeded->second;
    return json{{"state", "offline"}};
}

std::string FriendsBook::nick_of(int64_t id) const {
    const auto nick = nicks_.find(id);
    return nick != nicks_.end() ? nick->second : std::string();
}

// An account with no lists yet is shown through a shared empty one, so reading adds no entry.
// Presence is told for friends only, not for those who merely asked or were asked.
json FriendsBook::view_of(int64_t id) const {
    static const Lists none;
    const auto found = lists_.find(id);
    const Lists& lists = found != lists_.end() ? found->second : none;
    const auto people = [&](const std::set<int64_t>& ids) {
        json out = json::array();
        for (const int64_t other : ids) out.push_back({{"id", other}, {"nick", nick_of(other)}});
        return out;
    };
    json friends = json::array();
    for (const int64_t other : lists.friends) {
        const auto gift = gift_ok_.find(other);
        friends.push_back({{"id", other},
                           {"nick", nick_of(other)},
                           {"presence", presence_of(other)},
                           {"gift_ok", gift == gift_ok_.end() || gift->second}});
    }
    return {{"friends", friends},
            {"incoming", people(lists.incoming)},
            {"outgoing", people(lists.outgoing)}};
}

std::optional<std::string> FriendsBook::friend_nick(int64_t id, int64_t friend_id) const {
    const auto lists = lists_.find(id);
    if (lists == lists_.end() || !lists->second.friends.contains(friend_id)) return std::nullopt;
    return nick_of(friend_id);
}

std::optional<int64_t> FriendsBook::id_of_nick(const std::string& nick) const {
    for (const auto& [id, known] : nicks_)
        if (known == nick) return id;
    return std::nullopt;
}

// Clears all three relations in both directions, so it serves to end a friendship, refuse a
// request or withdraw one. It erases friends too, so a new friendship must be inserted after it,
// not before.
void FriendsBook::unlink(int64_t a, int64_t b) {
    for (const auto& [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
        Lists& lists = lists_of(one);
        lists.friends.erase(other);
        lists.incoming.erase(other);
        lists.outgoing.erase(other);
    }
}

std::optional<BookAnswer> FriendsBook::answer(std::string_view method, std::string_view path,
                                              const json& account, const json& body) {
    if (!path.starts_with(FRIENDS_PATH)) return std::nullopt;
    const int64_t me = account["id"].get<int64_t>();
    if (path == FRIENDS_PATH) {
        if (method == "GET") return BookAnswer{200, view_of(me)};
        if (method != "POST") return std::nullopt;
        if (!body.is_object() || !body.contains("nick") || !body["nick"].is_string())
            return friends_error(400, "bad_request");
        const std::string nick = body["nick"].get<std::string>();
        auto other = id_of_nick(nick);
        // A player the stand-in has not met yet gets an id of its own.
        if (!other) {
            // One above the highest known id: 1, 2 and 40 give 41. The nickname is stored, so
            // asking again finds the same id.
            other = nicks_.empty() ? 1 : nicks_.rbegin()->first + 1;
            nicks_[*other] = nick;
        }
        if (*other == me) return friends_error(400, "bad_request");
        Lists& mine = lists_of(me);
        Lists& theirs = lists_of(*other);
        // Asking one who already asked, or a friend, makes (or keeps) the friendship.
        if (mine.friends.contains(*other) || mine.incoming.contains(*other)) {
            // Read before unlink clears the incoming set. It is false for an existing friend, so
            // asking a friend again sends no second notice.
            const bool asked = mine.incoming.contains(*other);
            unlink(me, *other);
            mine.friends.insert(*other);
            theirs.friends.insert(me);
            if (asked) notices_.push_back(Notice{Notice::Kind::Accepted, nick, nick_of(me), {}});
            return BookAnswer{200, json{{"accepted", true}}};
        }
        // Checked before the insert, so a repeated request is told to the other player only once.
        if (!mine.outgoing.contains(*other))
            notices_.push_back(Notice{Notice::Kind::Request, nick, nick_of(me), {}});
        mine.outgoing.insert(*other);
        theirs.incoming.insert(me);
        return BookAnswer{200, json{{"accepted", false}}};
    }
    // For /api/friends/7/accept the rest becomes 7/accept, then 7 once the suffix is cut. The
    // slash check turns away longer names that merely begin with the same text.
    std::string_view rest = path.substr(FRIENDS_PATH.size());
    if (!rest.starts_with('/')) return std::nullopt;
    rest.remove_prefix(1);
    constexpr std::string_view ACCEPT = "/accept";
    const bool accept = rest.ends_with(ACCEPT);
    if (accept) rest.remove_suffix(ACCEPT.size());
    const auto other = path_number(rest);
    if (!other) return friends_error(404, "not_found");
    if (accept && method == "POST") {
        // Accepting one who did not ask changes nothing.
        if (!lists_of(me).incoming.contains(*other)) return BookAnswer{204, nullptr};
        notices_.push_back(Notice{Notice::Kind::Accepted, nick_of(*other), nick_of(me), {}});
        unlink(me, *other);
        lists_of(me).friends.insert(*other);
        lists_of(*other).friends.insert(me);
        return BookAnswer{204, nullptr};
    }
    // Ends a friendship, refuses a request or withdraws one, whichever holds. It sends no notice,
    // and an id with no relation gets a 204 too.
    if (!accept && method == "DELETE") {
        unlink(me, *other);
        return BookAnswer{204, nullptr};
    }
    return std::nullopt;
}

}  // namespace dunavrel_stand_in::api
