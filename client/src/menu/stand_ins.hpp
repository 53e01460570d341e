// Records of the modules the menu talks to that are not built yet: the online menu, the
// editor's community state and the map cache. Each is the plain signed-out,
// offline, empty answer until its module lands and replaces it. Included through menu.hpp,
// which brings the settings' records first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/kinds.hpp"
#include "core/src/match_setup.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::menu {

// One milestone of the trophy road.
struct MilestoneView {
    std::optional<std::string> item_key;
    uint32_t trophies = 0;
    uint32_t coins = 0;
    uint8_t scope = 0;  // 0 permanent, 1 seasonal
    bool reached = false;
    bool claimed = false;
    uint8_t race = 255;        // 255: none
    uint8_t crate_tier = 255;  // 255: none
    friend bool operator==(const MilestoneView&, const MilestoneView&) = default;
};

struct TrophyRoadView {
    std::vector<settings::Race> races_unlocked;
    std::vector<MilestoneView> milestones;
    uint32_t all_time_peak = 0;
    uint32_t season_peak = 0;
    uint32_t season_id = 0;
    uint32_t pending_crates = 0;
    friend bool operator==(const TrophyRoadView&, const TrophyRoadView&) = default;
};

// One mode's rating of the account: its points (negative after losses) and games played.
struct ModeRating {
    int32_t points = 0;
    uint32_t games = 0;
    friend bool operator==(const ModeRating&, const ModeRating&) = default;
};

// The signed-in account as last received.
struct AccountRecord {
    std::string nickname;
    uint32_t all_time_peak = 0;
    std::vector<uint32_t> mode_peaks;  // `peak_points` of each mode entry
    std::vector<ModeRating> mode_ratings;
    uint32_t pending_crates = 0;
    std::optional<uint16_t> birth_year;
};

// What the player picked for the map of the room being prepared.
struct RoomMapPick {
    enum class Tag : uint8_t { Nothing = 0, Community, Draft };
    Tag tag = Tag::Nothing;
    std::string draft_name;
    bool draft_br = false;
};

// The account step waiting for an e-mailed code.
struct AccountStep {
    enum class Tag : uint8_t { None = 0, EmailChange, Deletion };
    Tag tag = Tag::None;
    std::string new_email;  // EmailChange
};

// A `menu_text` entry shown in place of the share row for a while, and when it was set.
struct TimedNotice {
    uint8_t menu_text = 0;  // a key of the texts module's menu texts
    double set_at = 0.0;
};

// A status notice of the link: a 16-bit code (0-26 the server's errors, higher codes the link's
// own; `NO_NOTICE` none) and the payload that tells two notices of one code apart.
inline constexpr uint16_t NO_NOTICE = 0xFFFF;
struct StatusNotice {
    uint16_t code = NO_NOTICE;
    uint64_t payload = 0;
    friend bool operator==(const StatusNotice&, const StatusNotice&) = default;
};
// The notice the menu shows and the real time it was first seen unchanged.
struct ShownNotice {
    StatusNotice notice;
    double shown_at = 0.0;
};

// The shop's open layers, innermost last.
struct ShopLayers {
    bool dialog_open = false;
    bool dialog_views_open = false;  // the dialog with its views
    bool prompt_open = false;
    bool gift_open = false;
    std::string prompt_text;
    uint64_t selected = 0;
    friend bool operator==(const ShopLayers&, const ShopLayers&) = default;
};

// Stands in for `online_menu::OnlineUi`: signed out, nothing loaded.
struct OnlineUi {
    uint8_t online_tab = 0;
    bool ranked_queue_pending = false;
    uint8_t sign_in_step = 0;
    std::string room_code;
    std::string sign_in_email;
    std::string signup_nickname;
    std::string signup_birth_year;
    std::string new_email;
    AccountStep account_step;
    std::optional<std::string> profile_nickname;  // the signed-in account's profile
    std::string clan_name;
    std::string clan_search;
    uint64_t clan_search_request = 0;
    std::optional<AccountRecord> account;
    uint32_t pending_crates = 0;  // crates of the loaded crate list
    std::optional<TrophyRoadView> trophy_road;
    std::optional<TimedNotice> room_link_notice;
    RoomMapPick room_map_pick;
    bool any_mode = false;                   // the ranked search accepts any mode
    bool browser_for_room_map = false;       // the map browser was opened to pick the room's map
    std::optional<std::string> error_text;   // of the online screens
    std::optional<std::string> notice_text;  // cleared with the last error
    std::optional<std::string> last_error;
    std::string sign_in_code;
    bool sign_in_code_requested = false;
    int64_t after_sign_in = -1;  // the screen to open after signing in; -1 none
    std::string account_email_text;
    std::string account_code_text;
    bool account_code_requested = false;
    uint64_t friends_selected = 0;
    uint64_t friends_button = 0;
    ShopLayers shop;
    std::optional<std::vector<dunavrel_core::Mode>> ranked_queue;  // the pending ranked search
    bool joining = false;                                          // a room is being entered
    bool leaving = false;                                          // the room is being left
    bool found_from_room = false;
    bool lobby_notice = false;
    std::optional<ShownNotice> shown_notice;
    bool room_locked = false;  // the room's settings wait for the server's answer
    std::optional<std::vector<dunavrel_core::Mode>> pending_queue_request;
    bool hold_link = false;  // asks the link keeper to keep the link open
    // The online menu's own status line, shown over the link's in the screens' headers.
    std::optional<std::pair<std::string, uint8_t>> status_line;
};

// The phone-pad host's relay link (channel ends), none while closed.
struct PadLink {
    bool open = false;
    std::vector<std::string> sent;  // JSON texts queued on the link
};

// The open editor document's texts and how often they changed.
struct EditorDocument {
    std::string name;
    std::string description;
    uint64_t changes = 0;
};

// Stands in for the editor's community state: nothing open, nothing loaded.
struct EditorCommunity {
    std::optional<EditorDocument> document;
    std::string search;
    bool map_request_pending = false;
    bool opened_from_code = false;
    bool own_maps_tab = false;
    std::optional<settings::MapsView> browse_filter;
    bool filter_temporary = false;
    bool page_loaded = false;
    bool map_open = false;
};

// One map of the map cache.
struct MapCacheEntry {
    std::string key;      // the custom map's id as 32 hexadecimal digits
    uint64_t played = 0;  // last-played time; 0 never
};
// Stands in for the map cache: empty.
struct MapCache {
    std::vector<MapCacheEntry> entries;
};

}  // namespace dunavrel_client::menu
