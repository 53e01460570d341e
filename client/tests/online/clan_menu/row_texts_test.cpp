// The clan rows' words: search results, the member count past the capacity, the weekly tiers,
// the week's last day, the fields while typed and empty, and the armed rows' questions.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/src/base/texts/texts.hpp"
#include "client/src/online/clan_menu/clan_menu.hpp"

namespace dunavrel_client::clan_menu {
namespace {

using texts::Language;
constexpr Language EN = Language::En;

// Two members, of whom Ana (id 1) is the owner. Leaving the tiers out gives a clan whose tier
// entries are missing, a case the tier rows must cope with.
online_ui::OnlineUi with_clan(uint32_t wins, std::vector<api::ClanTierView> tiers = {}) {
    online_ui::OnlineUi online;
    api::ClanView clan;
    clan.name = "Fossa";
    clan.wins = wins;
    clan.tiers = std::move(tiers);
    clan.owner = 1;
    clan.week_ends_at = 1'700'006'400;  // 2023-11-15 00:00 UTC
    clan.members.push_back(api::ClanMember{1, "Ana", 12, api::Race::Humano, std::nullopt});
    clan.members.push_back(api::ClanMember{2, "Bia", 4, api::Race::Humano, std::nullopt});
    online.my_clan = api::MyClan{clan, {}, std::nullopt};
    return online;
}

// Fixes the language to English and, unless a test passes an edit, leaves no field being typed in.
menu::RowTexts texts_of(ClanRow row, uint64_t index, const online_ui::OnlineUi& online,
                        const std::optional<menu::TextEdit>& edit = std::nullopt) {
    return clan_row_texts(row, index, EN, edit, online);
}

// The count is shown as it is, not cut to the capacity, so 31 members read 31/30. Whether the clan
// is open changes only the words after it.
TEST(ClanRowTexts, SearchResultsShowTheCountPastTheCapacityAndHowToJoin) {
    struct Case {
        const char* name;
        uint32_t members;
        bool open;
        std::string value;
    };
    const Case cases[] = {
        {"open", 12, true, "12/30 · Enter joins"},
        {"closed", 12, false, "12/30 · Enter asks"},
        {"over capacity", 31, true, "31/30 · Enter joins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        online_ui::OnlineUi online;
        online.clan_search_results.push_back(api::ClanBrief{3, "Veio", 0, 0, c.open, c.members});
        const menu::RowTexts t = texts_of(ClanRow::SearchResult, 0, online);
        EXPECT_EQ(t.label, "Veio");
        EXPECT_EQ(t.value, c.value);
    }
    EXPECT_EQ(texts_of(ClanRow::SearchResult, 1, online_ui::OnlineUi{}), menu::RowTexts{})
        << "a row past the results is empty";
}

// The goals are 30, 90 and 180 wins, and what is left is the goal minus the wins: 30 - 25 = 5. At
// 40 wins the unsigned difference would wrap to a huge number, so it has to stop at 0.
TEST(ClanRowTexts, TiersCountTheWinsToGoNeverBelowZeroAndGoldAddsTheFrame) {
    struct Case {
        const char* name;
        uint32_t wins;
        uint64_t tier;
        std::vector<api::ClanTierView> tiers;
        std::string label;
        std::string value;
    };
    // In each tier entry the first flag is "reached" and the second "received". The flags decide
    // the wording, not the wins: 40 wins without an entry still read "0 to go" for bronze. A list
    // shorter than the tier's index counts as no flags, so gold with one entry and no wins reads
    // 180 to go.
    const Case cases[] = {
        {"bronze, 25 wins", 25, 0, {}, "Bronze: 30 wins", "200 coins · 5 to go"},
        {"bronze, 40 wins, no flags", 40, 0, {}, "Bronze: 30 wins", "200 coins · 0 to go"},
        {"silver reached",
         95,
         1,
         {{true, false}, {true, false}},
         "Silver: 90 wins",
         "300 coins · reached: win one for the clan to receive it"},
        {"gold received",
         190,
         2,
         {{true, true}, {true, true}, {true, true}},
         "Gold: 180 wins",
         "400 coins and the clan frame · received"},
        {"gold without its entry",
         0,
         2,
         {{true, true}},
         "Gold: 180 wins",
         "400 coins and the clan frame · 180 to go"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const menu::RowTexts t = texts_of(ClanRow::Tier, c.tier, with_clan(c.wins, c.tiers));
        EXPECT_EQ(t.label, c.label);
        EXPECT_EQ(t.value, c.value);
    }
}

// The end stamp is the first moment after the week. It falls at midnight opening 15 November, so
// the last day that counts is the 14th, written month first in English.
TEST(ClanRowTexts, TheWeekEndsTheDayBeforeItsEndStamp) {
    const menu::RowTexts t = texts_of(ClanRow::WeeklyGoal, 0, with_clan(7));
    EXPECT_EQ(t.label, "Weekly goal");
    EXPECT_EQ(t.value, "7 ranked wins, until 11/14");
}

TEST(ClanRowTexts, FieldsShowTheTypedTextWhileEditedAndADashWhenEmpty) {
    online_ui::OnlineUi online;
    online.clan_name = "Veio Fundo";
    EXPECT_EQ(texts_of(ClanRow::NameField, 0, online).value, "Veio Fundo");
    EXPECT_EQ(texts_of(ClanRow::SearchField, 0, online).value, "—");
    menu::TextEdit edit;
    // The edit names the field it belongs to, and only that row shows its text; the search row
    // must not pick up "Veio N".
    edit.kind = menu::TextFieldKind::ClanName;
    edit.text = "Veio N";
    EXPECT_EQ(texts_of(ClanRow::NameField, 0, online, edit).value, "Veio N");
    EXPECT_EQ(texts_of(ClanRow::SearchField, 0, online, edit).value, "—")
        << "the other field keeps its stored text";
    online.clan_name.clear();
    edit.text.clear();
    EXPECT_EQ(texts_of(ClanRow::NameField, 0, online).value, "—");
    // A stored text of 30 letters is cut to its first 25 and closed with an ellipsis.
    online.clan_name = std::string(30, 'a');
    EXPECT_EQ(texts_of(ClanRow::NameField, 0, online).value, std::string(25, 'a') + "…");
}

// An armed row is matched by kind and index, so arming member 1 leaves the words of member 0
// alone.
TEST(ClanRowTexts, ArmedRowsAskTheirQuestionAndTheOwnerIsNamed) {
    online_ui::OnlineUi online = with_clan(0);
    EXPECT_EQ(texts_of(ClanRow::Member, 0, online).value, "owner · 12 wins");
    EXPECT_EQ(texts_of(ClanRow::Member, 1, online).value, "4 wins");
    EXPECT_EQ(texts_of(ClanRow::Leave, 0, online).label, "Leave the clan");
    online.clan_armed = online_ui::ClanArmed{static_cast<uint64_t>(ClanRow::Member), 1, 7};
    EXPECT_EQ(texts_of(ClanRow::Member, 1, online).value, "Remove from the clan?");
    EXPECT_EQ(texts_of(ClanRow::Member, 0, online).value, "owner · 12 wins");
    online.clan_armed = online_ui::ClanArmed{static_cast<uint64_t>(ClanRow::Leave), 0, 9};
    // Asked with index 5 although index 0 was armed: there is a single leave row, and its question
    // does not depend on the index.
    EXPECT_EQ(texts_of(ClanRow::Leave, 5, online).label,
              "Really leave? 24 hours without another clan");
}

// Rows that need a clan give empty texts when there is none, while the joining row falls back to
// the closed wording. The loading row needs no clan data at all.
TEST(ClanRowTexts, WithoutAClanViewTheJoiningRowReadsClosedAndClanRowsAreEmpty) {
    const online_ui::OnlineUi online;
    EXPECT_EQ(texts_of(ClanRow::Joining, 0, online).value, "closed: you accept requests");
    EXPECT_EQ(texts_of(ClanRow::Header, 0, online), menu::RowTexts{});
    EXPECT_EQ(texts_of(ClanRow::Member, 0, online), menu::RowTexts{});
    EXPECT_EQ(clan_row_texts(ClanRow::Loading, 0, Language::Pt, std::nullopt, online).label,
              "Carregando…");
}

// Walks the row kinds by number, so a kind added within CLAN_ROW_COUNT is checked without touching
// this test.
TEST(ClanRowTexts, EveryRowOfAClanInEveryLanguageHasWords) {
    online_ui::OnlineUi online = with_clan(3);
    // Each list gets one entry because the loop asks for index 0; a row past the end of its list
    // has no words and would fail the label check.
    online.my_clan->clan->requests.push_back(api::FriendRequest{9, "Caio"});
    online.clan_search_results.push_back(api::ClanBrief{3, "Veio", 0, 0, true, 2});
    online.my_clan->requests.push_back(api::ClanBrief{4, "Lume", 0, 0, false, 2});
    for (const Language lang : {Language::Pt, Language::En, Language::Es})
        for (uint64_t row = 0; row < CLAN_ROW_COUNT; ++row) {
            SCOPED_TRACE(::testing::Message() << "row " << row << " language " << int(lang));
            const menu::RowTexts t =
                clan_row_texts(static_cast<ClanRow>(row), 0, lang, std::nullopt, online);
            EXPECT_FALSE(t.label.empty());
            // A row may go without a value, but one that is present must not be empty.
            if (t.value) {
                EXPECT_FALSE(t.value->empty());
            }
        }
}

}  // namespace
}  // namespace dunavrel_client::clan_menu
