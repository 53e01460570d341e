// The picker's map section: the header with one dot per map choice, the carousel of the chosen
// map's card between its step buttons, and the preview panel with the map's title, lines and
// feature legend.
#include <algorithm>
#include <numbers>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/match_screen/parts.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using texts::SetupText;

// The step buttons take the card's height, and spawn_map_section subtracts its width to size the
// preview column, so a change here moves both.
constexpr float CARD_WIDTH = 141.0f;
constexpr float CARD_HEIGHT = 126.0f;

LinearColor map_gold(float a = 1.0f) {
    return LinearColor::srgb(0.95f, 0.8f, 0.45f, a);
}

// A picture the editor's icons should hold; until they do, the kit's arrow pointing on.
void spawn_icon(ChildCommands& parent, const SetupPageContext& ctx, uint8_t key, float side) {
    ui::Node node;
    node.width = ui::Val::px(side);
    node.height = ui::Val::px(side);
    node.flex_shrink = 0.0f;
    // The found picture is moved into the new entity, and the return keeps the arrow from being
    // spawned beside it.
    if (auto image = inputs::find_icon(ctx.icons, key)) {
        parent.spawn(node, std::move(*image), ui::Pickable::ignore());
        return;
    }
    ui::UiTransform turn;
    // The same quarter turn that the forward step button gives its arrow.
    turn.rotation = radians(90.0f);
    parent.spawn(node, inputs::atlas_image(ctx.assets, inputs::ARROW), turn,
                 ui::Pickable::ignore());
}

// Makes one button for each entry of the list, in list order, so a dot's position is also the map
// index its press selects.
void spawn_dots(ChildCommands& header, const SetupPageContext& ctx, uint64_t row_index) {
    const bool touch = ctx.touch_layout;
    const std::vector<DotLook> dots = map_dots(ctx.maps, ctx.map_index);
    for (std::size_t j = 0; j < dots.size(); ++j) {
        ui::Node cell;
        // The cell is the part that takes the press. With touch it is 10 by 16 around a square of
        // 6, which gives a finger more room than the dot shows.
        cell.width = ui::Val::px(touch ? 10.0f : 7.0f);
        cell.height = ui::Val::px(touch ? 16.0f : 7.0f);
        cell.justify_content = ui::JustifyContent::Center;
        cell.align_items = ui::AlignItems::Center;
        cell.flex_shrink = 0.0f;
        ui::Node square;
        const float side = touch ? 6.0f : 5.0f;
        square.width = ui::Val::px(side);
        square.height = ui::Val::px(side);
        square.border = ui::UiRect::all(ui::Val::px(1.0f));
        // Both start transparent, so each look sets only what it shows: the community dot is an
        // outline, custom and map dots are a fill without a border, and the current one sets both.
        LinearColor fill{0, 0, 0, 0}, border{0, 0, 0, 0};
        switch (dots[j]) {
            case DotLook::Current:
                fill = border = colours::gold();
                break;
            case DotLook::Custom:
                fill = LinearColor::srgb(0.5f, 0.9f, 1.0f, 0.6f);
                break;
            case DotLook::Map:
                fill = LinearColor::srgb(0.75f, 0.72f, 0.82f, 0.45f);
                break;
            case DotLook::Community:
                border = colours::muted();
                break;
        }
        auto button = header.spawn(cell, ui::Button{ui::ActivateOn::Press});
        button.with_children([&](ChildCommands& inside) {
            // The square ignores picking so that the press goes to the button around it.
            inside.spawn(square, ui::BackgroundColor{fill}, ui::BorderColor::all(border),
                         ui::Pickable::ignore());
        });
        // The observer runs long after this function has returned, so it copies the row and the
        // dot's index instead of holding references. The change itself needs the whole world and
        // is therefore queued as a menu command.
        button.observe([row_index, j](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
            menu::queue_menu_command(sys.commands(), [row_index, j](engine::World& w) {
                press_map_dot(w, row_index, j);
            });
        });
    }
}

