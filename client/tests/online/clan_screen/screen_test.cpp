// The clan screen as built, its parts found by their roles: the member title and rows, win bars
// against the best member, the goal bar and title, the tiers' colours and pictures, what a player
// who does not own the clan sees, the own row's mark, the faces, the crate button, the touch
// layout without focus looks, the armed row's question, and the list rows of the scroll rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/clan_screen/clan_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::clan_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using clan_menu::ClanRow;
using R = ClanRole;

// Every member made here has the race Humano and no skin, so tests about faces change those fields
// themselves.
api::ClanMember member(int64_t id, std::string nick, uint32_t wins) {
    return api::ClanMember{id, std::move(nick), wins, api::Race::Humano, std::nullopt};
}

// Holds all the inputs of the screen builder without an app or plugins. A test changes the clan or
// the online state first, then calls build() once and looks the parts up by role.
struct Screen {
    engine::World world;
    online_ui::OnlineUi online;
    net::Net net;
    menu_screen::ScreenInputs in;
    settings::Language language = settings::Language::En;

    // Equal ids for me and owner give the owner's view, different ids a plain member's. The owner
    // need not be in the member list.
    Screen(int64_t me, int64_t owner, std::vector<api::ClanMember> members) {
        api::Account account;
        account.id = me;
        online.account = account;
        api::ClanView clan;
        clan.name = "Fossa";
        clan.owner = owner;
        clan.members = std::move(members);
        online.my_clan = api::MyClan{clan, {}, std::nullopt};
    }
    // Refers into my_clan, so changes made through it before build() are what the rows and the
    // screen show.
    api::ClanView& clan() { return *online.my_clan->clan; }

    // Nothing built earlier is removed, so a second call on the same Screen would put another tree
    // beside the first and double the parts found.
    void build(uint64_t focus = 0, bool touch = false, uint32_t w = 480, uint32_t h = 270) {
        const settings::Settings settings;
        const std::optional<menu::TextEdit> edit;
        const menu::RowContext ctx{net, online, settings, edit};
        in.rows = menu::menu_screen_rows(13, 0, dunavrel_core::Mode::Classic, ctx, false);
        // There is one entry per row at the same index. Rows of other kinds get empty texts, so
        // that later indexes still match.
        in.row_texts.clear();
        for (const menu::MenuRow& r : in.rows)
            in.row_texts.push_back(r.kind == menu::MenuRowKind::ClanOption
                                       ? clan_menu::clan_row_texts(static_cast<ClanRow>(r.value),
                                                                   r.value2, language, edit, online)
                                       : menu::RowTexts{});
        in.focus = focus;
        in.viewport = {w, h};
        in.touch_layout = touch;
        // Points at this Screen's own member, as the rows and texts above were made from it too.
        in.view.online = &online;
        in.language = language;
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { build_clan_screen(parent, in); });
        // The nodes are spawned through commands, so the queries below find them only after this
        // flush.
        world.flush();
    }
    // Gives the row's index in the built row list, so build() must come first. When nothing
    // matches, the test is marked failed but goes on with row 0.
    uint64_t row_of(ClanRow kind, uint64_t index = 0) const {
        for (uint64_t i = 0; i < in.rows.size(); ++i)
            if (in.rows[i].kind == menu::MenuRowKind::ClanOption &&
                in.rows[i].value == static_cast<uint64_t>(kind) && in.rows[i].value2 == index)
                return i;
        ADD_FAILURE() << "no row of kind " << static_cast<int>(kind);
        return 0;
    }

    // Finds the parts of one role, ordered by their row field. An empty result means that no such
    // part was built.
    std::vector<engine::Entity> parts(R role) {
        std::vector<engine::Entity> out;
        world.query<const ClanPart>().each([&](engine::Entity e, const ClanPart& p) {
            if (p.role == role) out.push_back(e);
        });
        // Query order is not relied on. The sort is not stable, so parts with equal row values,
        // such as the owner's two stars, come in no fixed order.
        std::sort(out.begin(), out.end(), [&](engine::Entity a, engine::Entity b) {
            return world.get<ClanPart>(a)->row < world.get<ClanPart>(b)->row;
        });
        return out;
    }
    // Returns the row fields themselves, with duplicates kept. Their meaning depends on the role:
    // a menu row for stars, a picture number for tier pictures.
    std::vector<uint64_t> values(R role) {
        std::vector<uint64_t> out;
        for (const engine::Entity e : parts(role)) out.push_back(world.get<ClanPart>(e)->row);
        return out;
    }
    // A node without text gives an empty string, not a failure.
    std::string text(engine::Entity e) {
        const auto* t = world.get<ui::Text>(e);
        return t != nullptr ? t->text : std::string();
    }
    // The node's text, or its children's.
    std::vector<std::string> texts_under(engine::Entity e) {
        std::vector<std::string> out;
        if (const auto* t = world.get<ui::Text>(e)) out.push_back(t->text);
        // Looks one level down only; text nested deeper is not collected.
        if (const auto* kids = world.get<engine::Children>(e))
            for (const engine::Entity k : *kids)
                if (const auto* t = world.get<ui::Text>(k)) out.push_back(t->text);
        return out;
    }
    std::vector<std::string> texts(R role) {
        std::vector<std::string> out;
        for (const engine::Entity e : parts(role)) out.push_back(text(e));
        return out;
    }
    // Reads the bare number without its unit, and the entity must have a Node because the pointer
    // is not checked.
    float fill_width(engine::Entity e) { return world.get<ui::Node>(e)->width.value; }
    ui_kit::LinearColor colour(engine::Entity e) {
        return world.get<ui::BackgroundColor>(e)->color;
    }
    size_t rings() { return parts(R::FocusRing).size(); }
    // A node without a transform counts as scale 1, the same as one that has a transform but is
    // not enlarged.
    float scale_of(engine::Entity e) {
        const auto* t = world.get<ui::UiTransform>(e);
        return t != nullptr ? t->scale.x : 1.0f;
    }
};

