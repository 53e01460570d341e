// The room lobby (menu screen kind 4): the strip with the room code or the found match, the room
// panel with its places, the header with the match's settings and the map card, and the footer
// with Leave, the squad search and Start or Ready; the status line or the ranked banner below.
// Rebuilt whole by the menu's screen system; every press goes through a menu row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::online_ui {
struct OnlineUi;
}

namespace dunavrel_client::lobby_screen {

using dunavrel_engine::render::LinearColor;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RoomView;
using Lang = menu_screen::Lang;
using menu_screen::ChildCommands;

// ---- Layout.

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] float width() const { return x1 - x0; }
    [[nodiscard]] float height() const { return y1 - y0; }
    friend bool operator==(const Box&, const Box&) = default;
};

struct LobbyLayout {
    Box content, strip, left_body, right_column, footer;
    float width = 0, height = 0;  // the viewport
    float cx = 0, cw = 0, rh = 15;
    float side = 0;  // the right column's width in the wide layout
    bool touch_layout = false, narrow = false;
    friend bool operator==(const LobbyLayout&, const LobbyLayout&) = default;
};
[[nodiscard]] LobbyLayout lobby_layout(float width, float height, bool touch);

// What the room pick shows on the map card: nothing picked, or the community maps.
enum class RoomPick : uint8_t { None = 0, Community };

// What the lobby reads, gathered from the dispatcher's inputs and the online menu's record.
struct LobbyInputs {
    const menu_screen::ScreenInputs* screen = nullptr;  // never null while building
    const online_ui::OnlineUi* online = nullptr;        // none before the online menu runs
    RoomPick pick = RoomPick::None;
    // The large-text rule is on, with touch; touch also draws nothing focused.
    [[nodiscard]] bool large() const { return screen->touch_layout; }
    // The index of the first row of the kind on the page.
    [[nodiscard]] std::optional<uint64_t> row_index(menu::MenuRowKind kind) const;
    [[nodiscard]] bool focused(uint64_t index) const;
    [[nodiscard]] bool focused_kind(menu::MenuRowKind kind) const;
};
[[nodiscard]] LobbyInputs lobby_inputs(const menu_screen::ScreenInputs& in,
                                       const online_ui::OnlineUi* online);

// ---- Start, Ready and the footer.

// The members other than the host that are not ready yet.
[[nodiscard]] uint32_t members_waiting(const RoomView& room);
// Why the host cannot start: a match of the room still running, its search, the members not
// ready yet, else too few players.
[[nodiscard]] std::string lobby_waiting_text(Lang lang, const RoomView& room);
// Where the footer's buttons stand; none for a button that is not drawn.
struct FooterPlan {
    std::optional<Box> leave, search, action;
    friend bool operator==(const FooterPlan&, const FooterPlan&) = default;
};
// `leave_label` is row 24's label: its characters size the ranked Leave button.
[[nodiscard]] FooterPlan footer_plan(const LobbyLayout& layout, const RoomView& room,
                                     bool has_leave, bool has_search, bool has_action,
                                     const std::string& leave_label, bool large);

// ---- The header.

struct HeaderMeasures {
    float inner_width = 0;   // iw
    float rules_height = 0;  // th
    float picture_height = 0;
    uint32_t option_rows = 0;
    bool challenge = false;
    friend bool operator==(const HeaderMeasures&, const HeaderMeasures&) = default;
};
[[nodiscard]] HeaderMeasures header_measures(const RoomView& room, std::optional<Box> rect,
                                             float cw, float rh, bool touch,
                                             const dunavrel_core::CustomMapSet& known_maps);
// The map card's width: the inner width less the two arrows when the map row is on the page.
[[nodiscard]] float map_card_width(float inner_width, bool arrows, bool touch);
// The picture frame in a card: its outer size and the picture's.
struct PictureFrame {
    float width = 0, height = 0, image_width = 0, image_height = 0;
    friend bool operator==(const PictureFrame&, const PictureFrame&) = default;
};
[[nodiscard]] PictureFrame picture_frame(float card_width, float card_height);
// The arena picture the card asks for (players and bots as the room fills it).
struct LobbyPicture {
    dunavrel_core::MapChoice map{};
    uint8_t mode = 0, humans = 0, bots = 0, team_size = 1;
    bool example = false;  // the "example" badge: battle royale on a generated map
    friend bool operator==(const LobbyPicture&, const LobbyPicture&) = default;
};
[[nodiscard]] LobbyPicture lobby_picture(const RoomView& room);
// The rule text's character budget beside the Rules label.
[[nodiscard]] unsigned rule_text_chars(float inner_width, bool large);
// The accent of the map card.
[[nodiscard]] LinearColor map_card_accent(const RoomView& room, RoomPick pick,
                                          const dunavrel_core::CustomMapSet& known_maps);

