/*
 * Gives the crate tests a small app with the crate plugin in it, where API calls are recorded
 * instead of sent. A test changes the online record, runs a command or presses a key, then reads
 * back the phase, the requests, the sounds and the texts on screen. Sounds are read through marks
 * that move on with each reading, so every reading returns only what is new.
 */
#include "client/tests/shell/crate_open/rig.hpp"

#include <algorithm>

#include "client/tests/support/api_calls.hpp"

namespace dunavrel_client::crate_open::testing {

// The source is filled in so that a test can tell a crate taken from the list from one rebuilt out
// of a result, whose source is empty.
api::CrateView crate(int64_t id, api::CrateTier tier) {
    api::CrateView c;
    c.id = id;
    c.tier = tier;
    c.source = "trophy_road";
    return c;
}

// Coins and total are made equal, as for a result with nothing converted; a test for a duplicate
// sets its own fields on top.
api::OpenCrateResult opened(int64_t id, uint32_t coins, std::optional<api::Race> race) {
    api::OpenCrateResult r;
    r.id = id;
    r.coins = coins;
    r.total_coins = coins;
    r.race = race;
    return r;
}

CrateRig::CrateRig(bool signed_in) : UiApp({480.0f, 270.0f}) {
    engine::World& w = world();
    settings::Settings s;
    s.server_url = "ws://127.0.0.1:9";
    s.lang = texts::Language::En;
    // Without the token the rig stands for a signed-out player, for whom no request may go out.
    if (signed_in) s.account_token = "tok";
    w.insert_resource(std::move(s));
    w.insert_resource(online_ui::OnlineUi{});
    w.insert_resource(dunavrel_client::testing::recording_api(calls));
    w.insert_resource(engine::input::ButtonInput<engine::input::KeyCode>{});
    // The sound messages are registered before the plugin joins and the first frame runs, so their
    // stores are there when a command plays a clip.
    app.add_message<audio::PlaySynth>();
    app.add_message<audio::PlayVoice>();
    app.add_plugin(&plugin, "crate_open");
    app.update();
}

online_ui::OnlineUi& CrateRig::online() {
    return *world().resource_mut<online_ui::OnlineUi>();
}
const CrateOpenState& CrateRig::state() {
    return world().resource<CrateOpenState>();
}
CrateOpenState& CrateRig::state_mut() {
    return *world().resource_mut<CrateOpenState>();
}

std::vector<std::string> CrateRig::requests() const {
    std::vector<std::string> out;
    for (const api::HttpRequest& r : *calls) {
        const auto at = r.url.find('/', r.url.find("://") + 3);
        out.push_back(std::string(api::method_text(r.method)) + " " + r.url.substr(at));
    }
    return out;
}

std::vector<audio::SynthClip> CrateRig::synths() {
    std::vector<audio::SynthClip> out;
    const auto* store = world().message_store<audio::PlaySynth>();
    // Reading starts at the mark or at the oldest message still stored, whichever is later, so
    // messages already dropped are not asked for.
    for (uint64_t i = std::max(store->oldest(), synth_mark); i < store->count(); ++i)
        out.push_back(store->at(i).sound);
    synth_mark = store->count();
    return out;
}

std::vector<uint8_t> CrateRig::voices() {
    std::vector<uint8_t> out;
    const auto* store = world().message_store<audio::PlayVoice>();
    for (uint64_t i = std::max(store->oldest(), voice_mark); i < store->count(); ++i)
        out.push_back(store->at(i).race);
    // Voices have a mark of their own, so reading the clips does not use up the voices.
    voice_mark = store->count();
    return out;
}

void CrateRig::press(engine::input::KeyCode key) {
    // The key is down for exactly one frame. The release and the clear come before the second
    // frame, which therefore sees no key and lets the effects of the press settle.
    world().resource_mut<Keys>()->press(key);
    app.update();
    world().resource_mut<Keys>()->release(key);
    world().resource_mut<Keys>()->clear();
    app.update();
}

std::vector<std::string> CrateRig::texts() {
    std::vector<std::string> out;
    world().query<const engine::ui::Text>().each(
        [&](const engine::ui::Text& t) { out.push_back(t.text); });
    return out;
}

bool CrateRig::shows(std::string_view text) {
    const auto all = texts();
    // The whole text has to match; part of a longer one does not count.
    return std::find(all.begin(), all.end(), text) != all.end();
}

}  // namespace dunavrel_client::crate_open::testing