TEST(ClanScreen, NoMembersShowsTheTitleWithZeroAndNoRows) {
    Screen s(1, 1, {});
    s.build();
    EXPECT_EQ(s.texts(R::ListTitle), (std::vector<std::string>{"MEMBERS (0)"}));
    EXPECT_TRUE(s.parts(R::MemberRow).empty());
}

// The most wins in the clan make a full bar: with 8 and 2 wins the widths are 100 and 2 / 8 = 25.
// When the best is 0 no fill part is built, though both rows are.
TEST(ClanScreen, WinBarsMeasureAgainstTheBestMemberAndAllZeroWinsLeaveThemEmpty) {
    Screen zero(1, 1, {member(1, "Ana", 0), member(2, "Bia", 0)});
    zero.build();
    EXPECT_TRUE(zero.parts(R::WinFill).empty()) << "empty bars: their tracks alone";
    EXPECT_EQ(zero.parts(R::MemberRow).size(), 2u);
    Screen some(1, 1, {member(1, "Ana", 8), member(2, "Bia", 2)});
    some.build();
    const auto fills = some.parts(R::WinFill);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_FLOAT_EQ(some.fill_width(fills[0]), 100.0f);
    EXPECT_FLOAT_EQ(some.fill_width(fills[1]), 25.0f);
}

TEST(ClanScreen, TheGoalBarIsFullPastTheGoalAndTheTitleCountsEveryWin) {
    Screen s(1, 1, {member(1, "Ana", 3)});
    // The goal uses the clan's own total, not the sum of its members' wins, which is 3 here. 200
    // of 180 would be about 111 percent, so the bar stops at 100 while the title keeps the real
    // number.
    s.clan().wins = 200;
    s.build();
    EXPECT_FLOAT_EQ(s.fill_width(s.parts(R::GoalFill).at(0)), 100.0f);
    EXPECT_EQ(s.texts(R::GoalTitle), (std::vector<std::string>{"WEEKLY GOAL: 200 / 180 WINS"}));
}

