// The edited map as world sprites: the pooled near window of floor and over sprites, the far
// picture of the whole map at one pixel a cell, and the marks over both. Nothing is spawned per
// cell; the pools are spawned again only when the canvas changes the slot count.
#include <cmath>
#include <limits>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/canvas/geometry.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/look.hpp"

namespace dunavrel_client::editor {
namespace {

namespace engine = dunavrel_engine;
namespace tf = dunavrel_engine::transform;
using canvas::SceneGeometry;
using engine::Mut;
using engine::render::LinearColor;
using sprites::Sprite;
using view::SceneEntity;

// Indexed by the theme number plus one, wrapped at 256, so theme 255 takes the first name and
// theme 0 the second. The names feed only the far picture's signature.
constexpr std::array<std::string_view, 10> THEME_NAMES = {
    "galeria", "paiol",   "cristal", "britagem", "escorada",
    "ramal",   "gaiolas", "termal",  "alagada",  "coracao"};

// How many slots cover one side of the canvas. The near window is used only from `NEAR_ZOOM` up,
// where cells are largest on screen, so the count at `NEAR_ZOOM` is enough for every closer zoom.
// The two extra slots cover the cells cut by the edges: a side 10.5 cells long at that zoom gives
// 11 + 2 = 13, before the cap.
int32_t slot_side(float length, int32_t cap) {
    // The sum is made in 64 bits because the saturated value may already be the largest 32-bit
    // number.
    const int64_t c = int64_t{canvas::saturate_i32(std::ceil(length / NEAR_ZOOM))} + 2;
    // Only a negative length gets here. It still yields one slot, which keeps the count apart from
    // the 0 that marks a scene not spawned.
    if (c < 2) return 1;
    return static_cast<int32_t>(std::min<int64_t>(c, cap));
}

// The sprite's natural size at the zoom: the picture's size at zoom 16.
engine::render::Vec2 zoomed_size(uint64_t picture, float zoom) {
    const auto [w, h] = assets::sprite_world_size(picture);
    return {w * zoom * 0.0625f, h * zoom * 0.0625f};
}

// Null when the world has no image store. The pointer belongs to the world, so callers use it at
// once and do not keep it.
engine::render::Assets<engine::render::Image>* image_store(engine::World& world) {
    auto store = world.get_resource_mut<engine::render::Assets<engine::render::Image>>();
    return store ? &store.bypass() : nullptr;
}

void show(Mut<tf::Visibility>& v, bool shown) {
    v.set_if_neq(shown ? tf::Visibility::Inherited : tf::Visibility::Hidden);
}

// The one white texel the marks' flat rectangles tint: a sprite without a picture draws nothing.
struct MarkTexel {
    engine::render::Handle<engine::render::Image> image;
};
// The texel is made on the first call and kept as a resource, so spawning the scene again reuses
// it. Without an image store the result is an empty handle and nothing is kept, so a later call
// tries again.
engine::render::Handle<engine::render::Image> mark_texel(engine::World& world) {
    if (const auto* made = world.get_resource<MarkTexel>()) return made->image;
    auto* images = image_store(world);
    if (images == nullptr) return {};
    const auto image = images->add(engine::render::Image::filled(1, 1, {255, 255, 255, 255}));
    world.insert_resource(MarkTexel{image});
    return image;
}

// Every entity starts hidden and is shown only once a later step has given it a picture and a
// place. `SceneEntity` is what `despawn_scene` finds them by, and `scoped` ties them to the editor
// state as well, so an entity added here needs both.
void spawn_scene(engine::Commands& commands, const assets::GameAssets& game,
                 engine::render::Handle<engine::render::Image> texel, int32_t cols, int32_t rows) {
    const auto scoped = engine::DespawnOnExit<common::AppState>{common::AppState::Editor};
    Sprite far;
    commands.spawn(view::Far{}, SceneEntity{}, tf::Transform{}, tf::Visibility::Hidden, scoped,
                   far);
    // Floor and over slots share one atlas page. Entries 0 and 28 are only starting frames, as
    // `update_near` sets the real frame before it shows a slot.
    const assets::AtlasPage page = assets::resolve_page(game, 3);
    const auto slot_sprite = [&](uint32_t entry) {
        Sprite s;
        s.image = page.image;
        s.atlas = engine::render::TextureAtlas{page.layout, entry};
        s.texel_scale = page.world_scale;
        s.anchor = engine::render::anchor::BOTTOM_CENTER;
        return s;
    };
    // The column and row stored in each slot are its place in the window, not a map cell. They
    // never change; `update_near` decides which cell a slot shows.
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) {
            commands.spawn(view::NearFloor{c, r}, SceneEntity{}, tf::Transform{},
                           tf::Visibility::Hidden, scoped, slot_sprite(0));
            commands.spawn(view::NearOver{c, r}, SceneEntity{}, tf::Transform{},
                           tf::Visibility::Hidden, scoped, slot_sprite(28));
        }
    // The 1 by 1 size is a start value that `show_marks` replaces. The texel stretched to the
    // mark's size and tinted gives the flat rectangle.
    for (size_t i = 0; i < MARK_POOL; ++i) {
        Sprite mark;
        mark.image = texel;
        mark.custom_size = engine::render::Vec2{1.0f, 1.0f};
        commands.spawn(view::MarkRect{i}, SceneEntity{}, tf::Transform{}, tf::Visibility::Hidden,
                       scoped, mark);
    }
    // The bottom centre anchor is what the overlay's placing relies on when it puts the sprite's
    // feet near the lower edge of a cell. The items below need it for the same reason.
    for (size_t i = 0; i < ACTOR_POOL; ++i) {
        Sprite s = assets::atlas_sprite(game, assets::MOLE_WALK.first);
        s.anchor = engine::render::anchor::BOTTOM_CENTER;
        commands.spawn(overlay::ActorSprite{i}, SceneEntity{}, tf::Transform{},
                       tf::Visibility::Hidden, scoped, s);
    }
    for (size_t i = 0; i < ITEM_POOL; ++i) {
        Sprite s = assets::atlas_sprite(game, assets::ITEM_ICONS.first);
        s.anchor = engine::render::anchor::BOTTOM_CENTER;
        commands.spawn(overlay::ItemSprite{i}, SceneEntity{}, tf::Transform{},
                       tf::Visibility::Hidden, scoped, s);
    }
}

// The despawns go through the commands instead of changing the world while the query is walking
// it.
void despawn_scene(engine::World& world, engine::Commands& commands) {
    world.query<const SceneEntity>().each(
        [&](engine::Entity e, const SceneEntity&) { commands.entity(e).despawn(); });
}

// The far picture's pixels, made anew.
std::vector<uint8_t> far_pixels(const EditorDocument& doc) {
    const int32_t w = doc.map.width;
    const int32_t h = doc.map.height;
    std::vector<uint8_t> data;
    if (w < 1 || h < 1) return data;
    data.resize(size_t(w) * size_t(h) * 4);
    size_t at = 0;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t c = map_char_color(editor_tile_at(doc, x, y), doc.map.tema);
            data[at++] = static_cast<uint8_t>(c);
            data[at++] = static_cast<uint8_t>(c >> 8);
            data[at++] = static_cast<uint8_t>(c >> 16);
            data[at++] = static_cast<uint8_t>(c >> 24);
        }
    return data;
}

