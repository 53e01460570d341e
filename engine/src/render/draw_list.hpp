// The frame's draw list: sprites turned into instance records, meshes, one z sort, and the
// batches a camera draws (runs of sprites that share a texture, meshes in between).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/src/ecs/world.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/material.hpp"
#include "engine/src/render/sprite.hpp"

namespace dunavrel_engine::render {

// One sprite as the instanced quad shader reads it: the quad's corner (0, 0) maps to `origin`,
// corner (1, 0) adds axis_x and (0, 1) adds axis_y; uv_rect is (u0, v0, u1, v1) with v0 at
// the frame's top; tiles holds the repeat counts (0 = stretched) and the flips; `slot` is the
// batch's texture slot of the sprite's page.
struct SpriteInstance {
    float axis_x[2];
    float axis_y[2];
    float origin[3];
    float slot = 0.0f;
    float uv_rect[4];
    float color[4];
    float tiles[4];  // repeats x, repeats y, flip x, flip y
};
static_assert(sizeof(SpriteInstance) == 80);

struct DrawEntry {
    float z = 0.0f;
    uint32_t image = 0;  // image slot, to group equal depths by texture
    uint32_t seq = 0;    // sprite index or mesh index, by kind
    bool mesh = false;
    RenderLayers layers;
    friend bool operator==(const DrawEntry&, const DrawEntry&) = default;
};

// Pages one sprite draw can sample; a run of sprites needing more is split.
inline constexpr size_t BATCH_TEXTURES = 8;

// A contiguous draw of one camera: `count` sprite instances from `first`, whose pages are the
// batch's texture slots, or one mesh (mesh index in `first`).
struct DrawBatch {
    bool mesh = false;
    std::array<Handle<Image>, BATCH_TEXTURES> images{};
    uint8_t image_count = 0;
    uint32_t first = 0;
    uint32_t count = 0;
    bool tiled = false;  // a sprite of it repeats its frame
    float area = 0.0f;   // the square world units its sprites' boxes cover, summed
    // Every sprite of it draws an alpha of exactly one, which blending would turn into the
    // sprite's own colour: it is drawn without.
    bool solid = false;
    uint32_t last_entry = 0;  // the place in the list's order of its last sprite or its mesh
    // One sprite of a render target it says is opaque, which no other sprite joins: the
    // renderer may copy its texels rather than draw it.
    bool alone = false;
};

// A world rectangle that opaque sprites drawn at full alpha fill together, none of them before
// the entry `first_entry` of the order: whatever is drawn before that entry does not show there.
struct CoverRect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    uint32_t first_entry = 0;
};

// A software rasteriser samples every page of a batch for every pixel the batch covers: a
// sprite joins a batch only while the batch's area times its pages beyond the first stays
// within this many square world units, else it starts the next batch.
inline constexpr float BATCH_EXTRA_SAMPLED_AREA = 1024.0f;

// What a frame needs of a mesh's vertices to bound what it covers: its version, its local
// bounding box and, for a four-corner mesh whose texture coordinates map linearly onto its
// positions, that map (position = origin + u * along_u + v * along_v).
struct MeshShape {
    uint64_t version = 0;
    Vec2 lo{0.0f, 0.0f};
    Vec2 hi{0.0f, 0.0f};
    bool linear = false;
    Vec2 origin{0.0f, 0.0f};
    Vec2 along_u{0.0f, 0.0f};
    Vec2 along_v{0.0f, 0.0f};
};

// An entry drawn differently in two lists: its index in the new list's entries or, when
// `old`, in the older list's.
struct ChangedEntry {
    bool old = false;
    uint32_t entry = 0;
};

// Whether images are opaque in every pixel, worked out once for each version of an image.
class OpaqueImages {
  public:
    bool opaque(Handle<Image> h, const Assets<Image>& images);
    // Whether the texels (x0, y0)..(x1, y1) of an 8-bit image are all opaque, worked out once
    // for each rectangle of each version of the image.
    bool opaque_part(Handle<Image> h, const Assets<Image>& images, std::array<uint32_t, 4> part);

