// What the screen signature condenses, and the signature: a rebuild happens only when it
// changes. Included through menu_screen.hpp, after the modules whose records it names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "client/src/shell/menu_screen/geometry.hpp"

namespace dunavrel_client::api {
struct Account;
struct FriendsView;
struct LeaderboardPage;
struct MyClan;
struct PacksView;
struct PassView;
struct Profile;
struct TrophyRoadView;
}  // namespace dunavrel_client::api

namespace dunavrel_client::menu_screen {

// The seconds value of the signature: the ranked room's match-found countdown (99 with no match
// found), the queue's waiting seconds, else 0.
struct SecondsFacts {
    bool ranked_room = false;
    std::optional<float> match_found_at;
    std::optional<float> queue_joined_at;
    uint32_t server_waited = 0;
    float now = 0.0f;
};

[[nodiscard]] uint64_t seconds_value(uint64_t kind, const SecondsFacts& facts);

// The HTTP API's records a screen shows, each entering the signature by its text form; none
// where the screen does not show it or it has not arrived.
struct ShownApiRecords {
    const api::Account* account = nullptr;  // its form holds the e-mail: in memory only
    const api::Profile* profile = nullptr;
    const api::LeaderboardPage* board = nullptr;
    const api::FriendsView* friends = nullptr;
    const api::MyClan* clan = nullptr;
    const api::TrophyRoadView* road = nullptr;
    const api::PassView* pass = nullptr;
    const api::PacksView* packs = nullptr;
};

// Everything the signature condenses.
struct SignatureFacts {
    std::string footer;
    uint8_t device = 0;
    Viewport viewport;
    ui_kit::Chip chip;
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    uint8_t pad_count = 0;
    // The per-kind key.
    uint64_t kind = 0;
    settings::Race race = settings::Race::Humano;
    std::optional<std::string> skin;
    uint32_t crates = 0;
    dunavrel_core::Rules rules{};
    settings::EffectsLevel effects = settings::EffectsLevel::Low;
    uint8_t music = 255;
    // The screen data.
    std::optional<std::string> status_line;
    std::optional<std::pair<std::string, uint8_t>> home_status;  // the home's
    uint32_t friend_requests = 0;                                // the home's
    const dunavrel_protocol::RoomView* room = nullptr;  // only on the lobby and its rules page
    // The friends screen's: the room the player is in, by code, status, ranked flag and members.
    std::optional<std::tuple<std::string, dunavrel_protocol::RoomStatus, bool, uint64_t>>
        friends_room;
    const online_ui::OnlineUi* online = nullptr;
    ShownApiRecords api;
    // The ranked queue's state as the server last told it, on the queue screen.
    const dunavrel_protocol::QueueStatus* queue = nullptr;
    uint64_t seconds = 0;
    std::optional<uint8_t> copy_feedback;  // while less than 3 s old
    const std::optional<menu::TextEdit>* text_edit = nullptr;
    bool signed_in = false;
    // A shop dialog stands over the listing: the screen draws the listing under it, with the
    // dialog's key hints.
    bool shop_dialog = false;
    // The clan screen's card stands for the list page once the online menu publishes the clan,
    // a frame after its record came: that rebuilds the screen once more.
    bool clan_loaded = false;
};

// The canonical text of the facts: equal facts give equal texts, any change a different one.
// Secrets never enter it: a text being typed into a code field counts only by its length.
[[nodiscard]] std::string screen_signature(const SignatureFacts& facts);

}  // namespace dunavrel_client::menu_screen
