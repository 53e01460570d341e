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

// The share codes' 32 symbols: the capitals without I and O, and the digits 2-9.
inline constexpr std::string_view SHARE_CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t SHARE_CODE_LENGTH = 6;

// Where map links point: the game's web address, then "/m/" and the code.
inline constexpr std::string_view MAP_LINK_BASE = "https://dunavrel.games";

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

// The operations of `EditorSide`, by the bit each logs under once.
enum EditorOp : uint8_t {
    EDITOR_DOCUMENT_OPEN = 0,
    EDITOR_DOCUMENT_CODE,
    EDITOR_SET_DOCUMENT_CODE,
    EDITOR_SAVE_DRAFT,
    EDITOR_CLEAR_DRAFT_CODES,
    EDITOR_ADD_DOCUMENT_PROBLEMS,
    EDITOR_FIND_DRAFT,
    EDITOR_TOAST,
    EDITOR_HUB_TAB,
    EDITOR_CANVAS_SIZE,
    EDITOR_VIEW_DOCUMENT,
    EDITOR_COPY_MAP,
    EDITOR_EDIT_MAP,
    EDITOR_START_MAP_MATCH,
    EDITOR_OPEN_DOCUMENT,
    EDITOR_FIND_PUBLISHED_DRAFT,
    EDITOR_START_TEST_RUN,
    EDITOR_SEND_ROOM_MAP,
    EDITOR_PICK_ROOM_MAP,
    EDITOR_DIALOG,
    EDITOR_SET_DIALOG,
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
// The editor operations an app without the editor was asked for, logged once each.
struct MissingEditorLogged {
    uint32_t bits = 0;
};

// ---- State, filter and pages.

[[nodiscard]] dunavrel_engine::Mut<CommunityState> community_state_mut(
    dunavrel_engine::World& world);
[[nodiscard]] BrowseFilter default_community_filter();
// Unknown sort keys become "em_alta", unknown periods "semana"; nothing else changes.
void normalize_browse_filter(BrowseFilter& filter);
[[nodiscard]] api::LevelQuery build_levels_query(const BrowseFilter& filter,
                                                 std::string_view search, uint32_t page,
                                                 bool signed_in);
// Sends one community request with the server address and token of the settings; its number.
uint64_t community_api_request(dunavrel_engine::World& world, api::ApiRequest request);
void request_community_page(dunavrel_engine::World& world);
void request_next_page(dunavrel_engine::World& world);
void request_my_maps(dunavrel_engine::World& world);
void select_page_map(dunavrel_engine::World& world, uint64_t index);
void refresh_community_view(dunavrel_engine::World& world);
void refresh_community_tab(dunavrel_engine::World& world);
// The saved filter back in place of a preset.
void apply_community_filter(dunavrel_engine::World& world);
// A preset in place of the player's filter: the Explore tab fetches with it.
void install_filter_preset(dunavrel_engine::World& world, BrowseFilter preset);
// The search field's commit: stored trimmed, the first page asked, and a share code opened.
void commit_community_search(dunavrel_engine::World& world, std::string_view text);
// Startup: the saved filter, normalised, as the working copy.
void sync_browse_filter(dunavrel_engine::SystemCtx& ctx);
[[nodiscard]] bool is_signed_in(const dunavrel_engine::World& world);

// ---- Share codes, opening and links.

[[nodiscard]] bool is_share_code(std::string_view text);
// The text trimmed and upper-cased, when it is a share code.
[[nodiscard]] std::optional<std::string> share_code_of(std::string_view text);
// The text without ASCII white space at either end.
[[nodiscard]] std::string trimmed_ascii(std::string_view text);
// Asks for the map's detail and opens it; false (nothing changed) for a text that is no code.
bool open_map_by_code(dunavrel_engine::World& world, std::string_view text);
// The map link of a share code; empty for a text that is no code.
[[nodiscard]] std::string share_link(std::string_view code);
// Puts the opened map's link on the clipboard; the notice says so, or shows the bare link.
void copy_share_link(dunavrel_engine::World& world);
[[nodiscard]] std::optional<std::pair<std::string, std::string>> clone_level_ref(
    const std::optional<api::LevelRef>& based_on);
void set_map_notice(dunavrel_engine::World& world, std::optional<std::string> text);
// A toast over the editor's document; without the editor the text goes to the log.
void editor_toast(dunavrel_engine::World& world, const std::string& text);
void close_community_map(dunavrel_engine::World& world);

// ---- Playing and viewing.

// The local modes 0-3 (classic, deathmatch, gold rush, paint) a map can be played in.
[[nodiscard]] std::vector<dunavrel_core::Mode> allowed_local_modes(
    const dunavrel_core::CustomMap& map);
// Reads, compiles, checks and registers a map text for play; the map's identity, or the text
// that says why it cannot be played.
[[nodiscard]] std::expected<dunavrel_core::MapId, std::string> load_playable_map(
    dunavrel_engine::World& world, texts::Language lang, std::string_view text);
// The mode an arena map is set up in: the current one when the map allows it, else the first
// it allows.
[[nodiscard]] dunavrel_core::Mode arena_play_mode(dunavrel_core::Mode current,
                                                  std::span<const dunavrel_core::Mode> allowed);
void play_community_map(dunavrel_engine::World& world, const dunavrel_core::MapId& id);
// Plays a card or detail; the error text when it cannot.
[[nodiscard]] std::optional<std::string> play_level_record(dunavrel_engine::World& world,
                                                           const api::LevelDetail& record,
                                                           bool mine, bool voted);
void play_list_map(dunavrel_engine::World& world, const api::LevelCard& card);
void play_opened_map(dunavrel_engine::World& world);
void play_draft(dunavrel_engine::World& world, uint64_t draft);
void start_challenge_play(dunavrel_engine::World& world);
void view_map_in_editor(dunavrel_engine::World& world);
// Canvas pixels a cell for a map fitted in a canvas (4 pixels of margin a side), 2-64.
[[nodiscard]] int32_t fit_cell_size(std::array<float, 2> canvas, int32_t width, int32_t height);
[[nodiscard]] std::optional<menu::MapCacheEntry> cache_entry_from_detail(
    const dunavrel_engine::World& world, const api::LevelDetail& detail);
[[nodiscard]] std::optional<size_t> find_cached_map(std::span<const menu::MapCacheEntry> entries,
                                                    std::string_view code);
void remember_level_detail(std::map<std::string, api::LevelDetail>& details,
                           const std::string& code, api::LevelDetail detail);

// ---- Replies.

void apply_community_reply(dunavrel_engine::World& world, uint64_t id,
                           const api::ApiRequest& request, const api::ApiResult& result);
[[nodiscard]] api::LevelDetail level_detail_from_cache(const menu::MapCacheEntry& entry);

// ---- Error and problem texts.

[[nodiscard]] std::string community_error_text(texts::Language lang,
                                               const api::ApiFailure& failure);
[[nodiscard]] std::string publish_error_text(texts::Language lang, std::string_view code);
// The editor problem of a server problem; none for a code outside the table without a place.
[[nodiscard]] std::optional<dunavrel_core::MapIssue> server_problem(
    texts::Language lang, const api::LevelProblem& problem);
// Appends the problems `list` lacks, each once; how many errors and warnings were appended, which
// the document's two counters grow by.
struct MergedProblems {
    size_t errors = 0;
    size_t warnings = 0;
    friend bool operator==(const MergedProblems&, const MergedProblems&) = default;
};
MergedProblems merge_problems(std::vector<dunavrel_core::MapIssue>& list,
                              std::span<const dunavrel_core::MapIssue> added);
// The server's problems into the open document's list; false when none could be used.
bool add_server_problems(dunavrel_engine::World& world, texts::Language lang,
                         std::span<const api::LevelProblem> problems);

// ---- Commands.

// The community side's commands, by their tag numbers.
enum class CommunityCommand : uint8_t {
    SetOrder = 0,
    SetPeriod,
    ToggleFilters,
    SetKind,
    SetMode,
    ToggleDifficulty,
    ToggleTag,
    ToggleTrick,
    ToggleSymmetric,
    ChooseSlots,
    ChooseStars,
    ToggleUnplayed,
    ClearFilters,
    EditSearch,
    ClearSearch,
    NextPage,
    Reload,
    OpenCard,
    SelectOrOpenCard,
    SelectCard,
    PlayCard,
    OpenMyMap,
    PlayMyMap,
    PlayDraft,
    ViewInEditor,
    PlayOpened,
    SendToRoom,
    PickForRoom,
    CopyLink,
    RateOpened,
    AskReport,
    Report,
    CancelConfirm,
    EditInEditor,
    CopyToEditor,
    OpenBasedOn,
    UpdateFromDraft,
    Unpublish,
    SetTestMode,
    SetTestBots,
    StepTestSetup,
    StartTestRun,
    SetTestPlayers,
    SetChallengePlayers,
    SetChallengeDifficulty,
    PlayChallenge,
    StepChallengeCard,
    OpenPublish,
    SetPublishDifficulty,
    TogglePublishTag,
    Publish,
    UpdatePublished,
    GoToSignIn,
};
inline constexpr uint8_t COMMUNITY_COMMAND_COUNT = 53;

// One command: its tag and the payload it reads, a byte `v`, two signed steps `a` and `b`, or a
// number `n` (an index, a choice or an id).
struct CommunityAction {
    CommunityCommand tag = CommunityCommand::ToggleFilters;
    uint64_t n = 0;
    uint8_t v = 0;
    int8_t a = 0;
    int8_t b = 0;
    friend bool operator==(const CommunityAction&, const CommunityAction&) = default;
};

// Performs one command.
void community_action(dunavrel_engine::World& world, const CommunityAction& action);
// Steps the test-run setup of the open document: the mode by `a` (wrapping) and the bots by `b`
// for an arena map, the people by `b` for a challenge.
void step_test_setup(dunavrel_engine::World& world, int8_t a, int8_t b);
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
// The publish body of a document with the dialog's difficulty and tags.
[[nodiscard]] api::LevelSubmission publish_body(const OpenDocument& document,
                                                const PublishDialog& dialog);
void open_publish_dialog(dunavrel_engine::World& world);
void publish_map(dunavrel_engine::World& world);
void update_published_map(dunavrel_engine::World& world);
void update_map_from_draft(dunavrel_engine::World& world);
void send_map_update(dunavrel_engine::World& world, const std::string& code,
                     const std::string& text, const std::string& name,
                     const std::string& description, std::optional<std::string> tape);
void unpublish_map(dunavrel_engine::World& world);
void report_map(dunavrel_engine::World& world, uint64_t reason);
void set_map_confirm(dunavrel_engine::World& world, uint8_t value);
void rate_opened_map(dunavrel_engine::World& world);
void require_sign_in_notice(dunavrel_engine::World& world);
void go_to_sign_in(dunavrel_engine::World& world);

// ---- Start switches.

// The map to open at start (`KOVARN_MAP`) and whether to play it (`KOVARN_MAP_PLAY`), read when
// the plugin is built, with the two systems' progress.
struct MapSwitches {
    std::optional<std::string> map;
    bool play = false;
    bool opened = false;    // the open switch has been acted on
    uint8_t play_step = 0;  // 0 waiting, 1 play started, 2 finished
};
// First frame of the main menu: the editor hub with the map of `KOVARN_MAP` opened.
void open_map_from_env(dunavrel_engine::SystemCtx& ctx);
// Every frame in the editor's state: the opened map played once its own fetch has answered (a
// detail kept from an earlier one does not count), a challenge's card pressed at its defaults.
void play_map_from_env(dunavrel_engine::SystemCtx& ctx);
// The names of the cached community maps into the custom maps' names, by map identity; a later
// entry of an identity wins.
void seed_map_names(custom_meta::CustomMeta& names, std::span<const menu::MapCacheEntry> entries);

// Inserts `CommunityState`, names the cached maps in `custom_meta::CustomMeta`, declares the
// editor's operations, installs the menu's, the online menu's and the rating's community
// operations and registers the start-up filter.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::community