// Keeps the far picture current; gives this frame's signature.
uint64_t keep_far_picture(engine::World& world, Mut<view::SceneState>& scene, Mut<Editor>& editor) {
    const EditorDocument& doc = *editor.get().doc;
    const uint64_t signature = far_picture_signature(
        doc.map.tema,
        doc.crate_sample ? std::optional<uint64_t>(doc.crate_sample_number) : std::nullopt);
    const view::SceneState& s = scene.get();
    auto* images = image_store(world);
    // Setting the remembered size to 0, as the caller does after a respawn, is enough to force
    // this branch for a map that has cells.
    if (doc.map.width != s.picture_width || doc.map.height != s.picture_height ||
        signature != s.picture_signature || doc.scene_dirty) {
        engine::render::Image image;
        image.format = engine::render::ImageFormat::Rgba8Srgb;
        image.sampler = engine::render::Sampler::nearest();
        image.data = far_pixels(doc);
        // The size is set only with pixels behind it, so an empty map never declares a size its
        // data does not fill.
        if (!image.data.empty()) {
            image.width = static_cast<uint32_t>(doc.map.width);
            image.height = static_cast<uint32_t>(doc.map.height);
        }
        if (images != nullptr) {
            // The old picture is taken out of the store before its handle is overwritten.
            // Otherwise each rebuild would leave one more picture there that nothing here can
            // reach.
            if (!s.picture.is_null()) images->remove(s.picture);
            scene->picture = images->add(std::move(image));
        }
        scene->picture_width = doc.map.width;
        scene->picture_height = doc.map.height;
        scene->picture_signature = signature;
        // The rebuild has read every cell, so the pending cells are already in the picture and
        // must not be painted again. The editor is written to only when there is something to
        // clear.
        if (doc.scene_dirty || !doc.dirty_cells.empty()) {
            editor->doc->scene_dirty = false;
            editor->doc->dirty_cells.clear();
        }
        return signature;
    }
    if (doc.dirty_cells.empty()) return signature;
    // Taking the list and leaving an empty one in a single step means each change is handled once.
    const std::vector<CellXY> cells = std::exchange(editor->doc->dirty_cells, {});
    engine::render::Image* image =
        images != nullptr && !s.picture.is_null() ? images->get_mut(s.picture) : nullptr;
    if (image == nullptr) return signature;
    for (const CellXY& cell : cells) {
        // The list may name cells outside the map, and those are skipped. A negative coordinate
        // must be caught before the cast to `size_t` below, where it would turn into a huge
        // number.
        if (cell.x < 0 || cell.y < 0 || cell.x >= doc.map.width || cell.y >= doc.map.height)
            continue;
        // The same layout as `far_pixels`. In a map 10 wide, cell (2, 1) starts at byte (1 * 10 +
        // 2) * 4 = 48 and fills 48 to 51.
        const size_t at = (size_t(cell.y) * size_t(doc.map.width) + size_t(cell.x)) * 4;
        if (at + 4 > image->data.size()) continue;
        const uint32_t c = map_char_color(editor_tile_at(doc, cell.x, cell.y), doc.map.tema);
        for (size_t k = 0; k < 4; ++k) image->data[at + k] = static_cast<uint8_t>(c >> (8 * k));
    }
    return signature;
}

