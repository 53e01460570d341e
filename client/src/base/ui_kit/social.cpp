// The widgets the social screens and the room lobby share: a player's avatar, the field-like list
// row and a menu screen's bottom status line.
#include <algorithm>

#include "client/src/base/ui_kit/inputs.hpp"
#include "client/src/base/ui_kit/text_style.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/ui_kit/widget_parts.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;

// Turns avatar codes into atlas sprites and builds the widgets that show players, list rows and
// status text. Codes below 32 index the colour runs and codes from 32 the skin runs, a split that
// the sprite functions and skin_avatar_code all rely on. spawn_player_avatar looks up the portrait
// and passes it to spawn_avatar_picture, which also takes a sprite directly. The status line
// spawns nothing of its own but picks between the kit's banner and centre message.
constexpr uint64_t COLOUR_FACES = assets::COLOUR_PORTRAITS[0];  // codes 0-31
constexpr uint64_t SKIN_FACES = assets::SKIN_PORTRAITS[0];      // codes 32-98
constexpr uint64_t MINER_FIGURES = assets::MINER_BODY[0];       // codes 0-31, 68 frames each
constexpr uint64_t SKIN_FIGURES = assets::SKINS[0];             // codes 32-98, 68 frames each
constexpr uint64_t AVATAR_FIGURE_FRAMES = 68;
constexpr uint8_t LAST_AVATAR = 98;

ui::Node icon_square(float side) {
    ui::Node n;
    n.width = ui::Val::px(side);
    n.height = ui::Val::px(side);
    n.flex_shrink = 0.0f;
    return n;
}

}  // namespace

uint64_t avatar_sprite(uint8_t code) {
    if (code < 32) return COLOUR_FACES + code;
    // The skin run starts at code 32, so 32 is offset 0 and 98 is offset 66. Any larger code is
    // held at 99, offset 67, which bounds the index.
    return SKIN_FACES + (std::min(code, static_cast<uint8_t>(LAST_AVATAR + 1)) - 32u);
}

uint8_t skin_avatar_code(uint16_t slot) {
    // The slot is capped before it is narrowed to a byte. Without the cap, slot 300 would make 332
    // and wrap round to 76, another skin's code; with it, slot 67 and up all give 99.
    return static_cast<uint8_t>(32 + std::min<uint16_t>(slot, LAST_AVATAR - 32 + 1));
}

// Gives the first frame of the code's run of 68: code 2 starts 136 sprites into the miner run and
// code 33 starts 68 into the skin run.
uint64_t avatar_figure_sprite(uint8_t code) {
    if (code < 32) return MINER_FIGURES + AVATAR_FIGURE_FRAMES * code;
    return SKIN_FIGURES +
           AVATAR_FIGURE_FRAMES * (std::min(code, static_cast<uint8_t>(LAST_AVATAR + 1)) - 32u);
}

void spawn_player_avatar(ChildCommands& parent, const Kit& kit, uint8_t code,
                         const LinearColor& tint, float size) {
    spawn_avatar_picture(parent, kit, avatar_sprite(code), tint, size);
}

void spawn_avatar_picture(ChildCommands& parent, const Kit& kit, uint64_t sprite,
                          const LinearColor& tint, float size) {
    ui::ImageNode image = inputs::atlas_image(kit.assets, sprite);
    image.color = tint;
    // The size only chooses between two fixed forms and is not the drawn size: 43 gives the 32
    // pixel picture, 44 the 48 pixel one with its shadow.
    if (size < 44.0f) {
        ui::Node n = icon_square(32.0f);
        n.margin.bottom = ui::Val::px(1.0f);
        parent.spawn(n, std::move(image), ui::Pickable::ignore());
        return;
    }
    // The large form stands on a soft shadow, the portrait half again as big. (The standing
    // miner's runs, `avatar_figure_sprite`, are miners in the atlas for a few codes only.)
    ui::Node shadow;
    shadow.position_type = ui::PositionType::Absolute;
    shadow.bottom = ui::Val::px(1.0f);
    shadow.width = ui::Val::px(20.0f);
    shadow.height = ui::Val::px(3.0f);
    parent.spawn(shadow, ui::BackgroundColor{LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.45f)},
                 ui::Pickable::ignore());
    parent.spawn(icon_square(48.0f), std::move(image), ui::Pickable::ignore());
}

void spawn_list_row(ChildCommands& parent, const Kit& kit, const ListRowSpec& spec) {
    ui::Node n;
    // A given width is kept even in a crowded parent; without one the row grows into the free
    // room.
    if (spec.width) {
        n.width = ui::Val::px(*spec.width);
        n.flex_shrink = 0.0f;
    } else {
        n.flex_grow = 1.0f;
    }
    n.height = ui::Val::px(spec.height);
    n.min_width = ui::Val::px(54.0f);
    n.padding = {ui::Val::px(4), ui::Val::px(4), ui::Val::px(0), ui::Val::px(1)};
    n.align_items = ui::AlignItems::Center;
    n.overflow = ui::Overflow::clip();
    const float size = scaled_text_size(kit, spec.font_size);
    parent.spawn(n, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        detail::spawn_frame(row, kit, detail::FIELD_FRAME,
                            spec.editing ? kit_gold() : LinearColor::white(), 3.0f);
        // A row being edited shows its own text even when that is empty, so the cursor never
        // follows the placeholder. The cursor is a span of its own and leaves the text as it is.
        const bool shows_text = spec.editing || !spec.text.empty();
        ui::Text t = line_text(shows_text ? spec.text : spec.placeholder,
                               shows_text ? LinearColor::white() : muted_text(), size);
        if (spec.editing) t.spans.push_back(ui::TextSpan{"_", LinearColor::white()});
        row.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
    });
}

void spawn_screen_status_line(ChildCommands& parent, const Kit& kit,
                              const editor::icons::Icons& icons, const StatusLine& line) {
    const float bottom = kit.touch ? 4.0f : 21.0f;
    // The y is chosen so that message_node's height - y - 11 comes back to `bottom`: the line ends
    // 4 pixels above the viewport's lower edge on touch and 21 elsewhere.
    const MessageRect rect{line.x, line.width, line.viewport_height - bottom - 11.0f,
                           line.viewport_height};
    const LinearColor help = muted_text();
    // A link message takes precedence over the help text. With neither, nothing is spawned.
    if (!line.link) {
        if (line.help) spawn_center_message(parent, kit, rect, *line.help, help);
        return;
    }
    switch (line.link->kind) {
        case 0:
            spawn_center_message(parent, kit, rect, line.link->text,
                                 LinearColor::srgb(0.7f, 0.85f, 1.0f));
            return;
        case 1:
            spawn_status_banner(parent, kit, icons, rect, line.link->text,
                                LinearColor::srgb(1.0f, 0.55f, 0.5f));
            return;
        default:
            // For other kinds the help text comes first and the link's text stands in only when
            // there is none, both in the muted colour.
            spawn_center_message(parent, kit, rect, line.help ? *line.help : line.link->text, help);
    }
}

}  // namespace dunavrel_client::ui_kit
