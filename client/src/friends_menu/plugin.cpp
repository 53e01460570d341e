// The friends module's plugin: its frame system and the seams of the menu and the online menu
// that it fills.
#include "client/src/friends_menu/friends_menu.hpp"
#include "client/src/friends_menu/inputs.hpp"

namespace dunavrel_client::friends_menu {
namespace {

using dunavrel_engine::World;

// Connects the friends module to the two menus by storing its functions as pointers in their
// resources. The row functions first turn a menu row into a social item; a row that holds none is
// declined, with false for an action and empty texts for a label.
bool menu_row_action(World& world, const menu::MenuRow& row, int8_t step, bool confirm) {
    const auto item = social_item(row);
    return item && friends_menu_action(world, *item, step, confirm);
}

menu::FriendRowText menu_row_texts(const menu::MenuRow& row, Lang lang, const net::Net& net,
                                   const online_ui::OnlineUi& online) {
    const auto item = social_item(row);
    if (!item) return {};
    PromptText t = friend_prompt_text(*item, lang, net, online);
    return menu::FriendRowText{std::move(t.main), std::move(t.second)};
}

std::vector<menu::MenuRow> screen_rows(const online_ui::OnlineUi& online) {
    return friends_menu_rows(online.social.friends, online.social.invites);
}

}  // namespace

void plugin(dunavrel_engine::App& app) {
    World& world = app.world();
    // A seam is filled only if its resource is already in the world, so Neighbours and
    // ReplyNeighbours must be inserted before this plugin runs. A resource that is absent is
    // passed over without an error.
    if (auto neighbours = world.get_resource_mut<menu::Neighbours>()) {
        neighbours->friend_row_action = &menu_row_action;
        neighbours->friend_row_texts = &menu_row_texts;
        neighbours->friends_screen_rows = &screen_rows;
    }
    if (auto replies = world.get_resource_mut<online_menu::ReplyNeighbours>())
        replies->keep_friend_focus = &keep_friend_focus;
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&refresh_friends>());
}

}  // namespace dunavrel_client::friends_menu