    // The smallest rectangle of the texels (x0, y0)..(x1, y1) of an 8-bit image that holds all
    // of them with an alpha above zero (empty, at its corner, when none has), worked out once
    // for each rectangle of each version of the image; the rectangle itself when that is not
    // known (an opaque image, a target, no pixels kept, an image painted again often).
    std::array<uint32_t, 4> drawn_part(Handle<Image> h, const Assets<Image>& images,
                                       std::array<uint32_t, 4> part);

  private:
    // Past this many versions an image is taken as painted again all the time, and its drawn
    // parts are not looked for.
    static constexpr uint32_t DRAWN_PARTS_CHANGES_MAX = 4;
    using Drawn = std::array<uint32_t, 4>;
    struct Known {
        uint32_t generation = 0;
        uint64_t version = 0;
        uint32_t changes = 0;  // versions seen after the first
        bool opaque = false;
        std::vector<std::pair<std::array<uint32_t, 4>, bool>> parts;   // sorted by rectangle
        std::vector<std::pair<std::array<uint32_t, 4>, Drawn>> drawn;  // sorted by rectangle
    };
    Known& known(Handle<Image> h, const Assets<Image>& images);
    std::vector<Known> known_;  // by image slot
};

// The part of a sprite's quad that can draw, when its frame has a margin of texels of alpha
// zero: `corners` (x0, y0, x1, y1) in the quad's corner coordinates, `frame` the same part as
// fractions of the frame from its left and top, and the frame's texels a world unit along the
// quad's two axes.
struct DrawnWindow {
    bool cut = false;
    std::array<float, 4> corners{0.0f, 0.0f, 1.0f, 1.0f};
    std::array<float, 4> frame{0.0f, 0.0f, 1.0f, 1.0f};
    std::array<float, 2> texels_per_unit{0.0f, 0.0f};
};

// What of the sprite `s` of image `h` can draw (nothing cut when all of it can, or when that
// is not known).
DrawnWindow drawn_window(const SpriteInstance& s, Handle<Image> h, const Image& image,
                         const Assets<Image>& images, OpaqueImages& opaque);
// Cuts the sprite's quad to its drawn part when the camera, at `px_per_unit` pixels a world
// unit, shows its frame at half a pixel a texel or larger, where filtering reads the texels
// round the drawn part that the cut leaves out as alpha zero; false when left whole.
bool cut_to_drawn(const DrawnWindow& d, float px_per_unit, SpriteInstance& s);

// Where a camera's pixels lie in the world: pixel column x begins at left + x / per_unit_x,
// row y (counted from the top) at top - y / per_unit_y.
struct PixelGrid {
    float left = 0.0f;
    float top = 0.0f;
    float per_unit_x = 1.0f;
    float per_unit_y = 1.0f;
};

class DrawList {
  public:
    // Rebuilds the list from the world's visible sprites and meshes, sorted back to front. With
    // `opaque`, sprites that hide what lies below them are found, so that a camera leaves out
    // what one of them covers whole.
    void extract(World& world, OpaqueImages* opaque = nullptr);
    // The batches a camera that sees `layers` draws, in order; instances copied for upload.
    // With the camera's world rectangle `view` (x0, y0, x1, y1), sprites wholly outside it are
    // left out, and so are sprites that a nearer opaque sprite covers whole within it.
    // With the camera's `px_per_unit` (pixels a world unit), sprites are cut to the part of
    // their frame that draws (`cut_to_drawn`).
    void batches_for(RenderLayers layers, std::vector<SpriteInstance>& instances,
                     std::vector<DrawBatch>& batches, const std::array<float, 4>* view = nullptr,
                     float px_per_unit = 0.0f) const;
    // The batches of each of the world rectangles `views`, as `batches_for` gives them for that
    // one rectangle, in one walk over the list: the instances of all of them one after another
    // in `instances`, the batches of view p in `batches[p]`, counted in `instances` (the outer
    // vector only grows, so that its lists keep their storage from frame to frame).
    void batches_for_each(RenderLayers layers, std::span<const std::array<float, 4>> views,
                          std::vector<SpriteInstance>& instances,
                          std::vector<std::vector<DrawBatch>>& batches,
                          float px_per_unit = 0.0f) const;
    // Whether an opaque sprite that a camera seeing `layers` draws covers the whole world
    // rectangle (x0, y0)..(x1, y1): then nothing below it, its clear included, shows.
    [[nodiscard]] bool covered(RenderLayers layers, float x0, float y0, float x1, float y1) const;
    // The largest rectangles that opaque sprites a camera seeing `layers` draws fill together,
    // adjacent sprites joined, for a camera whose target has its pixels' corners on `grid`.
    void cover_rects(RenderLayers layers, const PixelGrid& grid, std::vector<CoverRect>& out) const;

