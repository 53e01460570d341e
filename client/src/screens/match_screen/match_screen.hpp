// The local match setup: the mode and map picker (menu screen kind 1) with its mode strip, map
// section and players section, the rules page (kind 2) with its rule rows and item toggles, the
// widgets both pages share, the rule summary and the commands of the setup's buttons.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::match_screen {

using dunavrel_core::Mode;
using dunavrel_engine::render::LinearColor;
using menu::MenuRow;
using menu_screen::ChildCommands;
using Lang = settings::Language;

// ---- The shared tables.

// A mode's accent colour and icon sprite (modes 0-5; campaign has an accent of its own).
[[nodiscard]] LinearColor mode_accent(Mode mode);
[[nodiscard]] uint64_t mode_icon(Mode mode);
// A built-in arena's accent on the map cards; the first one for a value past the nine.
[[nodiscard]] LinearColor arena_accent(dunavrel_core::ArenaIndex arena);
// The colours of the four local slots and of the eight battle-royale teams (the slot colours
// first), wrapping.
[[nodiscard]] LinearColor slot_colour(uint32_t slot);
[[nodiscard]] LinearColor team_colour(uint32_t team);

// The two feature codes past the character range: the carts and the crates that change every
// match.
inline constexpr uint32_t CARTS_CODE = 0x110000;
inline constexpr uint32_t CRATES_CODE = 0x110001;
// What the map legend says of a feature code: the legend name (only its first word for cages
// and crystals), or the texts of the two special codes.
[[nodiscard]] std::string legend_label(Lang lang, uint32_t code);

// ---- Layouts.

