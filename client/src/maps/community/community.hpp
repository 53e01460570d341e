// The community maps: what the player browses, opens and plays of the maps other players
// published. `CommunityState` holds the browse filter's working copy, the loaded pages, the
// player's own maps, the detail cache and the opened map; the page and detail requests go out
// through `community_api_request` and their replies come back through `apply_community_reply`.
// Share codes are checked by `is_share_code` before any request; a map's text from the server
// is read, compiled and checked before it is registered for play. The editor hub draws this
// state; what the community needs of the editor goes through `EditorSide`.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/mut.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"

// Exported with this header: the community side's commands.
#include "client/src/maps/community/commands.hpp"

namespace dunavrel_client::community {

// The browse filter: the working copy in `CommunityState`, the saved one in `Settings`.
using BrowseFilter = settings::MapsView;

// The server's sort keys (choice 0-5), periods (0-2), kinds (0-2) and modes (0-5).
inline constexpr std::array<std::string_view, 6> ORDER_KEYS = {
    "em_alta", "mais_jogados", "mais_bem_avaliados", "novos", "destaques", "dos_amigos"};
inline constexpr std::array<std::string_view, 3> PERIOD_KEYS = {"semana", "mes", "sempre"};
inline constexpr std::array<std::string_view, 3> KIND_KEYS = {"arena", "desafio", "br"};
inline constexpr std::array<std::string_view, 6> MODE_KEYS = {"classic", "deathmatch", "gold",
                                                              "paint",   "campaign",   "br"};
// The tricks of the filter, in command order 0-7.
inline constexpr std::array<std::string_view, 8> TRICK_KEYS = {
    "paiol", "cristal", "britagem", "escorada", "ramal", "gaiolas", "termal", "alagada"};

// How long an editor toast stays, in seconds.
inline constexpr float TOAST_SECS = 3.5f;

// The state of a list or of a detail.
enum class PageState : uint8_t { NotLoaded = 0, Loading, Loaded, Failed };
struct PageStatus {
    PageState state = PageState::NotLoaded;
    std::string failure;  // the text to show, when Failed
    [[nodiscard]] static PageStatus failed(std::string text) {
        return {PageState::Failed, std::move(text)};
    }
    [[nodiscard]] bool is(PageState s) const { return state == s; }
    friend bool operator==(const PageStatus&, const PageStatus&) = default;
};

// The confirmation an opened map waits for.
inline constexpr uint8_t CONFIRM_NONE = 0;
inline constexpr uint8_t CONFIRM_REPORT = 1;     // the report reasons are shown
inline constexpr uint8_t CONFIRM_UNPUBLISH = 2;  // unpublish was asked once

// The community map being viewed.
struct OpenedMap {
    std::string code;  // trimmed and upper-cased, always a share code
    std::optional<api::LevelDetail> detail;
    std::optional<std::string> notice;  // one line of feedback on the map panel
    PageStatus status{PageState::Loading, {}};
    uint64_t request = 0;     // the detail request's number
    uint8_t from_cache = 0;   // the detail shown was rebuilt from the map cache
    uint8_t from_search = 0;  // opened from the search field
    uint8_t autoplay = 0;     // play as soon as the detail arrives
    uint8_t confirm = CONFIRM_NONE;
    uint8_t unpublishing = 0;  // its unpublish request is out: no second one until it answers
    friend bool operator==(const OpenedMap&, const OpenedMap&) = default;
};

// The play card of a challenge: how many play and how hard (0 easy, 1 normal, 2 hard).
struct ChallengePlayCard {
    dunavrel_core::MapId map{};
    uint8_t players = 1;     // 1-4
    uint8_t difficulty = 1;  // 0-2
    friend bool operator==(const ChallengePlayCard&, const ChallengePlayCard&) = default;
};
// The document's problem list shown in place of any other dialog.
struct ProblemList {
    friend bool operator==(const ProblemList&, const ProblemList&) = default;
};
// The publish dialog: its message, the suggested difficulty (0 none) and tags (bit i is map tag
// number i of the catalogue, at most three), and whether the publication is being sent.
struct PublishDialog {
    bool sending = false;
    std::optional<std::string> message;
    uint16_t tags = 0;
    uint8_t difficulty = 0;
    friend bool operator==(const PublishDialog&, const PublishDialog&) = default;
};
// The test run's setup: the mode (an index into the map's allowed modes), the bots of an arena
// test (1-3) and the people of a challenge test (1-4).
struct TestRunSetup {
    uint8_t mode_choice = 0;
    uint8_t bots = 1;
    uint8_t players = 1;
    friend bool operator==(const TestRunSetup&, const TestRunSetup&) = default;
};
// The dialogs the community opens in the editor's one dialog; variant 2 is the problem list.
using EditorDialog =
    std::variant<std::monostate, ChallengePlayCard, ProblemList, PublishDialog, TestRunSetup>;

// A resource: everything the community side knows.
struct CommunityState {
    BrowseFilter filter;
    std::vector<api::LevelCard> cards;  // the Explore tab's loaded pages, in order
    std::string search;                 // the search field's text, trimmed
    std::vector<api::MyLevel> my_maps;
    std::optional<rate::RateQuestion> rate_prompt;  // a community question, as the view draws it
    std::optional<std::pair<std::string, uint64_t>> prefetch;  // code and request in flight
    std::optional<OpenedMap> opened;
    PageStatus page_status;
    PageStatus my_maps_status;
    std::map<std::string, api::LevelDetail> details;  // by share code; never dropped
    uint64_t total = 0;
    uint64_t page_request = 0;
    uint64_t my_maps_request = 0;
    uint64_t publish_request = 0;
    uint64_t update_request = 0;
    uint64_t unpublish_request = 0;
    uint64_t report_request = 0;
    uint64_t selected = 0;
    uint32_t page = 0;
    uint32_t pages = 0;
    float selected_at = 0.0f;
    bool preset_active = false;  // a preset stands in for the saved filter; edits are not saved
    bool offline = false;        // the last community call got no answer at all
    bool signed_in = false;
    bool room_host = false;
    bool append = false;  // the page in flight is appended
    bool filters_open = false;
    uint64_t view_revision = 0;  // bumped by every refresh; the hub rebuilds on a change
    friend bool operator==(const CommunityState&, const CommunityState&) = default;
};

// A draft of the editor as the community plays it.
struct DraftText {
    std::string name;
    std::string body;  // the map text
    std::string description;
    std::string code;  // the share code it was published under; empty when never
    std::string tape;  // the victory tape text; empty when none
};
// What the community reads of the document open in the editor.
struct OpenDocument {
    std::string name;
    std::string description;
    dunavrel_core::CustomMapDoc doc;
    std::vector<dunavrel_core::MapIssue> problems;  // the validation problems
    std::string tape;                               // the victory tape text; empty when none
    std::string code;       // the published share code; empty when never published
    std::string base_code;  // the code of the map it was copied from; empty when none
    bool view_only = false;
};
// A map opened in the editor to look at.
struct ViewedMap {
    std::string name;
    std::string description;
    dunavrel_core::CustomMapDoc doc;
    int32_t cell = 0;               // canvas pixels a cell
    std::array<float, 2> centre{};  // in cells
};

// A resource of operations: what the community needs of the map editor. An empty member does
// nothing (logged once) and answers neutrally (no document, tab 0, no draft).
struct EditorSide {
    // Whether a document is open in the editor.
    std::function<bool(const dunavrel_engine::World&)> document_open;
    // The open document's share code; empty while unpublished.
    std::function<std::string(const dunavrel_engine::World&)> document_code;
    std::function<void(dunavrel_engine::World&, const std::string& code)> set_document_code;
    // Saves the open document as a draft.
    std::function<void(dunavrel_engine::World&)> save_editor_draft;
    // Empties the code of every draft published under `code`.
    std::function<void(dunavrel_engine::World&, const std::string& code)> clear_draft_codes;
    // Merges problems into the open document's list (`merge_problems` gives the rule).
    std::function<void(dunavrel_engine::World&, const std::vector<dunavrel_core::MapIssue>&)>
        add_document_problems;
    // The player's draft of that id.
    std::function<std::optional<DraftText>(const dunavrel_engine::World&, uint64_t id)> find_draft;
    // One line shown for `secs` over the hub.
    std::function<void(dunavrel_engine::World&, const std::string& text, float secs)> editor_toast;
    // The hub's tab: 0 Explore, 1 My maps, 2 Create.
    std::function<uint8_t(const dunavrel_engine::World&)> hub_tab;
    // The canvas's size in pixels, width and height.
    std::function<std::array<float, 2>(const dunavrel_engine::World&)> canvas_size;
    // Installs a view-only document of a community map.
    std::function<void(dunavrel_engine::World&, ViewedMap)> view_document;
    // A community map copied into a new draft, and the player's own map opened for editing.
    std::function<void(dunavrel_engine::World&, const api::LevelDetail&)> copy_map_to_editor;
    std::function<void(dunavrel_engine::World&, const api::LevelDetail&)> edit_map_in_editor;
    // A local match on a challenge map: its players (1-4) and difficulty (0 easy, 1 normal,
    // 2 hard), its level prepared by the editor's test run.
    std::function<void(dunavrel_engine::World&, const dunavrel_core::MapId&, uint8_t players,
                       uint8_t difficulty)>
        start_map_match;
    // The open document as the publishing reads it; none while no document is open.
    std::function<std::optional<OpenDocument>(const dunavrel_engine::World&)> open_document;
    // The player's draft published under that share code.
    std::function<std::optional<DraftText>(const dunavrel_engine::World&, const std::string& code)>
        find_published_draft;
    // The open document's test run with the setup of the dialog.
    std::function<void(dunavrel_engine::World&)> start_test_run;
    // The opened community map's text sent to the room the player hosts, or kept for a room to
    // be created.
    std::function<void(dunavrel_engine::World&, const std::string& map)> send_room_custom_map;
    std::function<void(dunavrel_engine::World&, const std::string& map)> pick_room_custom_map;
    // The editor's dialog as the community knows it: one of its records, or none (also while a
    // dialog of the editor's own is open); and one of them (or none) put in its place.
    std::function<EditorDialog(const dunavrel_engine::World&)> dialog;
    std::function<void(dunavrel_engine::World&, EditorDialog)> set_dialog;
};

// ---- State, filter and pages.

[[nodiscard]] dunavrel_engine::Mut<CommunityState> community_state_mut(
    dunavrel_engine::World& world);
[[nodiscard]] BrowseFilter default_community_filter();
// Sends one community request with the server address and token of the settings; its number.
uint64_t community_api_request(dunavrel_engine::World& world, api::ApiRequest request);
void request_community_page(dunavrel_engine::World& world);
void refresh_community_view(dunavrel_engine::World& world);
void refresh_community_tab(dunavrel_engine::World& world);
// The saved filter back in place of a preset.
void apply_community_filter(dunavrel_engine::World& world);
// A preset in place of the player's filter: the Explore tab fetches with it.
void install_filter_preset(dunavrel_engine::World& world, BrowseFilter preset);
// The search field's commit: stored trimmed, the first page asked, and a share code opened.
void commit_community_search(dunavrel_engine::World& world, std::string_view text);

// ---- Share codes, opening and links.

[[nodiscard]] bool is_share_code(std::string_view text);
// The text trimmed and upper-cased, when it is a share code.
[[nodiscard]] std::optional<std::string> share_code_of(std::string_view text);
// The map link of a share code; empty for a text that is no code.
[[nodiscard]] std::string share_link(std::string_view code);
// Asks for the map's detail and opens it; false (nothing changed) for a text that is no code.
bool open_map_by_code(dunavrel_engine::World& world, std::string_view text);
void set_map_notice(dunavrel_engine::World& world, std::optional<std::string> text);
// A toast over the editor's document; without the editor the text goes to the log.
void editor_toast(dunavrel_engine::World& world, const std::string& text);
void close_community_map(dunavrel_engine::World& world);

// ---- Playing and viewing.

void view_map_in_editor(dunavrel_engine::World& world);

// ---- Error and problem texts.

// Appends the problems `list` lacks, each once; how many errors and warnings were appended, which
// the document's two counters grow by.
struct MergedProblems {
    size_t errors = 0;
    size_t warnings = 0;
    friend bool operator==(const MergedProblems&, const MergedProblems&) = default;
};
MergedProblems merge_problems(std::vector<dunavrel_core::MapIssue>& list,
                              std::span<const dunavrel_core::MapIssue> added);

// ---- Commands.

// Performs one command.
void community_action(dunavrel_engine::World& world, const CommunityAction& action);
// The kind of the filter by number (0 arena, 1 desafio, 2 br, larger any): the slots cleared,
// the tags the kind lacks dropped, and for a challenge or battle royale no mode, tricks or
// symmetry.
void change_filter_kind(BrowseFilter& filter, uint64_t n);

// ---- Publishing, updating, unpublishing, reporting and rating.

// The states of the open document's victory tape.
inline constexpr uint8_t TAPE_NONE = 0;   // not a challenge, or no tape
inline constexpr uint8_t TAPE_WON = 1;    // a win recorded on exactly this map
inline constexpr uint8_t TAPE_STALE = 2;  // no win, a broken tape, or another version
[[nodiscard]] uint8_t draft_publish_state(const OpenDocument& document);
// The name trimmed, counted in characters: 3 to 32.
[[nodiscard]] bool publish_name_fits(std::string_view name);

// Inserts `CommunityState`, names the cached maps in `custom_meta::CustomMeta`, declares the
// editor's operations, installs the menu's, the online menu's and the rating's community
// operations and registers the start-up filter.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::community
