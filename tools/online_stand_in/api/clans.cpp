// The stand-in's clans.
#include "tools/online_stand_in/api/clans.hpp"

#include <algorithm>
#include <array>
#include <ctime>
#include <span>
#include <vector>

#include "protocol/src/names/names.hpp"

namespace dunavrel_stand_in::api {
namespace {

using nlohmann::json;

// Keeps the clans as JSON objects by clan id and answers the /api/clan calls against them.
// Membership lives only in each clan's members array, so clan_of scans the clans to find a
// player's own. A pending request is kept twice, in the clan's requests and in the player's asked
// set, and a change has to reach both. A call first passes the checks that refuse it with an error
// code, then changes the state, and mostly ends in my_clan, which builds the caller's view afresh.
constexpr size_t MAX_MEMBERS = 30;
constexpr size_t MAX_OPEN_REQUESTS = 3;
// One day: a player who leaves at 1000 may create or join a clan again from 87400 on.
constexpr int64_t WAIT_SECONDS = 86'400;
constexpr int64_t WEEK_ENDS_AT = 1'766'000'000;
constexpr std::array<uint32_t, 3> TIER_WINS = {30, 90, 180};

int64_t system_now() {
    return static_cast<int64_t>(std::time(nullptr));
}

BookAnswer refused(uint16_t status, std::string_view code) {
    return BookAnswer{status, json{{"error", code}}};
}

json tiers_for(uint32_t wins) {
    json tiers = json::array();
    for (const uint32_t need : TIER_WINS)
        tiers.push_back({{"reached", wins >= need}, {"received", false}});
    return tiers;
}

json member_of(const json& account) {
    return json{{"id", account.value("id", int64_t{0})},
                {"nick", account.value("nick", std::string())},
                {"wins", 0},
                {"race", "humano"},
                {"skin", account.contains("skin") ? account["skin"] : json(nullptr)}};
}

json* find_by_id(json& list, int64_t id) {
    for (json& entry : list)
        if (entry.value("id", int64_t{-1}) == id) return &entry;
    return nullptr;
}

// Rebuilds the array without the matching entries. An absent id leaves the list as it was, but
// pointers from find_by_id into the old array are dead afterwards.
void erase_id(json& list, int64_t id) {
    json kept = json::array();
    for (const json& entry : list)
        if (entry.value("id", int64_t{-1}) != id) kept.push_back(entry);
    list = std::move(kept);
}

}  // namespace

// The seed's own clan is stored first and as it stands, so it needs the members, name, icon, color
// and open keys that clan_of and brief read without a default. A search entry with the same id is
// then skipped.
ClanBook::ClanBook(const json& replies, int64_t (*now)())
    : now_(now != nullptr ? now : &system_now) {
    const json& mine = replies.value("clan", json::object());
    if (mine.contains("clan") && mine["clan"].is_object()) {
        const json& clan = mine["clan"];
        clans_[clan.value("id", int64_t{0})] = clan;
    }
    for (const json& found : replies.value("clan_search", json::array())) {
        const int64_t id = found.value("id", int64_t{0});
        if (clans_.contains(id)) continue;
        json clan = found;
        clan["members"] = json::array();
        // Read from found, because the number in the copy has just been replaced by an array. With
        // id 7 and 3 members, the ids made are 9700, 9701 and 9702.
        const auto count = found.value("members", uint32_t{0});
        for (uint32_t i = 0; i < count; ++i)
            clan["members"].push_back({{"id", 9000 + 100 * id + i},
                                       {"nick", "Mineiro " + std::to_string(i + 1)},
                                       {"wins", i},
                                       {"race", "humano"},
                                       {"skin", nullptr}});
        clan["owner"] = clan["members"].empty() ? json(0) : clan["members"][0]["id"];
        clan["wins"] = 0;
        clan["week_ends_at"] = WEEK_ENDS_AT;
        clan["tiers"] = tiers_for(0);
        clan["requests"] = json::array();
        clans_[id] = clan;
    }
    // New ids start above the seeded ones and never below the initial 100: seeds 7 and 140 give
    // 141.
    for (const auto& [id, clan] : clans_) next_id_ = std::max(next_id_, id + 1);
}

std::optional<int64_t> ClanBook::clan_of(int64_t player) const {
    for (const auto& [id, clan] : clans_)
        for (const json& m : clan["members"])
            if (m.value("id", int64_t{-1}) == player) return id;
    return std::nullopt;
}

json ClanBook::brief(const json& clan) const {
    return json{{"id", clan["id"]},     {"name", clan["name"]},
                {"icon", clan["icon"]}, {"color", clan["color"]},
                {"open", clan["open"]}, {"members", clan["members"].size()}};
}

// Not const, since looking a player up adds an empty record on the first call. The clan is
// searched for anew, so a reply made after a change shows its result.
json ClanBook::my_clan(int64_t player) {
    const Player& p = players_[player];
    json out{{"clan", nullptr},
             {"requests", json::array()},
             {"wait_until", p.wait_until ? json(*p.wait_until) : json(nullptr)}};
    if (const auto id = clan_of(player)) out["clan"] = clans_[*id];
    for (const int64_t asked : p.asked)
        if (clans_.contains(asked)) out["requests"].push_back(brief(clans_[asked]));
    return out;
}

// Clears both sides of the player's pending requests. The contains check matters: a clan goes when
// its last member leaves, and indexing a missing id would add a null clan to the map.
void ClanBook::drop_requests_of(int64_t player) {
    for (const int64_t asked : players_[player].asked)
        if (clans_.contains(asked)) erase_id(clans_[asked]["requests"], player);
    players_[player].asked.clear();
}

std::optional<BookAnswer> ClanBook::answer(std::string_view method, std::string_view path,
                                           std::string_view query, const json& account,
                                           const json& body) {
    // The path /api/clan/7/join splits into an empty first piece, api, clan, 7 and join; parts
    // drops the empty one, so parts[2] is 7 and parts[3] is join.
    const auto all = segments(path);
    if (all.size() < 3 || !all[0].empty() || all[1] != "api" || all[2] != "clan")
        return std::nullopt;
    const std::span<const std::string_view> parts(all.data() + 1, all.size() - 1);
    const int64_t me = account.value("id", int64_t{0});
    const std::optional<int64_t> own = clan_of(me);
    Player& player = players_[me];
    // The wait is cleared lazily, at the player's next call, and ends on the exact second: now
    // equal to wait_until is enough.
    if (player.wait_until && *player.wait_until <= now_()) player.wait_until.reset();
    const auto reply = [&] { return BookAnswer{200, my_clan(me)}; };
    // Null both for a player without a clan and for a member who is not the owner, so both get the
    // same 403.
    const auto owned = [&]() -> json* {
        if (!own) return nullptr;
        json& clan = clans_[*own];
        return clan.value("owner", int64_t{-1}) == me ? &clan : nullptr;
    };

    if (parts.size() == 2 && method == "GET") return reply();
    if (parts.size() == 2 && method == "POST") {
        if (own) return refused(409, "clan_already");
        if (player.wait_until) return refused(409, "clan_wait");
        // value throws on JSON that is not an object, so such a body counts as a missing name and
        // gets a 400.
        const json given = body.is_object() ? body.value("name", json()) : json();
        const auto name = given.is_string()
                              ? dunavrel_protocol::valid_clan_name(given.get<std::string>())
                              : std::nullopt;
        if (!name) return refused(400, "clan_name_invalid");
        for (const auto& [id, clan] : clans_)
            if (same_ascii(clan.value("name", std::string()), *name))
                return refused(409, "clan_name_taken");
        const int64_t id = next_id_++;
        // Icon and color are held to 0 through 7: 12 becomes 7 and -1 becomes 0.
        json clan{{"id", id},
                  {"name", *name},
                  {"icon", std::clamp(body.value("icon", 0), 0, 7)},
                  {"color", std::clamp(body.value("color", 0), 0, 7)},
                  {"open", false},
                  {"owner", me},
                  {"members", json::array({member_of(account)})},
                  {"wins", 0},
                  {"week_ends_at", WEEK_ENDS_AT},
                  {"tiers", tiers_for(0)},
                  {"requests", json::array()}};
        clans_[id] = std::move(clan);
        drop_requests_of(me);
        return reply();
    }
    if (parts.size() == 2 && method == "PATCH") {
        json* clan = owned();
        if (clan == nullptr) return refused(403, "clan_not_owner");
        if (body.is_object() && body.contains("open") && body["open"].is_boolean())
            (*clan)["open"] = body["open"];
        return reply();
    }
    if (parts.size() == 3 && parts[2] == "search" && method == "GET") {
        json found = json::array();
        for (const auto& [id, clan] : clans_)
            if (lower_ascii(clan.value("name", std::string())).find(lower_ascii(query)) !=
                std::string::npos)
                found.push_back(brief(clan));
        return BookAnswer{200, found};
    }
    if (parts.size() == 3 && parts[2] == "leave" && method == "POST") {
        if (!own) return refused(400, "bad_request");
        json& clan = clans_[*own];
        erase_id(clan["members"], me);
        // After the erase the clan reference is dead and must not be used. An owner who leaves
        // others behind hands over to the first member left; newcomers go to the end, so that is
        // the longest-standing one.
        if (clan["members"].empty())
            clans_.erase(*own);
        else if (clan.value("owner", int64_t{-1}) == me)
            clan["owner"] = clan["members"][0]["id"];
        // Only leaving starts the wait; a member removed by the owner may join again at once.
        player.wait_until = now_() + WAIT_SECONDS;
        return reply();
    }
    if (parts.size() == 4 && parts[2] == "requests" && method == "DELETE") {
        const auto id = path_number(parts[3]);
        if (!id) return refused(400, "bad_request");
        if (clans_.contains(*id)) erase_id(clans_[*id]["requests"], me);
        player.asked.erase(*id);
        return reply();
    }
    if (parts.size() == 4 && parts[3] == "join" && method == "POST") {
        const auto id = path_number(parts[2]);
        if (!id || !clans_.contains(*id)) return refused(404, "not_found");
        if (own) return refused(409, "clan_already");
        if (player.wait_until) return refused(409, "clan_wait");
        json& clan = clans_[*id];
        if (clan["members"].size() >= MAX_MEMBERS) return refused(409, "clan_full");
        if (clan.value("open", false)) {
            drop_requests_of(me);
            clan["members"].push_back(member_of(account));
            return reply();
        }
        // Asking again changes nothing, even at the limit: with 5, 6 and 7 asked, 6 gets a 200 and
        // 8 a 409.
        if (!player.asked.contains(*id)) {
            if (player.asked.size() >= MAX_OPEN_REQUESTS) return refused(409, "clan_request_limit");
            player.asked.insert(*id);
            clan["requests"].push_back(
                {{"id", me}, {"nick", account.value("nick", std::string())}});
        }
        return reply();
    }
    if (parts.size() >= 4 && parts[2] == "members") {
        const auto id = path_number(parts[3]);
        if (!id) return refused(400, "bad_request");
        json* clan = owned();
        if (clan == nullptr) return refused(403, "clan_not_owner");
        json* asking = find_by_id((*clan)["requests"], *id);
        if (parts.size() == 5 && parts[4] == "accept" && method == "POST") {
            if (asking == nullptr) return refused(404, "not_found");
            if ((*clan)["members"].size() >= MAX_MEMBERS) return refused(409, "clan_full");
            // Copied before the erase below, since asking points into the array that erase_id
            // replaces.
            const json joining{{"id", *id}, {"nick", (*asking)["nick"]}};
            // A request the clan started with has no asker behind it here, so it is dropped
            // from the clan as well as from the asker's own list.
            erase_id((*clan)["requests"], *id);
            drop_requests_of(*id);
            // Someone already in a clan is not added, yet the request is gone and the reply is
            // still a 200.
            if (!clan_of(*id)) (*clan)["members"].push_back(member_of(joining));
            return reply();
        }
        if (parts.size() == 4 && method == "DELETE") {
            // One call both refuses and removes: a pending request is dropped if there is one,
            // else the member goes. Owners naming themselves change nothing; they have to use
            // leave, which passes the clan on.
            if (asking != nullptr) {
                erase_id((*clan)["requests"], *id);
                players_[*id].asked.erase((*clan)["id"].get<int64_t>());
            } else if (*id != me) {
                erase_id((*clan)["members"], *id);
            }
            return reply();
        }
    }
    // An unmatched path under /api/clan ends here with a 404; the caller gets none only for paths
    // outside it.
    return refused(404, "not_found");
}

}  // namespace dunavrel_stand_in::api
