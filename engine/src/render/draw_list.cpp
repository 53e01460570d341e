// Sprite extraction, the z sort and batching.
#include "engine/src/render/draw_list.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <tuple>

namespace dunavrel_engine::render {
namespace {

// Maps floats to unsigned integers in the same order (negative values included).
uint32_t order_bits(float z) {
    const uint32_t bits = std::bit_cast<uint32_t>(z);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

uint64_t run_key(const DrawEntry& e) {
    return (uint64_t{order_bits(e.z)} << 32) | e.image;
}

MeshShape shape_of(const Mesh* mesh, uint64_t version) {
    MeshShape shape;
    shape.version = version;
    if (mesh == nullptr || mesh->positions.empty()) return shape;
    shape.lo = shape.hi = mesh->positions[0];
    for (const Vec2& p : mesh->positions) {
        shape.lo = {std::min(shape.lo.x, p.x), std::min(shape.lo.y, p.y)};
        shape.hi = {std::max(shape.hi.x, p.x), std::max(shape.hi.y, p.y)};
    }
    if (mesh->positions.size() != 4 || mesh->uvs.size() != 4) return shape;
    // Solve position = origin + u * along_u + v * along_v from three corners, then check the
    // fourth.
    const auto& p = mesh->positions;
    const auto& t = mesh->uvs;
    const float du1 = t[1].x - t[0].x, dv1 = t[1].y - t[0].y;
    const float du2 = t[3].x - t[0].x, dv2 = t[3].y - t[0].y;
    const float det = du1 * dv2 - du2 * dv1;
    if (std::fabs(det) < 1e-6f) return shape;
    const Vec2 e1{p[1].x - p[0].x, p[1].y - p[0].y};
    const Vec2 e2{p[3].x - p[0].x, p[3].y - p[0].y};
    shape.along_u = {(e1.x * dv2 - e2.x * dv1) / det, (e1.y * dv2 - e2.y * dv1) / det};
    shape.along_v = {(e2.x * du1 - e1.x * du2) / det, (e2.y * du1 - e1.y * du2) / det};
    shape.origin = {p[0].x - t[0].x * shape.along_u.x - t[0].y * shape.along_v.x,
                    p[0].y - t[0].x * shape.along_u.y - t[0].y * shape.along_v.y};
    const Vec2 q{shape.origin.x + t[2].x * shape.along_u.x + t[2].y * shape.along_v.x,
                 shape.origin.y + t[2].x * shape.along_u.y + t[2].y * shape.along_v.y};
    const float size = std::max(shape.hi.x - shape.lo.x, shape.hi.y - shape.lo.y);
    shape.linear =
        std::fabs(q.x - p[2].x) <= 1e-4f * size && std::fabs(q.y - p[2].y) <= 1e-4f * size;
    return shape;
}

struct Box {
    float x0, y0, x1, y1;
    bool holds(const Box& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    float area() const { return (x1 - x0) * (y1 - y0); }
};

Box box_of(const SpriteInstance& s) {
    const float xs[4] = {s.origin[0], s.origin[0] + s.axis_x[0], s.origin[0] + s.axis_y[0],
                         s.origin[0] + s.axis_x[0] + s.axis_y[0]};
    const float ys[4] = {s.origin[1], s.origin[1] + s.axis_x[1], s.origin[1] + s.axis_y[1],
                         s.origin[1] + s.axis_x[1] + s.axis_y[1]};
    return {std::min({xs[0], xs[1], xs[2], xs[3]}), std::min({ys[0], ys[1], ys[2], ys[3]}),
            std::max({xs[0], xs[1], xs[2], xs[3]}), std::max({ys[0], ys[1], ys[2], ys[3]})};
}

// At most this many covers are looked at a camera, the largest.
constexpr size_t COVERS_MAX = 4;
// At most this many joined cover rectangles are kept for a camera, the largest.
constexpr size_t COVER_RECTS_MAX = 8;
// How far the comparison of two runs looks ahead for an entry added or removed.
constexpr size_t RESYNC_LOOK = 16;

bool same_mesh_draw(const MeshDrawItem& a, const MeshDrawItem& b) {
    // The uniform bytes belong to the material's version, compared instead.
    if (a.kind != b.kind || a.material_index != b.material_index ||
        a.material_generation != b.material_generation ||
        a.material_version != b.material_version || a.mesh != b.mesh ||
        !(a.transform == b.transform) || a.layers != b.layers)
        return false;
    return a.textures.same_as(b.textures);
}

// Texels kept round a frame's drawn part when its quad is cut to it. A pixel outside the cut
// quad then samples, by bilinear filtering of the top level or of a mip level down to the
// third, only texels of alpha zero, which blending leaves out exactly.
constexpr float DRAWN_MARGIN = 16.0f;
// A frame smaller than this many texels is drawn whole: cutting it saves little.
constexpr float DRAWN_FRAME_MIN = 1024.0f;

}  // namespace

SpriteWindow sprite_window(const Sprite& sprite, uint32_t image_width, uint32_t image_height,
                           const AtlasLayout* layout) {
    Vec2 lo{0.0f, 0.0f};
    Vec2 hi{1.0f, 1.0f};
    const URect* cell = nullptr;
    if (sprite.atlas && layout != nullptr && sprite.atlas->index < layout->rects.size())
        cell = &layout->rects[sprite.atlas->index];
    if (cell != nullptr) {
        const Vec2 c0{static_cast<float>(cell->x), static_cast<float>(cell->y)};
        if (sprite.rect) {
            lo = {sprite.rect->min.x + c0.x, sprite.rect->min.y + c0.y};
            hi = {sprite.rect->max.x + c0.x, sprite.rect->max.y + c0.y};
        } else {
            lo = c0;
            hi = {c0.x + static_cast<float>(cell->width), c0.y + static_cast<float>(cell->height)};
        }
    } else if (sprite.rect) {
        lo = sprite.rect->min;
        hi = sprite.rect->max;
    } else if (image_width > 0 && image_height > 0) {
        hi = {static_cast<float>(image_width), static_cast<float>(image_height)};
    }
    const float density = sprite.texel_scale > 0.0f ? sprite.texel_scale : 1.0f;  // NaN too
    SpriteWindow w;
    w.size = sprite.custom_size.value_or(Vec2{(hi.x - lo.x) * density, (hi.y - lo.y) * density});
    if (sprite.crop_to_size) hi = {lo.x + w.size.x / density, lo.y + w.size.y / density};
    w.x0 = sprite.flip_x ? hi.x : lo.x;
    w.x1 = sprite.flip_x ? lo.x : hi.x;
    w.y0 = lo.y;
    w.y1 = hi.y;
    w.offset = {-sprite.anchor.x * w.size.x, -sprite.anchor.y * w.size.y};
    return w;
}

bool sprite_instance(const Sprite& sprite, const GlobalTransform& global, const Image& image,
                     const AtlasLayout* layout, SpriteInstance& out) {
    if (image.width == 0 || image.height == 0) return false;
    const SpriteWindow w = sprite_window(sprite, image.width, image.height, layout);
    const Vec2 size = w.size;
    // The window's own width and height in world units: what one repeat of a tiled sprite is.
    const float density = sprite.texel_scale > 0.0f ? sprite.texel_scale : 1.0f;
    const float frame_w = std::fabs(w.x1 - w.x0) * density;
    const float frame_h = std::fabs(w.y1 - w.y0) * density;

    // The quad spans corners (0, 0)..(1, 1) of the local box centred on the offset.
    const float ox = w.offset.x - 0.5f * size.x;
    const float oy = w.offset.y - 0.5f * size.y;
    out.axis_x[0] = global.a * size.x;
    out.axis_x[1] = global.b * size.x;
    out.axis_y[0] = global.c * size.y;
    out.axis_y[1] = global.d * size.y;
    const Vec2 origin = global.apply({ox, oy});
    out.origin[0] = origin.x;
    out.origin[1] = origin.y;
    out.origin[2] = global.z;
    out.slot = 0.0f;

    // The shader mirrors by the flip flags, so the window goes up unmirrored.
    const float iw = static_cast<float>(image.width);
    const float ih = static_cast<float>(image.height);
    out.uv_rect[0] = std::min(w.x0, w.x1) / iw;
    out.uv_rect[1] = w.y0 / ih;
    out.uv_rect[2] = std::max(w.x0, w.x1) / iw;
    out.uv_rect[3] = w.y1 / ih;

    out.color[0] = sprite.color.r;
    out.color[1] = sprite.color.g;
    out.color[2] = sprite.color.b;
    out.color[3] = sprite.color.a;
    const bool tile = sprite.tiled && frame_w > 0.0f && frame_h > 0.0f;
    out.tiles[0] = tile ? size.x / frame_w : 0.0f;
    out.tiles[1] = tile ? size.y / frame_h : 0.0f;
    out.tiles[2] = sprite.flip_x ? 1.0f : 0.0f;
    out.tiles[3] = sprite.flip_y ? 1.0f : 0.0f;
    return true;
}

DrawnWindow drawn_window(const SpriteInstance& s, Handle<Image> h, const Image& image,
                         const Assets<Image>& images, OpaqueImages& opaque) {
    DrawnWindow out;
    // Unrepeated, clamped at the image's edges, with a colour that blends as a number.
    if (s.tiles[0] > 0.0f || s.tiles[1] > 0.0f || image.width == 0 || image.height == 0 ||
        image.format == ImageFormat::Rgba16Float ||
        image.sampler.address_u != AddressMode::ClampToEdge ||
        image.sampler.address_v != AddressMode::ClampToEdge || !std::isfinite(s.color[0]) ||
        !std::isfinite(s.color[1]) || !std::isfinite(s.color[2]) || !std::isfinite(s.color[3]))
        return out;
    const auto iw = static_cast<float>(image.width);
    const auto ih = static_cast<float>(image.height);
    const float u0 = s.uv_rect[0] * iw;
    const float u1 = s.uv_rect[2] * iw;
    const float v0 = s.uv_rect[1] * ih;
    const float v1 = s.uv_rect[3] * ih;
    if (!(u1 > u0 && v1 > v0) || (u1 - u0) * (v1 - v0) < DRAWN_FRAME_MIN) return out;
    // The frame and the texels round it that filtering reaches from inside it.
    const auto texel = [](float t, float limit) {
        return static_cast<uint32_t>(std::clamp(t, 0.0f, limit));
    };
    const std::array<uint32_t, 4> around{
        texel(std::floor(u0 - DRAWN_MARGIN), iw), texel(std::floor(v0 - DRAWN_MARGIN), ih),
        texel(std::ceil(u1 + DRAWN_MARGIN), iw), texel(std::ceil(v1 + DRAWN_MARGIN), ih)};
    const std::array<uint32_t, 4> box = opaque.drawn_part(h, images, around);
    const auto fraction = [](float t, float lo, float hi) {
        return std::clamp((t - lo) / (hi - lo), 0.0f, 1.0f);
    };
    // The part of the frame (0 to 1 across it, from its left and top) that can draw.
    std::array<float, 4> t{0.0f, 0.0f, 0.0f, 0.0f};
    if (box[0] < box[2] && box[1] < box[3])
        t = {fraction(static_cast<float>(box[0]) - DRAWN_MARGIN, u0, u1),
             fraction(static_cast<float>(box[1]) - DRAWN_MARGIN, v0, v1),
             fraction(static_cast<float>(box[2]) + DRAWN_MARGIN, u0, u1),
             fraction(static_cast<float>(box[3]) + DRAWN_MARGIN, v0, v1)};
    if (t == std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}) return out;
    // Into the quad's corners: x runs with the frame unless mirrored; y runs up the quad, down
    // the frame, unless mirrored.
    const bool fx = s.tiles[2] > 0.5f;
    const bool fy = s.tiles[3] > 0.5f;
    out.cut = true;
    out.corners = {fx ? 1.0f - t[2] : t[0], fy ? t[1] : 1.0f - t[3], fx ? 1.0f - t[0] : t[2],
                   fy ? t[3] : 1.0f - t[1]};
    out.frame = t;
    out.texels_per_unit = {
        (u1 - u0) / std::hypot(s.axis_x[0], s.axis_x[1]),
        (v1 - v0) / std::hypot(s.axis_y[0], s.axis_y[1]),
    };
    return out;
}

bool cut_to_drawn(const DrawnWindow& d, float px_per_unit, SpriteInstance& s) {
    // Down to half a pixel a texel the filter reads no deeper than the first mip level, which
    // the margin spans with room.
    if (!d.cut || !(px_per_unit > 0.0f) || !(d.texels_per_unit[0] <= 2.0f * px_per_unit) ||
        !(d.texels_per_unit[1] <= 2.0f * px_per_unit))
        return false;
    const std::array<float, 4>& c = d.corners;
    const float ox = s.origin[0] + s.axis_x[0] * c[0] + s.axis_y[0] * c[1];
    const float oy = s.origin[1] + s.axis_x[1] * c[0] + s.axis_y[1] * c[1];
    s.origin[0] = ox;
    s.origin[1] = oy;
    for (float& a : s.axis_x) a *= c[2] - c[0];
    for (float& a : s.axis_y) a *= c[3] - c[1];
    const float du = s.uv_rect[2] - s.uv_rect[0];
    const float dv = s.uv_rect[3] - s.uv_rect[1];
    const std::array<float, 4> uv{s.uv_rect[0], s.uv_rect[1], s.uv_rect[2], s.uv_rect[3]};
    s.uv_rect[0] = uv[0] + du * d.frame[0];
    s.uv_rect[1] = uv[1] + dv * d.frame[1];
    s.uv_rect[2] = uv[0] + du * d.frame[2];
    s.uv_rect[3] = uv[1] + dv * d.frame[3];
    return true;
}

OpaqueImages::Known& OpaqueImages::known(Handle<Image> h, const Assets<Image>& images) {
    if (known_.size() <= h.index) known_.resize(h.index + 1);
    Known& k = known_[h.index];
    const uint64_t version = images.version(h);
    if (k.generation == h.generation && k.version == version) return k;
    const Image* image = images.get(h);
    if (k.generation == h.generation) ++k.changes;
    k.generation = h.generation;
    k.version = version;
    k.parts.clear();
    k.drawn.clear();
    k.opaque = image != nullptr && !image->data.empty() && image->data.size() % 4 == 0;
    for (size_t i = 3; k.opaque && i < image->data.size(); i += 4) k.opaque = image->data[i] == 255;
    return k;
}

bool OpaqueImages::opaque(Handle<Image> h, const Assets<Image>& images) {
    return images.get(h) != nullptr && known(h, images).opaque;
}

bool OpaqueImages::opaque_part(Handle<Image> h, const Assets<Image>& images,
                               std::array<uint32_t, 4> part) {
    const Image* image = images.get(h);
    if (image == nullptr) return false;
    Known& k = known(h, images);
    if (k.opaque) return true;
    const auto at = std::ranges::lower_bound(k.parts, part, {},
                                             &std::pair<std::array<uint32_t, 4>, bool>::first);
    if (at != k.parts.end() && at->first == part) return at->second;
    const size_t w = image->width;
    bool opaque = part[0] < part[2] && part[1] < part[3] && part[2] <= image->width &&
                  part[3] <= image->height && image->data.size() == w * image->height * 4;
    for (uint32_t y = part[1]; opaque && y < part[3]; ++y)
        for (uint32_t x = part[0]; opaque && x < part[2]; ++x)
            opaque = image->data[(y * w + x) * 4 + 3] == 255;
    k.parts.insert(at, {part, opaque});
    return opaque;
}

std::array<uint32_t, 4> OpaqueImages::drawn_part(Handle<Image> h, const Assets<Image>& images,
                                                 std::array<uint32_t, 4> part) {
    const Image* image = images.get(h);
    if (image == nullptr) return part;
    Known& k = known(h, images);
    const size_t w = image->width;
    if (k.opaque || k.changes > DRAWN_PARTS_CHANGES_MAX || image->render_target ||
        image->data.size() != w * image->height * 4 || part[2] > image->width ||
        part[3] > image->height || !(part[0] < part[2] && part[1] < part[3]))
        return part;
    const auto at = std::ranges::lower_bound(k.drawn, part, {},
                                             &std::pair<std::array<uint32_t, 4>, Drawn>::first);
    if (at != k.drawn.end() && at->first == part) return at->second;
    std::array<uint32_t, 4> box{part[2], part[3], part[0], part[1]};
    for (uint32_t y = part[1]; y < part[3]; ++y) {
        const uint8_t* row = image->data.data() + (y * w) * 4 + 3;
        for (uint32_t x = part[0]; x < part[2]; ++x) {
            if (row[x * 4] == 0) continue;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                   std::max(box[3], y + 1)};
        }
    }
    if (box[0] >= box[2]) box = {part[0], part[1], part[0], part[1]};
    k.drawn.insert(at, {part, box});
    return box;
}

void DrawList::extract(World& world, OpaqueImages* opaque) {
    sprites_.clear();
    sprite_images_.clear();
    sprite_covers_.clear();
    frame_density_.clear();
    drawn_.clear();
    meshes_.clear();
    entries_.clear();

    const Assets<Image>* images = world.get_resource<Assets<Image>>();
    const Assets<AtlasLayout>* layouts = world.get_resource<Assets<AtlasLayout>>();
    if (images != nullptr) {
        world.query<const Sprite, const GlobalTransform, const InheritedVisibility>().each(
            [&](Entity e, const Sprite& sprite, const GlobalTransform& global,
                const InheritedVisibility& visible) {
                if (!visible.visible) return;
                const Image* image = images->get(sprite.image);
                if (image == nullptr) return;
                const AtlasLayout* layout = sprite.atlas && layouts != nullptr
                                                ? layouts->get(sprite.atlas->layout)
                                                : nullptr;
                SpriteInstance instance;
                if (!sprite_instance(sprite, global, *image, layout, instance)) return;
                const RenderLayers* layers = world.get<RenderLayers>(e);
                entries_.push_back({global.z, sprite.image.index,
                                    static_cast<uint32_t>(sprites_.size()), false,
                                    layers != nullptr ? *layers : RenderLayers{}});
                // Upright and at full alpha over an opaque picture: nothing below shows.
                const bool opaque_image =
                    opaque != nullptr && (sprite.opaque || opaque->opaque(sprite.image, *images));
                // An alpha above one would blend in a part of what lies below, negated, in a
                // half-float target, which does not clamp it.
                const bool cover = opaque_image && instance.axis_x[1] == 0.0f &&
                                   instance.axis_y[0] == 0.0f && instance.color[3] == 1.0f;
                // An alpha of exactly one in every pixel: blending would keep the sprite's own
                // colour, so it may be drawn without.
                const bool solid = opaque_image && instance.color[3] == 1.0f;
                // A frame of a page that is not opaque whole: opaque when its own texels are and
                // it is not repeated; it covers only where drawn a texel to a pixel on the
                // camera's grid (cover_rects), so filtering reaches no texel around it.
                std::array<float, 2> density{0.0f, 0.0f};
                if (opaque != nullptr && !cover && instance.axis_x[1] == 0.0f &&
                    instance.axis_y[0] == 0.0f && instance.color[3] == 1.0f &&
                    instance.tiles[0] == 0.0f && instance.tiles[1] == 0.0f && image->width > 0 &&
                    image->height > 0) {
                    const auto w = static_cast<float>(image->width);
                    const auto h = static_cast<float>(image->height);
                    const float u0 = std::min(instance.uv_rect[0], instance.uv_rect[2]) * w;
                    const float u1 = std::max(instance.uv_rect[0], instance.uv_rect[2]) * w;
                    const float v0 = std::min(instance.uv_rect[1], instance.uv_rect[3]) * h;
                    const float v1 = std::max(instance.uv_rect[1], instance.uv_rect[3]) * h;
                    const auto texel = [](float t, float limit) {
                        return static_cast<uint32_t>(std::clamp(std::round(t), 0.0f, limit));
                    };
                    // A frame on whole texels only: its pixels' centres then fall on texels'.
                    const auto whole = [](float t) { return std::fabs(t - std::round(t)) < 1e-3f; };
                    const std::array<uint32_t, 4> part{texel(u0, w), texel(v0, h), texel(u1, w),
                                                       texel(v1, h)};
                    const float units_x = std::fabs(instance.axis_x[0]);
                    const float units_y = std::fabs(instance.axis_y[1]);
                    if (u1 > u0 && v1 > v0 && units_x > 0.0f && units_y > 0.0f && whole(u0) &&
                        whole(u1) && whole(v0) && whole(v1) &&
                        opaque->opaque_part(sprite.image, *images, part))
                        density = {(u1 - u0) / units_x, (v1 - v0) / units_y};
                }
                sprites_.push_back(instance);
                sprite_images_.push_back(sprite.image);
                frame_density_.push_back(density);
                drawn_.push_back(
                    opaque != nullptr && !opaque_image
                        ? drawn_window(instance, sprite.image, *image, *images, *opaque)
                        : DrawnWindow{});
                // A picture drawn by a camera, opaque: the renderer may copy it, alone.
                const bool alone = sprite.opaque && image->render_target;
                sprite_covers_.push_back(static_cast<uint8_t>(
                    (cover ? COVERS : 0) | (solid ? SOLID : 0) |
                    (density[0] > 0.0f ? FRAME_COVERS : 0) | (alone ? ALONE : 0)));
            });
    }

    if (const MaterialKinds* kinds = world.get_resource<MaterialKinds>()) {
        for (uint32_t k = 0; k < kinds->kinds.size(); ++k)
            kinds->kinds[k].collect(world, k, meshes_);
    }
    mesh_shapes_.clear();
    const Assets<Mesh>* mesh_store = world.get_resource<Assets<Mesh>>();
    for (uint32_t i = 0; i < meshes_.size(); ++i) {
        entries_.push_back({meshes_[i].transform.z, UINT32_MAX, i, true, meshes_[i].layers});
        const Handle<Mesh> h = meshes_[i].mesh;
        mesh_shapes_.push_back(mesh_store != nullptr
                                   ? shape_of(mesh_store->get(h), mesh_store->version(h))
                                   : MeshShape{});
    }

    // Back to front; equal depths grouped by texture so that they batch, then in extraction
    // order, which keeps the sort deterministic.
    std::sort(entries_.begin(), entries_.end(), [](const DrawEntry& a, const DrawEntry& b) {
        const uint64_t ka = run_key(a);
        const uint64_t kb = run_key(b);
        if (ka != kb) return ka < kb;
        if (a.mesh != b.mesh) return b.mesh;
        return a.seq < b.seq;
    });
}

bool DrawList::draws_as(const DrawList& other) const {
    // Bits rather than values: a NaN colour is the same picture as itself.
    if (sprites_.size() != other.sprites_.size() ||
        std::memcmp(sprites_.data(), other.sprites_.data(),
                    sprites_.size() * sizeof(SpriteInstance)) != 0)
        return false;
    if (sprite_images_ != other.sprite_images_ || entries_ != other.entries_) return false;
    if (meshes_.size() != other.meshes_.size()) return false;
    for (size_t i = 0; i < meshes_.size(); ++i)
        if (!same_mesh_draw(meshes_[i], other.meshes_[i])) return false;
    return true;
}

void DrawList::changes_since(const DrawList& old, std::vector<ChangedEntry>& out) const {
    out.clear();
    const auto same = [&](const DrawEntry& a, const DrawEntry& b) {
        if (a.mesh != b.mesh || a.layers != b.layers || a.z != b.z) return false;
        if (a.mesh)
            return same_mesh_draw(meshes_[a.seq], old.meshes_[b.seq]) &&
                   mesh_shapes_[a.seq].version == old.mesh_shapes_[b.seq].version;
        return sprite_images_[a.seq] == old.sprite_images_[b.seq] &&
               std::memcmp(&sprites_[a.seq], &old.sprites_[b.seq], sizeof(SpriteInstance)) == 0;
    };
    // Both lists are sorted by run key: walk them together, one run at a time.
    size_t i = 0;
    size_t j = 0;
    while (i < entries_.size() || j < old.entries_.size()) {
        const uint64_t ki = i < entries_.size() ? run_key(entries_[i]) : UINT64_MAX;
        const uint64_t kj = j < old.entries_.size() ? run_key(old.entries_[j]) : UINT64_MAX;
        const uint64_t key = std::min(ki, kj);
        size_t i_end = i;
        while (i_end < entries_.size() && run_key(entries_[i_end]) == key) ++i_end;
        size_t j_end = j;
        while (j_end < old.entries_.size() && run_key(old.entries_[j_end]) == key) ++j_end;
        // The entries both lists keep in the same order draw alike wherever no other entry
        // touches; the others are listed. The walk pairs entries that draw the same, stepping
        // over a few added or removed ones (a sprite of a pool shown or hidden) to pair again.
        size_t a = i;
        size_t b = j;
        while (a < i_end && b < j_end) {
            if (same(entries_[a], old.entries_[b])) {
                ++a;
                ++b;
                continue;
            }
            size_t added = 0;
            size_t removed = 0;
            for (size_t d = 1; d <= RESYNC_LOOK && added == 0 && removed == 0; ++d) {
                if (a + d < i_end && same(entries_[a + d], old.entries_[b]))
                    added = d;
                else if (b + d < j_end && same(entries_[a], old.entries_[b + d]))
                    removed = d;
            }
            if (added == 0 && removed == 0) {
                out.push_back({false, static_cast<uint32_t>(a++)});
                out.push_back({true, static_cast<uint32_t>(b++)});
            }
            for (; added > 0; --added) out.push_back({false, static_cast<uint32_t>(a++)});
            for (; removed > 0; --removed) out.push_back({true, static_cast<uint32_t>(b++)});
        }
        for (; a < i_end; ++a) out.push_back({false, static_cast<uint32_t>(a)});
        for (; b < j_end; ++b) out.push_back({true, static_cast<uint32_t>(b)});
        i = i_end;
        j = j_end;
    }
}

bool DrawList::covered(RenderLayers layers, float x0, float y0, float x1, float y1) const {
    const Box view{x0, y0, x1, y1};
    for (const DrawEntry& entry : entries_)
        if (!entry.mesh && (sprite_covers_[entry.seq] & COVERS) != 0 &&
            entry.layers.intersects(layers) && box_of(sprites_[entry.seq]).holds(view))
            return true;
    return false;
}

void DrawList::batches_for(RenderLayers layers, std::vector<SpriteInstance>& instances,
                           std::vector<DrawBatch>& batches, const std::array<float, 4>* view,
                           float px_per_unit) const {
    const PartBatches part{view, &instances, &batches};
    fill_batches(layers, std::span(&part, 1), px_per_unit);
}

void DrawList::batches_for_each(RenderLayers layers, std::span<const std::array<float, 4>> views,
                                std::vector<SpriteInstance>& instances,
                                std::vector<std::vector<DrawBatch>>& batches,
                                float px_per_unit) const {
    if (batches.size() < views.size()) batches.resize(views.size());
    if (part_instances_.size() < views.size()) part_instances_.resize(views.size());
    parts_.clear();
    for (size_t p = 0; p < views.size(); ++p)
        parts_.push_back({&views[p], &part_instances_[p], &batches[p]});
    fill_batches(layers, parts_, px_per_unit);
    // The parts' instances one after another, each part's batches counted from its own.
    instances.clear();
    for (size_t p = 0; p < views.size(); ++p) {
        const auto offset = static_cast<uint32_t>(instances.size());
        for (DrawBatch& b : batches[p])
            if (!b.mesh) b.first += offset;
        instances.insert(instances.end(), part_instances_[p].begin(), part_instances_[p].end());
    }
}

void DrawList::fill_batches(RenderLayers layers, std::span<const PartBatches> parts,
                            float px_per_unit) const {
    for (const PartBatches& part : parts) {
        part.instances->clear();
        part.batches->clear();
    }
    // The largest opaque covers this camera draws, with their place in the order.
    std::array<std::pair<size_t, Box>, COVERS_MAX> covers{};
    size_t cover_count = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const DrawEntry& entry = entries_[i];
        if (entry.mesh || (sprite_covers_[entry.seq] & COVERS) == 0 ||
            !entry.layers.intersects(layers))
            continue;
        const Box b = box_of(sprites_[entry.seq]);
        if (!(b.area() > 0.0f)) continue;
        if (cover_count < COVERS_MAX) {
            covers[cover_count++] = {i, b};
            continue;
        }
        auto smallest = std::min_element(
            covers.begin(), covers.end(),
            [](const auto& a, const auto& c) { return a.second.area() < c.second.area(); });
        if (smallest->second.area() < b.area()) *smallest = {i, b};
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        const DrawEntry& entry = entries_[i];
        if (!entry.layers.intersects(layers)) continue;
        if (entry.mesh) {
            for (const PartBatches& part : parts) {
                part.batches->push_back({true, {}, 0, entry.seq, 1, false});
                part.batches->back().last_entry = static_cast<uint32_t>(i);
            }
            continue;
        }
        SpriteInstance instance = sprites_[entry.seq];
        const DrawnWindow& drawn = drawn_[entry.seq];
        if (cut_to_drawn(drawn, px_per_unit, instance) &&
            (drawn.corners[2] <= drawn.corners[0] || drawn.corners[3] <= drawn.corners[1]))
            continue;  // nothing of its frame draws
        const Box box = box_of(instance);
        const Handle<Image> image = sprite_images_[entry.seq];
        // Tiled sprites draw apart from plain ones, which sample more cheaply.
        const bool tiled = instance.tiles[0] > 0.0f || instance.tiles[1] > 0.0f;
        const float area = box.area();
        for (const PartBatches& part : parts) {
            const std::array<float, 4>* view = part.view;
            // A sprite wholly outside the view (at most touching its edge) covers no pixel's
            // centre: it is not drawn at all. A NaN box is kept, as the rasteriser decides it.
            if (part.cull && (box.x1 <= (*view)[0] || box.x0 >= (*view)[2] ||
                              box.y1 <= (*view)[1] || box.y0 >= (*view)[3]))
                continue;
            if (cover_count > 0) {
                // Only what lies in view is drawn at all.
                const Box b = view == nullptr
                                  ? box
                                  : Box{std::max(box.x0, (*view)[0]), std::max(box.y0, (*view)[1]),
                                        std::min(box.x1, (*view)[2]), std::min(box.y1, (*view)[3])};
                const bool hidden =
                    std::any_of(covers.begin(), covers.begin() + cover_count,
                                [&](const auto& c) { return c.first > i && c.second.holds(b); });
                if (hidden) continue;
            }
            std::vector<DrawBatch>& batches = *part.batches;
            std::vector<SpriteInstance>& instances = *part.instances;
            const bool alone = (sprite_covers_[entry.seq] & ALONE) != 0;
            DrawBatch* batch = batches.empty() || batches.back().mesh ||
                                       batches.back().tiled != tiled || batches.back().alone ||
                                       alone
                                   ? nullptr
                                   : &batches.back();
            size_t slot = 0;
            if (batch != nullptr) {
                while (slot < batch->image_count && batch->images[slot] != image) ++slot;
                const size_t pages = std::max<size_t>(batch->image_count, slot + 1);
                const float extra = (batch->area + area) * static_cast<float>(pages - 1);
                if (slot == BATCH_TEXTURES || !(extra <= BATCH_EXTRA_SAMPLED_AREA)) batch = nullptr;
            }
            if (batch == nullptr) {
                batches.push_back(
                    {false, {}, 0, static_cast<uint32_t>(instances.size()), 0, tiled});
                batch = &batches.back();
                batch->solid = true;
                batch->alone = alone;
                slot = 0;
            }
            batch->solid = batch->solid && (sprite_covers_[entry.seq] & SOLID) != 0;
            batch->last_entry = static_cast<uint32_t>(i);
            batch->area += area;
            if (slot == batch->image_count) batch->images[batch->image_count++] = image;
            instance.slot = static_cast<float>(slot);
            instances.push_back(instance);
            ++batch->count;
        }
    }
}

