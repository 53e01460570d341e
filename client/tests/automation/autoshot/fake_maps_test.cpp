// The built-in community: the browse page by query, the map pages by code, the cards' computed
// fields, the player's own maps, and which requests are left to the network.
#include "client/src/automation/autoshot/fake_maps/fake_maps.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_client::autoshot::fake_maps {
namespace {

namespace core = dunavrel_core;
using api::ApiRequest;
using api::ApiResult;

// Keeps the cards' own order and any duplicate, so comparing the result with an expected list
// checks the order of the page as well as which cards are on it.
std::vector<std::string> codes_of(const std::vector<api::LevelCard>& cards) {
    std::vector<std::string> out;
    for (const auto& card : cards) out.push_back(card.codigo);
    return out;
}

// The index is not checked, so it must lie within the table. The code is copied into a string of
// its own because the expected lists are compared with the cards' strings.
std::string row_code(std::size_t index) {
    return std::string(fake_map_rows()[index].code);
}

// Expected results are named by table row instead of by written-out codes, so a changed code in
// the table needs no change here. Moving or inserting a row does: row_codes({2, 9}) would then
// name other maps.
std::vector<std::string> row_codes(std::initializer_list<std::size_t> rows) {
    std::vector<std::string> out;
    for (const std::size_t row : rows) out.push_back(row_code(row));
    return out;
}

// The helper returns a value, and gtest's ASSERT macros only work in functions returning void, so
// failures are recorded with EXPECT. An empty page is then handed back, and the caller's own
// comparisons still run without dereferencing a missing answer.
api::LevelPage browse(const api::LevelQuery& query) {
    const auto result = fake_featured_maps(ApiRequest{ApiRequest::ListLevels{query}});
    EXPECT_TRUE(result.has_value());
    if (!result) return {};
    const auto* page = result->as<ApiResult::LevelsReply>();
    EXPECT_NE(page, nullptr);
    return page != nullptr ? page->value : api::LevelPage{};
}

// An unanswered request, a failed one and a reply of another type all come back as nullopt. Tests
// that care about the difference, such as the one for unknown codes, must call fake_featured_maps
// themselves.
std::optional<api::LevelDetail> map_page(const std::string& code) {
    const auto result = fake_featured_maps(ApiRequest{ApiRequest::GetLevel{code}});
    if (!result) return std::nullopt;
    const auto* detail = result->as<ApiResult::LevelReply>();
    return detail != nullptr ? std::optional(detail->value) : std::nullopt;
}

// An empty pair of braces passed for an argument leaves that filter out, while a string, even an
// empty one, is a filter that is present. The page number is left as the query's default.
api::LevelQuery query_of(std::optional<std::string> kind, std::optional<std::string> mode,
                         std::optional<std::string> search) {
    api::LevelQuery query;
    query.kind = std::move(kind);
    query.modes = std::move(mode);
    query.search = std::move(search);
    return query;
}

TEST(FakeMaps, BrowsePageFollowsKindModeAndSearch) {
    // The first row's author with its ASCII capitals lowered. Wherever the name has capitals, the
    // "@" search below can only find its rows by ignoring case; other characters are left as they
    // are.
    std::string author(fake_map_rows()[0].author);
    for (char& c : author)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Unfiltered, the page lists the twelve rows but reports a total of 128 over 2 pages; once a
    // filter applies, the total is the number of matches, such as 2 for kind "br". The kind is
    // matched exactly, so "BR" finds nothing, while a name search ignores case. An author is
    // searched only behind an "@"; the bare name is looked up among the map names. A search with
    // no match still reports one page.
    const struct {
        const char* what;
        api::LevelQuery query;
        std::vector<std::string> codes;
        std::int64_t total;
        std::uint32_t pages;
    } cases[] = {
        {"no filter", {}, row_codes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 128, 2},
        {"empty search", query_of({}, {}, ""), row_codes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
         128, 2},
        {"kind br", query_of("br", {}, {}), row_codes({2, 9}), 2, 1},
        {"kind BR is exact", query_of("BR", {}, {}), {}, 0, 1},
        {"mode campaign", query_of({}, "campaign", {}), row_codes({1, 6}), 2, 1},
        {"mode and kind", query_of("arena", "gold", {}), row_codes({0, 3, 5, 7, 8, 10, 11}), 7, 1},
        {"ponte", query_of({}, {}, "ponte"), row_codes({4}), 1, 1},
        {"PONTE", query_of({}, {}, "PONTE"), row_codes({4}), 1, 1},
        {"author", query_of({}, {}, "@" + author), row_codes({0, 11}), 2, 1},
        {"author without @ is a name search", query_of({}, {}, author), {}, 0, 1},
        {"no match", query_of({}, {}, "zzzz"), {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const api::LevelPage page = browse(c.query);
        // Compares whole lists, so a page with the right cards in another order fails too.
        EXPECT_EQ(codes_of(page.mapas), c.codes);
        EXPECT_EQ(page.total, c.total);
        EXPECT_EQ(page.pagina, 1U);
        EXPECT_EQ(page.paginas, c.pages);
    }
}

// A code must match in full: "KR7PZ" is one letter short and "KR7PZDX" one too long, and both
// fail, so neither a prefix nor a longer text finds the map. Letter case does not matter, and the
// card found carries the table's spelling, not the one asked with.
TEST(FakeMaps, MapPageByCodeIgnoresCaseAndFailsWithoutRow) {
    const struct {
        const char* code;
        const char* found;  // nullptr: the call fails without a status
    } cases[] = {
        {"KR7PZD", "KR7PZD"}, {"kr7pzd", "KR7PZD"}, {"Crs8dV", "CRS8DV"}, {"KR7PZ", nullptr},
        {"KR7PZDX", nullptr}, {"AAAAAA", nullptr},  {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A vote is answered with the same kind of reply as reading the map page, so both requests
        // go through one set of checks and must agree on which codes exist.
        for (const ApiRequest& request :
             {ApiRequest{ApiRequest::GetLevel{c.code}},
              ApiRequest{ApiRequest::VoteLevel{c.code, api::LevelVote{5, 2, {"bonito"}}}}}) {
            const auto result = fake_featured_maps(request);
            // An unknown code is still answered, with a failure inside the result. An empty result
            // would mean something else: that the request is left for the network.
            ASSERT_TRUE(result.has_value());
            if (c.found == nullptr) {
                ASSERT_NE(result->failure(), nullptr);
                EXPECT_TRUE(
                    std::holds_alternative<api::ApiFailure::Transport>(result->failure()->kind));
                continue;
            }
            const auto* detail = result->as<ApiResult::LevelReply>();
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->value.card.codigo, c.found);
        }
    }
}

// A battle royale card in a list carries a preview and no map text; its page adds the text and
// keeps the very same preview. The other kinds carry the text on the card already, as the test of
// the computed fields checks.
TEST(FakeMaps, BattleRoyaleCardsCarryAPreviewAndTheirPageBoth) {
    const struct {
        std::size_t row;
        std::size_t lines;
        std::size_t line_length;
        std::int32_t slots;
    } cases[] = {{2, 23, 23, 16}, {9, 31, 31, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const api::LevelCard card = fake_level_card(fake_map_rows()[c.row], c.row);
        EXPECT_EQ(card.tipo, "br");
        EXPECT_FALSE(card.corpo.has_value());
        ASSERT_TRUE(card.preview.has_value());
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Splits the preview at each line break, and the push after the loop adds the part behind
        // the last one. For "ab\ncd" the loop takes "ab" and sets start to 3, finds no further
        // break, and "cd" is added afterwards. A preview ending in a line break would thus give
        // one empty line more and fail the count.
        for (std::size_t end; (end = card.preview->find('\n', start)) != std::string::npos;
             start = end + 1)
            lines.push_back(card.preview->substr(start, end - start));
        lines.push_back(card.preview->substr(start));
        EXPECT_EQ(lines.size(), c.lines);
        for (const auto& line : lines) EXPECT_EQ(line.size(), c.line_length);
        EXPECT_EQ(card.vagas, c.slots);

        const auto page = map_page(row_code(c.row));
        ASSERT_TRUE(page.has_value());
        EXPECT_TRUE(page->card.corpo.has_value());
        EXPECT_EQ(page->card.preview, card.preview);
    }
}

TEST(FakeMaps, EveryCardsComputedFields) {
    const auto rows = fake_map_rows();
    ASSERT_EQ(rows.size(), 12U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const api::LevelCard card = fake_level_card(rows[i], i);
        // Each row is dated 259200 before the row above it: row 0 has 1792740800, row 1 has
        // 1792481600. Moving a row therefore changes its date, and the player's own maps, checked
        // in the next test, carry dates that follow from the same rule.
        EXPECT_EQ(card.publicado, 1792740800 - static_cast<std::int64_t>(i) * 259200);
        EXPECT_EQ(card.atualizado, card.publicado);
        EXPECT_EQ(card.simetrico, i == 0 || i == 3 || i == 6);
        EXPECT_EQ(card.dificuldade_do_criador, rows[i].star_count < 5);
        // Both numbers come from the row's players by whole division, so the remainder is dropped:
        // 20 players would give 2 for the week and 6 wins.
        EXPECT_EQ(card.jogadores_semana, static_cast<std::int32_t>(rows[i].players / 7));
        EXPECT_EQ(card.vitorias, static_cast<std::int32_t>(rows[i].players / 3));
        EXPECT_TRUE(card.truques.empty());
        // Pins 4 places for "arena" and 2 for "desafio". For another kind the card is compared
        // with itself, which holds by itself; the places of the two battle royale rows are pinned
        // in the test before this one.
        EXPECT_EQ(card.vagas, card.tipo == "arena" ? 4 : card.tipo == "desafio" ? 2 : card.vagas);
        EXPECT_EQ(card.corpo.has_value(), card.tipo != "br");
        EXPECT_EQ(card.preview.has_value(), card.tipo == "br");

        // The key is the identity the core gives the page's map text once read.
        const auto page = map_page(card.codigo);
        ASSERT_TRUE(page.has_value());
        ASSERT_TRUE(page->card.corpo.has_value());
        const auto doc = core::read_custom_map(*page->card.corpo);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(card.chave, core::custom_map_id_hex(core::custom_map_id(*doc)));
        EXPECT_EQ(page->card.chave, card.chave);
        // Building must lead to the same identity as reading, or a map would have one key in the
        // list and another once played. Rows of kind "desafio" skip this step, which is given an
        // empty enemy table.
        if (card.tipo != "desafio") {
            const auto built = core::build_custom_map(*doc, core::EnemyTable{});
            ASSERT_TRUE(built.has_value()) << card.nome;
            EXPECT_EQ(core::custom_map_id_hex(built->id), card.chave);
        }
    }
    // One row for each outcome, so the star rule checked in the loop is known to give both true
    // and false within the table.
    EXPECT_TRUE(fake_level_card(rows[5], 5).dificuldade_do_criador);
    EXPECT_FALSE(fake_level_card(rows[0], 0).dificuldade_do_criador);
}

TEST(FakeMaps, MapPagesAndMyMaps) {
    const auto first = map_page("KR7PZD");
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(first->baseado_em.has_value());
    EXPECT_EQ(first->baseado_em->codigo, "PAYLKX");
    EXPECT_EQ(first->baseado_em->nome, "Paiol");
    EXPECT_FALSE(first->sou_autor);
    EXPECT_TRUE(first->ja_joguei);
    EXPECT_EQ(first->estado, "public");
    EXPECT_EQ(first->dificuldade_sugerida, 3);
    EXPECT_FALSE(first->seu_voto.has_value());

    // This map is hidden in the player's own list below, yet its page still opens by code.
    const auto mine_page = map_page("XDZ2PK");
    ASSERT_TRUE(mine_page.has_value());
    EXPECT_TRUE(mine_page->sou_autor);
    EXPECT_FALSE(mine_page->ja_joguei);
    EXPECT_FALSE(mine_page->baseado_em.has_value());

    const auto result = fake_featured_maps(ApiRequest{ApiRequest::GetMyLevels{}});
    ASSERT_TRUE(result.has_value());
    const auto* mine = result->as<ApiResult::MyLevelsReply>();
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->value.mapas.size(), 3U);
    // The dates tell the table rows: one, nine and five steps of 259200 below the newest date are
    // rows 1, 9 and 5. The order of the list is pinned as well, and it is not by date, since row 9
    // is older than row 5.
    const struct {
        const char* code;
        const char* state;
        std::int32_t reports;
        std::int64_t published;
    } expected[] = {{"MNA4QE", "public", 0, 1792740800 - 259200},
                    {"BRL4MS", "public", 0, 1792740800 - 9 * 259200},
                    {"XDZ2PK", "hidden", 1, 1792740800 - 5 * 259200}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mine->value.mapas[i].card.codigo, expected[i].code);
        EXPECT_EQ(mine->value.mapas[i].estado, expected[i].state);
        EXPECT_EQ(mine->value.mapas[i].denuncias, expected[i].reports);
        EXPECT_EQ(mine->value.mapas[i].card.publicado, expected[i].published);
    }
}

// Tells what the built-in community takes on. Recording a play and reporting a map get a bare Done
// that changes nothing, and a play is accepted even for a code with no map. Publishing, updating,
// deleting and requests outside the community come back empty, which leaves them to whoever asked.
TEST(FakeMaps, AnswersOnlyTheReadingRequestsOfTheCommunity) {
    const struct {
        const char* what;
        ApiRequest request;
        bool answered;
    } cases[] = {
        {"play", ApiRequest::RecordLevelPlay{"KR7PZD", {}}, true},
        {"play of an unknown map", ApiRequest::RecordLevelPlay{"ZZZZZZ", {}}, true},
        {"report", ApiRequest::ReportLevel{"KR7PZD", "spam"}, true},
        {"publish", ApiRequest::PublishLevel{}, false},
        {"update", ApiRequest::UpdateLevel{"KR7PZD", {}}, false},
        {"unpublish", ApiRequest::DeleteLevel{"KR7PZD"}, false},
        {"account", ApiRequest::GetAccount{}, false},
        {"shop", ApiRequest::GetShop{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = fake_featured_maps(c.request);
        ASSERT_EQ(result.has_value(), c.answered);
        if (result) {
            EXPECT_NE(result->as<ApiResult::Done>(), nullptr);
        }
    }
}

// Compares every pair in both orders, because one name can contain another without the reverse
// being true. No name may be found inside another, or an author search by part of a name could
// bring in a stranger's maps. Rows 0 and 11 share their author, which is why the author search in
// the browse test expects exactly these two.
TEST(FakeMaps, AuthorsAreDistinctButForTheFirstAndLast) {
    const auto rows = fake_map_rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (i == j) continue;
            const bool same_author = (i == 0 && j == 11) || (i == 11 && j == 0);
            EXPECT_EQ(rows[i].author == rows[j].author, same_author) << i << " " << j;
            if (!same_author) {
                EXPECT_EQ(rows[i].author.find(rows[j].author), std::string_view::npos)
                    << i << " " << j;
            }
        }
}

// Reads the page, votes, and reads it again. All three answers must be equal, so a vote is neither
// stored nor shown in its own reply. Runs that send the same requests thus get the same pictures,
// whatever was asked before.
TEST(FakeMaps, RepeatedRequestsGiveTheSameAnswer) {
    const ApiRequest vote{ApiRequest::VoteLevel{"GLR8WA", api::LevelVote{1, 4, {}}}};
    const auto before = fake_featured_maps(ApiRequest{ApiRequest::GetLevel{"GLR8WA"}});
    const auto voted = fake_featured_maps(vote);
    const auto after = fake_featured_maps(ApiRequest{ApiRequest::GetLevel{"GLR8WA"}});
    ASSERT_TRUE(before && voted && after);
    EXPECT_EQ(*before, *after);
    EXPECT_EQ(*before, *voted);
}

}  // namespace
}  // namespace dunavrel_client::autoshot::fake_maps
