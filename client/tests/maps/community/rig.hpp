// A headless world for the community maps: the settings (English, on a loopback server), the map
// cache, the API with the calls it makes kept, the rating question, the link, the menu's state,
// the local match setup and the application state, and the community plugin with the editor's
// dialog kept for it; map texts of each
// kind made by the core's own makers; and replies made up as the API module hands them over.
// The bodies are in rig.cpp, compiled once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_calls.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::community::testing {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

// A playable map text of each kind.
std::string arena_text();
std::string challenge_text();
std::string br_text();

api::LevelCard card(std::string code, std::optional<std::string> body = std::nullopt);
api::LevelDetail detail(std::string code, std::optional<std::string> body = std::nullopt);
api::ApiFailure refused(api::ApiErrorCode code);
api::ApiFailure problems(std::vector<api::LevelProblem> list);
api::ApiFailure no_connection();

// What the editor's side did, as a fake editor records it.
struct EditorLog {
    bool document = false;
    std::string code;
    std::vector<std::string> cleared;
    std::vector<std::string> toasts;
    std::vector<core::MapIssue> problems;
    uint8_t tab = 0;
};

// The editor's dialog as a fake editor keeps it.
std::shared_ptr<EditorDialog> keep_editor_dialog(engine::World& world);

struct CommunityRig {
    // `before_plugin` adds to the world what the plugin reads when it is built.
    explicit CommunityRig(const std::function<void(engine::App&)>& before_plugin = {});
    engine::World& world() { return app.world(); }
    const CommunityState& state();
    CommunityState& edit();
    // The editor's dialog, which the community opens and edits.
    const EditorDialog& dialog() const { return *kept_dialog; }
    void set_dialog(EditorDialog value);
    settings::Settings& settings();
    menu::MapCache& cache();
    uint64_t last_number();
    void sign_in(std::string nick = "Ana");
    // A fake editor that records what the community asks of it.
    void fake_editor();
    // The path and query of each call, in order.
    std::vector<std::string> targets() const;
    void reply(api::ApiRequest request, api::ApiResult result, uint64_t number);
    void fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number);
    void page_reply(uint64_t number, std::vector<api::LevelCard> cards, uint32_t page = 1,
                    uint32_t pages = 1);
    void detail_reply(uint64_t number, api::LevelDetail d);
    std::optional<common::AppState> next_state();

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    std::shared_ptr<EditorLog> editor = std::make_shared<EditorLog>();
    std::shared_ptr<EditorDialog> kept_dialog;
    engine::App app;
};

}  // namespace dunavrel_client::community::testing