TEST(ClanScreen, TiersShowTheirStateEmptyTiersInGreyWithTheUnopenedCrates) {
    // The clan's tier list is left empty, and three tiers are still drawn, all as not reached.
    Screen s(1, 1, {member(1, "Ana", 3)});
    s.build();
    EXPECT_EQ(s.values(R::TierPicture), (std::vector<uint64_t>{10471, 10474, 10474}))
        << "sorted: gold's 10471, then bronze's and silver's 10474";
    Screen got(1, 1, {member(1, "Ana", 3)});
    // In each pair the first flag means reached and the second received. Bronze has both, silver
    // is only reached, and gold has no entry, so it counts as not reached.
    got.clan().tiers = {{true, true}, {true, false}};
    got.build();
    // Only bronze's picture differs from the first screen, 10476 for 10474. Silver is reached but
    // not received, so it keeps the closed crate.
    EXPECT_EQ(got.values(R::TierPicture), (std::vector<uint64_t>{10471, 10474, 10476}))
        << "bronze received shows its opened crate";
    const auto boxes = got.parts(R::TierBox);
    const auto counts = got.parts(R::TierWins);
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(got.colour(boxes[0]), got.colour(boxes[1])) << "both reached";
    EXPECT_NE(got.colour(boxes[1]), got.colour(boxes[2]));
    // Takes the Screen as well, because an entity only has meaning in the world that made it and
    // two worlds are compared here.
    const auto count_colour = [](Screen& in, engine::Entity e) {
        return in.world.get<ui::Text>(e)->color;
    };
    EXPECT_NE(count_colour(got, counts[0]), count_colour(got, counts[2])) << "gold against grey";
    // The colour of the tier without an entry is the reference for the first screen, where all
    // three counts and boxes must look the same as it.
    const ui_kit::LinearColor grey = count_colour(got, counts[2]);
    const auto empty_boxes = s.parts(R::TierBox);
    ASSERT_EQ(empty_boxes.size(), 3u);
    for (const engine::Entity e : s.parts(R::TierWins)) EXPECT_EQ(count_colour(s, e), grey);
    for (const engine::Entity e : empty_boxes) EXPECT_EQ(s.colour(e), got.colour(boxes[2]));
}

TEST(ClanScreen, APlayerWhoDoesNotOwnTheClanSeesNeitherTheSettingNorTheRequests) {
    Screen owner(1, 1, {member(1, "Ana", 3), member(2, "Bia", 1)});
    owner.clan().requests = {api::FriendRequest{50, "Caio"}};
    owner.build();
    EXPECT_EQ(owner.parts(R::CardButton).size(), 2u) << "open/closed and leave";
    EXPECT_EQ(owner.parts(R::RequestRow).size(), 1u);
    // Same clan and same waiting request; only the player's id differs, so any difference in the
    // parts comes from ownership.
    Screen member_view(2, 1, {member(1, "Ana", 3), member(2, "Bia", 1)});
    member_view.clan().requests = {api::FriendRequest{50, "Caio"}};
    member_view.build();
    EXPECT_EQ(member_view.parts(R::CardButton).size(), 1u) << "leave only";
    EXPECT_TRUE(member_view.parts(R::RequestRow).empty());
    EXPECT_EQ(member_view.parts(R::MemberRow).size(), 2u);
}

TEST(ClanScreen, TheOwnRowIsMarkedInEveryLanguageAndTheOwnerStarred) {
    const std::pair<settings::Language, const char*> marks[] = {{settings::Language::Pt, " (Você)"},
                                                                {settings::Language::En, " (You)"},
                                                                {settings::Language::Es, " (Tú)"}};
    // Each language gets a new Screen, and the language is set before build() because the texts
    // are made there.
    for (const auto& [lang, mark] : marks) {
        Screen s(1, 1, {member(1, "Ana", 3), member(2, "Bia", 1)});
        s.language = lang;
        s.build();
        const auto names = s.parts(R::MemberName);
        ASSERT_EQ(names.size(), 2u);
        // The mark is a text node of its own after the nick and brings its own leading space.
        EXPECT_EQ(s.texts_under(names[0]), (std::vector<std::string>{"Ana", mark}));
        EXPECT_EQ(s.texts_under(names[1]), (std::vector<std::string>{"Bia"}));
        const uint64_t ana = s.row_of(ClanRow::Member, 0);
        // Every member row has one star by its wins, and the owner's row has a second by the name.
        // Both carry the same row number, so counting that number tells the rows apart; Bia's row
        // directly follows Ana's.
        const auto stars = s.values(R::Star);
        EXPECT_EQ(std::ranges::count(stars, ana), 2) << "the owner's name and wins";
        EXPECT_EQ(std::ranges::count(stars, ana + 1), 1) << "only the wins";
    }
}

