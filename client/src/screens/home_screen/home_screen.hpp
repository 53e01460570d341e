// The home screen, the first screen of the main menu: over the hero stage, the play-mode cards
// (the main play button, the free-play card, the ranked and room cards), the hero's name plate,
// the home's own top bar and the shortcut bar along the bottom; in the portrait touch layout the
// cards scroll in one column. Every card is the face of one of the screen's rows: hovering it
// focuses the row, pressing it runs the row; nothing changes while the screen is built.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}

namespace dunavrel_client::home_screen {

using Lang = settings::Language;
using menu::MenuRow;
using menu::MenuRowKind;
using ui_kit::ChildCommands;
using ui_kit::LinearColor;

// ---- Layout.

// The home screen's sizes for a window `width` x `height` logical pixels.
struct HomeLayout {
    bool touch = false;       // the UI-wide touch layout
    bool portrait = false;    // touch and taller than wide: one scrolling column of cards
    float top = 0.0f;         // V: the hero stage's top offset
    float squeeze = 0.0f;     // s: how much a low window takes off the cards
    bool compact = false;     // s > 0
    float card_width = 0.0f;  // cw, of the landscape columns
    float side = 0.0f;        // the columns' distance from the edges
    float stack_gap = 0.0f;
    float tall_card = 0.0f;
    float room_card = 0.0f;  // with a campaign card the room card shares its column
    float free_play_card = 0.0f;
    float column_top = 0.0f;           // T
    float portrait_card_width = 0.0f;  // cwP
    float button_width = 0.0f;         // the bottom-centre play button
    friend bool operator==(const HomeLayout&, const HomeLayout&) = default;
};
[[nodiscard]] HomeLayout home_layout(float width, float height, bool touch, bool campaign);

// ---- What the cards show.

// The ranked card's trophy goal: the next trophy-road milestone above `trophies` (2400 from
// 2400 on), and the way there from 0 to 1.
[[nodiscard]] uint32_t next_milestone(int32_t trophies);
[[nodiscard]] float trophy_progress(int32_t trophies);

// The best points among the account's mode ratings with games; none without games or account.
[[nodiscard]] std::optional<int32_t> best_rating(const online_ui::OnlineUi& online);
// The league of a rating, the texts module's one rule.
using texts::league_rank;
using texts::LeagueRank;

// The texts of a play-mode card: title, one-line description, channel tag and, for ranked play,
// the status line.
struct ModeCardTexts {
    std::optional<std::string> status;
    std::string_view title;
    std::string_view subtitle;
    std::string_view tag;
    friend bool operator==(const ModeCardTexts&, const ModeCardTexts&) = default;
};
// Kind Play, Campaign and Ranked have their own texts; any other kind reads as the room card.
[[nodiscard]] ModeCardTexts mode_card_texts(Lang lang, const online_ui::OnlineUi& online,
                                            bool signed_in, bool touch, MenuRowKind kind);

// The hero's name: the worn skin's name, "?" for a skin the catalogue lacks or a race past the
// four; else the worn race's name.
[[nodiscard]] std::string hero_name(Lang lang, const settings::Settings& settings);
// Trophy-road milestones reached and not claimed; 0 signed out or before the road is loaded.
[[nodiscard]] uint32_t claimable_rewards(bool signed_in, const online_ui::OnlineUi& online);

// The shortcut bar's label of a row kind (any kind it has no shortcut for reads "Options"),
// and its icon (the clan's with its emblem; a player without a clan sees the bare plate).
[[nodiscard]] std::string_view home_shortcut_label(Lang lang, MenuRowKind kind, bool portrait);
[[nodiscard]] uint64_t home_shortcut_icon(MenuRowKind kind,
                                          const std::optional<ui_kit::ClanEmblem>& clan);

// ---- Builders. Each spawns under the parent it is given and keeps nothing.

// What every builder of the home screen reads. `online` may be null: nothing loaded.
struct HomeContext {
    const assets::GameAssets* assets = nullptr;
    Lang language = Lang::En;
    const online_ui::OnlineUi* online = nullptr;
    bool signed_in = false;
    bool touch = false;
};

// A card's row: its place in the screen's rows, the row, and whether it has the focus.
struct CardEntry {
    uint64_t index = 0;
    MenuRow row;
    bool focused = false;
};

// The roles of the home screen's nodes, for the screen's tests and tools.
enum class HomeRole : uint8_t {
    TopBar,
    ChipHolder,
    TrophyPill,
    StatusPill,
    CurrencyPill,
    CrateButton,
    IconButton,  // options, quit and phone pads
    PadBadge,
    CountBadge,
    StatusBanner,
    HeroHitArea,
    HeroPlate,
    PlateArrow,
    PlateName,
    LeftColumn,
    RightColumn,
    ScrollColumn,
    ModeCard,  // the main play button
    Ribbon,
    FreePlayCard,
    TagBadge,
    RankedCard,
    RoomCard,
    Emblem,
    ActionBar,
    TagChip,
    ShortcutBar,
    Shortcut,
    FocusRing,
    Glow,
};
// On a node of the home screen: its role and, for the faces of rows, the row's index.
struct HomePart {
    HomeRole role = HomeRole::TopBar;
    std::optional<uint64_t> entry;
};

// The whole screen (the dispatcher's kind 0).
void build_home_panel(ChildCommands& root, const menu_screen::ScreenInputs& in);

// The hero's plate under the figure.
struct HeroPlate {
    std::string name;
    bool portrait = false;
    bool has_entry = false;  // the rows hold the hero; without it the plate takes no focus
    float base = 0.0f;       // V in the portrait layout, V - s otherwise
    uint64_t index = 0;
    bool focused = false;
};
void spawn_hero_name_plate(ChildCommands& parent, const HomeContext& ctx, const HeroPlate& plate);

// The size of a ranked or room card: the landscape column's width and height, or the portrait
// strip's width.
struct CardSize {
    bool portrait = false;
    float width = 0.0f;
    float height = 0.0f;
    bool compact = false;
};
void spawn_home_ranked_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                            const CardSize& size, int32_t trophies);
void spawn_home_room_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                          const CardSize& size);
// The small tag beside a card's title; gives the spawner of its text.
dunavrel_engine::EntityCommands spawn_home_tag_chip(ChildCommands& parent, const HomeContext& ctx,
                                                    std::string_view text, bool focused);

