// What the social builders share: the palette, texts with the standard shadow, frames, pictures,
// placed and sized nodes, the rows' pointer observers and lookups, and the builders of the
// friends panel and the status line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/src/screens/social_screen/inputs.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"

namespace dunavrel_client::social_screen::parts {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::EntityCommands;

using ui_kit::palette::gold;
using ui_kit::palette::pale;
using ui_kit::palette::steel;
inline LinearColor white() {
    return LinearColor::white();
}
inline LinearColor panel_title() {
    return LinearColor::srgb(0.95f, 0.80f, 0.45f);
}
inline LinearColor danger() {
    return LinearColor::srgb(1.0f, 0.6f, 0.55f);
}
inline LinearColor focus_orange() {
    return LinearColor::srgb(1.0f, 0.62f, 0.22f);
}
inline LinearColor muted() {
    return LinearColor::srgb(0.55f, 0.52f, 0.62f);
}
inline LinearColor card_shade() {
    return LinearColor::srgb(0.047059f, 0.062745f, 0.109804f, 0.843137f);
}
// The picture box's ground: the card shade moved towards gold.
inline LinearColor picture_box_colour() {
    return ui_kit::mix_srgb(card_shade(), ui_kit::with_alpha(gold(), 0.843137f), 0.12f);
}
using ui_kit::with_alpha;

// The presence colours: 0 offline, 1 online, 2 in a lobby, 3 playing.
LinearColor presence_colour(uint8_t presence);
// The presence of a friend as that byte.
uint8_t presence_byte(const api::Presence& presence);

inline ui_kit::Kit kit_of(const ScreenInputs& in) {
    return ui_kit::Kit{in.touch_layout, in.assets};
}
// The text size rule of the screen's layout.
inline float text_size(const ScreenInputs& in, float size) {
    return ui_kit::scaled_text_size(size, in.touch_layout);
}

// A one-line text with the standard shadow, its size put through the rule.
EntityCommands spawn_line(ChildCommands& parent, const ScreenInputs& in, std::string text,
                          const LinearColor& colour, float size);
// A one-line text at exactly that size.
EntityCommands spawn_fixed_line(ChildCommands& parent, std::string text, const LinearColor& colour,
                                float size);
// A wrapped, centred text at most `max_width` wide.
EntityCommands spawn_wrapped(ChildCommands& parent, const ScreenInputs& in, std::string text,
                             const LinearColor& colour, float size, float max_width);

EntityCommands spawn_frame(ChildCommands& parent, const ScreenInputs& in, uint64_t sprite,
                           const LinearColor& tint, float scale);
EntityCommands spawn_picture(ChildCommands& parent, const ScreenInputs& in, uint64_t sprite,
                             float width, float height, const LinearColor& tint);
// The hidden outline the cards' glow observers show.
void spawn_glow(ChildCommands& parent);

// A node placed absolutely at the rectangle.
ui::Node placed(const Rect& rect);
// A spacer that takes the free room.
void spawn_spacer(ChildCommands& parent);

// The rows of the upper block of the friends screen: invitations, requests and sent requests.
inline bool in_upper_block(ItemKind kind) {
    return kind == ItemKind::Invite || kind == ItemKind::Request || kind == ItemKind::Sent;
}

// Where the friends list's first row stands in its scrolled content: at the top of the list
// when wide, below the invitations and requests when narrow.
float friend_rows_top(const PanelGeometry& geometry, std::span<const MenuRow> rows);

// The scroll offsets a friends list as built covers: while the offset stays within them, every
// row in view is spawned.
struct FriendsWindow {
    float low = 0, high = 0;
};
// Has the menu build the friends screen again when the scroll has left the rows spawned.
void follow_friends_scroll(dunavrel_engine::SystemCtx& ctx);

// The centred content column of a view, as every menu page has it.
using menu_screen::content_column;
using menu_screen::ContentColumn;

// The dash a missing value shows, and a text with every dash taken out.
inline constexpr std::string_view DASH = "—";
std::string without_dashes(std::string text);

// The title line of a block: the title, a rule and the counter (none when empty).
void spawn_block_title(ChildCommands& parent, const ScreenInputs& in, float width,
                       std::string title, std::string counter);

// The first row of the screen equal to `row`.
std::optional<uint64_t> row_index(const ScreenInputs& in, const MenuRow& row);

// The menu's two pointer commands on an element of row `index`.
void observe_hover(EntityCommands& node, uint64_t index);
void observe_press(EntityCommands& node, const MenuRow& row, uint64_t index);
void observe_row(EntityCommands& node, const MenuRow& row, uint64_t index);

// The status line at the bottom of a social screen.
void spawn_status_line(ChildCommands& parent, const ScreenInputs& in,
                       std::optional<std::string> help, float x, float width);

// The friends panel of the play-with-friends screen, and the guest's name strip.
void build_social_panel(ChildCommands& parent, const ScreenInputs& in, const SocialLayout& layout);

}  // namespace dunavrel_client::social_screen::parts