// Calls member_face directly, so no screen is built. A skin id that is not in the catalogue falls
// back to the race: race 2 gives 9958 + 161 * 2 = 10280, and Humano gives 9958 itself.
TEST(ClanScreen, FacesComeFromTheWornSkinElseTheRace) {
    const std::string_view skin = dunavrel_protocol::COSMETICS[0].id;
    api::ClanMember known = member(1, "Ana", 3);
    known.skin = std::string(skin);
    api::ClanMember unknown = member(2, "Bia", 1);
    unknown.skin = "no_such_item";
    unknown.race = static_cast<api::Race>(2);
    api::ClanMember bare = member(3, "Caio", 1);
    EXPECT_EQ(member_face(unknown), 9958u + 161u * 2u);
    EXPECT_EQ(member_face(bare), 9958u);
    // The first catalogue item need not be a skin, so the expected face follows its kind. For a
    // skin, the slot is capped at 67, which makes 9587 + 67 = 9654 the highest face number.
    if (dunavrel_protocol::COSMETICS[0].kind == dunavrel_protocol::SKIN)
        EXPECT_EQ(member_face(known),
                  9587u + std::min<uint32_t>(dunavrel_protocol::kind_slot(0), 67));
    else
        EXPECT_EQ(member_face(known), 9958u) << "an item that is no skin";
}

TEST(ClanScreen, CratesWaitingGiveTheCrateButtonWithTheirCount) {
    Screen none(1, 1, {member(1, "Ana", 3)});
    none.build();
    EXPECT_TRUE(none.parts(R::CrateButton).empty());
    Screen three(1, 1, {member(1, "Ana", 3)});
    // The crates belong to the player's online state, not to the clan. Only their number matters
    // here, so default-made ones do.
    three.online.crates.resize(3);
    three.build();
    const auto button = three.parts(R::CrateButton);
    ASSERT_EQ(button.size(), 1u);
    // The label is a child of the button, so the button's own text would be empty and its children
    // are searched instead.
    bool found = false;
    for (const engine::Entity kid : *three.world.get<engine::Children>(button[0]))
        found = found || three.text(kid) == "OPEN CRATE (3)";
    EXPECT_TRUE(found);
}

TEST(ClanScreen, TheFocusedRowIsRingedAndScaledButNotInTheTouchLayout) {
    Screen probe(1, 1, {member(1, "Ana", 3), member(2, "Bia", 1)});
    probe.build();
    // The row number is not written out but read from a first build. It holds for the other two
    // screens because they have the same members and owner, and so the same rows.
    const uint64_t leave = probe.row_of(ClanRow::Leave);
    Screen desk(1, 1, {member(1, "Ana", 3), member(2, "Bia", 1)});
    desk.build(leave);
    EXPECT_EQ(desk.rings(), 1u);
    // Sorted by row, the open/closed setting comes first and leave second, so index 1 is the
    // focused button.
    const auto buttons = desk.parts(R::CardButton);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FLOAT_EQ(desk.scale_of(buttons[1]), 1.03f);

    Screen touch(1, 1, {member(1, "Ana", 3), member(2, "Bia", 1)});
    // The same row has the focus, this time in an upright touch layout. The focus stays in the
    // inputs but must give neither a ring nor a larger scale.
    touch.build(leave, true, 270, 480);
    EXPECT_EQ(touch.rings(), 0u);
    for (const engine::Entity e : touch.parts(R::CardButton))
        EXPECT_FLOAT_EQ(touch.scale_of(e), 1.0f);
}

TEST(ClanScreen, AnArmedMemberRowAsksItsQuestionInPlaceOfItsWins) {
    Screen s(1, 1, {member(1, "Ana", 3), member(2, "Bia", 1)});
    // Names the row by kind and index, so it arms Bia at index 1. Ana's row, of the same kind but
    // index 0, goes on showing her wins.
    s.online.clan_armed = online_ui::ClanArmed{static_cast<uint64_t>(ClanRow::Member), 1, 0};
    s.build();
    EXPECT_EQ(s.texts(R::MemberValue), (std::vector<std::string>{"3", "Remove from the clan?"}));
}

