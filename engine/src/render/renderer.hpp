// The renderer: draws every active camera of the world in order, then presents the window.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/src/ecs/world.hpp"
#include "engine/src/render/bloom.hpp"
#include "engine/src/render/draw_list.hpp"
#include "engine/src/render/gpu_images.hpp"
#include "engine/src/render/mesh_pass.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/sprite_pass.hpp"

namespace dunavrel_engine::render {

struct RenderStats;

// A column-major orthographic matrix for a view of `width` x `height` world units around
// (x, y), the camera at `origin` within it. `y_down` puts the view's top at row 0 of the
// target, as every off-screen target is laid out.
std::array<float, 16> ortho_view(float x, float y, float width, float height,
                                 const OrthographicProjection& projection, bool y_down);

// What the present shows a window pixel from: the overlay alone (where it is opaque), the
// window buffer, a material's window function worked out there, or the material's
// `window_base` with the terms worked out before.
enum class PresentSource : uint8_t { overlay_alone, buffer, function, terms };
// A program of the present: what it shows, and whether it adds the bloom and puts the overlay
// over the picture.
struct PresentKey {
    PresentSource source = PresentSource::buffer;
    bool bloom = false;
    bool overlay = false;
    [[nodiscard]] constexpr size_t index() const {
        return (static_cast<size_t>(source) * 2 + (bloom ? 1 : 0)) * 2 + (overlay ? 1 : 0);
    }
    // Whether a frame can ask for it: the overlay alone is shown where it hides the picture and
    // its bloom, the overlay is put over a bloomed picture only, and the terms hold the bloom.
    [[nodiscard]] constexpr bool used() const {
        switch (source) {
            case PresentSource::overlay_alone:
                return overlay && !bloom;
            case PresentSource::buffer:
            case PresentSource::function:
                return bloom || !overlay;
            case PresentSource::terms:
                return bloom;
        }
        return false;
    }
};
inline constexpr size_t PRESENT_KEYS = 16;

class Renderer {
  public:
    // Null (with a log line) when the GL context lacks what the renderer needs.
    static std::unique_ptr<Renderer> create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the frame into the window's back buffer (`window_width` x `window_height`
    // physical pixels; `scale_factor` physical per logical) and serves the screenshots; true
    // when it drew. A frame that would draw what the last drawn frame drew (same cameras,
    // sprites, meshes, material versions, images and window size) is not drawn again, unless
    // `redraw` asks for it (the window lost its contents) or a screenshot is pending: the
    // window keeps showing the last picture and the caller must not present.
    // A frame that differs from the shown one only in its sprites, meshes, materials or the
    // pixels of images it already had is drawn in part: each target within the rectangle its
    // changes cover (those of every camera drawing into it, united, an image painted again
    // wherever it is drawn), and what samples a changed target image within the part of it
    // that changed; a target without changes is not drawn. An image added or removed, or a
    // render target made again, draws the frame whole; a camera that moved or zoomed draws its
    // own target whole, and the rest as above; one that moved by whole pixels of an image it
    // alone draws into keeps its picture moved along, and draws again only what came into
    // view and what changed. A blooming window camera has its bloom
    // added as the frame is presented, and the window cameras after it draw into an overlay put
    // over the bloomed picture then, so the window too is drawn in part; an overlay camera with
    // a clear colour or a material that does not blend draws the window whole instead.
    // `back` says what the caller can do with the window's back buffer: with `Swap` each drawn
    // frame is shown whole. With `Copy` and `CopyKept` a frame drawn in part may be shown by
    // copying rectangles of the back buffer, which then keeps the whole picture; with
    // `CopyKept` it already holds the picture shown, so only what changed is encoded into it.
    enum class BackBuffer { Swap, Copy, CopyKept };
    bool render(World& world, uint32_t window_width, uint32_t window_height, float scale_factor,
                bool redraw = false, BackBuffer back = BackBuffer::Swap);

    // A rectangle of a target's pixels, x0..x1 and y0..y1 half-open, row 0 the target's first.
    struct PixelRect {
        int32_t x0 = 0;
        int32_t y0 = 0;
        int32_t x1 = 0;
        int32_t y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        // Its pixels (an empty one's may be negative: ask `empty` first).
        int64_t area() const { return int64_t{x1 - x0} * int64_t{y1 - y0}; }
        PixelRect intersect(const PixelRect& o) const;
        PixelRect unite(const PixelRect& o) const;
        friend bool operator==(const PixelRect&, const PixelRect&) = default;
    };

