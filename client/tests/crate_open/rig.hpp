// A headless world with the UI layer and the crate opening: the settings (signed in on a
// loopback server, or not), the online menu's record with its pending crates, the API with the
// calls it makes kept, the frame clock, and the sounds sent.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/crate_open/crate_open.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::crate_open::testing {

namespace engine = dunavrel_engine;

inline api::CrateView crate(int64_t id, api::CrateTier tier = api::CrateTier::Wood) {
    api::CrateView c;
    c.id = id;
    c.tier = tier;
    c.source = "trophy_road";
    return c;
}
// The total equals the coins won, as for a player who had none before the crate. Without a race
// the reply brings coins only.
inline api::OpenCrateResult opened(int64_t id, uint32_t coins = 0,
                                   std::optional<api::Race> race = std::nullopt) {
    api::OpenCrateResult r;
    r.id = id;
    r.coins = coins;
    r.total_coins = coins;
    r.race = race;
    return r;
}

// The constructor puts the resources and message stores in place before it adds the plugin, then
// runs one frame, so a test starts from a world that has already been updated once. Settings are
// fixed before that frame, so signing in is chosen by the argument.
struct CrateRig : test_support::UiApp {
    explicit CrateRig(bool signed_in = true) : UiApp({480.0f, 270.0f}) {
        engine::World& w = world();
        settings::Settings s;
        s.server_url = "ws://127.0.0.1:9";
        s.lang = texts::Language::En;
        if (signed_in) s.account_token = "tok";
        w.insert_resource(std::move(s));
        w.insert_resource(online_ui::OnlineUi{});
        // Each request is logged and its completion callback dropped, so nothing is answered
        // through the API; a test has to bring in the replies itself. The lambda copies the shared
        // pointer, which the member initialisers have set before this body runs.
        w.insert_resource(api::make_api([log = calls](api::HttpRequest request, api::FetchDone) {
            log->push_back(std::move(request));
        }));
        w.insert_resource(engine::input::ButtonInput<engine::input::KeyCode>{});
        app.add_message<audio::PlaySynth>();
        app.add_message<audio::PlayVoice>();
        app.add_plugin(&plugin, "crate_open");
        app.update();
    }
    online_ui::OnlineUi& online() { return *world().resource_mut<online_ui::OnlineUi>(); }
    const CrateOpenState& state() { return world().resource<CrateOpenState>(); }
    CrateOpenState& state_mut() { return *world().resource_mut<CrateOpenState>(); }
    // Runs a command or action as a queued world command would, then a frame.
    template <class F>
    void run(F&& f) {
        f(world());
        // Applies the commands that f queued, so the frame that follows already sees their effect.
        world().flush();
        app.update();
    }
    // "METHOD /path" of each call, in order.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const api::HttpRequest& r : *calls) {
            const auto at = r.url.find('/', r.url.find("://") + 3);
            out.push_back(std::string(api::method_text(r.method)) + " " + r.url.substr(at));
        }
        return out;
    }
    // The sounds sent since the last call, oldest first.
    std::vector<audio::SynthClip> synths() {
        std::vector<audio::SynthClip> out;
        const auto* store = world().message_store<audio::PlaySynth>();
        // Starts at the later of the mark and the oldest message still stored. With a mark of 3,
        // oldest 5 and count 7, it reads 5 and 6.
        for (uint64_t i = std::max(store->oldest(), synth_mark); i < store->count(); ++i)
            out.push_back(store->at(i).sound);
        // Moving the mark makes reading consume: a second call with no new sound returns an empty
        // list.
        synth_mark = store->count();
        return out;
    }
    // Works as synths() does but with its own mark, so reading one kind of sound does not use up
    // the other. Only the race of each voice is kept, not its line.
    std::vector<uint8_t> voices() {
        std::vector<uint8_t> out;
        const auto* store = world().message_store<audio::PlayVoice>();
        for (uint64_t i = std::max(store->oldest(), voice_mark); i < store->count(); ++i)
            out.push_back(store->at(i).race);
        voice_mark = store->count();
        return out;
    }
    using Keys = engine::input::ButtonInput<engine::input::KeyCode>;
    // Runs two frames: one with the key down, and one after it has been released and the input
    // cleared. A test that counts frames must allow for both.
    void press(engine::input::KeyCode key) {
        world().resource_mut<Keys>()->press(key);
        app.update();
        world().resource_mut<Keys>()->release(key);
        world().resource_mut<Keys>()->clear();
        app.update();
    }
    template <class C>
    std::size_t count() {
        std::size_t n = 0;
        world().query<const C>().each([&](const C&) { ++n; });
        return n;
    }
    // The order is that of the query, so a test should not read screen positions from it.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        world().query<const engine::ui::Text>().each(
            [&](const engine::ui::Text& t) { out.push_back(t.text); });
        return out;
    }
    bool shows(std::string_view text) {
        const auto all = texts();
        // Compares whole strings: a search for "12" does not match a text "12 coins".
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // Shared with the logging lambda inside the API resource, so the list lives as long as either
    // holder.
    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    // Index of the first message that synths() has not yet returned; voice_mark is the same for
    // voices().
    uint64_t synth_mark = 0;
    uint64_t voice_mark = 0;
};

template <class P>
bool in_phase(const CrateOpenState& s) {
    return std::holds_alternative<P>(s.phase);
}

}  // namespace dunavrel_client::crate_open::testing