TEST(ClanListRows, AreTheJoinRequestsAndMembersInRowOrder) {
    Screen s(1, 1, {member(1, "Ana", 3), member(2, "Bia", 1)});
    s.clan().requests = {api::FriendRequest{50, "Caio"}};
    s.build();
    // The requests come straight before the members with no row between, so one request and two
    // members take three numbers in a row.
    const uint64_t first = s.row_of(ClanRow::JoinRequest);
    EXPECT_EQ(clan_list_rows(s.in.rows), (std::vector<uint64_t>{first, first + 1, first + 2}));
    EXPECT_TRUE(clan_list_rows({}).empty());
}

TEST(ClanListScroll, KeepsTheFocusedListRowInViewAndLeavesOtherRowsAlone) {
    std::vector<menu::MenuRow> rows = {
        menu::row_of(menu::MenuRowKind::ClanOption, 0, static_cast<uint64_t>(ClanRow::Header)),
        menu::row_of(menu::MenuRowKind::ClanOption, 0, static_cast<uint64_t>(ClanRow::Leave))};
    // Inserting before the last element keeps Leave at the end. The members land on menu rows 1 to
    // 12 and Leave on 13, so list row 10 is menu row 11.
    for (uint64_t i = 0; i < 12; ++i)
        rows.insert(rows.end() - 1, menu::row_of(menu::MenuRowKind::ClanOption, 0,
                                                 static_cast<uint64_t>(ClanRow::Member), i));
    // The offset field is the scroll before the focus is applied, and after is the scroll expected
    // from it.
    struct Case {
        const char* name;
        uint64_t focus;
        bool short_view;
        float offset;
        float after;
    };
    // The offset changes only as far as the focused row needs. Going down, 202 + 124 = 326 is
    // where the view then ends; going back to the first list row gives 10, not 0. In the short
    // view menu row 6 is list row 5. Row 13 is Leave, so the offset comes back unchanged.
    const Case cases[] = {
        {"list row 10 below a 202 px view", 11, false, 0.0f, 124.0f},
        {"back to list row 0", 1, false, 124.0f, 10.0f},
        {"a row in view stays", 3, false, 10.0f, 10.0f},
        {"the short view moves sooner", 6, true, 0.0f, 42.0f},
        {"a row outside the list", 13, false, 50.0f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(list_scroll_offset(rows, c.focus, c.short_view, c.offset), c.after);
    }
}

}  // namespace
}  // namespace dunavrel_client::clan_screen

namespace dunavrel_client::clan_screen {
namespace {

// A different row stands before the list, yet the numbers match those above, because list rows are
// counted from the first member and not from the top of the menu.
TEST(ClanListScroll, CountsListRowsFromTheFirstAfterAFieldRow) {
    std::vector<menu::MenuRow> rows{
        menu::row_of(menu::MenuRowKind::ClanOption, 0, static_cast<uint64_t>(ClanRow::NameField))};
    for (uint64_t i = 0; i < 12; ++i)
        rows.push_back(menu::row_of(menu::MenuRowKind::ClanOption, 0,
                                    static_cast<uint64_t>(ClanRow::Member), i));
    EXPECT_EQ(list_scroll_offset(rows, 11, false, 0.0f), 124.0f) << "the list's row 10";
    EXPECT_EQ(list_scroll_offset(rows, 1, false, 124.0f), 10.0f);
    EXPECT_EQ(list_scroll_offset(rows, 0, false, 33.0f), 33.0f) << "not a list row";
    // Marks the edge of the short view: list row 3 needs no scroll, list row 4 needs 14. One row
    // further needs 42, as in the test above, so each row adds 28.
    EXPECT_EQ(list_scroll_offset(rows, 4, true, 0.0f), 0.0f) << "row 3 fits the short view";
    EXPECT_EQ(list_scroll_offset(rows, 5, true, 0.0f), 14.0f) << "row 4 does not";
}

}  // namespace
}  // namespace dunavrel_client::clan_screen