    // After a drawn frame: none when it is to be shown whole by a swap, else the rectangles of
    // the back buffer to copy to the window (row 0 at the bottom, apart from one another; no
    // rectangle when the window's picture did not change).
    [[nodiscard]] std::optional<std::span<const PixelRect>> presented_part() const {
        if (!present_copies_) return std::nullopt;
        return std::span<const PixelRect>(present_part_);
    }

  private:
    Renderer() = default;
    static constexpr size_t DAMAGE_RECTS = 6;
    // A scrolled picture keeps its frame of bars in pieces of their own: with fewer kept, the
    // moves of a crowd of sprites join them into boxes over most of the picture.
    static constexpr size_t SCROLL_DAMAGE_RECTS = 16;
    struct CameraView;
    // What a frame's picture depends on besides its draw list and cameras.
    struct FrameInputs {
        uint32_t width = 0;
        uint32_t height = 0;
        float scale_factor = 0.0f;
        uint64_t image_changes = 0;
        uint64_t mesh_changes = 0;
        size_t material_kinds = 0;
        friend bool operator==(const FrameInputs&, const FrameInputs&) = default;
    };
    static std::vector<CameraView> active_views(World& world);
    // Draws the camera whole, or within each rectangle of `clip`.
    void draw_camera(World& world, const CameraView& view, RenderStats& stats,
                     std::span<const PixelRect> clip);
    // `order` is the camera's, naming the passes while they are timed. With `region`, the
    // part of the camera's viewport `whole` drawn again, meshes outside it are left out.
    void draw_batches(std::span<const DrawBatch> batches, const MaterialKinds* kinds,
                      const std::array<float, 16>& view_proj, float px_per_unit,
                      const Assets<Mesh>* meshes, RenderStats& stats, int order,
                      const PixelRect* whole, const PixelRect* region);
    // Whether a mesh that the view draws without blending covers the centre of every pixel of
    // its `pixels_x` x `pixels_y` viewport, whose lower left world corner is (left, bottom).
    bool mesh_overwrites(const MaterialKinds* kinds, const Assets<Mesh>* meshes,
                         const CameraView& view, float left, float bottom, float pixels_x,
                         float pixels_y) const;
    // The parts of `area` in which the batch shows: `area` less the rectangles of `covers`
    // filled by what is drawn after the batch, in `pieces_` (apart from one another).
    // Pixels that what is drawn from the entry `first_entry` of the order on fills.
    struct PixelCover {
        PixelRect rect;
        uint32_t first_entry = 0;
    };
    void visible_parts(const DrawBatch& batch, const PixelRect& area,
                       std::span<const PixelCover> covers);
    // Fills `mesh_cover_pixels_`: the pixels of the view that meshes of an opaque material
    // fill, each with its place in the order.
    void mesh_covers(const MaterialKinds* kinds, const Assets<Mesh>* meshes, const CameraView& v,
                     const std::array<float, 16>& view_proj, const PixelRect& viewport);
    // A solid sprite that shows a whole target image of the drawn target's format a texel on
    // each pixel is copied, not drawn: the image's framebuffer and where its texels go.
    struct TexelCopy {
        GLuint fbo = 0;
        PixelRect at;
    };
    std::optional<TexelCopy> texel_copy(const DrawBatch& batch,
                                        const std::array<float, 16>& view_proj,
                                        const PixelRect& viewport) const;
    // Copies the texels within `pieces_` and `area`, the part drawn (under a scissor when
    // `scissored`, which is left as it was).
    void copy_texels(const TexelCopy& copy, const PixelRect& area, bool scissored);
    // Whether no sprite of the batch is drawn smaller than its page's texels.
    bool drawn_at_top_level(const DrawBatch& batch, float px_per_unit) const;
    // Fills `scroll_`: of the views that moved, those that keep their picture moved along.
    void plan_scrolls(const std::vector<CameraView>& views, bool keep);
    // Moves the picture in the view's target by `by` pixels (row 0 at the top) within
    // `inside`, keeping the rest of the target where it is; `frame` counts the frames drawn.
    void scroll_target(const CameraView& v, std::array<int32_t, 2> by, const PixelRect& inside,
                       uint64_t frame);
    // The part of a scrolled view's target (`viewport`, row 0 at the top) that moves along with
    // the view: the viewport less the bands at its edges that sprites moved with the camera hold
    // (a frame of bars), or the whole viewport. Marks those sprites' changes in `held_`.
    PixelRect plan_held_frame(const CameraView& v, std::array<int32_t, 2> by,
                              const std::array<float, 16>& m, const PixelRect& viewport);
    // Fills `damage_` for a partial frame; false when the frame must be drawn whole.
    bool plan_partial(const std::vector<CameraView>& views, const MaterialKinds* kinds);
    // Pairs the changed meshes whose material tells where its change shows (`changed_part`):
    // fills `told_` with the changed entries it answers for and `told_parts_`.
    void plan_told_parts(const MaterialKinds* kinds);
    // Copies the uniform blocks of `list_`'s meshes whose material can tell its changed part.
    void keep_uniforms(const MaterialKinds* kinds);
    std::span<const PixelRect> damage_of(GLuint fbo) const;
    void add_damage(GLuint fbo, const PixelRect& rect);
    // Clears the overlay to nothing within `clip`, or whole when it is empty.
    void clear_overlay(std::span<const PixelRect> clip);
    // Encodes the window buffer into the back buffer: whole, or within `present_part_` when
    // the back buffer keeps the rest.
    void present(uint32_t width, uint32_t height, bool in_part, RenderStats& stats);
    // Presents the part `area` of the back buffer (row 0 at the bottom); the scissor test may
    // be left on.
    void present_area(uint32_t width, uint32_t height, const PixelRect& area, RenderStats& stats);
    // The present's programs by `PresentKey::index`: none for a key that is not linked.
    using PresentPrograms = std::array<GlProgram, PRESENT_KEYS>;
    // Links the presents of the used keys of `sources`: of the window buffer without
    // `function`, else of that window function; false (logged, with `label`) when one fails.
    bool link_presents(PresentPrograms& into, std::string_view label, std::string_view function,
                       std::span<const PresentSource> sources);
    // Whether every used key of `source` has its program.
    static bool presents_linked(const PresentPrograms& programs, PresentSource source);
    // The programs of a material kind whose picture is worked out as the frame is presented:
    // the bloom's first pass, the terms' pass when the material has terms, and the presents.
    struct WindowPrograms {
        bool tried = false;
        GlProgram prefilter;
        GlProgram terms;
        PresentPrograms present;
    };
    // A window camera's picture worked out as the frame is presented: its one mesh, and how a
    // window pixel (row 0 at the top) maps to the mesh's texture coordinate, (p - xy) * zw.
    struct WindowComposite {
        const MeshDrawItem* item = nullptr;
        const WindowPrograms* programs = nullptr;
        std::array<float, 4> uv_map{};
        bool terms = false;  // the material's terms hold for its block this frame
    };
    // The composite of the blooming window camera `view` when it can be worked out as the
    // frame is presented: it draws one mesh of a material with a `window_function`, over
    // every pixel of the window, and is the only camera drawing into the window buffer.
    std::optional<WindowComposite> window_composite(const std::vector<CameraView>& views,
                                                    const CameraView& view,
                                                    const MaterialKinds* kinds,
                                                    const Assets<Mesh>* meshes);
    const WindowPrograms* window_programs(uint32_t kind, const MaterialKind& source);
    // Works out the terms of this frame's `composite_` and its bloom into `terms_times_` and
    // `terms_plus_`, where the window's `areas` (row 0 at the bottom) read them; false when
    // they cannot be.
    bool work_out_terms(uint32_t width, uint32_t height, std::span<const PixelRect> areas,
                        RenderStats& stats);
    // The parts of the window's `areas` (row 0 at the bottom) where the present reads the
    // picture under the overlay: all but where the overlay is opaque and alone shows, which
    // needs neither the terms nor the bloom there.
    std::span<const PixelRect> read_under_overlay(std::span<const PixelRect> areas);
    // The bloom of this frame's `composite_`, worked out from the material's inputs.
    bool composite_bloom(const Bloom& bloom, uint32_t width, uint32_t height,
                         std::optional<std::span<const BloomTexels>> changed, RenderStats& stats);
    // Fills `overlay_part_`: where the overlay's cameras draw this frame, row 0 at the bottom.
    void plan_overlay_part(const std::vector<CameraView>& views, uint32_t height,
                           const MaterialKinds* kinds, const Assets<Mesh>* meshes);
    static PixelRect viewport_of(const CameraView& view);
    // A sprite batch is drawn in at most this many parts around the covers.
    static constexpr size_t MAX_PIECES = 8;
    // A rectangle of a target whose row 0 is the top one, in rows counted from the bottom.
    static PixelRect upside_down(const PixelRect& rect, uint32_t height);
    // Whether the box round `rect` and the rectangles of `held` it overlaps overlaps no other.
    static bool joins_alone(std::span<const PixelRect> held, const PixelRect& rect);
    // Joins `rect` into `rects`, which stay apart from one another and few.
    static void add_rect(std::vector<PixelRect>& rects, const PixelRect& rect,
                         size_t limit = DAMAGE_RECTS);
    // The parts of `area` within the rectangles `rects`, and the parts outside them.
    void split_by(const PixelRect& area, std::span<const PixelRect> rects,
                  std::vector<PixelRect>& inside, std::vector<PixelRect>& outside);
    // The window's changed rectangles of a partial frame, row 0 at the bottom.
    // The whole window when `whole` (a new bloom shown everywhere), else the changes of the
    // window's targets and, with `bloom_part`, where the new bloom shows differently.
    void plan_present_part(uint32_t width, uint32_t height, bool whole, bool bloom_part);
    // Reads the bloom just worked out into `bloom_sight_`; false when there is none.
    bool read_bloom();
    void serve_screenshots(World& world, uint32_t width, uint32_t height);

