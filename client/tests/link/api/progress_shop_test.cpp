// The progression, community level and shop records: golden bodies in both forms, the mission
// kinds, the level card's array lengths, the detail's object-only form, the shop's defaults, and
// the payment address check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "client/tests/link/api/api_support.hpp"

using namespace dunavrel_client::api;
using dunavrel_client::api::testing::golden_body;
using dunavrel_client::api::testing::outcome;
using dunavrel_protocol::MissionKindWireTag;

namespace {

template <class T>
T golden(const std::string& file) {
    const auto read = read_body<T>(golden_body(file));
    EXPECT_TRUE(read.has_value()) << file << ": " << (read ? "" : read.error());
    return read.value_or(T{});
}

template <class T>
void expect_forms_agree(const std::string& name) {
    EXPECT_EQ(golden<T>(name + ".json"), golden<T>(name + ".array.json")) << name;
}

TEST(ApiProgressShop, GoldenBodiesReadAlikeInBothForms) {
    expect_forms_agree<OpenCrateResult>("open_crate_result");
    expect_forms_agree<ClaimTrophyResult>("claim_trophy_result");
    expect_forms_agree<ClaimResult>("claim_result");
    expect_forms_agree<PassView>("pass_view");
    expect_forms_agree<TrophyRoadView>("trophy_road_view");
    expect_forms_agree<LevelPage>("level_page");
    expect_forms_agree<Published>("published");
    expect_forms_agree<LevelProblems>("level_problems");
    expect_forms_agree<PacksView>("packs_view");
    expect_forms_agree<AdsView>("ads_view");
    expect_forms_agree<CheckoutResponse>("checkout_response");
}

TEST(ApiProgressShop, GoldenBodiesHoldTheirValues) {
    const auto pass = golden<PassView>("pass_view.json");
    ASSERT_EQ(pass.missions.size(), 5u);
    EXPECT_EQ(pass.missions[1].mission.tag, MissionKindWireTag::Top3);
    EXPECT_EQ(pass.missions[2].mission,
              (MissionKind{MissionKindWireTag::PlayMode, Mode::GoldRush}));
    EXPECT_EQ(pass.missions[3].mission, (MissionKind{MissionKindWireTag::PlayMode, Mode::Paint}));
    EXPECT_EQ(pass.missions[2].goal, 65535);
    EXPECT_EQ(pass.diamonds, -5);
    const auto crates = golden<std::vector<CrateView>>("crate_list.json");
    ASSERT_EQ(crates.size(), 2u);
    EXPECT_EQ(crates[1].race, Race::Goblin);
    const auto claim = golden<ClaimTrophyResult>("claim_trophy_result.json");
    EXPECT_EQ(claim.road.milestones[1].crate_tier, CrateTier::Iron);
    ASSERT_TRUE(claim.crate_created.has_value());
    EXPECT_EQ(claim.crate_created->id, 902);
    const auto detail = golden<LevelDetail>("level_detail.json");
    EXPECT_EQ(detail.card.codigo, "K7Q2");
    EXPECT_FALSE(detail.card.dificuldade.has_value());
    EXPECT_EQ(detail.seu_voto, (VoteRequest{4, std::nullopt, {}}));
    EXPECT_EQ(detail.baseado_em, (LevelRef{"A1B2", "Original"}));
    EXPECT_EQ(detail.dificuldade_sugerida, 2);
    const auto mine = golden<MyLevels>("my_levels.json");
    ASSERT_EQ(mine.mapas.size(), 1u);
    EXPECT_EQ(mine.mapas[0].denuncias, 3);
    EXPECT_EQ(mine.mapas[0].card.truques, (std::vector<std::string>{"gaiolas"}));
    const auto page = golden<LevelPage>("level_page.json");
    ASSERT_EQ(page.mapas.size(), 2u);
    EXPECT_EQ(page.mapas[0].preview, "###\n#.#\n###");
    EXPECT_EQ(page.mapas[1].publicado, -1);
    const auto packs = golden<PacksView>("packs_view.json");
    EXPECT_TRUE(packs.web);
    EXPECT_EQ(packs.limit, (MonthLimit{5000, 1200}));
    const auto offers = golden<std::vector<Offer>>("offer_list.json");
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].full, 1000u);
    EXPECT_FALSE(offers[1].full.has_value());
    EXPECT_EQ(offers[2].currency, Currency::Coins);
}

