// The account screens' sign-in form (menu screen kind 5) and the widgets the account screens
// share: the content root, the text-field rows, the primary button, the link row, the code boxes,
// the action button and the player block. The builders spawn UI nodes under a parent from the
// account screen context and keep no state; every press goes to the menu's row commands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/link/account/account.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::editor::icons {
struct Icons;
}

namespace dunavrel_client::account_screens {

using account::AccountItem;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;
using menu::MenuRow;

// What the account screens read, gathered from the dispatcher's inputs. The pointed-to records
// outlive the builder calls.
struct AccountScreenContext {
    // The content rectangle under the top bar.
    float left = 0, width = 0, top = 0, bottom = 0;
    float screen_height = 270.0f;  // the UI's whole height, for the status line
    bool narrow = false;           // the UI is less than 400 wide
    bool short_content = false;    // the content is less than 200 high
    bool touch = false;
    std::span<const MenuRow> focus_rows;
    uint64_t focused = 0;
    bool focus_shown = true;  // the touch layout is off
    bool text_entry = false;  // a text field is open for typing
    float field_row_height = 24.0f;
    float button_row_height = 15.0f;
    float side_width = 150.0f;
    float scroll = 0.0f;
    const assets::GameAssets* assets = nullptr;
    const editor::icons::Icons* icons = nullptr;
    const settings::Settings* settings = nullptr;
    texts::Language lang = texts::Language::En;
    uint64_t screen = account::SIGN_IN_SCREEN;
    // The menu's state triple: the open text field, the game-server link, the online menu.
    std::optional<account::OpenField> field;
    const net::Net* net = nullptr;
    const online_ui::OnlineUi* online = nullptr;
    // The status line over the content: its text and kind (1 an error, 2 a centre message).
    std::optional<std::pair<std::string, uint8_t>> status;
};
// The context of a rebuild; its views point into `in`.
[[nodiscard]] AccountScreenContext account_screen_context(const menu_screen::ScreenInputs& in);

// What each spawned node is, for the screens' tests and the pointer: the role, and the item and
// index where it stands for one.
enum class AccountRole : uint8_t {
    ContentRoot = 0,
    IntroPanel,
    Figure,
    Title,
    Benefit,
    FormCard,
    Step,
    StepDot,
    StepLabel,
    Connector,
    Lead,
    Field,
    Caption,
    FieldBox,
    PrimaryButton,
    CodeRow,
    CodeBox,
    ActionButton,
    LinkRow,
    PlayerBlock,
    PlayerName,
    Status,
    // The account and profile screens.
    Header,
    HeaderFrame,
    LeagueLine,
    Balance,
    AccountCard,
    SignOutBlock,
    CodePanel,
    CodeLine,
    PurchasesCard,
    OrderRow,
    OrderCell,
    MoreOrders,
    ProfileMessage,
    SummaryCard,
    TotalRow,
    PositionRow,
    StatCell,
    RatingsCard,
    RatingEntry,
    SeasonsCard,
    SeasonRow,
    SeasonCell,
};
struct AccountPart {
    AccountRole role = AccountRole::ContentRoot;
    uint8_t item = 0;
    uint8_t index = 0;  // a step's or box's number
    friend bool operator==(const AccountPart&, const AccountPart&) = default;
};

// ---- The sign-in screen.

// The whole screen: the introduction and the form side by side (one scrolling column when
// narrow), then the status line.
void build_sign_in_screen(ChildCommands& parent, const AccountScreenContext& ctx);
// The introduction panel: its frame, the player's figure (wide only), the title and the four
// benefits.
void build_sign_in_intro(ChildCommands& parent, const AccountScreenContext& ctx,
                         dunavrel_engine::ui::Node style);
// The form card `width` wide: caption, step indicator, the page's lead text and widgets.
void build_sign_in_form(ChildCommands& parent, const AccountScreenContext& ctx,
                        dunavrel_engine::ui::Node style, float width);
// The dispatcher's builder of the sign-in screen.
void sign_in_screen_builder(ChildCommands& root, const menu_screen::ScreenInputs& in);

// ---- The account form widgets. The four entry widgets spawn nothing when their item is not
// among the focus rows.

// A plain node with the style; in the narrow layout a vertical scroll area at the content
// rectangle that also scrolls by dragging. Returns it, for the screen's content.
dunavrel_engine::EntityCommands spawn_screen_content_root(ChildCommands& parent,
                                                          const AccountScreenContext& ctx,
                                                          dunavrel_engine::ui::Node style);
// A text-field row: caption and hint on the left, the field's box on the right.
void spawn_account_field(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                         uint8_t field_kind, std::string_view hint, float width);
// The wide main button of a form; busy while a menu request is in flight.
void spawn_primary_button(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                          float width);
// A row that leads to another view: label and second text, a chevron at the right.
void spawn_link_row(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                    std::string_view label, std::string_view second, float width);
// The six boxes of a code, the digits typed so far and the caret box; red with `danger`.
void spawn_code_boxes(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                      bool danger);

// ---- The account widgets.

// An action button with its label in the menu font of `font_key`; red looks with `danger`, grey
// with `muted`. Nothing (and the style dropped) when the item is not focusable here.
void spawn_account_button(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                          std::string label, uint8_t font_key, dunavrel_engine::ui::Node style,
                          bool danger, bool muted);
// The second line of a player block.
struct SecondLine {
    std::string text;
    float size = 6.0f;
    LinearColor colour = LinearColor::white();
};
// The player's figure in a colour tile, the name (at most 16 characters) and a line under it.
void spawn_player_block(ChildCommands& parent, const AccountScreenContext& ctx,
                        uint64_t first_sprite, const LinearColor& accent, std::string_view name,
                        const SecondLine& line);

// ---- The account screen (menu screen kind 10).

// The whole screen: the header column beside the account's cards (one scrolling column when
// narrow), or the code panel while a change waits for its code, then the status line.
void build_account_screen(ChildCommands& parent, const AccountScreenContext& ctx);
// Who the player is: the frame, the figure and name, the best league and the balance; in the
// wide layout the sign-out block at its foot.
void build_account_header(ChildCommands& parent, const AccountScreenContext& ctx,
                          dunavrel_engine::ui::Node style);
// The account's data: nickname, e-mail and birth-year fields, the profile and clan links.
void build_account_card(ChildCommands& parent, const AccountScreenContext& ctx,
                        std::optional<dunavrel_engine::ui::Node> style, float width);
// The code boxes of an e-mail change or a deletion, with their lines and the cancel button.
void build_account_code_panel(ChildCommands& parent, const AccountScreenContext& ctx,
                              std::optional<dunavrel_engine::ui::Node> style, float width);
// Sign out of this device, of all devices, and delete the account.
void build_sign_out_block(ChildCommands& parent, const AccountScreenContext& ctx);
// The first four diamond-pack orders and a count of the rest; nothing while none are loaded.
void build_purchases_card(ChildCommands& parent, const AccountScreenContext& ctx,
                          std::optional<dunavrel_engine::ui::Node> style, float width);
// The header's frame: the worn frame's sheet (art 0-8) with edge 6, else the plain frame with
// edge 8.
struct FramePicture {
    uint64_t sprite = 0;
    float edge = 0.0f;
    friend bool operator==(const FramePicture&, const FramePicture&) = default;
};
[[nodiscard]] FramePicture account_frame(std::optional<uint16_t> frame_art);
// The worn frame's art, when the key names a frame of the catalogue.
[[nodiscard]] std::optional<uint16_t> frame_art(const std::optional<std::string>& key);
void account_screen_builder(ChildCommands& root, const menu_screen::ScreenInputs& in);

// ---- The profile screen (menu screen kind 9).

// A league and its division (0 in the top league).
struct LeagueStanding {
    uint8_t league = 0;
    uint8_t division = 1;
    friend bool operator==(const LeagueStanding&, const LeagueStanding&) = default;
};
[[nodiscard]] LeagueStanding league_standing(int32_t points);
using api::best_rating;
// The best rating's league, when its mode is one the game knows.
[[nodiscard]] std::optional<LeagueStanding> best_league(std::span<const api::ModeRating> ratings);

// One mode's rating as its card shows it.
struct RatingSummary {
    std::string text;
    LinearColor colour;
    uint8_t league = 0;
    uint8_t division = 1;
    bool has_games = false;
    std::string peak_text;  // the season's best league when above the current one
};
[[nodiscard]] RatingSummary mode_rating_summary(texts::Language lang,
                                                const api::ModeRating* rating);
// The season's name, with the current-season word while it has no end.
[[nodiscard]] std::string season_label(texts::Language lang, const api::SeasonInfo& season);

// Loading, nothing (a dash), or the three cards: side by side when wide, stacked when narrow.
void build_profile_screen(ChildCommands& parent, const AccountScreenContext& ctx);
// Each ranked mode's league, division and progress.
void build_mode_ratings_card(ChildCommands& parent, const AccountScreenContext& ctx,
                             const api::Profile& profile,
                             std::optional<dunavrel_engine::ui::Node> style, float width);
// The player, the total points and place, the four statistics and the friend button.
void build_profile_summary_card(ChildCommands& parent, const AccountScreenContext& ctx,
                                const api::Profile& profile, dunavrel_engine::ui::Node style);
// The league reached in each mode of every finished season.
void build_past_seasons_card(ChildCommands& parent, const AccountScreenContext& ctx,
                             std::span<const api::PastSeason> past,
                             std::optional<dunavrel_engine::ui::Node> style, float width);
void profile_screen_builder(ChildCommands& root, const menu_screen::ScreenInputs& in);

// Puts the sign-in, account and profile builders in the menu screens' builders. Added after
// menu_screen's plugin.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::account_screens
