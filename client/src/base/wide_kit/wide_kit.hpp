// The wide-screen kit's animation: the twinkle of small gold sparkles; the highlight marker of
// card outlines, and the markers the UI kit's builders put on what other modules move (the
// drag-scrolled areas, a text field's caret).
#pragma once

#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::wide_kit {

// On a UI node drawn by its background colour (the kit's sparkles): its blink is offset by
// `phase` radians.
struct Twinkle {
    float phase = 0.0f;
    friend bool operator==(const Twinkle&, const Twinkle&) = default;
};

// Marks a card's highlight outline; the card's own observers show and hide it.
struct Glow {};
// Those observers: the card's `Glow` children show while the pointer is over the card.
void observe_hover_glow(dunavrel_engine::EntityCommands& card);

// A scroll area that touch drags move (the node needs a scroll overflow); `touch::DragScroll`.
struct DragScroll {};
// The "_" text behind an open text field's text, which blinks; `text_input::Cursor`.
struct Cursor {};

// The sparkles' alpha at frame time `t` seconds: between 0.15 and 1, a cycle of 2π / 2.4 s.
float twinkle_alpha(float phase, float t);
// The sparkles' colour: the kit's gold at that alpha.
dunavrel_engine::render::LinearColor twinkle_colour(float alpha);

// Update, in the menu and the editor: the background colour of every `Twinkle` from the frame
// clock, written only when it changes.
void twinkle_ui(dunavrel_engine::SystemCtx& ctx);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::wide_kit