// Shows only the part of the picture that the canvas can see. One pixel is one cell, so map
// coordinates serve directly as texel coordinates: on a map 100 wide, a canvas reaching from -10
// to 60 is cut to 0 and 60, and the sprite takes texels 0 to 60.
void place_far(engine::World& world, const SceneGeometry& g, const view::SceneState& scene,
               int32_t w, int32_t h, bool dim) {
    world.query<const view::Far, Sprite, tf::Transform, tf::Visibility>().each(
        [&](const view::Far&, Mut<Sprite> sprite, Mut<tf::Transform> t, Mut<tf::Visibility> v) {
            std::array<float, 2> lo = g.map_point(g.canvas_min());
            std::array<float, 2> hi = g.map_point(g.canvas_max());
            const std::array<float, 2> size{static_cast<float>(w), static_cast<float>(h)};
            for (size_t k = 0; k < 2; ++k) {
                // Written as a negated comparison so that NaN also becomes 0. The line below
                // handles NaN at the far end by taking the map's full size.
                if (!(lo[k] > 0.0f)) lo[k] = 0.0f;
                hi[k] = std::isnan(hi[k]) ? size[k] : std::min(hi[k], size[k]);
            }
            // The map lies wholly outside the canvas, or has no area, so there is nothing to draw.
            if (!(hi[0] > lo[0]) || !(hi[1] > lo[1])) return show(v, false);
            sprite.set_if_neq(&Sprite::image, scene.picture);
            // The picture is a whole image cut by `rect`, so no atlas entry may apply to it.
            sprite.set_if_neq(&Sprite::atlas, std::optional<engine::render::TextureAtlas>{});
            sprite.set_if_neq(&Sprite::color, dim_color(LinearColor::white(), dim));
            sprite.set_if_neq(&Sprite::rect,
                              std::optional<engine::render::TexelRect>(engine::render::TexelRect{
                                  {std::min(lo[0], hi[0]), std::min(lo[1], hi[1])},
                                  {std::max(lo[0], hi[0]), std::max(lo[1], hi[1])}}));
            // Both corners are rounded first and the size is taken from the rounded values, so
            // that the sprite's two edges fall on the rounded positions. Rounding the size by
            // itself could move the far edge.
            const std::array<float, 2> a = g.rounded(g.screen_point(lo));
            const std::array<float, 2> b = g.rounded(g.screen_point(hi));
            sprite.set_if_neq(&Sprite::custom_size,
                              std::optional<engine::render::Vec2>(
                                  engine::render::Vec2{b[0] - a[0], b[1] - a[1]}));
            // The Far sprite is spawned without the bottom anchor of the other pools, so it is
            // placed by the middle of its two corners.
            t.set_if_neq(&tf::Transform::translation,
                         g.world((a[0] + b[0]) * 0.5f, (a[1] + b[1]) * 0.5f, 1.0f));
            show(v, true);
        });
}

