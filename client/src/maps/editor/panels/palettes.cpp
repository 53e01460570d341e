// The picker of what the pencil paints (the tile palette, or the creature palette on a
// challenge's creature layer) and the challenge box over the canvas.
#include <fmt/format.h>
#include <algorithm>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/challenge.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/look.hpp"
#include "client/src/maps/editor/panels/detail.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/state/match_setup.hpp"

namespace dunavrel_client::editor::panels::detail {

namespace {

namespace core = dunavrel_core;

// Packs one challenge command into an EditorAction. Callers here put a small number such as a
// player count in `value` and a table index in `first`; tags that need neither leave both at 0.
EditorAction challenge(ChallengeTag tag, uint8_t value = 0, size_t first = 0) {
    ChallengeAction action;
    action.tag = tag;
    action.value = value;
    action.first = first;
    return EditorAction::of_challenge(action);
}

// What a palette tile shows.
struct TileLook {
    // Drawn stretched to the full 16 x 16 square, whatever size the sprite has in the atlas.
    uint64_t main = 0;
    bool floor = false;  // the main sprite is the theme's floor
    bool flip_x = false;
    bool flip_y = false;
    // Drawn on top of `main` at its own atlas size; empty means the tile is a single picture. The
    // three `over_` fields below matter only when this is set.
    std::optional<uint64_t> over;
    float over_alpha = 1.0f;
    float over_shade = 1.0f;
    LinearColor over_tint = LinearColor::white();
};

// Picks the sprites for one map character. It starts from the bare floor, and each case then
// either lays something over the floor or replaces it. Themes up to 8 compute their sprites from
// the theme number; higher ones use fixed indexes.
TileLook tile_look(char32_t c, uint8_t theme) {
    const bool gallery = theme > 8;
    // Themes step by 15 here and by 44 in `piece`. Theme 2 gives floor 3738, wall 3743, crate 3745
    // and piece 4651. The theme is widened to 64 bits before the multiplication.
    const uint64_t floor = gallery ? 2 : 3708 + 15 * uint64_t{theme};
    const uint64_t wall = gallery ? 23 : floor + 5;
    const uint64_t crate = gallery ? 28 : floor + 7;
    const uint64_t piece = 4563 + 44 * uint64_t{theme};
    TileLook look;
    look.main = floor;
    look.floor = true;
    // Replaces the floor as the main sprite. Clearing `floor` as well matters, because
    // spawn_tile_picture darkens the main picture while it is set.
    const auto sprite = [&](uint64_t index) {
        look.main = index;
        look.floor = false;
    };
    // For sprites that exist once per theme: '=' under theme 1 is 4563 + 44 + 2 = 4609, and under
    // a theme above 8 it is 2445.
    const auto piece_sprite = [&](uint64_t offset, uint64_t in_gallery) {
        sprite(gallery ? in_gallery : piece + offset);
    };
    switch (c) {
        case U'#':
            look.over = wall;
            break;
        // Shares the crate sprite with 'b'; only the 0.45 alpha tells the two apart in the
        // palette.
        case U'.':
            look.over = crate;
            look.over_alpha = 0.45f;
            break;
        case U'b':
            look.over = crate;
            break;
        case U'1':
        case U'2':
        case U'3':
        case U'4':
            // The four digits show the same body, so the tint alone distinguishes them.
            look.over = assets::MINER_BODY.first;
            look.over_tint = spawn_miner_tint(c);
            break;
        case U'>':
            sprite(2437);
            break;
        // Reuses the '>' sprite mirrored; '^' does the same with the 'v' sprite, flipped
        // vertically.
        case U'<':
            sprite(2437);
            look.flip_x = true;
            break;
        case U'v':
            sprite(2441);
            break;
        case U'^':
            sprite(2441);
            look.flip_y = true;
            break;
        case U'~':
            sprite(2452);
            break;
        case U'A':
            sprite(2458);
            look.over = 2434;
            break;
        // The same two sprites as 'A', with the upper one darkened to 0.6.
        case U'B':
            sprite(2458);
            look.over = 2434;
            look.over_shade = 0.6f;
            break;
        case U'=':
            piece_sprite(2, 2445);
            break;
        case U'@':
            piece_sprite(26, 2451);
            break;
        case U'n':
            piece_sprite(30, 2454);
            break;
        case U's':
            piece_sprite(34, 2455);
            break;
        case U'w':
            piece_sprite(38, 2456);
            break;
        case U'e':
            piece_sprite(42, 2457);
            break;
        default:
            // A character without a prop sprite keeps the plain floor.
            if (const auto prop = prop_sprite(c)) look.over = *prop;
            break;
    }
    return look;
}

// Draws a tile_look as one picture, or as two nested ones. `alpha` fades both layers together,
// which is how the palette dims a blocked tile.
void spawn_tile_picture(ChildCommands& tile, const PanelContext& ctx, char32_t c, uint8_t theme,
                        float alpha) {
    const float tile_size = ctx.frame->button;
    // Leaves 6 px of the button free and gives the scale per sprite pixel: a 38 px button yields
    // 32 / 16 = 2. The lower bound of 8 px keeps the scale at 0.5 or more on tiny buttons.
    const float s = std::max(tile_size - 6.0f, 8.0f) / 16.0f;
    const TileLook look = tile_look(c, theme);
    const float shade = look.floor ? 0.93f : 1.0f;
    ui::ImageNode main = picture(ctx, look.main, LinearColor::srgb(shade, shade, shade, alpha));
    main.flip_x = look.flip_x;
    main.flip_y = look.flip_y;
    ui::Node node = ui_kit::fixed_node(16.0f * s, 16.0f * s);
    // Centres the overlay, which is spawned below as a child of this node and may be smaller than
    // 16 x 16.
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    // The pictures ignore picking, so the press belongs to the tile that holds them.
    auto base = tile.spawn(node, std::move(main), ui::Pickable::ignore());
    if (!look.over) return;
    const auto [w, h] = assets::sprite_world_size(*look.over);
    const float shade_over = look.over_shade;
    // The fades multiply: '.' on a blocked tile ends at 0.3 * 0.45 = 0.135 alpha. The tint then
    // scales the colour channels only, and white leaves them unchanged.
    LinearColor over_colour =
        LinearColor::srgb(shade_over, shade_over, shade_over, alpha * look.over_alpha);
    over_colour.r *= look.over_tint.r;
    over_colour.g *= look.over_tint.g;
    over_colour.b *= look.over_tint.b;
    base.with_children([&](ChildCommands& inside) {
        inside.spawn(ui_kit::fixed_node(w * s, h * s), picture(ctx, *look.over, over_colour),
                     ui::Pickable::ignore());
    });
}

std::string group_name(const PanelContext& ctx, uint8_t group) {
    using texts::EditorText;
    // Groups 0 to 7 take the name of a built-in map, whose index is one higher: group 0 asks for
    // arena 1.
    if (group < 8) {
        core::MapChoice choice;
        choice.builtin = static_cast<core::ArenaIndex>(group + 1);
        return std::string(texts::map_display_name(ctx.lang, choice, ""));
    }
    if (group == 8) return std::string(text(ctx, EditorText::PaletteBasics));
    if (group == 11) return std::string(text(ctx, EditorText::PaletteObjective));
    if (group == 12) return std::string(text(ctx, EditorText::PaletteWell));
    // Every group not handled above shares this heading.
    return std::string(text(ctx, EditorText::PaletteSpawns));
}

// Splits the palette into runs of neighbouring entries with the same group, each drawn as a
// heading and a wrapping row. Groups 0, 0, 8 give the runs [0, 2) and [2, 3). Entries of one group
// must therefore stand together in the list, or the group is drawn in several places.
void spawn_tile_palette(ChildCommands& column, const PanelContext& ctx, const EditorDocument& doc) {
    const std::vector<PaletteEntry> entries = editor_palette_groups(doc.map.kind);
    const float side = ctx.frame->button;
    // Whether the tricks already used in the map still allow this tile.
    const auto available = [&](char32_t c) {
        return trick_blocked(doc.tricks_in_use, c) == core::TrickKind::None;
    };
    // Empty at first, so that even group 0 gets its heading.
    std::optional<uint8_t> header;
    for (size_t start = 0; start < entries.size();) {
        // The first comparison is of an entry with itself, so a run holds at least one entry;
        // `run.front()` relies on that, and so does the loop to move forward.
        size_t end = start;
        while (end < entries.size() && entries[end].group == entries[start].group) ++end;
        const std::span<const PaletteEntry> run(entries.data() + start, end - start);
        const uint8_t group = run.front().group;
        if (header != group) {
            header = group;
            // The heading stays gold while at least one tile of the run can be used, and is muted
            // once all are blocked.
            const bool any = std::ranges::any_of(
                run, [&](const PaletteEntry& entry) { return available(entry.tile); });
            spawn_label(column, group_name(ctx, group), any ? gold() : muted(0.6f), sized(ctx, S6));
        }
        column.spawn(wrap_row()).with_children([&](ChildCommands& row) {
            for (const PaletteEntry& entry : run) {
                const bool usable = available(entry.tile);
                // Compares families rather than characters, so the mark also shows when the brush
                // holds another member of the tile's family.
                const bool selected = usable && tile_family(entry.tile) == tile_family(doc.brush);
                // A blocked tile keeps its set_brush action; it only loses the selected mark and
                // has its picture dimmed to 0.3.
                auto tile = spawn_tile_button(row, ctx, selected,
                                              EditorAction::set_brush(entry.tile), side, side);
                tile.with_children([&](ChildCommands& inside) {
                    spawn_tile_picture(inside, ctx, entry.tile, doc.map.tema, usable ? 1.0f : 0.3f);
                });
            }
        });
        start = end;
    }
}

void spawn_creature_palette(ChildCommands& column, const PanelContext& ctx,
                            const EditorDocument& doc) {
    const size_t placed = doc.map.desafio ? doc.map.desafio->atores.size() : 0;
    // The count stays gold at exactly CREATURE_LIMIT and changes colour from one above it.
    spawn_label(
        column,
        fmt::format("{} {}", text(ctx, texts::EditorText::Enemies), creature_count_text(doc)),
        placed <= CREATURE_LIMIT ? gold() : over_limit_colour(), sized(ctx, S6));
    const core::EnemyTable* enemies = inputs::enemy_table();
    // Stays empty without an enemy table or when the chosen kind lies past its end; the label is
    // spawned all the same.
    std::string chosen;
    if (enemies != nullptr && doc.actor_kind < enemies->size())
        chosen = enemy_display_name(ctx.lang, (*enemies)[doc.actor_kind].id);
    spawn_label(column, std::move(chosen), text_colour(), sized(ctx, S5));
    const float side = ctx.frame->button;
    column.spawn(wrap_row()).with_children([&](ChildCommands& row) {
        if (enemies == nullptr) return;
        for (size_t i = 0; i < enemies->size(); ++i) {
            // The creature is chosen by its row in the enemy table, so the index travels in
            // `first` and `value` stays 0.
            auto tile =
                spawn_tile_button(row, ctx, i == doc.actor_kind,
                                  challenge(ChallengeTag::SelectActorKind, 0, i), side, side);
            const uint16_t sprite = enemy_sprite_index((*enemies)[i].id);
            const auto [w, h] = assets::sprite_world_size(sprite);
            // Fits the longer side into the button less 6 px, within 0.5 to 1.5. With a 38 px
            // button, a 40 px sprite is scaled by 0.8, while a 16 px one would need 2 and stops at
            // 1.5. The 1e-3 prevents a division by zero for an empty sprite.
            const float fit = std::clamp((side - 6.0f) / std::max({w, h, 1e-3f}), 0.5f, 1.5f);
            tile.with_children([&](ChildCommands& inside) {
                inside.spawn(ui_kit::fixed_node(w * fit, h * fit),
                             picture(ctx, sprite, LinearColor::white()), ui::Pickable::ignore());
            });
        }
    });
}

// Returns the first creature standing on the selected cell, or null without a challenge part, a
// selection or a match. The pointer leads into the document's own list, so it holds only until
// that list changes.
const core::DocActor* actor_on_selected_cell(const EditorDocument& doc) {
    if (!doc.map.desafio || !doc.selected_actor) return nullptr;
    for (const core::DocActor& actor : doc.map.desafio->atores)
        if (actor.x == doc.selected_actor->x && actor.y == doc.selected_actor->y) return &actor;
    return nullptr;
}

}  // namespace

// A map without a challenge part counts as 0 placed.
std::string creature_count_text(const EditorDocument& doc) {
    const size_t placed = doc.map.desafio ? doc.map.desafio->atores.size() : 0;
    return fmt::format("{}/{}", placed, CREATURE_LIMIT);
}

// Needs an open document, since `doc` is dereferenced unchecked. The column stands 3 px inside the
// side area and scrolls vertically.
void spawn_palette_area(ChildCommands& parent, const PanelContext& ctx, float scroll) {
    const EditorDocument& doc = *ctx.editor->doc;
    const ScreenRect& area = ctx.frame->side;
    const ScreenRect inset =
        normalised(area.min_x + 3.0f, area.min_y + 3.0f, area.max_x - 3.0f, area.max_y - 3.0f);
    ui::Node node = absolute_node(inset.min_x, inset.min_y, inset.max_x - inset.min_x,
                                  inset.max_y - inset.min_y);
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(2.0f);
    node.overflow = ui::Overflow::scroll_y();
    // With another page open, the palette behind it starts at the top and gets no drag scrolling;
    // `scroll` applies to it only on page 0.
    const bool editing = editor_page(*ctx.editor) == 0;
    auto column = parent.spawn(node, ui::ScrollPosition{editing ? scroll : 0.0f, 0.0f});
    if (editing) column.insert(touch::DragScroll{});
    column.with_children([&](ChildCommands& inside) {
        // The creature layer counts only in a challenge; any other kind of map shows tiles even if
        // `actor_layer` is set.
        if (doc.map.kind == core::CustomMapKind::Desafio && doc.actor_layer)
            spawn_creature_palette(inside, ctx, doc);
        else
            spawn_tile_palette(inside, ctx, doc);
    });
}

// Shows one of two things at the canvas's top-left corner: the item waiting to be placed, or the
// settings of the selected creature. The item wins when both are present.
void spawn_challenge_box(ChildCommands& parent, const PanelContext& ctx) {
    const EditorDocument& doc = *ctx.editor->doc;
    if (doc.map.kind != core::CustomMapKind::Desafio) return;
    const core::DocActor* actor = doc.actor_layer ? actor_on_selected_cell(doc) : nullptr;
    // From here on, `actor` is non-null whenever no item is pending, and the creature half below
    // depends on it.
    if (!doc.pending_item && actor == nullptr) return;
    const ScreenRect& canvas = ctx.frame->canvas;
    const float tile = ctx.frame->button;
    // At most 240 px wide, less on a narrow canvas: 200 px of canvas gives 194.
    ui::Node box =
        absolute_node(canvas.min_x + 3.0f, canvas.min_y + 3.0f,
                      std::min(canvas.max_x - canvas.min_x - 6.0f, 240.0f), tile + 18.0f);
    box.padding = ui::UiRect::all(ui::Val::px(3.0f));
    box.row_gap = ui::Val::px(3.0f);
    box.flex_direction = ui::FlexDirection::Column;
    ui::Node row;
    row.column_gap = ui::Val::px(3.0f);
    row.align_items = ui::AlignItems::Center;
    parent.spawn(box, ui::BackgroundColor{panel_colour(0.94f)})
        .with_children([&](ChildCommands& inside) {
            using texts::EditorText;
            if (doc.pending_item) {
                spawn_label(inside, std::string(text(ctx, EditorText::TapToPlace)), gold(),
                            sized(ctx, S5));
                const size_t index = *doc.pending_item;
                // An index past ITEM_NAMES becomes kind 255, which stands for no item: its name
                // reads "?" and it gets no icon.
                const uint8_t kind = index < ITEM_NAMES.size()
                                         ? core::item_kind_by_name(ITEM_NAMES[index])
                                         : uint8_t{255};
                inside.spawn(row).with_children([&](ChildCommands& line) {
                    spawn_item_icon(line, ctx, kind);
                    spawn_label(line, std::string(kit_item_name(kind, ctx.lang)), text_colour(),
                                sized(ctx, S4));
                    spawn_text_button(line, ctx, text(ctx, EditorText::Cancel), false,
                                      challenge(ChallengeTag::CancelFixedItem), 2.6f * tile, tile,
                                      6.0f);
                });
                // Leaves before the creature half, where `actor` may be null while an item is
                // pending.
                return;
            }
            spawn_label(inside,
                        fmt::format("{}  ({}, {})", enemy_display_name(ctx.lang, actor->tipo),
                                    actor->x, actor->y),
                        gold(), sized(ctx, S4));
            inside.spawn(row).with_children([&](ChildCommands& line) {
                spawn_label(line, std::string(text(ctx, EditorText::FromPeople)), muted(),
                            sized(ctx, S6));
                // Each button sends its own number in `value` and lights up when it equals the
                // creature's current setting. The action does not say which creature is meant.
                for (uint8_t n = 1; n <= 4; ++n)
                    spawn_text_button(line, ctx, fmt::format("{}", n), actor->a_partir_de == n,
                                      challenge(ChallengeTag::SetMinPlayers, n), tile, tile, 7.0f);
                spawn_text_button(line, ctx, text(ctx, EditorText::HardOnly), actor->so_dificil,
                                  challenge(ChallengeTag::ToggleHardOnly), 2.8f * tile, tile, 5.5f);
            });
        });
}

}  // namespace dunavrel_client::editor::panels::detail