// ---- The room panel's places.

enum class SlotStatus : uint8_t { Host = 0, Ready, Waiting, Dropped, Bot, Open };
struct SlotLabel {
    std::string text;
    std::optional<uint8_t> icon;  // a kind of the editor's icon table
    LinearColor colour;
    friend bool operator==(const SlotLabel&, const SlotLabel&) = default;
};
[[nodiscard]] SlotLabel slot_status_label(Lang lang, SlotStatus status);

struct RoomSlotView {
    std::optional<uint64_t> frame;  // the worn card frame's sprite
    std::string name;
    uint8_t avatar = 0;
    // A member's head as the match will draw it, from its looks; none: the avatar's.
    std::optional<uint64_t> portrait;
    std::optional<dunavrel_protocol::RankBadge> rank;
    LinearColor colour;
    std::optional<uint8_t> team;
    bool is_you = false;
    std::optional<dunavrel_protocol::ClanEmblem> clan;
    SlotStatus status = SlotStatus::Open;
    friend bool operator==(const RoomSlotView&, const RoomSlotView&) = default;
};
[[nodiscard]] RoomSlotView room_slot_view(const RoomView& room, uint64_t member,
                                          uint8_t default_avatar, const LinearColor& colour);
// The places in the order they are shown: four in the classic modes (members, then bot or open
// places), one per member in battle royale ordered by team.
[[nodiscard]] std::vector<RoomSlotView> room_places(const RoomView& room);
// The height of a place card in a body `body_height` high (none: in flow).
[[nodiscard]] float place_card_height(std::optional<float> body_height, float rh,
                                      uint32_t panel_rows, bool any_rank);
// How many battle-royale chips stand in a row of the inner width.
[[nodiscard]] uint32_t chip_columns(float inner);
// The characters of a name that fit `width` at text size `size` (at least 4).
[[nodiscard]] unsigned name_chars(float width, float size);
// The rank line of a place: its league (for the emblem) and text.
struct RankLine {
    uint8_t league = 0;
    std::string text;
    friend bool operator==(const RankLine&, const RankLine&) = default;
};
[[nodiscard]] RankLine rank_line(Lang lang, const dunavrel_protocol::RankBadge& rank);
// The header line's count: "n/4", or "n people + free bots" in battle royale.
[[nodiscard]] std::string head_count(Lang lang, const RoomView& room);
// The team colour entry of the team-choice row's value: the team number less one (0 for 0),
// entry 0 for a value that is not a number 0-255 with an optional "+".
[[nodiscard]] uint32_t team_swatch(std::string_view value);
// Whether the squad search may start now.
[[nodiscard]] bool room_can_search(const RoomView& room);

// ---- The strip.

// The seconds the countdown shows, 0 when it shows "Starting…".
[[nodiscard]] uint32_t countdown_seconds(uint8_t found_mode, double found_at, double now);
// The room code with one space between its characters.
[[nodiscard]] std::string spaced_code(const std::string& code);

// ---- The builders.

void build_lobby_screen(ChildCommands& root, const LobbyInputs& in);
void spawn_lobby_ready_footer(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                              menu::MenuRowKind action, const Box& rect);
void spawn_lobby_header(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                        std::optional<Box> rect, float cw, float rh);
void spawn_room_panel(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                      const LobbyLayout& layout, std::optional<Box> rect);
void spawn_lobby_stepper_row(ChildCommands& parent, const LobbyInputs& in, menu::MenuRowKind kind,
                             std::optional<uint64_t> icon, float width, float height);
void spawn_squad_search_button(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                               const Box& rect);
void spawn_match_found_panel(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                             std::optional<Box> rect);

// ---- Commands.

// A map arrow pressed: the focus to the map row, the row stepped without a confirm. Does nothing
// while a text field or a binding capture is open.
void lobby_map_step(dunavrel_engine::World& world, uint64_t row_index, int8_t step);
// A room-map entry pressed: the focus to the room's map row, and that row performed with the
// entry's argument, as a confirm without a step (a built-in map, a cached custom map, the editor
// or the community maps). Does nothing while a text field or a binding capture is open.
void press_room_map_entry(dunavrel_engine::World& world, uint64_t row_index, uint8_t arg);

// Makes the lobby the dispatcher's builder of kind 4. Added after the menu screen's plugin.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::lobby_screen