struct Rect {
    float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    [[nodiscard]] float width() const { return max_x - min_x; }
    [[nodiscard]] float height() const { return max_y - min_y; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where the picker's blocks stand: A the mode strip, B the narrow mode line, C the map section,
// D the players section, E the Rules button, F the Start button.
struct PickerLayout {
    Rect b;
    bool b_present = false;
    float width = 0, height = 0;
    Rect a, c, d, e, f;
    bool touch = false, narrow = false, tall = false;
    float x0 = 0, content_width = 0;
    float row_height = 15;  // of the players rows
    friend bool operator==(const PickerLayout&, const PickerLayout&) = default;
};
// `player_rows`: how many rows of kinds 37-40 the page has.
[[nodiscard]] PickerLayout picker_layout(float width, float height, bool touch,
                                         std::size_t player_rows);

// The rules page's geometry.
struct SettingsPageLayout {
    Rect left, right;
    float width = 0, height = 0;
    uint64_t tiles_per_row = 1;
    float x0 = 0, content_width = 0, half = 0, content_top = 31, content_bottom = 0;
    float row_height = 25, tile = 22, bottom_inset = 21;
    bool touch = false, narrow = false;
    friend bool operator==(const SettingsPageLayout&, const SettingsPageLayout&) = default;
};
[[nodiscard]] SettingsPageLayout settings_page_layout(float width, float height, bool touch);

// ---- What the setup pages read, gathered from the dispatcher's inputs.

struct SetupPageContext {
    uint64_t screen_kind = 1;
    Lang lang = Lang::En;
    const assets::GameAssets* assets = nullptr;
    const settings::Settings* settings = nullptr;
    const menu::Net* net = nullptr;
    const online_ui::OnlineUi* online = nullptr;
    const editor::icons::Icons* icons = nullptr;
    const map_thumb::MapThumbs* map_thumbs = nullptr;
    const arena_picture::ArenaPictures* pictures = nullptr;
    session::MatchSetup options;
    std::vector<MenuRow> rows;
    std::vector<menu::RowTexts> row_texts;
    uint64_t focus = 0;
    float width = 480, height = 270;
    uint8_t pad_count = 0;
    bool focus_visible = true, touch_layout = false, rules_locked = false;
    menu::MapList maps;
    std::size_t map_index = 0;
    const dunavrel_core::CustomMapSet* known_maps = &session::NO_KNOWN_MAPS;  // never null
    const custom_meta::CustomMeta* map_names = &custom_meta::NO_MAP_NAMES;    // never null

    // The index of the first row of that kind (of that kind and sub byte), if any.
    [[nodiscard]] std::optional<uint64_t> row_index(menu::MenuRowKind kind) const;
    [[nodiscard]] std::optional<uint64_t> row_index(const MenuRow& row) const;
    [[nodiscard]] bool focused(uint64_t index) const { return focus_visible && index == focus; }
    [[nodiscard]] bool focused_kind(menu::MenuRowKind kind) const;
    // The rules of the current mode: the stored ones, or the mode's defaults.
    [[nodiscard]] dunavrel_core::Rules rules() const;
    [[nodiscard]] bool has_stored_rules() const;
};
[[nodiscard]] SetupPageContext setup_context(const menu_screen::ScreenInputs& in);

// ---- The map section.

// The entry the section shows: entry `index`, or the community entry past the end.
[[nodiscard]] menu::MapListEntry shown_map_entry(const menu::MapList& list, std::size_t index);
enum class DotLook : uint8_t { Current, Custom, Map, Community };
[[nodiscard]] std::vector<DotLook> map_dots(const menu::MapList& list, std::size_t index);

struct PreviewLine {
    std::string text;
    LinearColor colour;
    friend bool operator==(const PreviewLine&, const PreviewLine&) = default;
};
struct PreviewText {
    std::string title;
    std::vector<PreviewLine> lines;
};
// The title and lines the preview shows for the entry; `slots` is the battle-royale field.
// A custom map is named from `names`.
[[nodiscard]] PreviewText preview_text(
    Lang lang, Mode mode, const menu::MapListEntry& entry, uint8_t slots, bool touch,
    const custom_meta::CustomMeta& names = custom_meta::NO_MAP_NAMES);
// The card's frame colour for the entry; a custom map's from its theme in `known_maps`.
[[nodiscard]] LinearColor card_accent(Mode mode, const menu::MapListEntry& entry,
                                      const dunavrel_core::CustomMapSet& known_maps);

// The key a map's painted arena picture is kept under.
struct ArenaPictureRequest {
    bool worn_skin = false;
    uint64_t skin_index = 0;
    uint8_t source = 0;  // 0 built-in, 1 random, 2 custom
    std::array<uint8_t, 16> map{};
    uint8_t effects = 0;  // the effects setting: the picture's lighting
    uint8_t mode = 0;
    uint8_t humans = 0;
    uint8_t bots = 0;
    uint8_t team_size = 1;
    friend bool operator==(const ArenaPictureRequest&, const ArenaPictureRequest&) = default;
};
[[nodiscard]] ArenaPictureRequest arena_picture_request(
    const settings::Settings& settings, const session::MatchSetup& options,
    const menu::MapListEntry& entry, const dunavrel_core::CustomMapSet& known_maps);
// The battle-royale team size of the stored rules: 1, 2 or 4 (1 with none stored).
[[nodiscard]] uint8_t stored_team_size(const session::MatchSetup& options);

// One entry of a map's feature legend: its icon sprite and its code (a legend character, or one
// of the two codes above).
struct FeatureEntry {
    uint64_t sprite = 0;
    uint32_t code = 0;
    friend bool operator==(const FeatureEntry&, const FeatureEntry&) = default;
};
// The rail, vent and changing-crate sprites of a feature theme (0-9).
struct FeatureTheme {
    uint64_t rail = 0;
    uint64_t vent = 0;
    uint64_t random_cells = 0;
    friend bool operator==(const FeatureTheme&, const FeatureTheme&) = default;
};
[[nodiscard]] FeatureTheme feature_theme(uint8_t theme);
// The features of a chosen map's layout, each kind once in a fixed order (a station stands for
// its rails); none for the random choice and a custom map that `known_maps` does not hold.
[[nodiscard]] std::vector<FeatureEntry> map_feature_icons(
    const dunavrel_core::MapChoice& choice, const dunavrel_core::CustomMapSet& known_maps);
// The legend the preview shows: none off `show_legend`, for the community entry and in battle
// royale; the centred form leaves out the crates.
[[nodiscard]] std::vector<FeatureEntry> legend_entries(
    Mode mode, const menu::MapListEntry& entry, bool show_legend, bool centred,
    const dunavrel_core::CustomMapSet& known_maps);

// ---- The players section.

// The figure size from the section's remaining height: 30-36 or 44-58.
[[nodiscard]] float face_size(float remaining);
// The picture of a slot's figure: the first sprite, and whether it is an animated 32 x 48 strip
// of eight frames (else a still 32 x 32 face).
struct FaceImage {
    uint64_t sprite = 0;
    bool animated = false;
    friend bool operator==(const FaceImage&, const FaceImage&) = default;
};
[[nodiscard]] FaceImage slot_face(uint64_t figure, const std::optional<std::string>& skin,
                                  float size);
enum class SlotKind : uint8_t { Player, Bot, Open };
struct SlotCell {
    SlotKind kind = SlotKind::Open;
    std::string text;  // the corner tag, or the open word
    friend bool operator==(const SlotCell&, const SlotCell&) = default;
};
[[nodiscard]] std::vector<SlotCell> slot_cells(Lang lang, uint8_t humans, uint8_t bots);
struct FieldSquare {
    LinearColor colour;
    bool gap_after = false;
    friend bool operator==(const FieldSquare&, const FieldSquare&) = default;
};
// The battle-royale field: the player's gold square, then one square per other slot in its
// team's colour, a gap closing each team (each group of four when solo).
[[nodiscard]] std::vector<FieldSquare> field_squares(uint32_t slots, uint32_t team_size);

// ---- Option rows and item tiles.

struct OptionRowLook {
    bool focused = false;
    bool editable = true;
    bool arrows = false;
    bool pressable = false;
    uint8_t toggle = menu::NOT_A_TOGGLE;
    friend bool operator==(const OptionRowLook&, const OptionRowLook&) = default;
};
// The look apart from the focus: arrows on an editable value row that is not a switch; pressed
// whole when editable and a switch or with touch.
[[nodiscard]] OptionRowLook option_row_look(const MenuRow& row, uint8_t toggle, bool editable,
                                            bool touch);
// The look on a setup page: not editable where the page's rules are locked.
[[nodiscard]] OptionRowLook option_row_look(const SetupPageContext& ctx, const MenuRow& row,
                                            uint64_t index, uint8_t toggle);

struct ItemTileLook {
    bool on = true;
    bool focused = false;
    bool strike = false;
    bool pressable = true;
    friend bool operator==(const ItemTileLook&, const ItemTileLook&) = default;
};
[[nodiscard]] ItemTileLook item_tile_look(const SetupPageContext& ctx, uint8_t kind,
                                          uint64_t index);

// What the rules page's detail line says: the focused item (state 0 off, 1 on) or the
// instruction (state 2).
struct DetailText {
    std::string text;
    uint8_t state = 2;
    std::string name_line;    // the item's name and its on or off word
    std::string description;  // the item's effect
    friend bool operator==(const DetailText&, const DetailText&) = default;
};
[[nodiscard]] std::optional<DetailText> item_toggle_detail_text(const SetupPageContext& ctx);
// The hint bar's text on either page.
[[nodiscard]] std::optional<std::string> setup_hint_text(const SetupPageContext& ctx);
// Whether the "Match" group shows its no-clock note: no rule rows but the bot level.
[[nodiscard]] bool shows_no_clock_note(std::span<const MenuRow> rows);

// ---- The rule summary.

[[nodiscard]] std::string rule_value_text(Lang lang, Mode mode, const dunavrel_core::Rules& rules);

// ---- The setup's commands. Each does nothing while a text field or a capture is open.

// A map dot: the focus to the map row and the list entry chosen (sound 17).
void press_map_dot(dunavrel_engine::World& world, uint64_t row_index, std::size_t map_index);
// The map card: the focus to the map row, and the row performed as a confirm without a step.
void press_map_card(dunavrel_engine::World& world, uint64_t row_index, uint8_t arg);
// A step button: the focus to the map row, and the row stepped without a confirm.
void press_map_step(dunavrel_engine::World& world, uint64_t row_index, int8_t step);
// The phone-pads button: hosting for the settings' server address.
void open_setup_phone_pads(dunavrel_engine::World& world);

// ---- The builders.

void build_mode_map_picker(ChildCommands& root, const menu_screen::ScreenInputs& in);
void build_match_settings_screen(ChildCommands& root, const menu_screen::ScreenInputs& in);

// Puts the two builders in the menu screen's builders. Added after the menu screen's plugin.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::match_screen