    const std::vector<MeshDrawItem>& meshes() const { return meshes_; }
    size_t sprite_count() const { return sprites_.size(); }

    // Whether the two lists draw the same: the same sprites bit for bit, the same meshes with
    // the same versions of their materials, in the same order.
    [[nodiscard]] bool draws_as(const DrawList& other) const;
    // The entries of this list and of `old` that draw differently. Entries of one depth and
    // one texture are compared as a run, in order, since their order decides which lies on
    // top: entries that both lists hold in the same order are paired and left out, stepping
    // over a few added or removed ones; the rest of both lists is listed.
    void changes_since(const DrawList& old, std::vector<ChangedEntry>& out) const;

    const std::vector<DrawEntry>& entries() const { return entries_; }
    const SpriteInstance& sprite(uint32_t seq) const { return sprites_[seq]; }
    // Whether the sprite is opaque, upright and drawn at full alpha: it hides what lies below.
    bool sprite_covers(uint32_t seq) const { return (sprite_covers_[seq] & COVERS) != 0; }
    Handle<Image> sprite_image(uint32_t seq) const { return sprite_images_[seq]; }
    const MeshShape& mesh_shape(uint32_t seq) const { return mesh_shapes_[seq]; }

  private:
    // Where the batches of one view go while the list is walked; no view draws everything.
    struct PartBatches {
        const std::array<float, 4>* view = nullptr;
        std::vector<SpriteInstance>* instances = nullptr;
        std::vector<DrawBatch>* batches = nullptr;
        // Whether the view is a box at all: only then are sprites outside it left out.
        bool cull = false;
        PartBatches(const std::array<float, 4>* v, std::vector<SpriteInstance>* i,
                    std::vector<DrawBatch>* b)
            : view(v),
              instances(i),
              batches(b),
              cull(v != nullptr && (*v)[0] < (*v)[2] && (*v)[1] < (*v)[3]) {}
    };
    void fill_batches(RenderLayers layers, std::span<const PartBatches> parts,
                      float px_per_unit) const;
    // The views' instances while `batches_for_each` walks the list, kept for their storage.
    mutable std::vector<std::vector<SpriteInstance>> part_instances_;
    mutable std::vector<PartBatches> parts_;
    std::vector<SpriteInstance> sprites_;
    std::vector<Handle<Image>> sprite_images_;
    std::vector<MeshDrawItem> meshes_;
    std::vector<MeshShape> mesh_shapes_;
    std::vector<DrawEntry> entries_;
    // By sprite: COVERS when opaque, upright and drawn at full alpha; SOLID when every pixel
    // it draws has an alpha of exactly one.
    static constexpr uint8_t COVERS = 1;
    static constexpr uint8_t SOLID = 2;
    std::vector<uint8_t> sprite_covers_;
    // By sprite: FRAME_COVERS when its frame, upright, unrepeated and at full alpha, is opaque
    // on an image that is not, with the frame's texels a world unit. Filtering mixes the texels
    // around the frame into its edge pixels, unless each pixel's centre falls on a texel's: the
    // sprite covers only where it is drawn a texel to a pixel on the camera's pixel grid.
    static constexpr uint8_t FRAME_COVERS = 4;
    // By sprite: ALONE when it shows a render target it says is opaque, a batch of its own.
    static constexpr uint8_t ALONE = 8;
    std::vector<std::array<float, 2>> frame_density_;
    std::vector<DrawnWindow> drawn_;  // by sprite
};

// The instance record of one sprite, or false when its image or frame does not resolve.
bool sprite_instance(const Sprite& sprite, const GlobalTransform& global, const Image& image,
                     const AtlasLayout* layout, SpriteInstance& out);

}  // namespace dunavrel_engine::render