TEST(ApiProgressShop, MissionKinds) {
    const std::vector<std::pair<std::string, MissionKind>> reads = {
        {R"("top3")", {MissionKindWireTag::Top3, Mode::Classic}},
        {R"({"kills": null})", {MissionKindWireTag::Kills, Mode::Classic}},
        {R"({"play_mode": "GoldRush"})", {MissionKindWireTag::PlayMode, Mode::GoldRush}},
        {R"({"play_mode": {"Paint": null}})", {MissionKindWireTag::PlayMode, Mode::Paint}},
    };
    for (const auto& [body, kind] : reads) {
        const auto read = read_body<MissionKind>(body);
        ASSERT_TRUE(read.has_value()) << body << ": " << read.error();
        EXPECT_EQ(*read, kind) << body;
    }
    const std::vector<std::pair<std::string, std::string>> failures = {
        {R"("play_mode")",
         "invalid type: unit variant, expected newtype variant at line 1 column 11"},
        {R"({"play_mode": null})", "expected value at line 1 column 15"},
        {R"({"win": 1})", "invalid type: integer `1`, expected unit at line 1 column 9"},
        {R"("Top3")",
         "unknown variant `Top3`, expected one of `play`, `win`, `top3`, `kills`, "
         "`play_mode` at line 1 column 6"},
        {R"({"play_mode": "GoldRush", "win": null})", "expected value at line 1 column 25"},
    };
    for (const auto& [body, text] : failures) EXPECT_EQ(outcome<MissionKind>(body), text) << body;
    const std::string mission = R"({"period":"weekly","slot":0,"mission":"win","goal":1,)";
    EXPECT_NE(outcome<MissionView>(mission + R"("progress":70000,"done":false})"), "read");
    EXPECT_EQ(outcome<MissionView>(mission + R"("progress":65535,"done":false})"), "read");
}

TEST(ApiProgressShop, ProgressionDefaults) {
    const auto crate = read_body<OpenCrateResult>(
        R"({"id":1,"tier":"wood","coins":3,"total_coins":3,"balance":9,"item_key":null,"race":null})");
    ASSERT_TRUE(crate.has_value()) << crate.error();
    EXPECT_EQ(crate->duplicate_coins, 0u);
    EXPECT_FALSE(crate->duplicate_converted);
    EXPECT_FALSE(crate->already_opened);
    EXPECT_NE(
        outcome<OpenCrateResult>(
            R"({"id":1,"tier":"wood","coins":3,"total_coins":3,"balance":9,"duplicate_coins":null})"),
        "read");
    EXPECT_EQ(outcome<OpenCrateResult>(R"({"id":1,"tier":"wood","coins":3,"total_coins":3})"),
              "missing field `balance` at line 1 column 48");
    EXPECT_EQ(read_body<ClaimResult>("[2, 5]").value(), (ClaimResult{2, 5, 0, {}}));
    EXPECT_EQ(outcome<ClaimResult>("[2]"),
              "invalid length 1, expected struct ClaimResult with 4 elements at line 1 column 3");
    EXPECT_EQ(outcome<ClaimResult>(R"([2, 5, 0, [], 1])"),
              "trailing characters at line 1 column 15");
    EXPECT_NE(outcome<TrophyRoadView>(
                  R"({"all_time_peak":1,"season_peak":1,"season_id":1,"milestones":null})"),
              "read");
    EXPECT_NE(outcome<MilestoneView>(
                  R"({"trophies":1,"scope":"Seasonal","reached":true,"claimed":false,"coins":0})"),
              "read");
    EXPECT_NE(outcome<PassView>(R"([3,1,1,true,1,[],-5,0])"), "read");
}

// A level card's 21 required values, `dificuldade` (the twelfth) among them as null.
const std::string CARD_21 =
    R"("c","n","a","0123456789abcdef0123456789abcdef","arena",[],[],false,2,0,0,null,false,[],)"
    R"(0,0,0,0,false,1,2)";