// `step` is -1 for the button before the card and 1 for the one after it; its sign turns the arrow
// and its value goes to press_map_step.
void spawn_map_step_button(ChildCommands& parent, const SetupPageContext& ctx, float width,
                           uint64_t row_index, bool focused, int8_t step) {
    const bool touch = ctx.touch_layout;
    ui::Node node;
    node.width = ui::Val::px(width);
    // The button is as tall as the card while the face drawn in it is only 40 or 26 high, so a
    // press above or below the plate still counts.
    node.height = ui::Val::px(CARD_HEIGHT);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.flex_shrink = 0.0f;
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press});
    button.with_children([&](ChildCommands& inside) {
        ui::Node face;
        face.width = ui::Val::px(width);
        face.height = ui::Val::px(touch ? 40.0f : 26.0f);
        // Centring happens in the space left above this padding, so the arrow sits one pixel
        // higher than the middle of the face.
        face.padding.bottom = ui::Val::px(2.0f);
        face.justify_content = ui::JustifyContent::Center;
        face.align_items = ui::AlignItems::Center;
        inside.spawn(face, ui::Pickable::ignore()).with_children([&](ChildCommands& plate) {
            spawn_plate(plate, ctx.assets, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME,
                        colours::white(), 4.0f);
            const float side = touch ? 10.0f : 7.0f;
            auto arrow = spawn_picture(plate, ctx.assets, inputs::ARROW, side, side,
                                       focused ? colours::white() : colours::gold());
            ui::UiTransform turn;
            // One sprite serves both directions: 270 degrees for the step back, 90 for the step
            // on.
            turn.rotation = radians(step < 0 ? 270.0f : 90.0f);
            arrow.insert(turn);
        });
    });
    // Row and step are copied, as they must outlive this call.
    button.observe([row_index, step](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
        menu::queue_menu_command(sys.commands(), [row_index, step](engine::World& w) {
            press_map_step(w, row_index, step);
        });
    });
}

// Fills the card in one of two ways: a tilted collage with a badge for the community entry, or the
// arena picture, with an example tag over it when the mine will be generated.
void spawn_card_content(ChildCommands& card, const SetupPageContext& ctx,
                        const menu::MapListEntry& entry) {
    const Mode mode = ctx.options.mode;
    // This case has to return before the picture is requested: arena_picture_request does not look
    // at `community` and would ask for the entry's default choice.
    if (entry.community) {
        ui::Node collage;
        // Two thumbs of 45 and the gap of 4 make exactly 94, so the four wrap into two rows of
        // two. A narrower collage would put them in a single column.
        collage.width = ui::Val::px(94.0f);
        collage.flex_wrap = ui::FlexWrap::Wrap;
        collage.row_gap = ui::Val::px(4.0f);
        collage.column_gap = ui::Val::px(4.0f);
        ui::UiTransform tilt;
        tilt.rotation = radians(-4.0f);
        card.spawn(collage, tilt, ui::Pickable::ignore()).with_children([&](ChildCommands& thumbs) {
            for (const auto arena :
                 {dunavrel_core::ArenaIndex::Paiol, dunavrel_core::ArenaIndex::Cristal,
                  dunavrel_core::ArenaIndex::Termal, dunavrel_core::ArenaIndex::Alagada}) {
                ui::Node node;
                node.width = ui::Val::px(45.0f);
                node.height = ui::Val::px(39.0f);
                ui::ImageNode image;
                // A thumb that is not there leaves the image unset, but the node keeps its size
                // and the grid its shape.
                if (const auto thumb = inputs::builtin_map_thumb(ctx.map_thumbs, arena))
                    image.image = *thumb;
                image.color = colours::white(0.45f);
                thumbs.spawn(node, std::move(image), ui::Pickable::ignore());
            }
        });
        ui::Node badge;
        // Taken out of the flow, so the badge lies over the collage and does not push it aside.
        badge.position_type = ui::PositionType::Absolute;
        badge.width = ui::Val::px(22.0f);
        badge.height = ui::Val::px(22.0f);
        badge.justify_content = ui::JustifyContent::Center;
        badge.align_items = ui::AlignItems::Center;
        card.spawn(badge, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
            spawn_plate(inside, ctx.assets, inputs::CALL_FRAME, colours::white(), 4.0f);
            spawn_icon(inside, ctx, 27, 9.0f);
        });
        return;
    }
    ui::Node frame;
    frame.width = ui::Val::px(138.0f);
    // One pixel of padding on each side leaves 136 by 120, the size of the picture node inside, so
    // the dark background shows as a thin edge.
    frame.height = ui::Val::px(122.0f);
    frame.padding = ui::UiRect::all(ui::Val::px(1.0f));
    card.spawn(frame, ui::BackgroundColor{LinearColor{0, 0, 0, 0.55f}}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& inside) {
            ui::Node node;
            node.width = ui::Val::px(136.0f);
            node.height = ui::Val::px(120.0f);
            // Default settings stand in when the context has none, so the request still gets an
            // effects value and a skin to look up.
            const settings::Settings none;
            const ArenaPictureRequest request =
                arena_picture_request(ctx.settings != nullptr ? *ctx.settings : none, ctx.options,
                                      entry, *ctx.known_maps);
            inside.spawn(node, inputs::arena_picture(ctx.pictures, request),
                         ui::Pickable::ignore());
        });
    // The same test as in card_accent: the mine of the match is generated, so the picture is
    // marked as an example. A custom map is played as pictured and gets no tag.
    if (mode == Mode::BattleRoyale && entry.choice.tag != dunavrel_core::MapChoiceTag::Custom) {
        ui::Node badge;
        badge.position_type = ui::PositionType::Absolute;
        badge.left = ui::Val::px(3.0f);
        badge.top = ui::Val::px(3.0f);
        badge.padding =
            ui::UiRect{ui::Val::px(3.0f), ui::Val::px(3.0f), ui::Val::px(0.0f), ui::Val::px(1.0f)};
        card.spawn(badge, ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.85f)},
                   ui::Pickable::ignore())
            .with_children([&](ChildCommands& tag) {
                spawn_setup_text(tag, ctx.touch_layout,
                                 std::string(texts::setup_text(ctx.lang, SetupText::Example)),
                                 TextLook{5.0f, 7.0f, mode_accent(Mode::BattleRoyale)});
            });
    }
}

