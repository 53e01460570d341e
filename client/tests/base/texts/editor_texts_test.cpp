// Tests of the editor's texts: the keys named by number, a problem's line and the slot filler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "core/src/maps/custom/issue.hpp"

namespace dunavrel_client::texts {
namespace {

namespace core = dunavrel_core;

// Checks the editor's wording from three sides: rows fetched by number, the line built for a map
// problem, and the filling of "{}" places. A problem's line takes its title from the issue's kind,
// or from the message if the checker gave its own code, and then adds the cell if there is one.
// The last test ties each kind to its code, so that a code that was written out can be read back.
constexpr Language LANGS[] = {Language::Pt, Language::En, Language::Es};

TEST(EditorTexts, KeysByNumber) {
    struct Case {
        uint8_t key;
        const char* pt;
        const char* en;
        const char* es;
    };
    // The keys are bare numbers, so a row inserted or removed in the middle of the table shifts
    // the later ones and shows up here as wrong words.
    const Case cases[] = {
        {0, "Mapas", "Maps", "Mapas"},
        {27, "Limite de 30 rascunhos. Apague um para criar outro.",
         "30 drafts is the limit. Delete one to make another.",
         "El límite es de 30 borradores. Borra uno para crear otro."},
        {47, "Fundo da Borracha", "Eraser background", "Fondo de la Goma"},
        {95, "Texto copiado.", "Text copied.", "Texto copiado."},
        {108, "Chão alcançável de menos", "Too little reachable floor",
         "Muy poco suelo alcanzable"},
        {129, "O teste com bots demorou demais", "The bot test took too long",
         "La prueba con bots tardó demasiado"},
        {184, "Mãe-Kovarna", "Kovarn Mother", "Madre Kovarna"},
        {185, "Cada semente dá os mesmos caixotes para todo mundo.",
         "Each seed gives the same crates to everyone.",
         "Cada semilla da los mismos cajones a todos."},
        {187, "A base vem do gerador do jogo; edite à vontade.",
         "The base comes from the game's generator; edit freely.",
         "La base viene del generador del juego; edítala a tu gusto."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(editor_hub_text(Language::Pt, c.key), c.pt);
        EXPECT_EQ(editor_hub_text(Language::En, c.key), c.en);
        EXPECT_EQ(editor_hub_text(Language::Es, c.key), c.es);
        // Any language value past the three reads as Spanish.
        EXPECT_EQ(editor_hub_text(static_cast<Language>(7), c.key), c.es);
    }
    // Keys that repeat another key's words in every language.
    const std::pair<uint8_t, uint8_t> same[] = {{0, 1}, {77, 23}, {68, 139}};
    // These pairs must change together: rewording key 23 in one language without key 77 fails
    // here.
    for (const auto& [a, b] : same)
        for (const Language lang : LANGS)
            EXPECT_EQ(editor_hub_text(lang, a), editor_hub_text(lang, b));
}

TEST(EditorTexts, IssueLines) {
    struct Case {
        core::MapIssue issue;
        Language lang;
        std::string want;
    };
    // An issue made from a code of its own has no title in the tables. Its message is shown as it
    // stands, which is why the Portuguese sentence is expected in all three languages below.
    const core::MapIssue checker =
        core::MapIssue::coded("inimigo_perto_da_largada", "Inimigo perto demais da largada");
    // A copy is changed so that the same issue can be tested with and without a cell.
    core::MapIssue checker_at = checker;
    checker_at.cell = core::CellXY{-2, 9};
    // The message "x" is a marker: it must not appear in the line, because a known kind takes its
    // title from the tables. The cell follows as " (x, y)", with negative coordinates kept, and it
    // counts as present even when a coordinate is 0.
    const std::vector<Case> cases = {
        {core::MapIssue::error(core::MapIssueKind::PoucoChao, "x"), Language::En,
         "Too little reachable floor"},
        {core::MapIssue::error(core::MapIssueKind::PoucoChao, "x", core::CellXY{3, 0}),
         Language::En, "Too little reachable floor (3, 0)"},
        {core::MapIssue::error(core::MapIssueKind::CaixotesInvalido, "x"), Language::Es,
         "Probabilidad de cajón inválida"},
        {core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, "x"), Language::Pt,
         "Arquivo inválido"},
        // The kinds after the checker's own take the titles from 125 on.
        {core::MapIssue::error(core::MapIssueKind::PoucosPocos, "x"), Language::En,
         "Too few spawn wells"},
        {core::MapIssue::error(core::MapIssueKind::TesteDemorado, "x", core::CellXY{-1, -5}),
         Language::Pt, "O teste com bots demorou demais (-1, -5)"},
        {checker, Language::Pt, "Inimigo perto demais da largada"},
        {checker, Language::En, "Inimigo perto demais da largada"},
        {checker, Language::Es, "Inimigo perto demais da largada"},
        {checker_at, Language::En, "Inimigo perto demais da largada (-2, 9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(issue_text(c.lang, c.issue), c.want);
    }
    // The size is in bytes: the sentence has 30 characters, and its two accented letters take two
    // bytes each in UTF-8. The index points at the Spanish row above, so moving the rows of the
    // table breaks this line.
    EXPECT_EQ(issue_text(Language::Es, cases[2].issue).size(), 32U) << "never cut";
}

TEST(EditorTexts, SlotFilling) {
    struct Case {
        std::string_view pattern;
        std::vector<std::string> values;
        std::string want;
    };
    const std::string_view gas = editor_hub_text(Language::En, 160);
    // Places are filled from left to right. A place without a value shows "?", and values left
    // over are ignored. A value that itself contains "{}" is not scanned again, so text typed by a
    // player cannot use up the next value.
    const std::vector<Case> cases = {
        {gas, {"3", "5"}, "Gas: at least 3 steps per column and 5 s of delay."},
        {gas, {"3"}, "Gas: at least 3 steps per column and ? s of delay."},
        {gas, {"3", "5", "7"}, "Gas: at least 3 steps per column and 5 s of delay."},
        {"no slots", {"1"}, "no slots"},
        {"{}{}", {}, "??"},
        {"{}", {"{}"}, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(fill_text_slots(c.pattern, c.values), c.want);
    }
}

TEST(EditorTexts, IssueCodesReadBack) {
    // The loop relies on the kinds being numbered without gaps from 0 to the count minus one.
    for (int i = 0; i < core::MAP_ISSUE_KIND_COUNT; ++i) {
        const auto kind = static_cast<core::MapIssueKind>(i);
        SCOPED_TRACE(i);
        // OwnCode stands for a code given by the checker, so it is left out of the round trip.
        if (kind == core::MapIssueKind::OwnCode) continue;
        // Two kinds sharing one code would fail here, since the code can read back as just one of
        // them.
        EXPECT_EQ(core::map_issue_kind_of(core::map_issue_kind_code(kind)), kind);
    }
    EXPECT_EQ(core::map_issue_kind_of(""), std::nullopt);
    // A checker's own code matches no kind, and the caller gets nullopt instead of a wrong kind.
    EXPECT_EQ(core::map_issue_kind_of("inimigo_perto_da_largada"), std::nullopt);
}

}  // namespace
}  // namespace dunavrel_client::texts
