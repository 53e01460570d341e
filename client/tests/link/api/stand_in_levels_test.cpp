// The stand-in's community maps fed map texts that do not read: a publication or an update with
// one keeps nothing and changes nothing, is answered as the seed answers it, and the stand-in
// goes on serving the maps it keeps. A challenge's victory tape is kept with it and handed back
// with its detail, whatever else the body holds in its place.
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

std::string challenge_map() {
    return dunavrel_core::write_custom_map(
        dunavrel_core::new_custom_map_template(dunavrel_core::CustomMapKind::Desafio, 15, 13));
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

TEST(StandInLevels, AChallengeKeepsItsTapeAndItsDetailHandsItBack) {
    const struct {
        const char* what;
        std::string map;
        json fita;
        json kept;
    } cases[] = {
        {"a challenge with its tape", challenge_map(), "versao = 1\nmapa = \"00\"\n",
         "versao = 1\nmapa = \"00\"\n"},
        {"a challenge without one", challenge_map(), nullptr, nullptr},
        {"a tape that is no text", challenge_map(), json{{"versao", 1}}, nullptr},
        {"an arena sent a tape", good_map(), "versao = 1\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shelf shelf;
        json post = json::parse(Shelf::post("Galeria", c.map));
        post["fita"] = c.fita;
        const Reply made = shelf.ask("POST", "/api/levels", post.dump());
        ASSERT_EQ(made.status, 200);
        const std::string code = json::parse(made.body)["codigo"].get<std::string>();
        const Reply detail = shelf.ask("GET", "/api/levels/" + code, {});
        ASSERT_EQ(detail.status, 200);
        EXPECT_EQ(json::parse(detail.body)["fita"], c.kept);
        // The author's list carries no tapes.
        const json mine = json::parse(shelf.ask("GET", "/api/me/levels", {}).body);
        ASSERT_EQ(mine["mapas"].size(), 1u);
        EXPECT_FALSE(mine["mapas"][0].contains("fita"));
    }

    // An update that sends a new tape replaces the kept one; one that sends none keeps it.
    Shelf shelf;
    json post = json::parse(Shelf::post("Galeria", challenge_map()));
    post["fita"] = "primeira";
    const std::string code =
        json::parse(shelf.ask("POST", "/api/levels", post.dump()).body)["codigo"]
            .get<std::string>();
    const auto kept_tape = [&] {
        return json::parse(shelf.ask("GET", "/api/levels/" + code, {}).body)["fita"];
    };
    json change{{"corpo", nullptr},       {"nome", nullptr},      {"descricao", nullptr},
                {"dificuldade", nullptr}, {"etiquetas", nullptr}, {"fita", nullptr}};
    ASSERT_EQ(shelf.ask("PUT", "/api/levels/" + code, change.dump()).status, 200);
    EXPECT_EQ(kept_tape(), "primeira");
    change["fita"] = "segunda";
    ASSERT_EQ(shelf.ask("PUT", "/api/levels/" + code, change.dump()).status, 200);
    EXPECT_EQ(kept_tape(), "segunda");
    change["fita"] = 7;
    (void)shelf.ask("PUT", "/api/levels/" + code, change.dump());
    EXPECT_EQ(kept_tape(), "segunda");
}

}  // namespace
}  // namespace dunavrel_client::api