template <class Slot>
void hide_slots(engine::World& world) {
    world.query<const Slot, tf::Visibility>().each(
        [](const Slot&, Mut<tf::Visibility> v) { show(v, false); });
}

// Slot (`sc`, `sr`) shows cell (`fx` + `sc`, `fy` + `sr`), where (`fx`, `fy`) is the cell under
// the canvas's first corner. With that corner at map point (4.7, -1.2), the window starts at cell
// (4, -2), slot rows 0 and 1 are hidden and slot row 2 shows map row 0. `cols` and `rows` must be
// the counts the pools were spawned with.
void update_near(engine::World& world, const assets::GameAssets& game, const SceneGeometry& g,
                 const EditorDocument& doc, int32_t cols, int32_t rows, bool dim) {
    // The theme's pictures are looked up once here and handed to each cell's look.
    const ThemeSprites row = theme_tile_row(doc.map.tema);
    const std::array<float, 2> first = g.map_point(g.canvas_min());
    const int32_t fx = canvas::saturate_i32(std::floor(first[0]));
    const int32_t fy = canvas::saturate_i32(std::floor(first[1]));
    const int32_t w = doc.map.width;
    const int32_t h = doc.map.height;
    // Each slot's cell and look, worked out once for both layers.
    struct SlotLook {
        bool inside = false;
        CellLook look;
        engine::transform::Vec3 at{};
    };
    std::vector<SlotLook> looks(size_t(cols) * size_t(rows));
    for (int32_t sr = 0; sr < rows; ++sr) {
        // Done in 64 bits, as `fy` may be saturated at the end of the 32-bit range and adding the
        // slot's row would then overflow. The columns below are handled alike.
        const int64_t r = int64_t{sr} + fy;
        if (r < 0 || r >= h) continue;
        // The sprites are anchored at the bottom centre, so this is the lower edge of the row,
        // hence the + 1, while `x` takes the middle of the column. Row 4 with the view at 2, zoom
        // 32 and centre 300 gives (5 - 2) * 32 + 300 = 396.
        const float y =
            std::round((static_cast<float>(r) + 1.0f - g.view[1]) * g.zoom + g.centre[1]);
        for (int32_t sc = 0; sc < cols; ++sc) {
            const int64_t c = int64_t{sc} + fx;
            if (c < 0 || c >= w) continue;
            SlotLook& slot = looks[size_t(sr) * size_t(cols) + size_t(sc)];
            slot.inside = true;
            slot.look = editor_cell_look(doc, static_cast<uint32_t>(w), static_cast<uint32_t>(h),
                                         static_cast<uint32_t>(c), static_cast<uint32_t>(r), row);
            const float x =
                std::round((static_cast<float>(c) + 0.5f - g.view[0]) * g.zoom + g.centre[0]);
            // The depth here is unused. Each layer takes only `x` and `y` from this and adds its
            // own depth.
            slot.at = g.world(x, y, 0.0f);
        }
    }
    // Null covers both a slot beyond the window and a slot over no map cell, so the two queries
    // below have a single test for hiding.
    const auto slot_of = [&](int32_t sc, int32_t sr) -> const SlotLook* {
        if (sc < 0 || sr < 0 || sc >= cols || sr >= rows) return nullptr;
        const SlotLook& slot = looks[size_t(sr) * size_t(cols) + size_t(sc)];
        return slot.inside ? &slot : nullptr;
    };
    world.query<const view::NearFloor, Sprite, tf::Transform, tf::Visibility>().each(
        [&](const view::NearFloor& at, Mut<Sprite> sprite, Mut<tf::Transform> t,
            Mut<tf::Visibility> v) {
            const SlotLook* slot = slot_of(at.col, at.row);
            if (slot == nullptr) return show(v, false);
            const CellLook& look = slot->look;
            sprites::set_sprite_frame(game, sprite, look.floor);
            sprite.set_if_neq(&Sprite::flip_x, look.flip_x);
            sprite.set_if_neq(&Sprite::flip_y, look.flip_y);
            sprite.set_if_neq(&Sprite::color, dim_color(look.floor_tint, dim));
            sprite.set_if_neq(&Sprite::custom_size,
                              std::optional<engine::render::Vec2>(zoomed_size(look.floor, g.zoom)));
            // Floors lie just above 1 and overs just above 10. The small step by row puts lower
            // rows in front within each layer. The slot's row can be used since it rises together
            // with the map's row.
            t.set_if_neq(&tf::Transform::translation,
                         {slot->at.x, slot->at.y, 1.0f + 0.001f * static_cast<float>(at.row)});
            show(v, true);
        });
    world.query<const view::NearOver, Sprite, tf::Transform, tf::Visibility>().each(
        [&](const view::NearOver& at, Mut<Sprite> sprite, Mut<tf::Transform> t,
            Mut<tf::Visibility> v) {
            const SlotLook* slot = slot_of(at.col, at.row);
            // Most of the work is shared with the floor, but a cell may have a floor and no over
            // sprite, in which case only the over slot is hidden.
            if (slot == nullptr || !slot->look.over) return show(v, false);
            const CellLook& look = slot->look;
            sprites::set_sprite_frame(game, sprite, *look.over);
            sprite.set_if_neq(&Sprite::color, dim_color(look.over_tint, dim));
            sprite.set_if_neq(&Sprite::custom_size,
                              std::optional<engine::render::Vec2>(zoomed_size(*look.over, g.zoom)));
            t.set_if_neq(&tf::Transform::translation,
                         {slot->at.x, slot->at.y, 10.0f + 0.01f * static_cast<float>(at.row)});
            show(v, true);
        });
}

