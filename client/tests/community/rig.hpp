// A headless world for the community maps: the settings (English, on a loopback server), the map
// cache, the API with the calls it makes kept, the rating question, the link, the menu's state,
// the local match setup and the application state, and the community plugin with the editor's
// dialog kept for it; map texts of each
// kind made by the core's own makers; and replies made up as the API module hands them over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/common/common.hpp"
#include "client/src/community/community.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/rate/rate.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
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
inline std::string arena_text() {
    return core::write_custom_map(
        core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13));
}
inline std::string challenge_text() {
    return core::write_custom_map(
        core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13));
}
inline std::string br_text() {
    return core::write_custom_map(*core::new_battle_royale_custom_map(31, 11));
}

inline api::LevelCard card(std::string code, std::optional<std::string> body = std::nullopt) {
    api::LevelCard c;
    c.codigo = std::move(code);
    c.nome = "Mina " + c.codigo;
    c.autor = "Bruno";
    c.tipo = "arena";
    c.corpo = std::move(body);
    return c;
}
inline api::LevelDetail detail(std::string code, std::optional<std::string> body = std::nullopt) {
    api::LevelDetail d;
    d.card = card(std::move(code), std::move(body));
    d.estado = "public";
    return d;
}
inline api::ApiFailure refused(api::ApiErrorCode code) {
    api::ApiError error;
    error.error = code;
    return api::ApiFailure{api::ApiFailure::Rejected{404, error}};
}
inline api::ApiFailure problems(std::vector<api::LevelProblem> list) {
    return api::ApiFailure{api::ApiFailure::MapProblems{422, std::move(list)}};
}
inline api::ApiFailure no_connection() {
    return api::ApiFailure{api::ApiFailure::Transport{}};
}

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
inline std::shared_ptr<EditorDialog> keep_editor_dialog(engine::World& world) {
    auto kept = std::make_shared<EditorDialog>();
    auto side = world.resource_mut<EditorSide>();
    side->dialog = [kept](const engine::World&) { return *kept; };
    side->set_dialog = [kept](engine::World&, EditorDialog value) { *kept = std::move(value); };
    return kept;
}

struct CommunityRig {
    // `before_plugin` adds to the world what the plugin reads when it is built.
    explicit CommunityRig(const std::function<void(engine::App&)>& before_plugin = {}) {
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(common::AppState::Editor);
        engine::World& w = app.world();
        settings::Settings s;
        s.server_url = "ws://127.0.0.1:9";
        s.lang = texts::Language::En;
        w.insert_resource(std::move(s));
        w.init_resource<menu::MapCache>();
        w.init_resource<rate::Rate>();
        w.init_resource<net::Net>();
        w.init_resource<menu::MenuState>();
        w.init_resource<menu::Neighbours>();
        w.init_resource<session::MatchSetup>();
        w.init_resource<online_ui::OnlineUi>();
        w.init_resource<ui_kit::TouchLayout>();
        w.insert_resource(api::make_api([log = calls](api::HttpRequest request, api::FetchDone) {
            log->push_back(std::move(request));
        }));
        if (before_plugin) before_plugin(app);
        app.add_plugin(&plugin, "community");
        kept_dialog = keep_editor_dialog(w);
    }
    engine::World& world() { return app.world(); }
    const CommunityState& state() { return world().resource<CommunityState>(); }
    CommunityState& edit() { return *world().resource_mut<CommunityState>(); }
    // The editor's dialog, which the community opens and edits.
    const EditorDialog& dialog() const { return *kept_dialog; }
    void set_dialog(EditorDialog value) { *kept_dialog = std::move(value); }
    settings::Settings& settings() { return *world().resource_mut<settings::Settings>(); }
    menu::MapCache& cache() { return *world().resource_mut<menu::MapCache>(); }
    uint64_t last_number() { return world().resource<api::Api>().last_number; }
    void sign_in(std::string nick = "Ana") {
        settings().account_token = "tok";
        api::Account account;
        account.nick = std::move(nick);
        world().resource_mut<online_ui::OnlineUi>()->account = account;
    }
    // A fake editor that records what the community asks of it.
    void fake_editor() {
        auto side = world().resource_mut<EditorSide>();
        side->document_open = [log = editor](const engine::World&) { return log->document; };
        side->document_code = [log = editor](const engine::World&) { return log->code; };
        side->set_document_code = [log = editor](engine::World&, const std::string& c) {
            log->code = c;
        };
        side->clear_draft_codes = [log = editor](engine::World&, const std::string& c) {
            log->cleared.push_back(c);
        };
        side->editor_toast = [log = editor](engine::World&, const std::string& t, float) {
            log->toasts.push_back(t);
        };
        side->add_document_problems = [log = editor](engine::World&,
                                                     const std::vector<core::MapIssue>& added) {
            (void)merge_problems(log->problems, added);
        };
        side->hub_tab = [log = editor](const engine::World&) { return log->tab; };
    }
    // The path and query of each call, in order.
    std::vector<std::string> targets() const {
        return dunavrel_client::testing::request_targets(*calls);
    }
    void reply(api::ApiRequest request, api::ApiResult result, uint64_t number) {
        apply_community_reply(world(), number, request, result);
    }
    void fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number) {
        reply(std::move(request), api::failed(std::move(failure)), number);
    }
    void page_reply(uint64_t number, std::vector<api::LevelCard> cards, uint32_t page = 1,
                    uint32_t pages = 1) {
        api::LevelPage p;
        p.mapas = std::move(cards);
        p.pagina = page;
        p.paginas = pages;
        p.total = static_cast<int64_t>(p.mapas.size());
        reply(api::ApiRequest::ListLevels{}, api::ApiResult{api::ApiResult::LevelsReply{p}},
              number);
    }
    void detail_reply(uint64_t number, api::LevelDetail d) {
        const std::string code = d.card.codigo;
        reply(api::ApiRequest::GetLevel{code}, api::ApiResult{api::ApiResult::LevelReply{d}},
              number);
    }
    std::optional<common::AppState> next_state() {
        const auto& next = world().resource<engine::NextState<common::AppState>>();
        return next.pending;
    }

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    std::shared_ptr<EditorLog> editor = std::make_shared<EditorLog>();
    std::shared_ptr<EditorDialog> kept_dialog;
    engine::App app;
};

}  // namespace dunavrel_client::community::testing
