// The friends module's plugin: its frame system and the seams of the menu and the online menu
// that it fills.
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/friends_menu/inputs.hpp"

namespace dunavrel_client::friends_menu {
namespace {

using dunavrel_engine::World;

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

// The number of buttons of a friends row, for the menu's navigation.
std::size_t row_button_count(const World& world, const menu::MenuRow& row) {
    const auto item = social_item(row);
    if (!item) return 0;
    const FriendContext ctx{inputs::net_of(world), inputs::online_of(world),
                            inputs::real_now(world)};
    return friend_row_actions(ctx, *item).size();
}

std::vector<menu::MenuRow> screen_rows(const online_ui::OnlineUi& online) {
    return friends_menu_rows(online.social.friends, online.social.invites);
}

}  // namespace

void publish_friend_names(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto& friends = inputs::online_of(world).social.friends;
    std::optional<std::vector<std::string>> names;
    if (friends) {
        names.emplace();
        for (const api::Friend& f : friends->friends) names->push_back(f.nick);
    }
    if (world.resource<emote::FriendNames>().names != names)
        world.resource_mut<emote::FriendNames>()->names = std::move(names);
}

void plugin(dunavrel_engine::App& app) {
    World& world = app.world();
    if (auto neighbours = world.get_resource_mut<menu::Neighbours>()) {
        neighbours->friend_row_action = &menu_row_action;
        neighbours->friend_row_texts = &menu_row_texts;
        neighbours->friends_screen_rows = &screen_rows;
    }
    world.init_resource<options_screen::Neighbours>();
    world.resource_mut<options_screen::Neighbours>()->friend_row_actions = &row_button_count;
    if (auto replies = world.get_resource_mut<online_menu::ReplyNeighbours>())
        replies->keep_friend_focus = &keep_friend_focus;
    app.insert_resource(emote::FriendNames{});
    app.add_systems(dunavrel_engine::PreUpdate, dunavrel_engine::system<&publish_friend_names>());
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&refresh_friends>());
}

}  // namespace dunavrel_client::friends_menu
