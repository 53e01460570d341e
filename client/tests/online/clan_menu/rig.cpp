#include "client/tests/online/clan_menu/rig.hpp"

namespace dunavrel_client::clan_menu::testing {

Rig::Rig() {
    app.add_plugins<&engine::headless_plugins>();
    engine::World& w = app.world();
    w.insert_resource(online_ui::OnlineUi{});
    w.init_resource<menu::MenuState>();
    w.init_resource<Asked>();
    menu::Neighbours n;
    // Returns the count after the push, so the numbers start at 1 and differ for each request. No
    // reply ever follows.
    n.shop_api_request = [](engine::World& world, const api::ApiRequest& request) {
        auto asked = world.resource_mut<Asked>();
        asked->requests.push_back(request);
        return static_cast<uint64_t>(asked->requests.size());
    };
    // The follow-up action is dropped, so an opened field never commits.
    n.open_text_input = [](engine::World& world, menu::TextFieldKind kind, menu::AfterCommit) {
        world.resource_mut<Asked>()->fields.push_back(kind);
    };
    w.insert_resource(std::move(n));
    app.add_plugin(&plugin, "clan_menu");
}

online_ui::OnlineUi& Rig::online() {
    return *world().resource_mut<online_ui::OnlineUi>();
}
menu::MenuState& Rig::menu() {
    return *world().resource_mut<menu::MenuState>();
}
const Asked& Rig::asked() {
    return world().resource<Asked>();
}

// Replaces the account and the whole clan record, so a reference kept from an earlier call must
// not be used afterwards. The owner need not be among the members; ids run from 1 to `members`.
api::ClanView& Rig::in_clan(int64_t me, int64_t owner, uint32_t members, uint32_t requests) {
    api::Account account;
    account.id = me;
    online().account = account;
    api::ClanView clan;
    clan.id = 7;
    clan.name = "Fossa";
    clan.owner = owner;
    for (uint32_t i = 0; i < members; ++i)
        clan.members.push_back(api::ClanMember{static_cast<int64_t>(i + 1),
                                               "Miner " + std::to_string(i + 1), 3 * i,
                                               api::Race::Humano, std::nullopt});
    for (uint32_t i = 0; i < requests; ++i)
        clan.requests.push_back(
            api::FriendRequest{static_cast<int64_t>(50 + i), "Asker " + std::to_string(i)});
    online().my_clan = api::MyClan{clan, {}, std::nullopt};
    menu().screen = menu::MenuScreen{menu::screen_number(menu::ScreenKind::ClanScreen), 0};
    return *online().my_clan->clan;
}

bool Rig::perform(ClanRow row, uint64_t index, int8_t step, bool enter, uint64_t focus) {
    menu().focus = focus;
    return clan_menu_action(world(), row, index, step, enter);
}

bool Rig::enter(ClanRow row, uint64_t index, uint64_t focus) {
    return perform(row, index, 1, true, focus);
}

void Rig::frame() {
    app.update();
}

}  // namespace dunavrel_client::clan_menu::testing
