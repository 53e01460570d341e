// The play-with-friends and friends screens in the game's own window, signed in to the stand-in's
// API on 127.0.0.1 over https: with DUNAVREL_SOCIAL_SHOTS naming a folder, the pictures of
// docs/screenshots of the play-with-friends screen signed in (social-signed-in.png) and while a
// room's code is typed (social-typing-code.png), and the friends screen (friends-screen.png).
// The stand-in's list is widened by a few more friends and two invitations once it has come.
// Every wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/src/api/api.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/social_screen/social_screen.hpp"
#include "client/tests/support/signed_in_window.hpp"

namespace dunavrel_client::social_screen {
namespace {

api::Friend friend_of(int64_t id, std::string nick, api::Presence presence) {
    api::Friend f;
    f.id = id;
    f.nick = std::move(nick);
    f.presence = std::move(presence);
    return f;
}

struct SocialRun : testing::SignedInWindow {
    using SignedInWindow::SignedInWindow;

    void open(menu::ScreenKind kind) {
        online_menu::open_menu_screen(world(), menu::screen_number(kind), 0);
        driver.frames(10);
    }
    // Waits for the stand-in's friend list, then adds friends in every presence and two
    // invitations, as a busy evening would show them.
    void fill_friends() {
        online_menu::request_friends(world(), 0.0f);
        ASSERT_TRUE(frames_until([&] { return online().social.friends.has_value(); }))
            << "the friend list never came";
        auto& view = *online_mut().social.friends;
        view.friends.push_back(friend_of(110, "Dalva", {api::Presence::Online{}}));
        view.friends.push_back(
            friend_of(111, "Edu Picareta", {api::Presence::Playing{api::Mode::GoldRush}}));
        view.friends.push_back(friend_of(112, "Fernanda", {api::Presence::Online{}}));
        view.friends.push_back(
            friend_of(113, "Gil", {api::Presence::Lobby{"QTRW", api::Mode::Paint, 3, 4}}));
        view.friends.push_back(friend_of(114, "Heloísa", {api::Presence::Offline{}}));
        view.friends.push_back(friend_of(115, "Ivo", {api::Presence::Offline{}}));
        view.friends.push_back(
            friend_of(116, "Júlia", {api::Presence::Playing{api::Mode::BattleRoyale}}));
        online_mut().social.invites = {{2, "Lobo", "KMPX", dunavrel_core::Mode::Deathmatch, 0.0f},
                                       {1, "Raposa", "ZZTA", dunavrel_core::Mode::Classic, 0.0f}};
        refresh();
    }
    void refresh() {
        if (auto view = world().get_resource_mut<menu::MenuView>()) view->signature.reset();
        driver.frames(5);
    }
};

TEST(SocialShots, ThePlayWithFriendsScreenATypedCodeAndTheFriendsScreen) {
    const char* dir = std::getenv("DUNAVREL_SOCIAL_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_SOCIAL_SHOTS is not set";
    const std::filesystem::path folder(dir);
    {
        SocialRun run("1440x810", false);
        ASSERT_NO_FATAL_FAILURE(run.fill_friends());
        run.open(menu::ScreenKind::PlayWithFriendsScreen);
        run.save(folder / "social-signed-in.png");

        // The room's code being typed: two letters so far.
        run.world().resource_mut<menu::MenuState>()->focus = 1;
        run.world().resource_mut<menu::MenuState>()->text_edit = menu::TextEdit{
            "KM", 0.0f, true, menu::AfterCommit::Nothing, menu::TextFieldKind::RoomCode};
        run.refresh();
        run.save(folder / "social-typing-code.png");
        run.world().resource_mut<menu::MenuState>()->text_edit.reset();

        // The friends screen asks for the list again when it opens; the busy evening is laid
        // over that answer once it has come.
        run.open(menu::ScreenKind::FriendsScreen);
        run.driver.frames(20);
        run.online_mut().social.friends.reset();
        ASSERT_NO_FATAL_FAILURE(run.fill_friends());
        run.world().resource_mut<menu::MenuState>()->focus = 5;
        run.refresh();
        run.save(folder / "friends-screen.png");
    }
    for (const char* name :
         {"social-signed-in.png", "social-typing-code.png", "friends-screen.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::social_screen
