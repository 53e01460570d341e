// The stand-in's clans.
#include "tools/online_stand_in/api/clans.hpp"

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

namespace dunavrel_stand_in::api {
namespace {

using nlohmann::json;

constexpr size_t MAX_MEMBERS = 30;
constexpr size_t MAX_OPEN_REQUESTS = 3;
constexpr int64_t WAIT_SECONDS = 86'400;
constexpr int64_t WEEK_ENDS_AT = 1'766'000'000;
constexpr std::array<uint32_t, 3> TIER_WINS = {30, 90, 180};

int64_t system_now() {
    return static_cast<int64_t>(std::time(nullptr));
}

ClanAnswer refused(uint16_t status, std::string_view code) {
    return ClanAnswer{status, json{{"error", code}}};
}

std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> out;
    while (!path.empty()) {
        const auto slash = path.find('/');
        if (slash != 0) out.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return out;
}

std::optional<int64_t> number_of(std::string_view text) {
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::stoll(std::string(text));
}

std::string percent_decoded(std::string_view text) {
    std::string out;
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return out;
}

std::string lower_ascii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The name with its runs of spaces made one and its ends trimmed; none unless it has 3 to 20
// characters.
std::optional<std::string> cleaned_name(const json& value) {
    if (!value.is_string()) return std::nullopt;
    std::string out;
    for (const char c : value.get<std::string>()) {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!out.empty() && out.back() != ' ') out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    size_t chars = 0;
    for (const char c : out)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++chars;
    if (chars < 3 || chars > 20) return std::nullopt;
    return out;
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

void erase_id(json& list, int64_t id) {
    json kept = json::array();
    for (const json& entry : list)
        if (entry.value("id", int64_t{-1}) != id) kept.push_back(entry);
    list = std::move(kept);
}

}  // namespace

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

json ClanBook::my_clan(int64_t player) {
    Player& p = players_[player];
    if (p.wait_until && *p.wait_until <= now_()) p.wait_until.reset();
    json out{{"clan", nullptr},
             {"requests", json::array()},
             {"wait_until", p.wait_until ? json(*p.wait_until) : json(nullptr)}};
    if (const auto id = clan_of(player)) out["clan"] = clans_[*id];
    for (const int64_t asked : p.asked)
        if (clans_.contains(asked)) out["requests"].push_back(brief(clans_[asked]));
    return out;
}

void ClanBook::drop_requests_of(int64_t player) {
    for (const int64_t asked : players_[player].asked)
        if (clans_.contains(asked)) erase_id(clans_[asked]["requests"], player);
    players_[player].asked.clear();
}

std::optional<ClanAnswer> ClanBook::answer(std::string_view method, std::string_view target,
                                           const json& account, const json& body) {
    const std::string_view path = target.substr(0, target.find('?'));
    const auto parts = segments(path);
    if (parts.size() < 2 || parts[0] != "api" || parts[1] != "clan") return std::nullopt;
    const int64_t me = account.value("id", int64_t{0});
    const std::optional<int64_t> own = clan_of(me);
    Player& player = players_[me];
    if (player.wait_until && *player.wait_until <= now_()) player.wait_until.reset();
    const auto reply = [&] { return ClanAnswer{200, my_clan(me)}; };
    const auto owned = [&]() -> json* {
        if (!own) return nullptr;
        json& clan = clans_[*own];
        return clan.value("owner", int64_t{-1}) == me ? &clan : nullptr;
    };

    if (parts.size() == 2 && method == "GET") return reply();
    if (parts.size() == 2 && method == "POST") {
        if (own) return refused(409, "clan_already");
        if (player.wait_until) return refused(409, "clan_wait");
        const auto name =
            body.is_object() ? cleaned_name(body.value("name", json())) : std::nullopt;
        if (!name) return refused(400, "clan_name_invalid");
        for (const auto& [id, clan] : clans_)
            if (lower_ascii(clan.value("name", std::string())) == lower_ascii(*name))
                return refused(409, "clan_name_taken");
        const int64_t id = next_id_++;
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
        std::string query;
        const auto mark = target.find("?q=");
        if (mark != std::string_view::npos) {
            const std::string_view rest = target.substr(mark + 3);
            query = percent_decoded(rest.substr(0, rest.find('&')));
        }
        json found = json::array();
        for (const auto& [id, clan] : clans_)
            if (lower_ascii(clan.value("name", std::string())).find(lower_ascii(query)) !=
                std::string::npos)
                found.push_back(brief(clan));
        return ClanAnswer{200, found};
    }
    if (parts.size() == 3 && parts[2] == "leave" && method == "POST") {
        if (!own) return refused(400, "bad_request");
        json& clan = clans_[*own];
        erase_id(clan["members"], me);
        if (clan["members"].empty())
            clans_.erase(*own);
        else if (clan.value("owner", int64_t{-1}) == me)
            clan["owner"] = clan["members"][0]["id"];
        player.wait_until = now_() + WAIT_SECONDS;
        return reply();
    }
    if (parts.size() == 4 && parts[2] == "requests" && method == "DELETE") {
        const auto id = number_of(parts[3]);
        if (!id) return refused(400, "bad_request");
        if (clans_.contains(*id)) erase_id(clans_[*id]["requests"], me);
        player.asked.erase(*id);
        return reply();
    }
    if (parts.size() == 4 && parts[3] == "join" && method == "POST") {
        const auto id = number_of(parts[2]);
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
        if (!player.asked.contains(*id)) {
            if (player.asked.size() >= MAX_OPEN_REQUESTS) return refused(409, "clan_request_limit");
            player.asked.insert(*id);
            clan["requests"].push_back(
                {{"id", me}, {"nick", account.value("nick", std::string())}});
        }
        return reply();
    }
    if (parts.size() >= 4 && parts[2] == "members") {
        const auto id = number_of(parts[3]);
        if (!id) return refused(400, "bad_request");
        json* clan = owned();
        if (clan == nullptr) return refused(403, "clan_not_owner");
        json* asking = find_by_id((*clan)["requests"], *id);
        if (parts.size() == 5 && parts[4] == "accept" && method == "POST") {
            if (asking == nullptr) return refused(404, "not_found");
            if ((*clan)["members"].size() >= MAX_MEMBERS) return refused(409, "clan_full");
            const json joining{{"id", *id}, {"nick", (*asking)["nick"]}};
            drop_requests_of(*id);
            if (!clan_of(*id)) (*clan)["members"].push_back(member_of(joining));
            return reply();
        }
        if (parts.size() == 4 && method == "DELETE") {
            if (asking != nullptr) {
                erase_id((*clan)["requests"], *id);
                players_[*id].asked.erase((*clan)["id"].get<int64_t>());
            } else if (*id != me) {
                erase_id((*clan)["members"], *id);
            }
            return reply();
        }
    }
    return refused(404, "not_found");
}

}  // namespace dunavrel_stand_in::api