// The marks are in screen coordinates, so their size is used as it is, without the zoom. Marks
// past `MARK_POOL` are not drawn, and pool entries past the last mark are hidden so that earlier
// marks do not linger.
void show_marks(engine::World& world, const SceneGeometry& g, std::span<const TintedRect> marks) {
    const size_t n = std::min(marks.size(), MARK_POOL);
    world.query<const view::MarkRect, Sprite, tf::Transform, tf::Visibility>().each(
        [&](const view::MarkRect& m, Mut<Sprite> sprite, Mut<tf::Transform> t,
            Mut<tf::Visibility> v) {
            if (m.index >= n) return show(v, false);
            const TintedRect& mark = marks[m.index];
            sprite.set_if_neq(&Sprite::color, mark.colour);
            sprite.set_if_neq(
                &Sprite::custom_size,
                std::optional<engine::render::Vec2>(engine::render::Vec2{
                    mark.rect.max_x - mark.rect.min_x, mark.rect.max_y - mark.rect.min_y}));
            // Each mark is placed by its middle. Depth 30 is above the floors, the overs and the
            // overlay's bands that start at 14 and 16.
            t.set_if_neq(&tf::Transform::translation,
                         g.world((mark.rect.min_x + mark.rect.max_x) * 0.5f,
                                 (mark.rect.min_y + mark.rect.max_y) * 0.5f, 30.0f));
            show(v, true);
        });
}

}  // namespace

