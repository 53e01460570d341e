/*
 * Fills a headless world with the resources the rating reads, adds its plugin, and lets tests
 * replace or edit those resources between calls. The cached entry, the ended match and the opened
 * question all describe one map, by the same id or code, which is how the rating links them.
 */
#include "client/tests/maps/rate/rig.hpp"

#include "client/tests/support/api_calls.hpp"

namespace dunavrel_client::rate::testing {

core::MapId test_map_id() {
    core::MapId id{};
    // Bytes 0xA0, 0xA1 and so on all differ, so a key with bytes swapped or repeated would not
    // match.
    for (size_t i = 0; i < id.bytes.size(); ++i) id.bytes[i] = static_cast<uint8_t>(0xA0 + i);
    return id;
}

menu::MapCacheEntry cached_map(std::string code) {
    menu::MapCacheEntry e;
    e.key = core::custom_map_id_hex(test_map_id());
    e.code = std::move(code);
    e.name = "Poço Fundo";
    e.kind = "arena";
    return e;
}

RateRig::RateRig() {
    app.add_plugins<&engine::headless_plugins>();
    app.init_state(common::AppState::InMatch);
    engine::World& w = app.world();
    settings::Settings s;
    s.server_url = "ws://127.0.0.1:9";
    s.account_token = "tok";
    s.lang = texts::Language::En;
    w.insert_resource(std::move(s));
    menu::MapCache cache;
    cache.entries.push_back(cached_map());
    w.insert_resource(std::move(cache));
    w.insert_resource(dunavrel_client::testing::recording_api(calls));
    w.insert_resource(input::InputMode::KeyboardMouse);
    // Added last, so the resources above are in place before any of its setup runs.
    app.add_plugin(&plugin, "rate");
}

menu::MapCache& RateRig::cache() {
    return *world().resource_mut<menu::MapCache>();
}
std::optional<RateQuestion>& RateRig::question() {
    return world().resource_mut<Rate>()->question;
}

void RateRig::set_clock(double secs) {
    world().resource_mut<engine::FrameTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
}

void RateRig::end_match(core::Mode mode, uint32_t ticks, std::optional<uint8_t> winner) {
    session::Match match;
    match.game.mode = mode;
    match.game.tick = ticks;
    match.game.map_choice.tag = core::MapChoiceTag::Custom;
    match.game.map_choice.custom = test_map_id();
    match.game.phase.tag = core::MatchPhaseTag::MatchOver;
    if (winner) match.game.phase.winner = core::OptSlot::some(*winner);
    // Seat 0 is the local player, which makes winner 0 a win.
    match.local_players = {0};
    world().insert_resource(std::move(match));
}

RateQuestion& RateRig::open(uint8_t context, std::string kind, double secs) {
    RateQuestion q;
    q.code = "QX7K2M";
    q.name = "Poço Fundo";
    q.kind = std::move(kind);
    q.context = context;
    // Opening at zero makes the clock reading equal the question's age.
    q.opened_at = 0.0f;
    set_clock(secs);
    question() = std::move(q);
    // Refers to the question inside the world, so edits take effect directly; do not use it once
    // the question is dismissed or replaced.
    return *question();
}

void RateRig::answer(RateAction action, uint8_t value) {
    send_map_rating(world(), std::to_underlying(action), value);
}

std::vector<std::pair<std::string, std::string>> RateRig::sent() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const api::HttpRequest& r : *calls) {
        const auto at = r.url.find('/', r.url.find("://") + 3);
        out.emplace_back(at == std::string::npos ? "/" : r.url.substr(at), r.body);
    }
    return out;
}

}  // namespace dunavrel_client::rate::testing
