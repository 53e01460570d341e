// The game's own window signed in to the stand-in's API on 127.0.0.1 over https as the seed's
// first account, in English (`sign_in_to_stand_in`, which a windowless program uses too), for the
// pictures of the online screens: frames until a condition, and a picture of the window after
// the screen has settled. Every wait is bounded in wall time.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/link/online_ui/online_ui.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/vec2.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::testing {

// Points the program's world at the stand-in: its game address, its API trusted by the
// stand-in's own certificate, signed in as the seed's first account, in English.
void sign_in_to_stand_in(dunavrel_engine::World& w, const dunavrel_stand_in::StandIn& stand_in,
                         const dunavrel_stand_in::api::ApiStandIn& accounts);

// The home screen's room card: its row's focus entry and its middle in logical window pixels.
struct HomeRoomCard {
    uint64_t entry = 0;
    dunavrel_engine::input::Vec2 centre{};
};
[[nodiscard]] std::optional<HomeRoomCard> home_room_card(dunavrel_engine::World& w);

// Steps the home screen's focus onto the room card with the arrow keys, each pressed and let go
// by `tap` as a player does (left from the play button reaches the card, or the free-play card
// beneath it); whether the focus got there.
bool focus_home_room_card(dunavrel_engine::World& w,
                          const std::function<void(dunavrel_engine::input::KeyCode)>& tap);

// The key press that types `text` into the focused field, as the window delivers text that
// comes without a key of its own.
[[nodiscard]] dunavrel_engine::input::KeyboardInput typed_text(std::string_view text);
// A named key (Enter, Escape) pressed or let go, as the window names it.
[[nodiscard]] dunavrel_engine::input::KeyboardInput named_key(dunavrel_engine::input::KeyCode key,
                                                              const char* name, bool down);

struct SignedInWindow {
    SignedInWindow(const char* window, bool touch);
    static std::map<std::string, std::string> environment(const char* window, bool touch);
    dunavrel_engine::World& world() { return driver.world(); }
    const online_ui::OnlineUi& online() { return world().resource<online_ui::OnlineUi>(); }
    online_ui::OnlineUi& online_mut() { return *world().resource_mut<online_ui::OnlineUi>(); }
    // Frames until `done` holds, at most `limit` of wall time, whether it came: the replies come
    // over loopback from the stand-in's threads, later on a loaded machine, so a count of frames
    // is no bound.
    template <typename Done>
    bool frames_until(Done done,
                      std::chrono::steady_clock::duration limit = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < until) driver.frame();
        return done();
    }
    void save(const std::filesystem::path& file);

    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api;
    dunavrel_stand_in::StandIn stand_in;
    MatchDriver driver;
};

}  // namespace dunavrel_client::testing