// Builds the carousel in reading order: step back, card, step on. The focus changes only the look
// of the step buttons; the card takes its colours from the entry's accent.
void spawn_map_cards(ChildCommands& parent, const SetupPageContext& ctx,
                     const menu::MapListEntry& entry, uint64_t row_index, bool focused) {
    // spawn_map_section works out the same width again to size the preview column, so change the
    // two together.
    const float step_width = ctx.touch_layout ? 22.0f : 12.0f;
    ui::Node row;
    row.column_gap = ui::Val::px(2.0f);
    row.align_items = ui::AlignItems::Center;
    row.flex_shrink = 0.0f;
    parent.spawn(row).with_children([&](ChildCommands& carousel) {
        spawn_map_step_button(carousel, ctx, step_width, row_index, focused, -1);
        const LinearColor accent = card_accent(ctx.options.mode, entry, *ctx.known_maps);
        const ui::Node node = framed_box(CARD_WIDTH, CARD_HEIGHT);
        const LinearColor dark = LinearColor::srgb(0.02f, 0.015f, 0.045f, 0.95f);
        auto card = carousel.spawn(
            node,
            ui::BackgroundColor{ui_kit::mix_srgb(dark, colours::with_alpha(accent, 0.95f), 0.12f)},
            ui::BorderColor::all(colours::with_alpha(accent, 0.5f)),
            ui::Button{ui::ActivateOn::Press});
        card.with_children([&](ChildCommands& inside) { spawn_card_content(inside, ctx, entry); });
        // The card has an observer of its own, apart from the step buttons, and its press goes to
        // press_map_card as a confirm.
        card.observe([row_index](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
            menu::queue_menu_command(
                sys.commands(), [row_index](engine::World& w) { press_map_card(w, row_index, 0); });
        });
        spawn_map_step_button(carousel, ctx, step_width, row_index, focused, 1);
    });
}

}  // namespace

// Stacks the title, the lines and the legend in `parent`, which the caller has already made a
// column. The centred form serves the narrow layout and the other stands beside the card. `width`
// limits the texts and the legend alike.
void spawn_map_preview_panel(ChildCommands& parent, const SetupPageContext& ctx,
                             const MapPreview& preview, bool centred, float width) {
    const bool touch = ctx.touch_layout;
    spawn_setup_text(
        parent, touch, preview.title,
        TextLook{9.0f, 10.5f, preview.title_focused ? colours::white() : colours::gold(), true,
                 width, centred});
    for (const PreviewLine& line : preview.lines)
        spawn_setup_text(parent, touch, line.text,
                         TextLook{6.5f, 8.0f, line.colour, true, width, centred});
    const std::vector<FeatureEntry> entries = legend_entries(
        ctx.options.mode, preview.choice, preview.show_legend, centred, *ctx.known_maps);
    // Stops before the legend node is made, so no empty box with its top margin is left under the
    // lines.
    if (entries.empty()) return;
    ui::Node legend;
    legend.max_width = ui::Val::px(width);
    legend.margin.top = ui::Val::px(3.0f);
    legend.flex_wrap = ui::FlexWrap::Wrap;
    legend.row_gap = ui::Val::px(1.0f);
    legend.column_gap = ui::Val::px(6.0f);
    legend.justify_content = ui::JustifyContent::Center;
    // Centred, the entries run side by side and wrap; beside the card they stand one below
    // another.
    legend.flex_direction = centred ? ui::FlexDirection::Row : ui::FlexDirection::Column;
    // In the column form the label shares its line with the icon box of 16 and the gap of 3, hence
    // 19: a width of 170 leaves 151 for the label.
    const float label_width = centred ? width : width - 19.0f;
    parent.spawn(legend, ui::Pickable::ignore()).with_children([&](ChildCommands& list) {
        for (const FeatureEntry& e : entries) {
            ui::Node row;
            row.column_gap = ui::Val::px(3.0f);
            row.align_items = ui::AlignItems::Center;
            list.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& item) {
                ui::Node box;
                box.width = ui::Val::px(16.0f);
                box.height = ui::Val::px(20.0f);
                box.flex_shrink = 0.0f;
                // A sprite larger than the box is cut off rather than spilling over its
                // neighbours. As the box aligns to its end, the sprite's foot stays in view and
                // the top is what gets cut.
                box.overflow = ui::Overflow::clip();
                box.flex_direction = ui::FlexDirection::Column;
                box.justify_content = ui::JustifyContent::End;
                box.align_items = ui::AlignItems::Center;
                item.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& icon) {
                    // The sprite is drawn at its size in the world, so the icons keep their
                    // proportions to one another.
                    const auto [w, h] = inputs::sprite_world_size(e.sprite);
                    spawn_picture(icon, ctx.assets, e.sprite, w, h);
                });
                spawn_setup_text(item, touch, legend_label(ctx.lang, e.code),
                                 TextLook{5.5f, 7.0f, colours::muted(), true, label_width});
            });
        }
    });
}

