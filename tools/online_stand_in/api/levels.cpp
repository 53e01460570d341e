// The stand-in's community maps: the pages, the details, publishing and its refusals, votes and
// reports.
#include "tools/online_stand_in/api/levels.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "tools/online_stand_in/api/http_parts.hpp"

#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/map_id_text.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_stand_in::api {
namespace {

using nlohmann::json;
namespace core = dunavrel_core;

// The built-in maps are three, so an unfiltered list fills one page and puts a single card on the
// second, which lets a client walk past the first page.
constexpr size_t PAGE_SIZE = 2;
// Share codes are made of the symbols of room codes.
constexpr std::string_view CODE_SYMBOLS = dunavrel_protocol::CODE_ALPHABET;
// The keys a detail has beside its card's.
constexpr std::string_view DETAIL_KEYS[] = {
    "descricao", "etiquetas_sugeridas", "ja_joguei", "sou_autor", "estado", "dificuldade_sugerida",
    "seu_voto",  "baseado_em",          "fita"};

// The body of a 422 answer: a list holding one problem. "aviso" false marks it as a refusal, where
// the notices of publish carry true. "em" is a pair of numbers, or null when the problem has no
// place in the map.
json problems(std::string_view code, std::optional<std::pair<int, int>> at) {
    json p{{"codigo", code}, {"aviso", false}};
    p["em"] = at ? json::array({at->first, at->second}) : json(nullptr);
    return json{{"problemas", json::array({p})}};
}

// A refusal for the names the stand-in refuses, by the body's "nome"; none for another name.
std::optional<BookAnswer> refused_name(const json& body) {
    // A body that is not an object takes the end iterator, so the next test sees "not found" and
    // no key is looked up in a null or an array.
    const auto found = body.is_object() ? body.find("nome") : body.end();
    const std::string name =
        found != body.end() && found->is_string() ? found->get<std::string>() : std::string{};
    if (name == "copia") return BookAnswer{422, problems("copia", std::pair{4, 7})};
    if (name == "teste_demorado") return BookAnswer{422, problems("teste_demorado", {})};
    return std::nullopt;
}

// Gives an empty text for a missing key, a value that is not text or a body that is not an object.
// Callers therefore cannot tell an absent field from an empty one; update tests "descricao" itself
// where that matters.
std::string text_field(const json& body, const char* key) {
    const auto found = body.is_object() ? body.find(key) : body.end();
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

// The victory tape sent with a challenge (kind "desafio"): a text, kept as it came; anything else
// (no key, null, another type, a map of another kind) is no tape.
std::optional<std::string> posted_tape(const json& body, std::string_view kind) {
    const auto found = body.is_object() ? body.find("fita") : body.end();
    if (found == body.end() || !found->is_string() || kind != "desafio") return std::nullopt;
    return found->get<std::string>();
}

// A posted map text read as the client reads one from the server: whatever the reader throws
// counts as a text that does not read.
std::optional<core::CustomMapDoc> read_posted_map(std::string_view text) {
    try {
        // A missing "corpo" arrives here as an empty text, so the reader decides about it as about
        // any other text.
        auto doc = core::read_custom_map(text);
        if (!doc) return std::nullopt;
        return std::move(*doc);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Lays a map's own fields over a copy of the seed's shared ones, so whatever is not set here (the
// description, the author, the state) stays as the seed has it. "corpo" and "chave" both come from
// the parsed document, not from the text as posted, so the two describe the same map.
json detail_of(const json& shared, std::string_view code, std::string_view name,
               std::string_view kind, const core::CustomMapDoc& doc, json modes) {
    json d = shared;
    d["codigo"] = code;
    d["nome"] = name;
    d["tipo"] = kind;
    d["modos"] = std::move(modes);
    d["chave"] = core::custom_map_id_hex(core::custom_map_id(doc));
    d["corpo"] = core::write_custom_map(doc);
    d["vagas"] = 4;
    d["sou_autor"] = false;
    d["ja_joguei"] = false;
    return d;
}

}  // namespace

// The order of the pushes is the order of the list: arena, challenge, battle royale. The fields
// every map shares are an empty object when the seed has no "level".
LevelShelf::LevelShelf(const json& replies)
    : shared_(replies.contains("level") ? replies["level"] : json::object()) {
    const json& shared = shared_;
    details_.push_back(detail_of(shared, ARENA_CODE, "Galeria Funda", "arena",
                                 core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13),
                                 json::array({"classic", "deathmatch", "gold", "paint"})));
    details_.push_back(
        detail_of(shared, CHALLENGE_CODE, "Caça na Lavra", "desafio",
                  core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13),
                  json::array({"campaign"})));
    // The generator may give no map; the shelf then holds two built-in maps, and BR_CODE is not
    // found.
    if (auto br = core::new_battle_royale_custom_map(31, 7))
        details_.push_back(
            detail_of(shared, BR_CODE, "Poço Aberto", "br", *br, json::array({"br"})));
}

// Looks through the built-in maps, then the publications. The pointer goes into one of the two
// vectors, so it must not be used after a publication is added or erased.
const json* LevelShelf::find(std::string_view code) const {
    for (const json& d : details_)
        if (same_ascii(d["codigo"].get<std::string>(), code)) return &d;
    for (const auto& [owner, d] : published_)
        if (same_ascii(d["codigo"].get<std::string>(), code)) return &d;
    return nullptr;
}

// Turns a counter into six symbols, lowest digit first. The same calls in the same order give the
// same codes in each run. Six is also the length by which answer recognises a share code, so the
// two must change together.
std::string LevelShelf::next_code() {
    for (;;) {
        // The counter is raised first, so the product does not start from zero. The multiplier is
        // odd, so different counters give different 64-bit products, but the six digits taken from
        // one can still repeat.
        uint64_t n = ++codes_made_ * 0x9E3779B97F4A7C15ull;
        std::string code;
        for (size_t i = 0; i < 6; ++i) {
            code.push_back(CODE_SYMBOLS[n % CODE_SYMBOLS.size()]);
            n /= CODE_SYMBOLS.size();
        }
        // A code already on the shelf is skipped and the next counter tried, as find would return
        // only the first of two maps with the same code.
        if (find(code) == nullptr) return code;
    }
}

// Needs an account that is an object, which answer checks. The refused names come first, so they
// are refused even with a map text that does not read.
std::optional<BookAnswer> LevelShelf::publish(const json& account, const json& body) {
    if (auto refused = refused_name(body)) return refused;
    // A text it cannot read is not kept: the seed's reply answers it.
    const auto doc = read_posted_map(text_field(body, "corpo"));
    if (!doc) return std::nullopt;
    const std::string name = text_field(body, "nome");
    // The kind comes from the map text itself, and the modes and the right to keep a tape follow
    // from it; a kind named in the body is not read.
    const std::string kind(core::custom_map_kind_name(doc->kind));
    json modes = kind == "arena"     ? json::array({"classic", "deathmatch", "gold", "paint"})
                 : kind == "desafio" ? json::array({"campaign"})
                                     : json::array({"br"});
    json d = detail_of(shared_, next_code(), name, kind, *doc, std::move(modes));
    d["descricao"] = text_field(body, "descricao");
    d["autor"] = account.value("nick", std::string{});
    d["estado"] = "public";
    const std::optional<std::string> tape = posted_tape(body, kind);
    d["fita"] = tape ? json(*tape) : json(nullptr);
    // Copied before the detail is moved into the list, since the answer still needs it.
    const std::string code = d["codigo"].get<std::string>();
    // Deleting a map does not take the account out of this set, so an author who deleted every map
    // gets an empty list from "/api/me/levels" and not the seed's reply.
    publishers_.insert(account.value("id", int64_t{0}));
    published_.emplace_back(account.value("id", int64_t{0}), std::move(d));
    json avisos = json::array();
    // A missing description is only a notice: the map is already kept by now.
    if (text_field(body, "descricao").empty())
        avisos.push_back(json{{"codigo", "sem_descricao"}, {"aviso", true}, {"em", nullptr}});
    return BookAnswer{200, json{{"codigo", code}, {"avisos", avisos}}};
}

// The built-in maps are not searched, so nobody can update or delete them. Null means that the map
// is unknown or another account's; callers do not tell the two apart.
LevelShelf::Kept* LevelShelf::own(const json& account, std::string_view code) {
    const int64_t id = account.value("id", int64_t{0});
    for (Kept& kept : published_)
        if (kept.first == id && same_ascii(kept.second["codigo"].get<std::string>(), code))
            return &kept;
    return nullptr;
}

// Changes only what the body brings. The map text is read before anything is written, so one that
// does not read leaves the kept detail untouched.
std::optional<BookAnswer> LevelShelf::update(const json& account, std::string_view code,
                                             const json& body) {
    if (auto refused = refused_name(body)) return refused;
    Kept* kept = own(account, code);
    if (kept == nullptr) return std::nullopt;
    json& d = kept->second;
    if (const std::string text = text_field(body, "corpo"); !text.empty()) {
        const auto doc = read_posted_map(text);
        if (!doc) return std::nullopt;
        d["corpo"] = core::write_custom_map(*doc);
        d["chave"] = core::custom_map_id_hex(core::custom_map_id(*doc));
    }
    // Without a new tape the old one stays; an update cannot clear it by sending null.
    if (auto tape = posted_tape(body, d["tipo"].get<std::string>())) d["fita"] = std::move(*tape);
    // An empty name keeps the old one, while an empty description below replaces the old one.
    if (const std::string name = text_field(body, "nome"); !name.empty()) d["nome"] = name;
    if (body.is_object() && body.contains("descricao") && body["descricao"].is_string())
        d["descricao"] = body["descricao"];
    return BookAnswer{200, json{{"codigo", d["codigo"]}, {"avisos", json::array()}}};
}

// The author's rows are copies without the detail's keys, so the tape stays out of the list and
// the kept map is not changed.
json LevelShelf::mine(const json& account) const {
    const int64_t id = account.value("id", int64_t{0});
    json list = json::array();
    for (const auto& [owner, d] : published_) {
        if (owner != id) continue;
        json row = d;
        for (const std::string_view key : DETAIL_KEYS) row.erase(std::string(key));
        // "estado" is among the erased keys, but the author's list shows it, so it is put back
        // from the detail.
        row["estado"] = d["estado"];
        row["denuncias"] = 0;
        list.push_back(std::move(row));
    }
    return json{{"mapas", list}};
}

// Lists the built-in maps only; publications are reached by their code or through the author's own
// list. A filter that is absent lets every map through.
json LevelShelf::page(std::string_view target) const {
    const auto kind = query_value(target, "tipo");
    const auto mode = query_value(target, "modo");
    const auto search = query_value(target, "q");
    std::vector<json> cards;
    for (const json& d : details_) {
        if (kind && d["tipo"] != *kind) continue;
        if (mode && std::ranges::find(d["modos"], json(*mode)) == d["modos"].end()) continue;
        // The search matches a whole code in any letter case, not a part of it or a name: "k7q2ma"
        // finds the arena, "k7" finds nothing.
        if (search && !search->empty() && !same_ascii(d["codigo"].get<std::string>(), *search))
            continue;
        json card = d;
        for (const std::string_view key : DETAIL_KEYS) card.erase(std::string(key));
        card["corpo"] = nullptr;  // a list carries no map texts
        cards.push_back(std::move(card));
    }
    // Text that is not a number, or one too large for the type, leaves the 1 in place, and a 0 is
    // raised to 1, so the subtraction below cannot wrap.
    uint32_t number = 1;
    if (const auto asked = query_value(target, "pagina")) {
        (void)std::from_chars(asked->data(), asked->data() + asked->size(), number);
        number = std::max<uint32_t>(number, 1);
    }
    // Rounds up: three cards give (3 + 2 - 1) / 2 = 2 pages. With no cards there is still one
    // page, an empty one.
    const size_t pages = std::max<size_t>(1, (cards.size() + PAGE_SIZE - 1) / PAGE_SIZE);
    json list = json::array();
    // Page 2 of three cards starts at index 2 and ends after one card. A page past the end gives
    // an empty list and still names the number asked for.
    for (size_t i = (number - 1) * PAGE_SIZE; i < cards.size() && i < number * PAGE_SIZE; ++i)
        list.push_back(cards[i]);
    return json{{"mapas", list}, {"pagina", number}, {"total", cards.size()}, {"paginas", pages}};
}

// No answer means the seed's reply is used, so each branch that cannot handle a call returns none
// rather than an error. Calls without an account still meet the refused names.
std::optional<BookAnswer> LevelShelf::answer(std::string_view method, std::string_view target,
                                             const json& account, const json& body) {
    const std::string_view path = target.substr(0, target.find('?'));
    const bool signed_in = account.is_object();
    if (path == "/api/me/levels" && method == "GET" && signed_in &&
        publishers_.contains(account.value("id", int64_t{0})))
        return BookAnswer{200, mine(account)};
    if (path == "/api/levels") {
        if (method == "GET") return BookAnswer{200, page(target)};
        if (method == "POST") return signed_in ? publish(account, body) : refused_name(body);
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = segments(path);
    // "", "api", "levels", the code and what follows it.
    if (parts.size() < 4 || parts[1] != "api" || parts[2] != "levels") return std::nullopt;
    const std::vector<std::string_view> tail(parts.begin() + 3, parts.end());
    // Looked up before the method is known, as the detail, vote and report calls share it. A
    // delete does not use it after erasing.
    const json* detail = find(tail[0]);
    if (tail.size() == 1) {
        if (method == "PUT") return signed_in ? update(account, tail[0], body) : refused_name(body);
        if (method == "DELETE") {
            Kept* kept = signed_in ? own(account, tail[0]) : nullptr;
            if (kept == nullptr) return std::nullopt;
            // The pointer's distance from the start of the vector's storage is the index to erase.
            published_.erase(published_.begin() + (kept - published_.data()));
            return BookAnswer{204, nullptr};
        }
        if (method != "GET") return std::nullopt;
        if (detail != nullptr) {
            json d = *detail;
            // Set on the copy, so other players who open the map still read false.
            if (signed_in && own(account, tail[0]) != nullptr) d["sou_autor"] = true;
            return BookAnswer{200, std::move(d)};
        }
        // A share code it does not keep is not found; any other text gets the seed's detail.
        if (tail[0].size() == 6) return BookAnswer{404, json{{"error", "not_found"}}};
        return std::nullopt;
    }
    if (tail.size() != 2 || detail == nullptr) return std::nullopt;
    if (tail[1] == "vote" && method == "POST") return BookAnswer{200, *detail};
    if (tail[1] == "report" && method == "POST" && account.is_object()) {
        const auto key =
            std::pair{account.value("id", int64_t{0}), (*detail)["codigo"].get<std::string>()};
        // The key holds the code as kept, not as typed, so a second report in another letter case
        // still counts as the same one.
        if (!reported_.insert(key).second) return BookAnswer{422, problems("ja_denunciou", {})};
        return BookAnswer{204, nullptr};
    }
    return std::nullopt;
}

}  // namespace dunavrel_stand_in::api