TEST(ApiProgressShop, LevelRecords) {
    EXPECT_EQ(outcome<LevelCard>("[" + CARD_21 + "]"), "read");
    EXPECT_EQ(outcome<LevelCard>("[" + CARD_21 + R"(,"[mapa]"])"), "read");
    EXPECT_EQ(outcome<LevelCard>("[" + CARD_21 + R"(,null,"#"])"), "read");
    EXPECT_NE(outcome<LevelCard>("[" + CARD_21 + R"(,null,"#",1])"), "read");
    const std::string card_20 = CARD_21.substr(0, CARD_21.rfind(','));
    EXPECT_EQ(outcome<LevelCard>("[" + card_20 + "]"),
              "invalid length 20, expected struct LevelCard with 23 elements at line 1 column 104");
    EXPECT_NE(outcome<LevelCard>(R"({"codigo":"c"})"), "read");

    const std::string detail = golden_body("level_detail.json");
    EXPECT_EQ(outcome<LevelDetail>("[" + CARD_21 + "]"),
              "invalid type: sequence, expected struct LevelDetail at line 1 column 1");
    std::string no_estado = detail;
    no_estado.replace(no_estado.find(R"("estado": "public", )"), 20, "");
    EXPECT_NE(outcome<LevelDetail>(no_estado).find("missing field `estado`"), std::string::npos);
    std::string no_codigo = detail;
    no_codigo.replace(no_codigo.find(R"("codigo": "K7Q2", )"), 18, "");
    EXPECT_NE(outcome<LevelDetail>(no_codigo).find("missing field `codigo`"), std::string::npos);
    std::string twice = detail;
    twice.insert(1, R"("vagas": 4, )");
    EXPECT_NE(outcome<LevelDetail>(twice).find("duplicate field `vagas`"), std::string::npos);
    std::string only_difficulty = detail;
    only_difficulty.replace(only_difficulty.find(R"({"estrelas": 4})"), 15,
                            R"({"dificuldade": 1})");
    EXPECT_NE(outcome<LevelDetail>(only_difficulty).find("missing field `estrelas`"),
              std::string::npos);
    std::string no_vote = detail;
    no_vote.replace(no_vote.find(R"({"estrelas": 4})"), 15, "null");
    EXPECT_FALSE(read_body<LevelDetail>(no_vote).value().seu_voto.has_value());

    EXPECT_EQ(read_body<Published>(R"({"codigo":"K"})").value(), (Published{"K", {}}));
    EXPECT_EQ(read_body<LevelProblem>(R"({"codigo":"x"})").value(),
              (LevelProblem{"x", std::nullopt, false}));
    EXPECT_EQ(outcome<LevelProblem>(R"({"codigo":"x","em":[3]})"),
              "invalid length 1, expected a tuple of size 2 at line 1 column 22");
    EXPECT_EQ(outcome<LevelProblem>(R"({"codigo":"x","em":[3,4,5]})"),
              "trailing characters at line 1 column 25");
    EXPECT_NE(outcome<LevelProblem>(R"({"codigo":"x","em":{"x":3,"y":4}})"), "read");
    EXPECT_EQ(read_body<MyLevels>(R"({"mapas":[]})").value().mapas.size(), 0u);
    EXPECT_NE(outcome<MyLevels>(R"({"mapas":[[1]]})"), "read");
    EXPECT_EQ(outcome<LevelProblems>(R"([[]])"), "read");
}

TEST(ApiProgressShop, ShopDefaults) {
    const auto bare = read_body<PacksView>(R"({"enabled": true, "packs": []})");
    ASSERT_TRUE(bare.has_value()) << bare.error();
    EXPECT_EQ(*bare, (PacksView{true, {}, false, true, false, std::nullopt, false}));
    EXPECT_FALSE(read_body<PacksView>(R"({"enabled":true,"packs":[],"web":false})").value().web);
    EXPECT_TRUE(read_body<PacksView>(R"([true,[],false])").value().web);
    EXPECT_EQ(outcome<PacksView>(R"({"enabled":true,"packs":[],"web":null})"),
              "invalid type: null, expected a boolean at line 1 column 37");
    EXPECT_NE(outcome<PacksView>(R"({"enabled":true,"packs":[],"limit":{"cents":5}})"), "read");
    EXPECT_EQ(read_body<PackView>(R"(["p1", 100, 990, "brl"])").value(),
              (PackView{"p1", 100, 990, "brl", 0, false}));
    EXPECT_EQ(outcome<PackView>(R"(["p1", 100, 990])"),
              "invalid length 3, expected struct PackView with 6 elements at line 1 column 16");
    EXPECT_NE(
        outcome<PackView>(R"({"key":"p","diamonds":1,"amount":1,"currency":"x","bonus":null})"),
        "read");
    EXPECT_EQ(outcome<AdsView>(R"({"enabled":true,"left":256,"coins":1})"),
              "invalid value: integer `256`, expected u8 at line 1 column 26");
    EXPECT_EQ(outcome<CheckoutResponse>(R"({"order":"o"})"),
              "missing field `url` at line 1 column 13");
    EXPECT_NE(outcome<Offer>(R"({"key":"k","currency":"gems","price":1})"), "read");
}

TEST(ApiProgressShop, CheckoutAddressCheck) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://pay.example.org/checkout/ord-5512?lang=pt", true},
        {"https://pay.example.org:8443/c#top", true},
        {"https://[::1]/c", true},
        {"http://pay.example.org/checkout", false},
        {"javascript:alert(1)", false},
        {"HTTPS//pay.example.org", false},
        {"https://user:pass@pay.example.org/", false},
        {"https://trusted.example.org@evil.example/", false},
        {"https://pay.example.org/\x01", false},
        {"https://pay.example.org/a b", false},
        {"https://pay.example.org/é", false},
        {"https://", false},
        {"https:///path", false},
        {"https://" + std::string(2048 - 8, 'a'), true},
        {"https://" + std::string(3 * 1024, 'a'), false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(checkout_url_allowed(url), allowed) << url.substr(0, 60);
    }
}

}  // namespace