// Gathers the entry, its texts and the legend flag once, then hands them to the card and the
// preview, so that both show the same choice. The nested closures use these locals by reference
// while the page is being built.
void spawn_map_section(ChildCommands& root, const SetupPageContext& ctx, const PickerLayout& l) {
    const auto row_index = ctx.row_index(K::Map);
    // A page without a map row gets no section, since the dots, buttons and hover all need the
    // row's index.
    if (!row_index) return;
    const bool focused = ctx.focused(*row_index);
    const menu::MapListEntry entry = shown_map_entry(ctx.maps, ctx.map_index);
    const PreviewText text = preview_text(ctx.lang, ctx.options.mode, entry,
                                          menu::mode_slots(ctx.options, *ctx.known_maps),
                                          ctx.touch_layout, *ctx.map_names);
    // The wide layout always allows the legend; the narrow one stacks everything and allows it
    // only from a height of 200, so a narrow section of 180 goes without. legend_entries may still
    // return nothing.
    MapPreview preview{text.title, focused, text.lines, !l.narrow || l.c.height() >= 200.0f, entry};
    const float inner = l.c.width() - 10.0f;
    auto panel = spawn_setup_group_panel(root, l.c, focused);
    // Hover is watched on the whole panel, so it is tied to the map row anywhere in the section.
    observe_hover(panel, *row_index);
    panel.with_children([&](ChildCommands& section) {
        ui::Node header;
        header.width = ui::Val::px(inner);
        header.height = ui::Val::px(8.0f);
        header.align_items = ui::AlignItems::Center;
        header.column_gap = ui::Val::px(3.0f);
        header.flex_shrink = 0.0f;
        section.spawn(header).with_children([&](ChildCommands& line) {
            spawn_setup_text(line, ctx.touch_layout,
                             std::string(texts::setup_text(ctx.lang, SetupText::MapLabel)),
                             TextLook{6.0f, 7.5f, map_gold()});
            ui::Node rule;
            rule.height = ui::Val::px(1.0f);
            // The rule takes the width that the label and dots leave, which pushes the dots to the
            // right end of the header.
            rule.flex_grow = 1.0f;
            line.spawn(rule, ui::BackgroundColor{map_gold(0.25f)}, ui::Pickable::ignore());
            spawn_dots(line, ctx, *row_index);
        });
        const float step_width = ctx.touch_layout ? 22.0f : 12.0f;
        // The narrow form puts the preview under the carousel at the full inner width and returns,
        // so the side-by-side row below is never added to it.
        if (l.narrow) {
            spawn_map_cards(section, ctx, entry, *row_index, focused);
            ui::Node column;
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(2.0f);
            column.align_items = ui::AlignItems::Center;
            section.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                spawn_map_preview_panel(c, ctx, preview, true, inner);
            });
            return;
        }
        ui::Node row;
        row.width = ui::Val::px(inner);
        row.column_gap = ui::Val::px(6.0f);
        row.flex_grow = 1.0f;
        row.justify_content = ui::JustifyContent::Center;
        row.align_items = ui::AlignItems::Center;
        section.spawn(row).with_children([&](ChildCommands& body) {
            spawn_map_cards(body, ctx, entry, *row_index, focused);
            // The last 10 is the gap of 6 beside the carousel plus the two gaps of 2 inside it. An
            // inner width of 350 leaves 350 - 141 - 44 - 10 = 155 with touch; without touch it
            // would leave 175, which the limit cuts to 170.
            const float width = std::min(inner - CARD_WIDTH - 2.0f * step_width - 10.0f, 170.0f);
            ui::Node column;
            column.width = ui::Val::px(width);
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(3.0f);
            column.align_self = ui::AlignSelf::Center;
            body.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                spawn_map_preview_panel(c, ctx, preview, false, width);
            });
        });
    });
}

}  // namespace dunavrel_client::match_screen
