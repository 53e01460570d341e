// A headless world for the clan rows: the online record, the menu's state, and a menu whose
// request launcher and text fields only record what they are asked.
#pragma once

#include <string>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/clan_menu/clan_menu.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "engine/src/app/plugins.hpp"

namespace dunavrel_client::clan_menu::testing {

namespace engine = dunavrel_engine;

struct Asked {
    std::vector<api::ApiRequest> requests;
    std::vector<menu::TextFieldKind> fields;
};

struct Rig {
    Rig() {
        app.add_plugins<&engine::headless_plugins>();
        engine::World& w = app.world();
        w.insert_resource(online_ui::OnlineUi{});
        w.init_resource<menu::MenuState>();
        w.init_resource<Asked>();
        menu::Neighbours n;
        n.shop_api_request = [](engine::World& world, const api::ApiRequest& request) {
            auto asked = world.resource_mut<Asked>();
            asked->requests.push_back(request);
            return static_cast<uint64_t>(asked->requests.size());
        };
        n.open_text_input = [](engine::World& world, menu::TextFieldKind kind, menu::AfterCommit) {
            world.resource_mut<Asked>()->fields.push_back(kind);
        };
        w.insert_resource(std::move(n));
        app.add_plugin(&plugin, "clan_menu");
    }
    engine::World& world() { return app.world(); }
    online_ui::OnlineUi& online() { return *world().resource_mut<online_ui::OnlineUi>(); }
    menu::MenuState& menu() { return *world().resource_mut<menu::MenuState>(); }
    const Asked& asked() { return world().resource<Asked>(); }

    // Signed in as `me` in a clan owned by `owner`, with `members` members (ids 1, 2, …) and
    // the join requests of players 50, 51, …; the clan screen open.
    api::ClanView& in_clan(int64_t me, int64_t owner, uint32_t members, uint32_t requests = 0) {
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
    // A row performed with the focus on menu row `focus`, as the menu hands it over.
    bool perform(ClanRow row, uint64_t index, int8_t step, bool enter, uint64_t focus = 0) {
        menu().focus = focus;
        return clan_menu_action(world(), row, index, step, enter);
    }
    bool enter(ClanRow row, uint64_t index = 0, uint64_t focus = 0) {
        return perform(row, index, 1, true, focus);
    }
    // One frame of the clan menu's systems.
    void frame() { app.update(); }

    engine::App app;
};

}  // namespace dunavrel_client::clan_menu::testing
