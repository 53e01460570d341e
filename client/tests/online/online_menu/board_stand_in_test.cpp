// The leaderboard against the stand-in's API, signed in with a seeded account: the board opens
// with its seasons, a tab moves it to the paint board, the page selector to page 2 and the season
// selector back a season; every page shown is the seed's, and the built screen lists its rows
// with the player's own row below them. Every wait is bounded.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "client/src/online/board_screen/board_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/online/online_menu/stand_in_rig.hpp"
#include "engine/src/ecs/hierarchy.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using board_screen::BoardPart;
using board_screen::BoardRole;
using menu::ScreenKind;

// The nicks of the seed's page `page` of `board`.
std::vector<std::string> seed_nicks(const std::string& board, size_t page) {
    std::ifstream file(dunavrel_stand_in::api::default_seed());
    const nlohmann::json seed = nlohmann::json::parse(file);
    std::vector<std::string> out;
    // Pages count from one and the seed's array from zero, so page 2 reads index 1; at() throws
    // for a page the seed does not have. The json is const, so `board` must be a key that exists.
    for (const auto& row : seed["replies"]["leaderboards"][board].at(page - 1)["rows"])
        out.push_back(row["nick"].get<std::string>());
    return out;
}

std::vector<std::string> page_nicks(const OnlineUi& online) {
    std::vector<std::string> out;
    // With no page held the list stays empty, so comparing it with a seeded page fails the check
    // instead of reading an empty optional.
    if (online.board.data)
        for (const api::BoardRow& r : online.board.data->rows) out.push_back(r.nick);
    return out;
}

// Every text under `e`, depth first.
std::vector<std::string> texts_under(const engine::World& world, engine::Entity e) {
    std::vector<std::string> out;
    // The entity's own text goes in before its children's, and the children follow in their stored
    // order; the own row's expected texts at the end of the test rely on this.
    if (const auto* t = world.get<ui::Text>(e)) out.push_back(t->text);
    if (const auto* kids = world.get<engine::Children>(e))
        for (const engine::Entity k : *kids)
            for (std::string& s : texts_under(world, k)) out.push_back(std::move(s));
    return out;
}

TEST(StandInBoard, PaintPageTwoAndASeasonBackShowTheSeedsRowsAndTheOwnRow) {
    testing::StandInOnline online;
    testing::AccountRig& rig = online.rig;
    // The token has to be in the settings before the account is requested, since it is what signs
    // the player in.
    rig.settings().account_token = online.api->token_of(0);
    request_account(rig.world());
    ASSERT_TRUE(online.settle());
    ASSERT_TRUE(rig.online().account);
    ASSERT_EQ(rig.online().account->nick, "Ana Mineira");

    open_menu_screen(rig.world(), menu::screen_number(ScreenKind::LeaderboardScreen), 0);
    ASSERT_TRUE(online.settle());
    // A reference, not a copy: each command below changes this same state, so the checks after
    // every settle() read the new values through it.
    const online_ui::BoardUi& board = rig.online().board;
    EXPECT_EQ(board.seasons.size(), 2u);
    EXPECT_EQ(page_nicks(rig.online()), seed_nicks("total", 1));
    EXPECT_FALSE(online_ui::own_row_left_out(board)) << "first on the overall board";

    // The total board has tab 0 and the numbered boards sit one below their tab, so tab 4 shows
    // board 3.
    board_screen::board_tab_command(rig.world(), 0, 4);
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(board.board, 3);
    EXPECT_EQ(page_nicks(rig.online()), seed_nicks("paint", 1));

    EXPECT_TRUE(comp_menu_action(rig.world(), 18, 0, 1, false));
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(board.page, 2u);
    EXPECT_EQ(page_nicks(rig.online()), seed_nicks("paint", 2));

    // Changing the season also goes back to the first page: the board stood on page 2 and must ask
    // for page 1 again.
    EXPECT_TRUE(comp_menu_action(rig.world(), 14, 0, 1, false));
    ASSERT_TRUE(online.settle());
    ASSERT_TRUE(board.data);
    EXPECT_EQ(board.data->season.id, board.seasons[1].id) << "the season before";
    EXPECT_EQ(board.page, 1u);
    // The seed's pages are not split by season, so these are the same nicks as before; the season
    // id above and the request target below are what prove the season changed.
    EXPECT_EQ(page_nicks(rig.online()), seed_nicks("paint", 1));
    std::vector<std::string> calls;
    for (const dunavrel_stand_in::api::Call& c : online.api->calls()) calls.push_back(c.target);
    // Targets are compared whole, so this also shows that no season is sent until one has been
    // picked.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "/api/leaderboard?board=paint&page=2"),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "/api/leaderboard?board=paint&page=1&season=" +
                            std::to_string(board.seasons[1].id)),
              calls.end());

    // The screen as the menu lists it: the page's rows, then the own row under its divider.
    menu_screen::ScreenInputs in;
    const std::optional<menu::TextEdit> edit;
    const menu::RowContext ctx{rig.world().resource<net::Net>(), rig.online(), rig.settings(),
                               edit};
    for (const menu::MenuRow& r :
         menu::menu_screen_rows(8, 0, dunavrel_core::Mode::Classic, ctx, false))
        in.actions.push_back({static_cast<uint8_t>(r.value), 0, r.value2});
    in.viewport = {480, 270};
    // Worked out from the viewport, which therefore has to be set first.
    in.board_geometry = menu_screen::board_geometry(in.viewport, false);
    in.view.online = &rig.online();
    in.language = settings::Language::En;
    engine::World& world = rig.world();
    world.commands().spawn(ui::Node{}).with_children([&](ui_kit::ChildCommands& root) {
        board_screen::build_leaderboard_screen(root, in);
    });
    // The spawn is only queued in the world's commands; the query below finds the built parts once
    // they are flushed.
    world.flush();
    std::vector<std::string> listed;
    std::optional<engine::Entity> own;
    world.query<const BoardPart>().each([&](engine::Entity e, const BoardPart& p) {
        if (p.role != BoardRole::RowCard) return;
        // A row card's value is an index into the page's rows, except for this marker, which must
        // be sorted out before the value is used as an index.
        if (p.value == board_screen::ENTRY_OWN_ROW)
            own = e;
        else
            listed.push_back(board.data->rows.at(p.value).nick);
    });
    const auto seeded = seed_nicks("paint", 1);
    // The first three stand on the podium and have no row card, so the expected list starts at
    // index 3; the seeded page needs at least three rows.
    std::vector<std::string> below(seeded.begin() + 3, seeded.end());
    // The query's order is not the order on screen, so both lists are sorted and only the set of
    // rows is compared.
    std::ranges::sort(listed);
    std::ranges::sort(below);
    EXPECT_EQ(listed, below) << "the rows below the podium's three";
    ASSERT_TRUE(own) << "the own row shows below the list";
    const auto own_texts = texts_under(world, *own);
    EXPECT_EQ(own_texts, (std::vector<std::string>{"41", "Ana Mineira", "you", "640"}));
}

}  // namespace
}  // namespace dunavrel_client::online_menu
