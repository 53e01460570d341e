// Sprite extraction, the z sort and batching.
#include "engine/src/render/draw_list.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace dunavrel_engine::render {
namespace {

// Maps floats to unsigned integers in the same order (negative values included).
uint32_t order_bits(float z) {
    const uint32_t bits = std::bit_cast<uint32_t>(z);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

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

void DrawList::extract(World& world) {
    sprites_.clear();
    sprite_images_.clear();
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
                sprites_.push_back(instance);
                sprite_images_.push_back(sprite.image);
            });
    }

    if (const MaterialKinds* kinds = world.get_resource<MaterialKinds>()) {
        for (uint32_t k = 0; k < kinds->kinds.size(); ++k)
            kinds->kinds[k].collect(world, k, meshes_);
    }
    for (uint32_t i = 0; i < meshes_.size(); ++i)
        entries_.push_back({meshes_[i].transform.z, UINT32_MAX, i, true, meshes_[i].layers});

    // Back to front; equal depths grouped by texture so that they batch, then in extraction
    // order, which keeps the sort deterministic.
    std::sort(entries_.begin(), entries_.end(), [](const DrawEntry& a, const DrawEntry& b) {
        const uint64_t ka = (uint64_t{order_bits(a.z)} << 32) | a.image;
        const uint64_t kb = (uint64_t{order_bits(b.z)} << 32) | b.image;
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
    for (size_t i = 0; i < meshes_.size(); ++i) {
        const MeshDrawItem& a = meshes_[i];
        const MeshDrawItem& b = other.meshes_[i];
        // The uniform bytes belong to the material's version, compared instead.
        if (a.kind != b.kind || a.material_index != b.material_index ||
            a.material_generation != b.material_generation ||
            a.material_version != b.material_version || a.mesh != b.mesh ||
            !(a.transform == b.transform) || a.layers != b.layers ||
            a.textures.count != b.textures.count)
            return false;
        for (size_t t = 0; t < a.textures.count; ++t)
            if (a.textures.items[t].image != b.textures.items[t].image ||
                std::strcmp(a.textures.items[t].sampler_name, b.textures.items[t].sampler_name) !=
                    0)
                return false;
    }
    return true;
}

void DrawList::batches_for(RenderLayers layers, std::vector<SpriteInstance>& instances,
                           std::vector<DrawBatch>& batches) const {
    instances.clear();
    batches.clear();
    for (const DrawEntry& entry : entries_) {
        if (!entry.layers.intersects(layers)) continue;
        if (entry.mesh) {
            batches.push_back({true, {}, 0, entry.seq, 1});
            continue;
        }
        const Handle<Image> image = sprite_images_[entry.seq];
        DrawBatch* batch = batches.empty() || batches.back().mesh ? nullptr : &batches.back();
        size_t slot = 0;
        if (batch != nullptr) {
            while (slot < batch->image_count && batch->images[slot] != image) ++slot;
            if (slot == BATCH_TEXTURES) batch = nullptr;
        }
        if (batch == nullptr) {
            batches.push_back({false, {}, 0, static_cast<uint32_t>(instances.size()), 0});
            batch = &batches.back();
            slot = 0;
        }
        if (slot == batch->image_count) batch->images[batch->image_count++] = image;
        SpriteInstance instance = sprites_[entry.seq];
        instance.slot = static_cast<float>(slot);
        instances.push_back(instance);
        ++batch->count;
    }
}

}  // namespace dunavrel_engine::render