// The compact free-play card, `width` x `height`.
void spawn_free_play_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                          float width, float height);
// The big "Play!" button at `place` (position and size), for the campaign or the local match.
void spawn_home_mode_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                          const dunavrel_engine::ui::Node& place, bool portrait);

// The home's own top bar.
struct TopBarInputs {
    const ui_kit::Chip* chip = nullptr;
    std::span<const MenuRow> rows;
    uint64_t focused = 0;
    bool portrait = false;
    uint8_t pad_count = 0;
    uint32_t claimable = 0;
    std::optional<std::pair<std::string, uint8_t>> status;  // text and style byte
};
void spawn_home_top_bar(ChildCommands& parent, const HomeContext& ctx, const TopBarInputs& bar);
// One balance pill: the sprite, the amount in `colour`.
void spawn_currency_pill(ChildCommands& parent, const HomeContext& ctx, uint64_t sprite,
                         std::string amount, const LinearColor& colour, bool compact);
// The gold number badge in a node's top-right corner, for the caller to spawn under it.
struct CountBadge {
    dunavrel_engine::ui::Node node;
    dunavrel_engine::ui::BackgroundColor background;
    dunavrel_engine::ui::ZIndex z_index;
    dunavrel_engine::ui::Text text;
};
[[nodiscard]] CountBadge count_badge(uint32_t count, bool touch);

// The shortcut bar along the bottom.
struct ShortcutBarInputs {
    std::optional<ui_kit::ClanEmblem> clan;
    std::span<const MenuRow> rows;
    uint64_t focused = 0;
    uint32_t claimable = 0;
    uint32_t friend_requests = 0;
    bool portrait = false;
    bool flush = false;  // on the bottom edge rather than floating above it
};
void spawn_home_shortcut_bar(ChildCommands& parent, const HomeContext& ctx,
                             const ShortcutBarInputs& bar);
// One shortcut button of the bar; `count` draws a badge when above 0.
struct Shortcut {
    CardEntry entry;
    std::optional<ui_kit::ClanEmblem> clan;
    uint32_t count = 0;
    bool portrait = false;
};
void spawn_home_shortcut(ChildCommands& bar, const HomeContext& ctx, const Shortcut& shortcut);

// Puts `build_home_panel` in the screen builders (kind 0). Added after the screen system's
// plugin.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::home_screen
