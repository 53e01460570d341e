// Pieces every card of the home screen shares: its colours, its two text styles, the frames
// and focus looks behind a card, pictures, and the binding of a card to its row.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/src/screens/home_screen/home_screen.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::home_screen::parts {

namespace ui = dunavrel_engine::ui;

LinearColor gold(float alpha = 1.0f);
LinearColor light();                           // unfocused labels
LinearColor muted();                           // secondary text
LinearColor dim_gold(float alpha = 0.45098f);  // the unfocused cards' borders
LinearColor cream_ring();
LinearColor white(float alpha = 1.0f);
LinearColor srgb(float r, float g, float b, float a = 1.0f);
// The link status line's colour by its style byte: 0 normal, 1 error, any other quiet.
LinearColor status_colour(uint8_t style);

// The size with the large-text rule when the layout is touch.
float sized(const HomeContext& ctx, float size);

struct TextLook {
    float size = 6.0f;
    LinearColor colour = LinearColor::white();
    bool title = false;  // the UI font and the titles' shadow, else the default font
    bool wrap = false;
    bool centred = false;
    bool shadow = true;
};
// A text with its look; the size is taken as given.
ui::Text text(const HomeContext& ctx, std::string content, const TextLook& look);
// Spawns a text node that ignores the pointer.
dunavrel_engine::EntityCommands spawn_text(ChildCommands& parent, const HomeContext& ctx,
                                           std::string content, const TextLook& look,
                                           ui::Node node = {});

// A nine-slice of `sprite` filling the parent behind its content; pulsing when asked.
void spawn_face(ChildCommands& parent, const HomeContext& ctx, uint64_t sprite,
                const LinearColor& tint, float border, bool pulse);
// The cream focus ring over a focused card, outside the touch layout only.
void spawn_ring(ChildCommands& parent, const HomeContext& ctx, bool focused, float radius = 0.0f);
// An atlas picture `size` square, turned by `degrees` (clockwise), tinted.
dunavrel_engine::EntityCommands spawn_icon(ChildCommands& parent, const HomeContext& ctx,
                                           uint64_t sprite, float size, const LinearColor& tint,
                                           float degrees = 0.0f);
// The card frame of the ranked and room cards: the pulsing glow when focused, else the plain
// card frame at `border`; the ring.
void spawn_card_frame(ChildCommands& parent, const HomeContext& ctx, bool focused, float border);

// The card's texts for the context's language, account and layout.
ModeCardTexts card_texts(const HomeContext& ctx, MenuRowKind kind);

// The hover and press of a card bound to its row: hover focuses it, press runs it.
void bind_row(dunavrel_engine::EntityCommands& card, const CardEntry& entry);
void bind_hover(dunavrel_engine::EntityCommands& card, uint64_t index);

// The first of the rows whose kind is one of `kinds`.
std::optional<uint64_t> first_row(std::span<const MenuRow> rows,
                                  std::initializer_list<MenuRowKind> kinds);

// A scale transform of `factor` when `on`, else none.
ui::UiTransform scaled(bool on, float factor);

// An absolutely placed node filling its parent (inset 0).
ui::Node filling();

}  // namespace dunavrel_client::home_screen::parts
