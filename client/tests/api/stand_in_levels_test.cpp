// The stand-in's community maps fed map texts that do not read: a publication or an update with
// one keeps nothing and changes nothing, is answered as the seed answers it, and the stand-in
// goes on serving the maps it keeps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "tools/online_stand_in/api/api_stand_in.hpp"

namespace dunavrel_client::api {
namespace {

using dunavrel_stand_in::api::ApiStandIn;
using dunavrel_stand_in::api::Call;
using dunavrel_stand_in::api::Reply;
using nlohmann::json;

struct Shelf {
    Reply ask(const std::string& method, const std::string& target, const std::string& body) {
        return api.answer(
            Call{method,
                 target,
                 {{"Host", "127.0.0.1"}, {"Authorization", "Bearer " + api.token_of(0)}},
                 body});
    }
    static std::string post(const std::string& name, const std::string& text) {
        return json{{"nome", name}, {"descricao", "Uma galeria"}, {"corpo", text}}.dump();
    }
    ApiStandIn api;
};

std::string good_map() {
    return dunavrel_core::write_custom_map(
        dunavrel_core::new_custom_map_template(dunavrel_core::CustomMapKind::Arena, 15, 13));
}

struct BrokenText {
    const char* what;
    std::string text;
};

std::vector<BrokenText> broken_texts() {
    const std::string good = good_map();
    return {
        {"not TOML", "[[[ versao = "},
        {"keys of the wrong type", "versao = \"um\"\ntipo = 3\ncaixotes = []\nlayout = 1\n"},
        {"a layout cut short", good.substr(0, good.size() / 2)},
        {"a NUL inside", good.substr(0, 20) + std::string(1, '\0') + good.substr(20)},
        {"over the size a map text may have", good + std::string(40000, '#')},
        {"deep nesting", "versao = " + std::string(5000, '[') + std::string(5000, ']')},
    };
}

TEST(StandInLevels, ABrokenMapTextIsNotKeptAndTheStandInGoesOn) {
    Shelf shelf;
    const Reply seed_published = shelf.ask("POST", "/api/levels", json{{"nome", "Vazio"}}.dump());
    const Reply seed_mine = shelf.ask("GET", "/api/me/levels", {});
    for (const BrokenText& broken : broken_texts()) {
        SCOPED_TRACE(broken.what);
        EXPECT_EQ(shelf.ask("POST", "/api/levels", Shelf::post("Galeria", broken.text)),
                  seed_published);
        EXPECT_EQ(shelf.ask("GET", "/api/me/levels", {}), seed_mine);
    }

    // A readable text after them is kept under a code of its own.
    const Reply made = shelf.ask("POST", "/api/levels", Shelf::post("Galeria", good_map()));
    ASSERT_EQ(made.status, 200);
    const std::string code = json::parse(made.body)["codigo"].get<std::string>();
    EXPECT_NE(made, seed_published);

    // An update with a broken text leaves the kept map as it was.
    for (const BrokenText& broken : broken_texts()) {
        SCOPED_TRACE(broken.what);
        (void)shelf.ask("PUT", "/api/levels/" + code, Shelf::post("Outra", broken.text));
        const Reply detail = shelf.ask("GET", "/api/levels/" + code, {});
        ASSERT_EQ(detail.status, 200);
        const json d = json::parse(detail.body);
        EXPECT_EQ(d["corpo"], good_map());
        EXPECT_EQ(d["nome"], "Galeria");
    }
    const json mine = json::parse(shelf.ask("GET", "/api/me/levels", {}).body);
    EXPECT_EQ(mine["mapas"].size(), 1u);
}

}  // namespace
}  // namespace dunavrel_client::api
