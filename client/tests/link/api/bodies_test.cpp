// The request bodies: the exact bytes of each, and each read back by the reply reader into the
// record it was written from.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "client/src/link/api/api.hpp"

using namespace dunavrel_client::api;

namespace {

// Checks the exact bytes first and then the way back, so a writer and a reader that share the same
// mistake still fail on the bytes.
template <class T>
void expect_body(const T& body, std::string_view bytes) {
    const std::string written = write_body(body);
    EXPECT_EQ(written, bytes);
    const auto back = read_body<T>(written);
    // The assertion leaves only this helper, not the test that called it, but that is enough to
    // keep the line below from reading an empty result.
    ASSERT_TRUE(back.has_value()) << written << ": " << back.error();
    EXPECT_EQ(*back, body) << written;
}

TEST(ApiBodies, AccountBodies) {
    expect_body(CodeRequest{"bia@example.org", "pt"}, R"({"email":"bia@example.org","lang":"pt"})");
    expect_body(VerifyRequest{"bia@example.org", "123456"},
                R"({"email":"bia@example.org","code":"123456"})");
    expect_body(SignupRequest{"bilhete-77", "Bia", 2001},
                R"({"ticket":"bilhete-77","nick":"Bia","birth_year":2001})");
    // A missing birth year is written as null and its key stays in the body.
    expect_body(SignupRequest{"t", "n", std::nullopt},
                R"({"ticket":"t","nick":"n","birth_year":null})");
    expect_body(BirthYearRequest{1990}, R"({"year":1990})");
    expect_body(EmailRequest{"novo@example.org"}, R"({"email":"novo@example.org"})");
    expect_body(LogoutRequest{true}, R"({"all_devices":true})");
    expect_body(LogoutRequest{false}, R"({"all_devices":false})");
    expect_body(DeleteAccountRequest{"999"}, R"({"code":"999"})");
}

TEST(ApiBodies, TextsAreEscapedByTheFixedRules) {
    expect_body(NickRequest{"a\"b\nc\x01"
                            "dé\\"},
                "{\"nick\":\"a\\\"b\\nc\\u0001dé\\\\\"}");
    // Backspace, tab, form feed and carriage return have short escapes, and 0x1f takes the long
    // form with lower-case digits. 0x7f and the slash are written unescaped.
    expect_body(NickRequest{"\b\t\f\r\x1f\x7f/"}, "{\"nick\":\"\\b\\t\\f\\r\\u001f\x7f/\"}");
    std::string list;
    write_text_list(list, {"labirinto", "campo_aberto"});
    EXPECT_EQ(list, R"(["labirinto","campo_aberto"])");
    // The writer fills a string the caller owns, so it is emptied here for the second result to
    // stand alone.
    list.clear();
    write_text_list(list, {});
    EXPECT_EQ(list, "[]");
}

TEST(ApiBodies, ShopAndClanBodies) {
    expect_body(BuyRequest{"capacete_ouro", Currency::Diamonds, 40},
                R"({"skin":"capacete_ouro","currency":"diamonds","price":40})");
    // The two ends of the 64-bit range must come back digit for digit. A reader that went through
    // a double would fail, since 9223372036854775807 has no exact double.
    expect_body(GiftRequest{"k", std::numeric_limits<int64_t>::min(), 5},
                R"({"skin":"k","to":-9223372036854775808,"price":5})");
    expect_body(GiftRequest{"k", std::numeric_limits<int64_t>::max(), 0},
                R"({"skin":"k","to":9223372036854775807,"price":0})");
    // The two empty fields are treated differently: a missing skin is written as null, while a
    // missing race leaves its key out.
    expect_body(EquipRequest{std::nullopt, CosmeticKind::Dynamite, std::nullopt},
                R"({"skin":null,"kind":"dynamite"})");
    expect_body(EquipRequest{"moldura_1", CosmeticKind::Frame, Race::Goblin},
                R"({"skin":"moldura_1","kind":"frame","race":"goblin"})");
    expect_body(EquipRequest{"lapide", CosmeticKind::Tombstone, std::nullopt},
                R"({"skin":"lapide","kind":"tombstone"})");
    // The largest unsigned 32-bit number, which would turn negative if it passed through a signed
    // 32-bit type.
    expect_body(ExchangeRequest{4294967295u}, R"({"diamonds":4294967295})");
    expect_body(CheckoutRequest{"p1"}, R"({"pack":"p1"})");
    expect_body(CreateClanRequest{"Os Mineiros", 3, 255},
                R"({"name":"Os Mineiros","icon":3,"color":255})");
    expect_body(ClanSettingsRequest{true, std::nullopt}, R"({"open":true,"owner":null})");
}

TEST(ApiBodies, ProgressionBodies) {
    expect_body(TrophyClaimRequest{120, TrophyScope::Seasonal},
                R"({"trophies":120,"scope":"seasonal"})");
    expect_body(TrophyClaimRequest{-1, TrophyScope::Permanent},
                R"({"trophies":-1,"scope":"permanent"})");
    expect_body(CampaignClaimRequest{{}, {CampaignEnding::Verdadeiro}},
                R"({"nodes":[],"endings":["verdadeiro"]})");
    // Both lists keep the order they were given in, and a `sample` of false is written out and not
    // dropped.
    expect_body(CampaignClaimRequest{{{"mina_1", true}, {"mina_2", false}},
                                     {CampaignEnding::Ouro, CampaignEnding::Verdadeiro}},
                R"({"nodes":[{"node":"mina_1","sample":true},{"node":"mina_2","sample":false}],)"
                R"("endings":["ouro","verdadeiro"]})");
}

TEST(ApiBodies, CommunityLevelBodies) {
    // The map text has a real line break and real quotes. In the raw string below, \n is a
    // backslash and an n, which is the escaped form that must be written.
    expect_body(
        PublishLevelRequest{
            "[mapa]\nnome = \"x\"", "x", "", std::nullopt, {}, std::nullopt, std::nullopt},
        R"({"corpo":"[mapa]\nnome = \"x\"","nome":"x","descricao":"","dificuldade":null,)"
        R"("etiquetas":[],"fita":null,"baseado_em":null})");
    expect_body(PublishLevelRequest{"c", "n", "d", 3, {"labirinto"}, "fita", "ABCD"},
                R"({"corpo":"c","nome":"n","descricao":"d","dificuldade":3,)"
                R"("etiquetas":["labirinto"],"fita":"fita","baseado_em":"ABCD"})");
    // Only the name is set, and the other fields are still written, as null. The list of tags is
    // null here but [] in the next body, and the reader has to keep an unset list apart from an
    // empty one.
    UpdateLevelRequest rename;
    rename.nome = "Novo nome";
    expect_body(rename, R"({"corpo":null,"nome":"Novo nome","descricao":null,"dificuldade":null,)"
                        R"("etiquetas":null,"fita":null})");
    expect_body(UpdateLevelRequest{"c", "n", "d", -2, std::vector<std::string>{}, "f"},
                R"({"corpo":"c","nome":"n","descricao":"d","dificuldade":-2,"etiquetas":[],)"
                R"("fita":"f"})");
    expect_body(PlayResultRequest{"vitoria", 95}, R"({"resultado":"vitoria","segundos":95})");
    expect_body(VoteRequest{4, std::nullopt, {}},
                R"({"estrelas":4,"dificuldade":null,"etiquetas":[]})");
    expect_body(VoteRequest{5, 2, {"bom_em_grupo", "labirinto"}},
                R"({"estrelas":5,"dificuldade":2,"etiquetas":["bom_em_grupo","labirinto"]})");
    expect_body(ReportRequest{"ofensivo"}, R"({"motivo":"ofensivo"})");
}

TEST(ApiBodies, AVoteReadsBackInBothForms) {
    // As the level detail carries it: only the stars are required.
    EXPECT_EQ(read_body<VoteRequest>(R"({"estrelas":4})").value(),
              (VoteRequest{4, std::nullopt, {}}));
    // In the array form the values go by position: stars, difficulty, tags. Those missing at the
    // end take their empty values, so "[4]" equals the object with stars alone.
    EXPECT_EQ(read_body<VoteRequest>("[4]").value(), (VoteRequest{4, std::nullopt, {}}));
    EXPECT_EQ(read_body<VoteRequest>(R"([4,1,["a"]])").value(), (VoteRequest{4, 1, {"a"}}));
    // Without the stars neither form may be read, whatever else is there: this object has only a
    // difficulty, and the array below has nothing in first place.
    EXPECT_FALSE(read_body<VoteRequest>(R"({"dificuldade":1})").has_value());
    EXPECT_FALSE(read_body<VoteRequest>("[]").has_value());
}

}  // namespace