std::array<int32_t, 2> scene_slot_count(const ScreenRect& canvas) {
    return {slot_side(canvas.max_x - canvas.min_x, SCENE_SLOT_CAP),
            slot_side(canvas.max_y - canvas.min_y, SCENE_SLOT_CAP)};
}

// Rows 1 to 9 have their own pictures, in blocks of 15 with a floor base 44 apart. Row 0, reached
// by theme 255, and rows past 9 take the common set. Theme 2 is row 3, so `k` is 2 and `b` is 3706
// + 30 = 3736, with the first entry at 4563 + 88 = 4651.
ThemeSprites theme_tile_row(uint8_t theme) {
    const size_t row = (static_cast<size_t>(theme) + 1) % 256;
    if (row == 0 || row > 9) return {std::nullopt, 0, 25, 23, 24, 28, 29, 0};
    const auto k = static_cast<SpriteIndex>(row - 1);
    const SpriteIndex b = 3706 + 15 * k;
    return {4563 + 44 * k, b, b + 4, b + 7, b + 8, b + 9, b + 10, b + 11};
}

// A number that changes when the theme's look or the crate sample changes, so that the far picture
// and the near window know to redraw. Theme 4 is row 5, "ramal": its letters add up to 525 and its
// length adds 155, giving 680. Rows past the names use the first name, in step with
// `theme_tile_row`, which gives them the common set.
uint64_t far_picture_signature(uint8_t theme, std::optional<uint64_t> crate_draw) {
    const size_t row = (static_cast<size_t>(theme) + 1) % 256;
    const std::string_view name = THEME_NAMES[row < THEME_NAMES.size() ? row : 0];
    uint64_t s = 0;
    for (const char c : name) s += static_cast<uint8_t>(c);
    s += 31 * name.size();
    // The + 1 makes sample number 0 differ from no sample: in the "ramal" example the first gives
    // 1000683 and the second 680.
    if (crate_draw) s += (*crate_draw + 1) * 1000003u;
    return s;
}

// Darkens the colour and leaves alpha alone, so dimmed tiles do not let what lies behind them show
// through.
LinearColor dim_color(LinearColor tint, bool dim) {
    if (!dim) return tint;
    return {tint.r * 0.42f, tint.g * 0.42f, tint.b * 0.42f, tint.a};
}

// Rounds down instead of cutting off the fraction, so a point just left of the map, at -0.3, gives
// column -1 and not 0. The result is not held to the map, and it may name a cell outside it.
CellXY cell_under(const EditorDocument& doc, const ScreenRect& canvas, std::array<float, 2> point) {
    const SceneGeometry g = canvas::geometry_of(doc, canvas, {0.0f, 0.0f});
    const std::array<float, 2> m = g.map_point(point);
    return {canvas::saturate_i32(std::floor(m[0])), canvas::saturate_i32(std::floor(m[1]))};
}