    GpuImages images_;
    DrawList list_;
    SpritePass sprites_;
    MeshPass meshes_;
    BloomPass bloom_;
    GpuTexture window_buffer_;
    // The presents of the window buffer and of the overlay alone.
    PresentPrograms present_programs_;
    // What the window cameras after a blooming one draw, premultiplied, put over the picture
    // and its bloom as the frame is presented.
    GpuTexture overlay_;
    // Set while the frame's bloom is added as it is presented: how much of the picture stays.
    std::optional<float> present_bloom_;
    bool present_overlay_ = false;
    // Whether the bloom's result is that of the window buffer as it stands.
    bool bloom_current_ = false;
    // What the window shows of the bloom; a new one is presented where it shows differently.
    BloomSight bloom_sight_;
    // Where the picture the bloom is worked out from changed this frame.
    std::vector<BloomTexels> bloom_changes_;
    // A new bloom is left unshown where it would move no byte by more than this.
    static constexpr float BLOOM_BYTE_STEP = 0.4f;
    bool shown_bloom_at_present_ = false;
    GLuint empty_vao_ = 0;
    // Whether the window's framebuffer encodes sRGB as it stores (while asked to).
    bool window_encodes_ = false;
    bool window_drawn_ = false;
    std::vector<SpriteInstance> instances_;
    std::vector<DrawBatch> batches_;
    // A camera drawn in part: the scissor of each part, the world rectangle whose sprites reach
    // into it, and its batches (the one part of a camera drawn whole is `batches_`).
    std::vector<PixelRect> part_scissors_;
    std::vector<std::array<float, 4>> part_views_;
    std::vector<std::vector<DrawBatch>> part_batches_;
    std::vector<const MeshDrawItem*> run_;  // the meshes of one batched call
    // The camera's rectangles of opaque sprites, and the pixels whose centres they hold.
    std::vector<CoverRect> cover_rects_;
    std::vector<PixelCover> cover_pixels_;
    std::vector<PixelCover> mesh_cover_pixels_;
    bool opaque_meshes_ = false;  // the frame's list holds a mesh of an opaque material
    // The target of the camera being drawn, when it is an image.
    const GpuTexture* drawn_into_ = nullptr;
    std::vector<PixelRect> pieces_;
    std::vector<PixelRect> pieces_next_;
    // What the last drawn frame drew from, to know an unchanged frame.
    bool shown_ = false;
    bool shown_complete_ = false;  // every mesh of it was ready
    FrameInputs shown_inputs_;
    std::vector<CameraView> shown_views_;
    // Of this frame's views, by index: whether it looks elsewhere than the shown one did.
    std::vector<bool> moved_;
    // Of this frame's views, by index: where a moved view stood last, when only that changed.
    std::vector<std::optional<std::array<float, 2>>> moved_from_;
    // Of this frame's views, by index: how far a moved view's picture is moved along in its
    // target (pixels, row 0 at the top) when it moved by whole pixels of it and alone draws
    // there; it is then drawn again only where it came into view and where it changed.
    std::vector<std::optional<std::array<int32_t, 2>>> scroll_;
    // A move this close to whole pixels is taken as whole.
    static constexpr float SCROLL_SLACK = 1e-3f;
    GpuTexture scroll_scratch_;
    // Of this frame's views, by index: the part of a scrolled view's target that moves along
    // (`plan_held_frame`).
    std::vector<PixelRect> scroll_inside_;
    bool hold_frames_ = true;  // `RenderStats::hold_frames` this frame
    // Of `changed_`, by index: a sprite the scrolled view being planned holds in place.
    std::vector<bool> held_;
    // A sprite the scrolled view holds: its entry in each list and the pixels it fills.
    struct HeldSprite {
        uint32_t entry = 0;
        uint32_t shown_entry = 0;
        PixelRect inner;
        PixelRect band;  // the band of the target's edge it holds, once found
    };
    std::vector<HeldSprite> held_sprites_;
    // A held sprite's edges and its move are taken as whole pixels this close to them.
    static constexpr float HELD_SLACK = 1e-2f;
    std::vector<PixelRect> scroll_kept_;
    // After a target moved within a held frame: the texture the second image then held (the
    // target's picture before the move), the target, the moving part and the frame's count.
    struct HeldSpare {
        GLuint texture = 0;
        GLuint fbo = 0;
        PixelRect inside;
        uint64_t frame = 0;
    };
    HeldSpare held_spare_;
    std::vector<PixelRect> scroll_kept_inside_;
    DrawList shown_list_;
    OpaqueImages opaque_;
    std::vector<ChangedEntry> changed_;
    // The uniform bytes of the meshes of `list_` and of `shown_list_` (by mesh index) whose
    // material can tell where a change shows; the stores change them in place.
    std::vector<std::vector<std::byte>> uniforms_;
    std::vector<std::vector<std::byte>> shown_uniforms_;
    // Of `changed_`, by index: whether a material's own changed part stands for the entry.
    std::vector<bool> told_;
    // A mesh of the new list and the texture rectangles its material changed within.
    struct ToldPart {
        uint32_t entry = 0;
        std::vector<std::array<float, 4>> uv;
    };
    std::vector<ToldPart> told_parts_;
    // The changed rectangles of each target of a partial frame, apart from one another.
    std::vector<std::pair<GLuint, std::vector<PixelRect>>> damage_;
    // A scrolled target keeps more, apart: see `add_damage`.
    std::vector<GLuint> scrolled_fbos_;
    std::vector<PixelRect> cut_;
    std::vector<PixelRect> cut_next_;
    std::vector<PixelRect> present_part_;
    std::vector<PixelRect> overlay_part_;
    // Where opaque meshes of the overlay's cameras lie: there the overlay hides the picture and
    // its bloom, which need not be read (row 0 at the bottom).
    std::vector<PixelRect> overlay_opaque_;
    std::vector<PixelRect> overlay_opaque_inside_;
    std::vector<PixelRect> overlay_opaque_outside_;
    std::vector<PixelRect> under_overlay_;  // `read_under_overlay`'s parts
    std::vector<PixelRect> overlay_inside_;
    std::vector<PixelRect> overlay_outside_;
    // Kept from frame to frame by `split_by`, so that it allocates only as they grow.
    std::vector<int32_t> split_edges_;
    std::vector<std::pair<int32_t, int32_t>> split_runs_;
    bool present_copies_ = false;
    std::vector<WindowPrograms> window_programs_;  // by material kind
    std::optional<WindowComposite> composite_;
    // Whether the window buffer holds the picture shown: not after a frame whose picture was
    // worked out as it was presented.
    bool window_buffer_current_ = true;
    // Filters the composite's textures when the bloom reads them between their texels.
    GLuint linear_sampler_ = 0;
    // The composite's terms at a third of the window's size (`work_out_terms`), and whether
    // this frame's present reads them.
    GpuTexture terms_times_;
    GpuTexture terms_plus_;
    bool terms_complete_ = false;
    bool terms_ready_ = false;
};

}  // namespace dunavrel_engine::render
