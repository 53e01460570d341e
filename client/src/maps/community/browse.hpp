// What the community's own files share of browsing: the share codes and links, the pages and the
// filter, the replies and the server's problems, the editor's operations logged once, and the
// start switches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/maps/community/community.hpp"

namespace dunavrel_client::community {

// The share codes' 32 symbols: the capitals without I and O, and the digits 2-9.
inline constexpr std::string_view SHARE_CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

inline constexpr std::size_t SHARE_CODE_LENGTH = 6;

// Where map links point: the game's web address, then "/m/" and the code.
inline constexpr std::string_view MAP_LINK_BASE = "https://dunavrel.games";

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

// The editor operations an app without the editor was asked for, logged once each.
struct MissingEditorLogged {
    uint32_t bits = 0;
};

// Unknown sort keys become "em_alta", unknown periods "semana"; nothing else changes.
void normalize_browse_filter(BrowseFilter& filter);

[[nodiscard]] api::LevelQuery build_levels_query(const BrowseFilter& filter,
                                                 std::string_view search, uint32_t page,
                                                 bool signed_in);

void request_next_page(dunavrel_engine::World& world);

void request_my_maps(dunavrel_engine::World& world);

void select_page_map(dunavrel_engine::World& world, uint64_t index);

// Startup: the saved filter, normalised, as the working copy.
void sync_browse_filter(dunavrel_engine::SystemCtx& ctx);

[[nodiscard]] bool is_signed_in(const dunavrel_engine::World& world);

// The text without ASCII white space at either end.
[[nodiscard]] std::string trimmed_ascii(std::string_view text);

// Puts the opened map's link on the clipboard; the notice says so, or shows the bare link.
void copy_share_link(dunavrel_engine::World& world);

[[nodiscard]] std::optional<std::pair<std::string, std::string>> clone_level_ref(
    const std::optional<api::LevelRef>& based_on);

void apply_community_reply(dunavrel_engine::World& world, uint64_t id,
                           const api::ApiRequest& request, const api::ApiResult& result);

[[nodiscard]] api::LevelDetail level_detail_from_cache(const menu::MapCacheEntry& entry);

[[nodiscard]] std::string community_error_text(texts::Language lang,
                                               const api::ApiFailure& failure);

[[nodiscard]] std::string publish_error_text(texts::Language lang, std::string_view code);

// The editor problem of a server problem; none for a code outside the table without a place.
[[nodiscard]] std::optional<dunavrel_core::MapIssue> server_problem(
    texts::Language lang, const api::LevelProblem& problem);

// The server's problems into the open document's list; false when none could be used.
bool add_server_problems(dunavrel_engine::World& world, texts::Language lang,
                         std::span<const api::LevelProblem> problems);

// Steps the test-run setup of the open document: the mode by `a` (wrapping) and the bots by `b`
// for an arena map, the people by `b` for a challenge.
void step_test_setup(dunavrel_engine::World& world, int8_t a, int8_t b);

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

}  // namespace dunavrel_client::community