void sync_editor_view(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // Everything below fetches these resources without checking again, so a newly needed resource
    // belongs in this test too.
    if (!world.contains_resource<view::SceneState>() || !world.contains_resource<Editor>() ||
        !world.contains_resource<view::Frame>() ||
        !world.contains_resource<dunavrel_client::input::InputMode>() ||
        !world.contains_resource<assets::GameAssets>() ||
        !world.contains_resource<engine::render::Assets<engine::render::Image>>())
        return;
    const Editor& shown = world.resource<Editor>();
    const view::SceneState& state = world.resource<view::SceneState>();
    engine::Commands commands = ctx.commands();
    if (!shown.doc || !shown.editing) {
        // Counts of 0 mean that no scene is spawned, so the clearing runs once on leaving the
        // document and not on every later frame.
        if (state.cols != 0 || state.rows != 0) {
            despawn_scene(world, commands);
            auto scene = world.resource_mut<view::SceneState>();
            // The picture must leave the store before the state is reset, as the reset drops the
            // only handle to it kept here.
            if (auto* images = image_store(world);
                images != nullptr && !scene.get().picture.is_null())
                images->remove(scene.get().picture);
            *scene = view::SceneState{};
        }
        return;
    }
    const view::Frame& frame = world.resource<view::Frame>();
    const auto [cols, rows] = scene_slot_count(frame.canvas);
    // The slot count depends only on the canvas size, so moving or zooming the view never spawns
    // the pools again.
    if (cols != state.cols || rows != state.rows) {
        despawn_scene(world, commands);
        const auto texel = mark_texel(world);
        spawn_scene(commands, world.resource<assets::GameAssets>(), texel, cols, rows);
        auto scene = world.resource_mut<view::SceneState>();
        scene->cols = cols;
        scene->rows = rows;
        // Clearing the key and the picture size makes the next run fill the new slots and rebuild
        // the picture. The picture's handle stays, so that `keep_far_picture` can take the old
        // image out of the store.
        scene->key.reset();
        scene->picture_width = 0;
        scene->picture_height = 0;
        // The new entities were only queued through the commands, so placing them is left to the
        // next run.
        return;
    }
    auto scene = world.resource_mut<view::SceneState>();
    uint64_t signature = 0;
    {
        // The block ends the writable hold on the editor before it is read again below.
        auto editor = world.resource_mut<Editor>();
        signature = keep_far_picture(world, scene, editor);
    }
    const EditorDocument& doc = *world.resource<Editor>().doc;
    // The map is darkened only while a challenge's creatures are being edited, so that they stand
    // out from the tiles.
    const bool dim = doc.actor_layer && doc.map.kind == dunavrel_core::CustomMapKind::Desafio;
    const SceneGeometry g = canvas::geometry_of(doc, frame.canvas, frame.top_left);
    if (doc.zoom >= NEAR_ZOOM) {
        world.query<const view::Far, tf::Visibility>().each(
            [](const view::Far&, Mut<tf::Visibility> v) { show(v, false); });
        // The key holds what the near window's look depends on: the document's revisions, the
        // canvas, the map's size, the signature, the view and the dimming. Anything new that
        // changes a slot's look must be added, or the window will keep showing the old state until
        // something else changes.
        const view::ViewKey key{doc.edit_revision,
                                doc.paint_revision,
                                doc.overlay_revision,
                                frame.canvas,
                                doc.map.width,
                                doc.map.height,
                                signature,
                                doc.view_centre,
                                doc.zoom,
                                dim};
        if (scene.get().key != key) {
            update_near(world, world.resource<assets::GameAssets>(), g, doc, scene.get().cols,
                        scene.get().rows, dim);
            scene->key = key;
        }
    } else {
        place_far(world, g, scene.get(), doc.map.width, doc.map.height, dim);
        // A key means the near slots were filled and may be visible. They are hidden once, and
        // dropping the key makes the next zoom to near fill them again even if nothing else has
        // changed.
        if (scene.get().key) {
            hide_slots<view::NearFloor>(world);
            hide_slots<view::NearOver>(world);
            scene->key.reset();
        }
    }
    const bool pad = inputs::input_mode(world) == dunavrel_client::input::InputMode::Gamepad;
    // The marks are outside the key and are placed anew on each run that gets this far, in the
    // near view and the far one alike.
    show_marks(world, g, editor_view_marks(doc, frame.canvas, pad));
}

}  // namespace dunavrel_client::editor
