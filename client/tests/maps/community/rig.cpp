/*
 * Gives the community tests their sample data and a headless world to run in. The constructor
 * fills that world with resources, adds the community plugin and then hooks up an editor dialog
 * the test can read and write. Requests collect in a shared list, and a test answers them by hand:
 * the reply helpers build a result and pass it to apply_community_reply under a request number the
 * test gives. The editor callbacks work on objects held by shared pointers, so the world and the
 * test see the same values.
 */
#include "client/tests/maps/community/rig.hpp"
#include "client/src/maps/community/browse.hpp"

namespace dunavrel_client::community::testing {

std::string arena_text() {
    return core::write_custom_map(
        core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13));
}
std::string challenge_text() {
    return core::write_custom_map(
        core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13));
}
std::string br_text() {
    return core::write_custom_map(*core::new_battle_royale_custom_map(31, 11));
}

api::LevelCard card(std::string code, std::optional<std::string> body) {
    api::LevelCard c;
    c.codigo = std::move(code);
    // Reads c.codigo because `code` has been moved from by now; the code K7Q2MA gives the name
    // "Mina K7Q2MA".
    c.nome = "Mina " + c.codigo;
    c.autor = "Bruno";
    c.tipo = "arena";
    c.corpo = std::move(body);
    return c;
}
api::LevelDetail detail(std::string code, std::optional<std::string> body) {
    api::LevelDetail d;
    d.card = card(std::move(code), std::move(body));
    d.estado = "public";
    return d;
}
// The status stays 404 whatever `code` is, so a test that depends on another status has to build
// its own failure.
api::ApiFailure refused(api::ApiErrorCode code) {
    api::ApiError error;
    error.error = code;
    return api::ApiFailure{api::ApiFailure::Rejected{404, error}};
}
api::ApiFailure problems(std::vector<api::LevelProblem> list) {
    return api::ApiFailure{api::ApiFailure::MapProblems{422, std::move(list)}};
}
api::ApiFailure no_connection() {
    return api::ApiFailure{api::ApiFailure::Transport{}};
}

// EditorSide must already be in the world, so this runs after the plugin is added. Both callbacks
// hold the returned pointer: a test that writes through it changes what the community reads next.
// A second call installs a new dialog and leaves the earlier pointer cut off.
std::shared_ptr<EditorDialog> keep_editor_dialog(engine::World& world) {
    auto kept = std::make_shared<EditorDialog>();
    auto side = world.resource_mut<EditorSide>();
    side->dialog = [kept](const engine::World&) { return *kept; };
    side->set_dialog = [kept](engine::World&, EditorDialog value) { *kept = std::move(value); };
    return kept;
}

CommunityRig::CommunityRig(const std::function<void(engine::App&)>& before_plugin) {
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
    w.insert_resource(dunavrel_client::testing::recording_api(calls));
    // Runs late enough to replace a resource set above and early enough for the plugin to find it.
    // The default argument is an empty function, and calling that would throw, hence the test.
    if (before_plugin) before_plugin(app);
    app.add_plugin(&plugin, "community");
    kept_dialog = keep_editor_dialog(w);
}

const CommunityState& CommunityRig::state() {
    return world().resource<CommunityState>();
}
CommunityState& CommunityRig::edit() {
    return *world().resource_mut<CommunityState>();
}
void CommunityRig::set_dialog(EditorDialog value) {
    *kept_dialog = std::move(value);
}
settings::Settings& CommunityRig::settings() {
    return *world().resource_mut<settings::Settings>();
}
menu::MapCache& CommunityRig::cache() {
    return *world().resource_mut<menu::MapCache>();
}
uint64_t CommunityRig::last_number() {
    return world().resource<api::Api>().last_number;
}

// Sets both the token and the account directly, so no request is made and `calls` does not grow.
void CommunityRig::sign_in(std::string nick) {
    settings().account_token = "tok";
    api::Account account;
    account.nick = std::move(nick);
    world().resource_mut<online_ui::OnlineUi>()->account = account;
}

// Leaves the dialog callbacks from the constructor in place. The lambdas copy the `editor`
// pointer, so a test may change the log's fields at any time, but pointing `editor` at a new log
// afterwards would disconnect it.
void CommunityRig::fake_editor() {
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

std::vector<std::string> CommunityRig::targets() const {
    return dunavrel_client::testing::request_targets(*calls);
}

// The request is not sent or recorded; it only tells the community which question the result
// answers.
void CommunityRig::reply(api::ApiRequest request, api::ApiResult result, uint64_t number) {
    apply_community_reply(world(), number, request, result);
}

void CommunityRig::fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number) {
    reply(std::move(request), api::failed(std::move(failure)), number);
}

void CommunityRig::page_reply(uint64_t number, std::vector<api::LevelCard> cards, uint32_t page,
                              uint32_t pages) {
    api::LevelPage p;
    p.mapas = std::move(cards);
    p.pagina = page;
    p.paginas = pages;
    // Counted from p.mapas, as `cards` was moved from. It covers this page alone: two cards with
    // `pages` at 3 still give a total of 2.
    p.total = static_cast<int64_t>(p.mapas.size());
    reply(api::ApiRequest::ListLevels{}, api::ApiResult{api::ApiResult::LevelsReply{p}}, number);
}

void CommunityRig::detail_reply(uint64_t number, api::LevelDetail d) {
    const std::string code = d.card.codigo;
    reply(api::ApiRequest::GetLevel{code}, api::ApiResult{api::ApiResult::LevelReply{d}}, number);
}

// Reads the queued change without applying it; empty when none is waiting.
std::optional<common::AppState> CommunityRig::next_state() {
    const auto& next = world().resource<engine::NextState<common::AppState>>();
    return next.pending;
}

}  // namespace dunavrel_client::community::testing