void DrawList::cover_rects(RenderLayers layers, const PixelGrid& grid,
                           std::vector<CoverRect>& out) const {
    out.clear();
    const auto on_grid = [](float pixels) {
        return std::fabs(pixels - std::round(pixels)) < 1e-3f;
    };
    const auto same = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * b; };
    for (size_t i = 0; i < entries_.size(); ++i) {
        const DrawEntry& entry = entries_[i];
        if (entry.mesh || !entry.layers.intersects(layers)) continue;
        const uint8_t covers = sprite_covers_[entry.seq];
        if ((covers & (COVERS | FRAME_COVERS)) == 0) continue;
        const Box b = box_of(sprites_[entry.seq]);
        if (!(b.area() > 0.0f)) continue;
        if ((covers & COVERS) == 0) {
            // A texel to a pixel, the frame's edges on the pixels' edges.
            const std::array<float, 2>& d = frame_density_[entry.seq];
            if (!same(d[0], grid.per_unit_x) || !same(d[1], grid.per_unit_y) ||
                !on_grid((b.x0 - grid.left) * grid.per_unit_x) ||
                !on_grid((b.x1 - grid.left) * grid.per_unit_x) ||
                !on_grid((grid.top - b.y0) * grid.per_unit_y) ||
                !on_grid((grid.top - b.y1) * grid.per_unit_y))
                continue;
        }
        out.push_back({b.x0, b.y0, b.x1, b.y1, static_cast<uint32_t>(i)});
    }
    // Neighbours along a row whose edges meet exactly join, then the rows that meet above one
    // another with the same ends; a rectangle keeps the earliest place of what it joined.
    const auto join = [&](bool rows) {
        const auto key = [rows](const CoverRect& r) {
            return rows ? std::array{r.y0, r.y1, r.x0} : std::array{r.x0, r.x1, r.y0};
        };
        std::ranges::sort(out,
                          [&](const CoverRect& a, const CoverRect& b) { return key(a) < key(b); });
        size_t kept = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            if (kept > 0) {
                CoverRect& last = out[kept - 1];
                const CoverRect& r = out[i];
                const bool meets =
                    rows ? last.y0 == r.y0 && last.y1 == r.y1 && r.x0 <= last.x1 && r.x0 >= last.x0
                         : last.x0 == r.x0 && last.x1 == r.x1 && r.y0 <= last.y1 && r.y0 >= last.y0;
                if (meets) {
                    if (rows)
                        last.x1 = std::max(last.x1, r.x1);
                    else
                        last.y1 = std::max(last.y1, r.y1);
                    last.first_entry = std::min(last.first_entry, r.first_entry);
                    continue;
                }
            }
            out[kept++] = out[i];
        }
        out.resize(kept);
    };
    join(true);
    join(false);
    std::ranges::sort(out, [](const CoverRect& a, const CoverRect& b) {
        const float area_a = (a.x1 - a.x0) * (a.y1 - a.y0);
        const float area_b = (b.x1 - b.x0) * (b.y1 - b.y0);
        if (area_a != area_b) return area_a > area_b;
        return std::tie(a.x0, a.y0, a.first_entry) < std::tie(b.x0, b.y0, b.first_entry);
    });
    if (out.size() > COVER_RECTS_MAX) out.resize(COVER_RECTS_MAX);
}

}  // namespace dunavrel_engine::render
