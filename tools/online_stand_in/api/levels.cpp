// The stand-in's community maps: the pages, the details, publishing and its refusals, votes and
// reports.
#include "tools/online_stand_in/api/levels.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/src/map_id_text.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"

namespace dunavrel_stand_in::api {
namespace {

using nlohmann::json;
namespace core = dunavrel_core;

constexpr size_t PAGE_SIZE = 2;
// The keys a detail has beside its card's.
constexpr std::string_view DETAIL_KEYS[] = {
    "descricao", "etiquetas_sugeridas",  "ja_joguei", "sou_autor",
    "estado",    "dificuldade_sugerida", "seu_voto",  "baseado_em"};

bool same_ascii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> query_value(std::string_view target, std::string_view key) {
    const auto mark = target.find('?');
    if (mark == std::string_view::npos) return std::nullopt;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const auto eq = pair.find('=');
        if (pair.substr(0, eq) == key)
            return std::string(eq == std::string_view::npos ? "" : pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return std::nullopt;
}

// The path's segments after "/api/levels/": the code and what follows it.
std::vector<std::string_view> tail_of(std::string_view path) {
    constexpr std::string_view PREFIX = "/api/levels/";
    std::vector<std::string_view> out;
    if (!path.starts_with(PREFIX)) return out;
    std::string_view rest = path.substr(PREFIX.size());
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        out.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return out;
}

json problems(std::string_view code, std::optional<std::pair<int, int>> at) {
    json p{{"codigo", code}, {"aviso", false}};
    p["em"] = at ? json::array({at->first, at->second}) : json(nullptr);
    return json{{"problemas", json::array({p})}};
}

// A refusal for the names the stand-in refuses, by the body's "nome"; none for another name.
std::optional<LevelsAnswer> refused_name(const json& body) {
    const auto found = body.is_object() ? body.find("nome") : body.end();
    const std::string name =
        found != body.end() && found->is_string() ? found->get<std::string>() : std::string{};
    if (name == "copia") return LevelsAnswer{422, problems("copia", std::pair{4, 7})};
    if (name == "teste_demorado") return LevelsAnswer{422, problems("teste_demorado", {})};
    return std::nullopt;
}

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

LevelShelf::LevelShelf(const json& replies) {
    const json shared = replies.contains("level") ? replies["level"] : json::object();
    details_.push_back(detail_of(shared, ARENA_CODE, "Galeria Funda", "arena",
                                 core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13),
                                 json::array({"classic", "deathmatch", "gold", "paint"})));
    details_.push_back(
        detail_of(shared, CHALLENGE_CODE, "Caça na Lavra", "desafio",
                  core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13),
                  json::array({"campaign"})));
    if (auto br = core::new_battle_royale_custom_map(31, 7))
        details_.push_back(
            detail_of(shared, BR_CODE, "Poço Aberto", "br", *br, json::array({"br"})));
}

const json* LevelShelf::find(std::string_view code) const {
    for (const json& d : details_)
        if (same_ascii(d["codigo"].get<std::string>(), code)) return &d;
    return nullptr;
}

json LevelShelf::page(std::string_view target) const {
    const auto kind = query_value(target, "tipo");
    const auto mode = query_value(target, "modo");
    const auto search = query_value(target, "q");
    std::vector<json> cards;
    for (const json& d : details_) {
        if (kind && d["tipo"] != *kind) continue;
        if (mode && std::ranges::find(d["modos"], json(*mode)) == d["modos"].end()) continue;
        if (search && !search->empty() && !same_ascii(d["codigo"].get<std::string>(), *search))
            continue;
        json card = d;
        for (const std::string_view key : DETAIL_KEYS) card.erase(std::string(key));
        card["corpo"] = nullptr;  // a list carries no map texts
        cards.push_back(std::move(card));
    }
    uint32_t number = 1;
    if (const auto asked = query_value(target, "pagina")) {
        (void)std::from_chars(asked->data(), asked->data() + asked->size(), number);
        number = std::max<uint32_t>(number, 1);
    }
    const size_t pages = std::max<size_t>(1, (cards.size() + PAGE_SIZE - 1) / PAGE_SIZE);
    json list = json::array();
    for (size_t i = (number - 1) * PAGE_SIZE; i < cards.size() && i < number * PAGE_SIZE; ++i)
        list.push_back(cards[i]);
    return json{{"mapas", list}, {"pagina", number}, {"total", cards.size()}, {"paginas", pages}};
}

std::optional<LevelsAnswer> LevelShelf::answer(std::string_view method, std::string_view target,
                                               const json& account, const json& body) {
    const std::string_view path = target.substr(0, target.find('?'));
    if (path == "/api/levels") {
        if (method == "GET") return LevelsAnswer{200, page(target)};
        if (method == "POST") return refused_name(body);
        return std::nullopt;
    }
    const std::vector<std::string_view> tail = tail_of(path);
    if (tail.empty()) return std::nullopt;
    const json* detail = find(tail[0]);
    if (tail.size() == 1) {
        if (method == "PUT") return refused_name(body);
        if (method != "GET") return std::nullopt;
        if (detail != nullptr) return LevelsAnswer{200, *detail};
        // A share code it does not keep is not found; any other text gets the seed's detail.
        if (tail[0].size() == 6) return LevelsAnswer{404, json{{"error", "not_found"}}};
        return std::nullopt;
    }
    if (tail.size() != 2 || detail == nullptr) return std::nullopt;
    if (tail[1] == "vote" && method == "POST") return LevelsAnswer{200, *detail};
    if (tail[1] == "report" && method == "POST" && account.is_object()) {
        const auto key =
            std::pair{account.value("id", int64_t{0}), (*detail)["codigo"].get<std::string>()};
        if (!reported_.insert(key).second) return LevelsAnswer{422, problems("ja_denunciou", {})};
        return LevelsAnswer{204, nullptr};
    }
    return std::nullopt;
}

}  // namespace dunavrel_stand_in::api
