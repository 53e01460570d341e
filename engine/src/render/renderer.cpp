// Camera passes, the window buffer, presentation and screenshot capture.
#include "engine/src/render/renderer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "engine/src/ecs/log.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_engine::render {

void add_pass_time(RenderStats& stats, const std::string& name,
                   std::chrono::steady_clock::duration spent) {
    auto it = std::ranges::find(stats.passes, name, &PassTime::name);
    if (it == stats.passes.end()) it = stats.passes.insert(it, PassTime{name, 0, 0});
    it->nanos +=
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
    ++it->runs;
}

namespace {

// The window buffer holds linear light; the default framebuffer gets sRGB bytes, encoded here
// because the window's own framebuffer may not be sRGB-capable. With `bloom` the window
// camera's bloom is added on the way and, with `overlay`, what the cameras after it drew is
// put over both: the window buffer keeps the picture without them, so that the next frame can
// draw it again in part. The window buffer and the overlay are as large as the window, so each
// pixel reads its own texel, without filtering (which a software rasteriser does the long way
// even where the texel's centre is hit); the smaller bloom is magnified bilinearly.
// `bloom_alone`: the bloom's result fills a texture of its own (`BloomPass::result_alone`).
// With `function` (a material's `window_function`) the picture is worked out here from the
// material's own inputs instead of read from the window buffer, at the texture coordinate that
// `PRESENT_COMPOSITE_VERTEX` hands on.
const char* const PRESENT_COMPOSITE_VERTEX = R"(#version 330 core
// `u_uv_map` maps the window's pixel (row 0 at the top) to the material's texture coordinate,
// (pixel - xy) * zw; worked out at the corners, so that the coordinate is interpolated as a
// mesh's is.
uniform vec4 u_uv_map;
uniform vec2 u_size;
out vec2 uv;
out vec2 material_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = p;
    material_uv = (vec2(p.x, 1.0 - p.y) * u_size - u_uv_map.xy) * u_uv_map.zw;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// `encode`: linear colour to what the window stores.
const char* encode_glsl(bool window_encodes) {
    return window_encodes ? R"(vec3 encode(vec3 c) {
    return clamp(c, 0.0, 1.0);
}
)"
                          : R"(vec3 encode(vec3 c) {
    // The sRGB curve from three square roots, within half a step of a byte of the exact
    // power: a software rasteriser works a power out the long way, a square root in one go.
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    vec3 curve = 0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3;
    return mix(c * 12.92, curve, step(0.0031308, c));
}
)";
}

// The present of `key` (see `PresentKey`). Where the overlay is opaque, what it holds is the
// whole of what shows. With `PresentSource::terms` (a material that gives `window_terms_hold`),
// the picture and its bloom are the scene from `window_base` times `u_times` plus `u_plus`,
// worked out at a third of the window's size by `terms_fragment`.
std::string present_fragment(const PresentKey& key, bool window_encodes, bool bloom_alone,
                             std::string_view function = {}) {
    const bool material =
        key.source == PresentSource::function || key.source == PresentSource::terms;
    const bool terms = key.source == PresentSource::terms;
    const bool bloom = key.bloom && !terms;
    std::string text = "#version 330 core\nin vec2 uv;\n";
    if (material) {
        text += function;
        text += "\nin vec2 material_uv;\nuniform vec2 u_size;\n";
    } else if (key.source == PresentSource::buffer) {
        text += "uniform sampler2D u_source;\n";
    }
    if (terms) text += "uniform sampler2D u_times;\nuniform sampler2D u_plus;\n";
    if (bloom) text += bloom_result_glsl(bloom_alone);
    text += R"(uniform sampler2D u_overlay;
uniform float u_keep;
out vec4 frag_color;
)";
    text += encode_glsl(window_encodes);
    text += R"(void main() {
    vec2 p = vec2(uv.x, 1.0 - uv.y);
)";
    switch (key.source) {
        case PresentSource::overlay_alone:
            text +=
                R"(    ivec2 texel = ivec2(gl_FragCoord.x, float(textureSize(u_overlay, 0).y) - gl_FragCoord.y);
    vec3 c = texelFetch(u_overlay, texel, 0).rgb;
)";
            break;
        case PresentSource::buffer:
            text +=
                R"(    // The window buffer's row 0 is the top one, the back buffer's the bottom one.
    ivec2 texel = ivec2(gl_FragCoord.x, float(textureSize(u_source, 0).y) - gl_FragCoord.y);
    vec3 c = texelFetch(u_source, texel, 0).rgb;
)";
            break;
        case PresentSource::function:
            text += R"(    ivec2 texel = ivec2(gl_FragCoord.x, u_size.y - gl_FragCoord.y);
    vec3 c = material_color(material_uv).rgb;
)";
            break;
        case PresentSource::terms:
            text += R"(    ivec2 texel = ivec2(gl_FragCoord.x, u_size.y - gl_FragCoord.y);
    vec3 c = window_base(material_uv) * (2.0 * texture(u_times, uv).rgb) + texture(u_plus, uv).rgb;
)";
            break;
    }
    if (bloom) text += "    c = c * u_keep + bloom_at(p);\n";
    if (key.overlay && key.source != PresentSource::overlay_alone) {
        text += R"(    vec4 o = texelFetch(u_overlay, texel, 0);
    c = o.rgb + c * (1.0 - o.a);
)";
    }
    text += R"(    frag_color = vec4(encode(c), 1.0);
}
)";
    return text;
}

// The terms of a material's picture and its bloom, `u_keep` of the picture kept (see
// `present_fragment`): one pass at a third of the window's size into two targets of bytes, the
// times halved.
std::string terms_fragment(std::string_view function, bool bloom_alone) {
    std::string text = "#version 330 core\nin vec2 uv;\nin vec2 material_uv;\n";
    text += function;
    text += "\n";
    text += bloom_result_glsl(bloom_alone);
    text += R"(uniform float u_keep;
layout(location = 0) out vec4 times_out;
layout(location = 1) out vec4 plus_out;
void main() {
    vec3 times;
    vec3 plus;
    window_terms(material_uv, times, plus);
    times_out = vec4(times * (0.5 * u_keep), 1.0);
    plus_out = vec4(plus * u_keep + bloom_at(vec2(uv.x, 1.0 - uv.y)), 1.0);
}
)";
    return text;
}

std::shared_ptr<spdlog::logger> log() {
    return logger("dunavrel_engine::render");
}

// Runs `pass`; while the stats ask for it, waits for the work before and after it to finish and
// adds the time between to the pass named `name`.
template <class F>
void timed(RenderStats& stats, const std::string& name, F&& pass) {
    if (!stats.time_passes) {
        pass();
        return;
    }
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    pass();
    glFinish();
    add_pass_time(stats, name, std::chrono::steady_clock::now() - start);
}

}  // namespace

struct Renderer::CameraView {
    Entity entity;
    Camera camera;
    float x = 0.0f;
    float y = 0.0f;
    OrthographicProjection projection;
    RenderLayers layers;
    bool hdr = false;
    std::optional<Bloom> bloom;
    // Filled when the target resolves.
    GLuint fbo = 0;

    // Whether the two views draw into the same place in the same way, wherever they look.
    bool draws_as(const CameraView& o) const {
        return entity == o.entity && camera == o.camera && layers == o.layers && hdr == o.hdr &&
               bloom == o.bloom;
    }
    // Whether the two views draw the same, before their targets resolve.
    bool sees_as(const CameraView& o) const {
        return draws_as(o) && x == o.x && y == o.y && projection == o.projection;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    float view_width = 0.0f;
    float view_height = 0.0f;
};

std::array<float, 16> ortho_view(float x, float y, float width, float height,
                                 const OrthographicProjection& p, bool y_down) {
    const float left = x - p.viewport_origin.x * width;
    const float right = left + width;
    const float bottom = y - p.viewport_origin.y * height;
    const float top = bottom + height;
    const float sy = y_down ? -1.0f : 1.0f;
    std::array<float, 16> m{};
    m[0] = 2.0f / (right - left);
    m[5] = sy * 2.0f / (top - bottom);
    m[10] = -2.0f / (p.far - p.near);
    m[12] = -(right + left) / (right - left);
    m[13] = -sy * (top + bottom) / (top - bottom);
    m[14] = -(p.far + p.near) / (p.far - p.near);
    m[15] = 1.0f;
    return m;
}

std::unique_ptr<Renderer> Renderer::create() {
    std::unique_ptr<Renderer> r(new Renderer());
    if (epoxy_gl_version() < 33) {
        log()->error("OpenGL 3.3 is needed, the context offers {}", epoxy_gl_version());
        return nullptr;
    }
    glGenVertexArrays(1, &r->empty_vao_);
    GLint encoding = GL_LINEAR;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT,
                                          GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
    r->window_encodes_ = encoding == GL_SRGB;
    // The bloom's layout decides how the present reads its result.
    if (!r->sprites_.init() || !r->bloom_.init(r->empty_vao_)) return nullptr;
    constexpr std::array<PresentSource, 2> own{PresentSource::overlay_alone, PresentSource::buffer};
    if (!r->link_presents(r->present_programs_, "present", {}, own)) return nullptr;
    return r;
}

Renderer::~Renderer() {
    if (linear_sampler_ != 0 && gl_current()) glDeleteSamplers(1, &linear_sampler_);
    window_buffer_.release();
    overlay_.release();
    terms_times_.release();
    terms_plus_.release();
    scroll_scratch_.release();
    if (empty_vao_ != 0 && gl_current()) glDeleteVertexArrays(1, &empty_vao_);
}

std::vector<Renderer::CameraView> Renderer::active_views(World& world) {
    std::vector<CameraView> views;
    world.query<const Camera>().each([&](Entity e, const Camera& camera) {
        if (!camera.is_active) return;
        CameraView v;
        v.entity = e;
        v.camera = camera;
        if (const GlobalTransform* g = world.get<GlobalTransform>(e)) {
            v.x = g->x;
            v.y = g->y;
        } else if (const Transform* t = world.get<Transform>(e)) {
            v.x = t->translation.x;
            v.y = t->translation.y;
        }
        if (const auto* p = world.get<OrthographicProjection>(e)) v.projection = *p;
        if (const auto* l = world.get<RenderLayers>(e)) v.layers = *l;
        v.hdr = world.has<Hdr>(e);
        if (const Bloom* b = world.get<Bloom>(e)) v.bloom = *b;
        views.push_back(v);
    });
    std::stable_sort(views.begin(), views.end(), [](const CameraView& a, const CameraView& b) {
        if (a.camera.order != b.camera.order) return a.camera.order < b.camera.order;
        return a.entity < b.entity;
    });
    return views;
}

bool Renderer::render(World& world, uint32_t window_width, uint32_t window_height,
                      float scale_factor, bool redraw, BackBuffer back) {
    RenderStats& stats = world.resource_mut<RenderStats>().bypass();
    const Assets<Image>* images = world.get_resource<Assets<Image>>();
    const Assets<Mesh>* mesh_store = world.get_resource<Assets<Mesh>>();
    const MaterialKinds* kinds = world.get_resource<MaterialKinds>();
    if (images != nullptr) images_.sync(*images, stats);
    if (kinds != nullptr) meshes_.prepare_kinds(*kinds);
    // `list_` holds what the window shows; it moves aside for the comparison and the new list
    // reuses the older one's storage.
    std::swap(list_, shown_list_);
    list_.extract(world, &opaque_);
    // Few frames hold a mesh of a material that draws only opaque pixels (a picture of the UI):
    // without one, no camera looks for what such meshes hide.
    opaque_meshes_ =
        kinds != nullptr && std::ranges::any_of(list_.meshes(), [&](const MeshDrawItem& m) {
            return m.kind < kinds->kinds.size() && kinds->kinds[m.kind].opaque;
        });
    std::swap(uniforms_, shown_uniforms_);
    keep_uniforms(kinds);
    std::vector<CameraView> views = active_views(world);

    const FrameInputs inputs{window_width,
                             window_height,
                             scale_factor,
                             images != nullptr ? images->changes() : 0,
                             mesh_store != nullptr ? mesh_store->changes() : 0,
                             kinds != nullptr ? kinds->kinds.size() : 0};
    const Screenshots* shots = world.get_resource<Screenshots>();
    const bool unchanged =
        shown_ && shown_complete_ && !redraw && (shots == nullptr || shots->pending.empty()) &&
        inputs == shown_inputs_ && list_.draws_as(shown_list_) &&
        std::ranges::equal(views, shown_views_,
                           [](const CameraView& a, const CameraView& b) { return a.sees_as(b); });
    if (unchanged) {
        // The new list, which draws as the shown one, is what the next frame compares with.
        ++stats.unchanged_frames;
        return false;
    }
    // Bloom spreads every change over the window. The window buffer keeps the picture of the
    // cameras up to the blooming one without their bloom, and the cameras drawing into the
    // window after it draw into an overlay of their own, kept premultiplied; the frame is put
    // together as it is presented (the overlay over the picture and its bloom), so that both
    // are drawn within their changes like any target and the bloom is worked out again only
    // when the picture changed. That needs every draw of the overlay blended over what lies
    // below, with no clear: otherwise the window is drawn whole, the bloom added into it.
    const auto into_window = [](const CameraView& v) {
        return v.camera.target.kind == RenderTarget::Kind::Window;
    };
    // The first frame goes out without its bloom, unless it is captured: the bloom's passes and
    // the blooming present would compile their shaders before anything is shown, and the frames
    // after it (which bring the rest of the start screen's pages in) add it.
    const bool first_shown = stats.frames == 0 && (shots == nullptr || shots->pending.empty());
    const auto bloom_at =
        first_shown ? views.end() : std::ranges::find_if(views, [&](const CameraView& v) {
            return into_window(v) && v.hdr && v.bloom && v.bloom->intensity > 0.0f;
        });
    const MaterialKinds* mesh_kinds = world.get_resource<MaterialKinds>();
    const auto blends_over = [&](const CameraView& v) {
        if (v.camera.clear_color) return false;
        for (const DrawEntry& e : list_.entries()) {
            if (!e.mesh || !e.layers.intersects(v.layers)) continue;
            const uint32_t kind = list_.meshes()[e.seq].kind;
            if (mesh_kinds == nullptr || kind >= mesh_kinds->kinds.size() ||
                !mesh_kinds->kinds[kind].blend)
                return false;
        }
        return true;
    };
    const bool blooms = bloom_at != views.end();
    // A window of a few pixels has no bloom chain to keep.
    const bool bloom_at_present = blooms && window_width >= 4 && window_height >= 4 &&
                                  std::all_of(bloom_at + 1, views.end(), [&](const CameraView& v) {
                                      return !into_window(v) || blends_over(v);
                                  });
    const bool overlaid = bloom_at_present && std::any_of(bloom_at + 1, views.end(), into_window);
    const auto bloom_order = blooms ? bloom_at->camera.order : 0;
    // A frame may be drawn in part when it differs from the shown one only in what its lists
    // draw (sprites, meshes, materials), not in its cameras, images, window or way of putting
    // the window together.
    FrameInputs same_but_meshes = inputs;
    same_but_meshes.mesh_changes = shown_inputs_.mesh_changes;
    // Images painted again in place (a glyph atlas gaining a glyph) are drawn again where they
    // are drawn; an image added, removed or made a target draws the frame whole.
    if (images != nullptr && !images_.remade())
        same_but_meshes.image_changes = shown_inputs_.image_changes;
    // A camera that moved or zoomed (a shake, a punch) draws its target whole, and what samples
    // that target draws again where it does; the other targets are still drawn in part.
    const bool may_part =
        shown_ && shown_complete_ && !redraw && same_but_meshes == shown_inputs_ &&
        bloom_at_present == shown_bloom_at_present_ &&
        std::ranges::equal(views, shown_views_,
                           [](const CameraView& a, const CameraView& b) { return a.draws_as(b); });
    moved_.assign(views.size(), false);
    moved_from_.assign(views.size(), std::nullopt);
    if (may_part)
        for (size_t k = 0; k < views.size(); ++k) {
            moved_[k] = !views[k].sees_as(shown_views_[k]);
            if (moved_[k] && views[k].projection == shown_views_[k].projection)
                moved_from_[k] = std::array<float, 2>{shown_views_[k].x, shown_views_[k].y};
        }
    shown_ = true;
    shown_inputs_ = inputs;
    shown_views_ = views;
    shown_bloom_at_present_ = bloom_at_present;

    stats.cameras = stats.draw_calls = stats.sprites = stats.meshes = stats.meshes_not_ready =
        stats.meshes_cut = stats.copied_sprites = 0;
    ++stats.frames;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_FRAMEBUFFER_SRGB);
    const bool window_hdr =
        std::ranges::any_of(views, [&](const CameraView& v) { return into_window(v) && v.hdr; });
    for (CameraView& v : views) {
        if (into_window(v)) {
            if (window_width == 0 || window_height == 0) continue;
            const ImageFormat format =
                window_hdr ? ImageFormat::Rgba16Float : ImageFormat::Rgba8Srgb;
            window_buffer_.ensure_target(window_width, window_height, format, Sampler::linear());
            v.fbo = window_buffer_.fbo;
            if (overlaid && v.camera.order > bloom_order) {
                overlay_.ensure_target(window_width, window_height, ImageFormat::Rgba16Float,
                                       Sampler::linear());
                v.fbo = overlay_.fbo;
            }
            v.width = window_width;
            v.height = window_height;
            const float sf = scale_factor > 0.0f ? scale_factor : 1.0f;
            v.view_width = static_cast<float>(window_width) / sf * v.projection.scale;
            v.view_height = static_cast<float>(window_height) / sf * v.projection.scale;
        } else {
            const GpuTexture* target = images_.find(v.camera.target.image);
            if (target == nullptr || target->fbo == 0) continue;
            v.fbo = target->fbo;
            v.width = target->width;
            v.height = target->height;
            v.view_width = static_cast<float>(target->width) * v.projection.scale;
            v.view_height = static_cast<float>(target->height) * v.projection.scale;
        }
        if (v.camera.viewport) {
            v.view_width *= static_cast<float>(v.camera.viewport->width) / v.width;
            v.view_height *= static_cast<float>(v.camera.viewport->height) / v.height;
        }
    }
    plan_scrolls(views, stats.keep_scrolled);
    hold_frames_ = stats.hold_frames;
    // A frame drawn with nothing changed (a screenshot of a still picture) is drawn whole.
    const bool partial = may_part && plan_partial(views, kinds) && !damage_.empty();
    const bool window_whole = blooms && !bloom_at_present;
    if (partial && !window_whole) ++stats.partial_frames;
    // The blooming camera's picture is worked out as the frame is presented, one pass over the
    // window fewer, when much of the window changes; a frame that changes a little of it draws
    // it into the window buffer within its changes, so that the rest is only read, while the
    // buffer holds the picture. After a frame worked out it does not, and drawing it whole
    // again would cost more than working out the little that changed.
    composite_.reset();
    if (bloom_at_present) {
        composite_ = window_composite(views, *bloom_at, kinds, mesh_store);
        if (composite_ && partial && window_buffer_current_) {
            int64_t changed = 0;
            for (const PixelRect& r : damage_of(bloom_at->fbo)) changed += r.area();
            if (changed * 4 < int64_t{window_width} * int64_t{window_height}) composite_.reset();
        }
        if (composite_) ++stats.worked_out_frames;
    }
    window_drawn_ = false;
    bool picture_changed = false;
    bool overlay_cleared = false;
    bool window_buffer_drawn = false;
    for (const CameraView& v : views) {
        if (v.fbo == 0) continue;
        const bool composited = composite_ && &v == &*bloom_at;
        // After a frame worked out as it was presented, the window buffer is drawn whole.
        const bool stale = v.fbo == window_buffer_.fbo && !window_buffer_current_;
        std::span<const PixelRect> clip;
        if (partial && !(window_whole && into_window(v)) && !stale) {
            clip = damage_of(v.fbo);
            // Nothing of this target changed: it keeps what it holds.
            if (clip.empty()) {
                if (into_window(v)) window_drawn_ = true;
                continue;
            }
        }
        if (composited) {
            window_drawn_ = true;
            // Worked out again as it is presented, the picture changed only where its own
            // inputs did: a frame that changes only what lies over it (the UI) keeps its bloom.
            if (!partial || !damage_of(v.fbo).empty()) picture_changed = true;
            ++stats.cameras;
            ++stats.meshes;
            ++stats.draw_calls;
            continue;
        }
        if (v.fbo == window_buffer_.fbo) window_buffer_drawn = true;
        if (v.fbo == overlay_.fbo && !overlay_cleared) {
            // The overlay starts from nothing where it is drawn again.
            overlay_cleared = true;
            clear_overlay(clip);
        }
        const auto& by = scroll_[static_cast<size_t>(&v - views.data())];
        if (partial && by && *by != std::array<int32_t, 2>{0, 0}) {
            const PixelRect& inside = scroll_inside_[static_cast<size_t>(&v - views.data())];
            timed(stats, "scroll", [&] { scroll_target(v, *by, inside, stats.frames); });
            ++stats.scrolled_targets;
            if (inside != viewport_of(v)) ++stats.framed_scrolls;
        }
        timed(stats, "camera " + std::to_string(v.camera.order),
              [&] { draw_camera(world, v, stats, clip); });
        ++stats.cameras;
        if (into_window(v)) {
            window_drawn_ = true;
            if (v.fbo == window_buffer_.fbo) picture_changed = true;
            if (blooms && !bloom_at_present && &v == &*bloom_at)
                timed(stats, "bloom",
                      [&] { bloom_.apply(window_buffer_, window_buffer_.fbo, *v.bloom); });
        }
    }
    if (composite_)
        window_buffer_current_ = false;
    else if (window_buffer_drawn)
        window_buffer_current_ = true;
    present_bloom_ = std::nullopt;
    present_overlay_ = overlaid;
    bool bloom_changed = false;
    if (bloom_at_present && window_drawn_) {
        // The bloom of an unchanged picture is still the one worked out last.
        if (picture_changed || !bloom_current_) {
            bloom_changed = true;
            // After a bloom of the last picture, one drawn in part changed only where it was
            // drawn again.
            std::optional<std::span<const BloomTexels>> changed;
            bloom_changes_.clear();
            if (partial && bloom_current_) {
                for (const PixelRect& r : damage_of(bloom_at->fbo))
                    if (!r.empty())
                        bloom_changes_.push_back({static_cast<uint32_t>(std::max(r.x0, 0)),
                                                  static_cast<uint32_t>(std::max(r.y0, 0)),
                                                  static_cast<uint32_t>(std::max(r.x1, 0)),
                                                  static_cast<uint32_t>(std::max(r.y1, 0))});
                changed = bloom_changes_;
            }
            timed(stats, "bloom", [&] {
                bloom_current_ = composite_ ? composite_bloom(*bloom_at->bloom, window_width,
                                                              window_height, changed, stats)
                                            : bloom_.run(window_buffer_, *bloom_at->bloom, changed);
            });
        }
        if (bloom_current_) present_bloom_ = bloom_keep(*bloom_at->bloom);
    }
    if (!present_bloom_) bloom_current_ = false;
    // A frame drawn in part is copied out in part: its changes alone where the back buffer
    // holds the rest, else the whole window, after which it does. A frame drawn whole (a new
    // size among them) is swapped.
    present_copies_ = back != BackBuffer::Swap && partial && !window_whole && window_width > 0 &&
                      window_height > 0;
    const bool in_part = present_copies_ && back == BackBuffer::CopyKept && window_drawn_;
    present_part_.clear();
    // A new bloom presented in part is presented where it shows differently; a screenshot
    // takes it whole.
    const bool bloom_read = bloom_changed && in_part && present_bloom_ && read_bloom();
    if (bloom_changed && !bloom_read) bloom_sight_.forget_made();
    const bool bloom_in_part =
        bloom_read && (shots == nullptr || shots->pending.empty()) && bloom_sight_.knows_shown();
    if (in_part)
        plan_present_part(window_width, window_height, bloom_changed && !bloom_in_part,
                          bloom_in_part);
    else if (present_copies_)
        present_part_.push_back(
            {0, 0, static_cast<int32_t>(window_width), static_cast<int32_t>(window_height)});
    if (present_copies_) {
        for (const PixelRect& r : present_part_)
            stats.presented_pixels += uint64_t(r.x1 - r.x0) * uint64_t(r.y1 - r.y0);
    } else {
        stats.presented_pixels += uint64_t{window_width} * window_height;
    }
    overlay_part_.clear();
    overlay_opaque_.clear();
    if (present_overlay_ && present_bloom_)
        plan_overlay_part(views, window_height, kinds, mesh_store);
    timed(stats, "present", [&] { present(window_width, window_height, in_part, stats); });
    // What the window shows of the bloom from now on.
    if (!present_bloom_)
        bloom_sight_.forget_shown();
    else if (!in_part || (bloom_changed && !bloom_in_part))
        bloom_sight_.show_all();
    serve_screenshots(world, window_width, window_height);
    // A mesh waiting for its textures is drawn once they come, whatever else stays the same.
    shown_complete_ = stats.meshes_not_ready == 0;
    return true;
}

namespace {

// Where the world point (x, y) falls in a camera's target, in pixels, for the view-projection
// `m` and the camera's viewport.
std::array<float, 2> to_pixels(const std::array<float, 16>& m, const Renderer::PixelRect& viewport,
                               float x, float y) {
    const float vw = static_cast<float>(viewport.x1 - viewport.x0);
    const float vh = static_cast<float>(viewport.y1 - viewport.y0);
    const float nx = m[0] * x + m[4] * y + m[12];
    const float ny = m[1] * x + m[5] * y + m[13];
    return {static_cast<float>(viewport.x0) + (nx + 1.0f) * 0.5f * vw,
            static_cast<float>(viewport.y0) + (ny + 1.0f) * 0.5f * vh};
}

// The pixel rectangle of a camera's target that covers the world points `corners`, widened
// by two pixels for filtering and rounding, within the camera's viewport.
Renderer::PixelRect pixel_bounds(std::span<const Vec2> corners, const std::array<float, 16>& m,
                                 const Renderer::PixelRect& viewport) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vec2& p : corners) {
        const auto [px, py] = to_pixels(m, viewport, p.x, p.y);
        x0 = std::min(x0, px);
        y0 = std::min(y0, py);
        x1 = std::max(x1, px);
        y1 = std::max(y1, py);
    }
    // Bounds that are not numbers (a NaN corner) cover the whole viewport.
    if (!(x0 <= x1 && y0 <= y1)) return viewport;
    Renderer::PixelRect r;
    r.x0 = static_cast<int32_t>(std::clamp(std::floor(x0) - 2.0f, -1e6f, 1e6f));
    r.y0 = static_cast<int32_t>(std::clamp(std::floor(y0) - 2.0f, -1e6f, 1e6f));
    r.x1 = static_cast<int32_t>(std::clamp(std::ceil(x1) + 2.0f, -1e6f, 1e6f));
    r.y1 = static_cast<int32_t>(std::clamp(std::ceil(y1) + 2.0f, -1e6f, 1e6f));
    return r.intersect(viewport);
}

// The world box (x0, y0, x1, y1) a mesh fills when it is an upright rectangle: four corners
// mapped linearly from their texture coordinates along the axes, placed without rotation.
std::optional<std::array<float, 4>> upright_box(const MeshShape& shape, const GlobalTransform& g) {
    const bool upright_shape =
        shape.linear && ((shape.along_u.y == 0.0f && shape.along_v.x == 0.0f) ||
                         (shape.along_u.x == 0.0f && shape.along_v.y == 0.0f));
    if (!upright_shape || g.b != 0.0f || g.c != 0.0f) return std::nullopt;
    const Vec2 a = g.apply(shape.lo);
    const Vec2 b = g.apply(shape.hi);
    return std::array<float, 4>{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y)};
}

// The pixels of a camera's target whose centres lie inside the world rectangle `box`, within
// the viewport, kept a little inside its edges against rounding.
Renderer::PixelRect inner_pixels(const std::array<float, 4>& box, const std::array<float, 16>& m,
                                 const Renderer::PixelRect& viewport) {
    const auto a = to_pixels(m, viewport, box[0], box[1]);
    const auto b = to_pixels(m, viewport, box[2], box[3]);
    const float x0 = std::min(a[0], b[0]);
    const float x1 = std::max(a[0], b[0]);
    const float y0 = std::min(a[1], b[1]);
    const float y1 = std::max(a[1], b[1]);
    if (!(x0 <= x1 && y0 <= y1)) return {};
    constexpr float MARGIN = 0.05f;
    const auto clamp = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    Renderer::PixelRect r;
    r.x0 = static_cast<int32_t>(clamp(std::ceil(x0 - 0.5f + MARGIN)));
    r.y0 = static_cast<int32_t>(clamp(std::ceil(y0 - 0.5f + MARGIN)));
    r.x1 = static_cast<int32_t>(clamp(std::floor(x1 - 0.5f - MARGIN))) + 1;
    r.y1 = static_cast<int32_t>(clamp(std::floor(y1 - 0.5f - MARGIN))) + 1;
    return r.intersect(viewport);
}

std::array<Vec2, 4> sprite_corners(const SpriteInstance& s) {
    const Vec2 o{s.origin[0], s.origin[1]};
    const Vec2 ax{s.axis_x[0], s.axis_x[1]};
    const Vec2 ay{s.axis_y[0], s.axis_y[1]};
    return {o, Vec2{o.x + ax.x, o.y + ax.y}, Vec2{o.x + ay.x, o.y + ay.y},
            Vec2{o.x + ax.x + ay.x, o.y + ax.y + ay.y}};
}

// The texture rectangle (u0, v0, u1, v1) of the texels `d` of a `w` x `h` image and one more on
// each side, which filtering reaches into.
std::array<float, 4> texel_uv(const Renderer::PixelRect& d, float w, float h) {
    return {static_cast<float>(d.x0 - 1) / w, static_cast<float>(d.y0 - 1) / h,
            static_cast<float>(d.x1 + 1) / w, static_cast<float>(d.y1 + 1) / h};
}

// The corners of the part of the sprite that shows its image's texture rectangle (u0, v0)..(u1,
// v1), placed in the world; its whole quad when it repeats its window, none when the rectangle
// lies outside the window.
std::optional<std::array<Vec2, 4>> sprite_part_corners(const SpriteInstance& s,
                                                       const std::array<float, 4>& uv) {
    const float du = s.uv_rect[2] - s.uv_rect[0];
    const float dv = s.uv_rect[3] - s.uv_rect[1];
    if (s.tiles[0] > 0.0f || s.tiles[1] > 0.0f || !(du > 0.0f) || !(dv > 0.0f))
        return sprite_corners(s);
    // Across the window, 0 to 1 from its left and its top.
    const auto across = [](float t, float lo, float span) {
        return std::clamp((t - lo) / span, 0.0f, 1.0f);
    };
    float x0 = across(uv[0], s.uv_rect[0], du);
    float x1 = across(uv[2], s.uv_rect[0], du);
    const float t0 = across(uv[1], s.uv_rect[1], dv);
    const float t1 = across(uv[3], s.uv_rect[1], dv);
    if (x1 <= x0 || t1 <= t0) return std::nullopt;
    // Into the quad's corners: x runs with the window unless mirrored; y runs up the quad, down
    // the window, unless mirrored.
    if (s.tiles[2] > 0.5f) std::tie(x0, x1) = std::pair{1.0f - x1, 1.0f - x0};
    const bool fy = s.tiles[3] > 0.5f;
    const float y0 = fy ? t0 : 1.0f - t1;
    const float y1 = fy ? t1 : 1.0f - t0;
    const auto at = [&](float cx, float cy) {
        return Vec2{s.origin[0] + s.axis_x[0] * cx + s.axis_y[0] * cy,
                    s.origin[1] + s.axis_x[1] * cx + s.axis_y[1] * cy};
    };
    return std::array<Vec2, 4>{at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
}

// The corners of the mesh's texture rectangle (u0, v0)..(u1, v1), or of its whole box when its
// texture does not map linearly, placed in the world.
std::array<Vec2, 4> mesh_corners(const MeshShape& shape, const GlobalTransform& t,
                                 const std::array<float, 4>* uv) {
    std::array<Vec2, 4> local;
    if (uv != nullptr && shape.linear) {
        const auto at = [&](float u, float v) {
            return Vec2{shape.origin.x + u * shape.along_u.x + v * shape.along_v.x,
                        shape.origin.y + u * shape.along_u.y + v * shape.along_v.y};
        };
        local = {at((*uv)[0], (*uv)[1]), at((*uv)[2], (*uv)[1]), at((*uv)[0], (*uv)[3]),
                 at((*uv)[2], (*uv)[3])};
    } else {
        local = {shape.lo, Vec2{shape.hi.x, shape.lo.y}, Vec2{shape.lo.x, shape.hi.y}, shape.hi};
    }
    for (Vec2& p : local) p = t.apply(p);
    return local;
}

}  // namespace

Renderer::PixelRect Renderer::PixelRect::intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelRect{} : r;
}

Renderer::PixelRect Renderer::PixelRect::unite(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

std::span<const Renderer::PixelRect> Renderer::damage_of(GLuint fbo) const {
    for (const auto& [target, rects] : damage_)
        if (target == fbo) return rects;
    return {};
}

void Renderer::add_damage(GLuint fbo, const PixelRect& rect) {
    if (rect.empty()) return;
    auto it = std::ranges::find(damage_, fbo, &std::pair<GLuint, std::vector<PixelRect>>::first);
    if (it == damage_.end()) {
        damage_.emplace_back(fbo, std::vector<PixelRect>{rect});
        return;
    }
    // The part of a new rectangle outside those held is added in pieces beside them, not
    // joined with them into one box, where the box would draw much that changed not (two
    // glows in a cross); one that joins a held rectangle into a box wasting little (a tenth)
    // costs less drawn once. A scrolled picture is drawn again round its edges too, where what
    // stays on the window (a frame of bars) lies: its rectangles join so only where their box
    // reaches no other (a miner's box from the frame before and now, not the strip beside it),
    // and more of them are kept.
    const bool scrolled = std::ranges::find(scrolled_fbos_, fbo) != scrolled_fbos_.end();
    const bool joins_well = std::ranges::all_of(it->second, [&](const PixelRect& held) {
        const PixelRect both = held.intersect(rect);
        if (both.empty()) return true;
        const int64_t box = held.unite(rect).area();
        return (box - held.area() - rect.area() + both.area()) * 10 <= box;
    });
    const size_t limit = scrolled ? SCROLL_DAMAGE_RECTS : DAMAGE_RECTS;
    if (joins_well && (!scrolled || joins_alone(it->second, rect))) {
        add_rect(it->second, rect, limit);
        return;
    }
    cut_.assign(1, rect);
    for (const PixelRect& held : it->second) {
        cut_next_.clear();
        for (const PixelRect& piece : cut_) {
            const PixelRect both = piece.intersect(held);
            if (both.empty()) {
                cut_next_.push_back(piece);
                continue;
            }
            cut_next_.push_back({piece.x0, piece.y0, piece.x1, both.y0});
            cut_next_.push_back({piece.x0, both.y1, piece.x1, piece.y1});
            cut_next_.push_back({piece.x0, both.y0, both.x0, both.y1});
            cut_next_.push_back({both.x1, both.y0, piece.x1, both.y1});
        }
        std::erase_if(cut_next_, [](const PixelRect& r) { return r.empty(); });
        std::swap(cut_, cut_next_);
    }
    for (const PixelRect& piece : cut_) add_rect(it->second, piece, limit);
}

bool Renderer::joins_alone(std::span<const PixelRect> held, const PixelRect& rect) {
    // The box of the rectangle and those it overlaps reaches no other: a scrolled picture's
    // strips along its edges never join a box round a miner that moved beside them.
    PixelRect box = rect;
    for (const PixelRect& r : held)
        if (!r.intersect(rect).empty()) box = box.unite(r);
    return std::ranges::all_of(held, [&](const PixelRect& r) {
        return r.intersect(box).empty() || !r.intersect(rect).empty();
    });
}

void Renderer::add_rect(std::vector<PixelRect>& rects, const PixelRect& rect, size_t limit) {
    if (rect.empty()) return;
    rects.push_back(rect);
    // The rectangles stay apart, since a camera that blends would draw a shared pixel twice:
    // overlapping ones are joined, and past a few the two whose union wastes least.
    for (;;) {
        bool joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects.size() && !joined; ++j)
                if (!rects[i].intersect(rects[j]).empty()) {
                    rects[i] = rects[i].unite(rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
        if (joined) continue;
        if (rects.size() <= limit) break;
        size_t best_a = 0;
        size_t best_b = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const int64_t waste =
                    rects[i].unite(rects[j]).area() - rects[i].area() - rects[j].area();
                if (waste < best) {
                    best = waste;
                    best_a = i;
                    best_b = j;
                }
            }
        rects[best_a] = rects[best_a].unite(rects[best_b]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best_b));
    }
}

Renderer::PixelRect Renderer::upside_down(const PixelRect& r, uint32_t height) {
    // The window buffer's row 0 is the top one, the back buffer's the bottom one.
    const auto h = static_cast<int32_t>(height);
    return {r.x0, h - r.y1, r.x1, h - r.y0};
}

Renderer::PixelRect Renderer::viewport_of(const CameraView& v) {
    if (v.camera.viewport)
        return PixelRect{static_cast<int32_t>(v.camera.viewport->x),
                         static_cast<int32_t>(v.camera.viewport->y),
                         static_cast<int32_t>(v.camera.viewport->x + v.camera.viewport->width),
                         static_cast<int32_t>(v.camera.viewport->y + v.camera.viewport->height)};
    return PixelRect{0, 0, static_cast<int32_t>(v.width), static_cast<int32_t>(v.height)};
}

void Renderer::plan_overlay_part(const std::vector<CameraView>& views, uint32_t height,
                                 const MaterialKinds* kinds, const Assets<Mesh>* meshes) {
    // The overlay holds this frame's drawing of its cameras, and nothing (cleared) elsewhere.
    // The rectangles are gathered with row 0 at the top, then turned. A mesh of an opaque
    // material leaves the overlay opaque over its inner pixels, whatever blends over it after.
    for (const CameraView& v : views) {
        if (v.fbo == 0 || v.fbo != overlay_.fbo) continue;
        const auto m = ortho_view(v.x, v.y, v.view_width, v.view_height, v.projection, true);
        const PixelRect viewport = viewport_of(v);
        for (const DrawEntry& e : list_.entries()) {
            if (!e.layers.intersects(v.layers)) continue;
            if (e.mesh) {
                const MeshDrawItem& item = list_.meshes()[e.seq];
                const auto corners = mesh_corners(list_.mesh_shape(e.seq), item.transform, nullptr);
                add_rect(overlay_part_, pixel_bounds(corners, m, viewport));
                if (kinds == nullptr || meshes == nullptr || item.kind >= kinds->kinds.size() ||
                    !kinds->kinds[item.kind].opaque)
                    continue;
                const std::optional<std::array<float, 4>> box =
                    upright_box(list_.mesh_shape(e.seq), item.transform);
                if (!box || !meshes_.ready(item, *meshes, images_)) continue;
                const PixelRect inside = inner_pixels(*box, m, viewport);
                if (!inside.empty()) overlay_opaque_.push_back(inside);
            } else {
                add_rect(overlay_part_,
                         pixel_bounds(sprite_corners(list_.sprite(e.seq)), m, viewport));
            }
        }
    }
    for (PixelRect& r : overlay_part_) r = upside_down(r, height);
    for (PixelRect& r : overlay_opaque_) r = upside_down(r, height);
}

void Renderer::split_by(const PixelRect& area, std::span<const PixelRect> rects,
                        std::vector<PixelRect>& inside, std::vector<PixelRect>& outside) {
    inside.clear();
    outside.clear();
    // Bands between the rectangles' top and bottom edges; across a band each rectangle is
    // either in or out, so its parts are runs along x.
    std::vector<int32_t>& edges = split_edges_;
    edges.assign({area.y0, area.y1});
    for (const PixelRect& r : rects)
        for (const int32_t y : {r.y0, r.y1})
            if (y > area.y0 && y < area.y1) edges.push_back(y);
    std::ranges::sort(edges);
    const auto [last, end] = std::ranges::unique(edges);
    edges.erase(last, end);
    std::vector<std::pair<int32_t, int32_t>>& runs = split_runs_;
    for (size_t b = 0; b + 1 < edges.size(); ++b) {
        const int32_t y0 = edges[b];
        const int32_t y1 = edges[b + 1];
        runs.clear();
        for (const PixelRect& r : rects)
            if (r.y0 <= y0 && r.y1 >= y1 && std::max(r.x0, area.x0) < std::min(r.x1, area.x1))
                runs.emplace_back(std::max(r.x0, area.x0), std::min(r.x1, area.x1));
        std::ranges::sort(runs);
        int32_t x = area.x0;
        for (size_t i = 0; i < runs.size();) {
            int32_t x0 = runs[i].first;
            int32_t x1 = runs[i].second;
            for (++i; i < runs.size() && runs[i].first <= x1; ++i)
                x1 = std::max(x1, runs[i].second);
            if (x0 > x) outside.push_back({x, y0, x0, y1});
            inside.push_back({x0, y0, x1, y1});
            x = x1;
        }
        if (x < area.x1) outside.push_back({x, y0, area.x1, y1});
    }
}

void Renderer::keep_uniforms(const MaterialKinds* kinds) {
    const std::vector<MeshDrawItem>& meshes = list_.meshes();
    uniforms_.resize(meshes.size());
    for (size_t i = 0; i < meshes.size(); ++i) {
        const MeshDrawItem& item = meshes[i];
        const bool told = kinds != nullptr && item.kind < kinds->kinds.size() &&
                          kinds->kinds[item.kind].changed_part != nullptr;
        if (told)
            uniforms_[i].assign(item.uniform.begin(), item.uniform.end());
        else
            uniforms_[i].clear();
    }
}

void Renderer::plan_told_parts(const MaterialKinds* kinds) {
    told_.assign(changed_.size(), false);
    told_parts_.clear();
    if (kinds == nullptr) return;
    // The same mesh in the same place with the same textures, only its material's block
    // changed: an entry of the shown list paired with one of the new.
    const auto same_but_block = [&](const MeshDrawItem& a, const MeshDrawItem& b) {
        return a.kind == b.kind && a.material_index == b.material_index &&
               a.material_generation == b.material_generation && a.mesh == b.mesh &&
               a.transform == b.transform && a.layers == b.layers && a.textures.same_as(b.textures);
    };
    for (size_t n = 0; n < changed_.size(); ++n) {
        const ChangedEntry& now = changed_[n];
        if (now.old) continue;
        const DrawEntry& e = list_.entries()[now.entry];
        if (!e.mesh) continue;
        const MeshDrawItem& item = list_.meshes()[e.seq];
        if (item.kind >= kinds->kinds.size() || kinds->kinds[item.kind].changed_part == nullptr)
            continue;
        for (size_t o = 0; o < changed_.size(); ++o) {
            const ChangedEntry& before = changed_[o];
            if (!before.old || told_[o]) continue;
            const DrawEntry& b = shown_list_.entries()[before.entry];
            if (!b.mesh || b.z != e.z || !(b.layers == e.layers)) continue;
            const MeshDrawItem& old_item = shown_list_.meshes()[b.seq];
            if (!same_but_block(old_item, item) ||
                list_.mesh_shape(e.seq).version != shown_list_.mesh_shape(b.seq).version ||
                b.seq >= shown_uniforms_.size() || e.seq >= uniforms_.size())
                continue;
            ToldPart part{now.entry, {}};
            if (!kinds->kinds[item.kind].changed_part(shown_uniforms_[b.seq], uniforms_[e.seq],
                                                      part.uv))
                break;
            told_[n] = told_[o] = true;
            told_parts_.push_back(std::move(part));
            break;
        }
    }
}

bool Renderer::plan_partial(const std::vector<CameraView>& views, const MaterialKinds* kinds) {
    damage_.clear();
    scrolled_fbos_.clear();
    for (size_t k = 0; k < views.size(); ++k)
        if (scroll_[k]) scrolled_fbos_.push_back(views[k].fbo);
    list_.changes_since(shown_list_, changed_);
    plan_told_parts(kinds);
    const std::span<const Handle<Image>> repainted = images_.repainted();

    // The index of the last view drawing into an image, to know its picture is complete.
    const auto last_view_into = [&](Handle<Image> image) -> std::optional<size_t> {
        std::optional<size_t> last;
        for (size_t k = 0; k < views.size(); ++k)
            if (views[k].fbo != 0 && views[k].camera.target.kind == RenderTarget::Kind::Image &&
                views[k].camera.target.image == image)
                last = k;
        return last;
    };

    for (size_t k = 0; k < views.size(); ++k) {
        const CameraView& v = views[k];
        if (v.fbo == 0) continue;
        const auto m = ortho_view(v.x, v.y, v.view_width, v.view_height, v.projection, true);
        const PixelRect viewport = viewport_of(v);
        // A scrolled picture is drawn again where it came into view; what reads it sees it
        // changed everywhere it moved. What its held frame hides stays unseen: the changes
        // there are left out.
        PixelRect inside = viewport;
        if (scroll_[k] && hold_frames_) {
            inside = plan_held_frame(v, *scroll_[k], m, viewport);
            scroll_inside_[k] = inside;
        }
        const auto damage = [&](const PixelRect& r) { add_damage(v.fbo, r.intersect(inside)); };
        if (scroll_[k]) {
            const auto [bx, by] = *scroll_[k];
            const PixelRect all = inside;
            if (bx > 0) damage({all.x0, all.y0, all.x0 + bx, all.y1});
            if (bx < 0) damage({all.x1 + bx, all.y0, all.x1, all.y1});
            if (by > 0) damage({all.x0, all.y0, all.x1, all.y0 + by});
            if (by < 0) damage({all.x0, all.y1 + by, all.x1, all.y1});
        } else if (moved_[k]) {
            damage(viewport);
        }
        // What draws an image painted again, where this view sees it.
        if (!repainted.empty()) {
            const auto painted = [&](Handle<Image> image) {
                return std::ranges::find(repainted, image) != repainted.end();
            };
            for (const DrawEntry& e : list_.entries()) {
                if (!e.layers.intersects(v.layers)) continue;
                if (e.mesh) {
                    const MeshDrawItem& item = list_.meshes()[e.seq];
                    if (std::ranges::none_of(item.textures.view(), [&](const MaterialTexture& t) {
                            return painted(t.image);
                        }))
                        continue;
                    const auto corners =
                        mesh_corners(list_.mesh_shape(e.seq), item.transform, nullptr);
                    damage(pixel_bounds(corners, m, viewport));
                } else if (painted(list_.sprite_image(e.seq))) {
                    damage(pixel_bounds(sprite_corners(list_.sprite(e.seq)), m, viewport));
                }
            }
        }
        // Meshes whose material told where its change shows, there.
        for (const ToldPart& part : told_parts_) {
            const DrawEntry& e = list_.entries()[part.entry];
            if (!e.layers.intersects(v.layers)) continue;
            const MeshDrawItem& item = list_.meshes()[e.seq];
            for (const std::array<float, 4>& uv : part.uv) {
                const auto corners = mesh_corners(list_.mesh_shape(e.seq), item.transform, &uv);
                damage(pixel_bounds(corners, m, viewport));
            }
        }
        // What changed in the lists, where this view sees it.
        for (size_t at = 0; at < changed_.size(); ++at) {
            if (told_[at] || (scroll_[k] && hold_frames_ && held_[at])) continue;
            const ChangedEntry& c = changed_[at];
            const DrawList& from = c.old ? shown_list_ : list_;
            const DrawEntry& e = from.entries()[c.entry];
            if (!e.layers.intersects(v.layers)) continue;
            if (e.mesh) {
                const MeshDrawItem& item = from.meshes()[e.seq];
                const auto corners = mesh_corners(from.mesh_shape(e.seq), item.transform, nullptr);
                damage(pixel_bounds(corners, m, viewport));
            } else {
                damage(pixel_bounds(sprite_corners(from.sprite(e.seq)), m, viewport));
            }
        }
        // What this view draws from images that earlier views changed.
        for (const DrawEntry& e : list_.entries()) {
            if (!e.layers.intersects(v.layers)) continue;
            // The changed parts of an image an earlier view drew; none when it is no target.
            bool unknown = false;
            const auto sampled = [&](Handle<Image> image) -> std::vector<PixelRect> {
                const auto last = last_view_into(image);
                if (!last) return {};
                // An image drawn after (or by) the view that reads it: no part is known.
                if (*last >= k) {
                    unknown = true;
                    return {};
                }
                if (scroll_[*last]) return {scroll_inside_[*last]};
                const auto d = damage_of(views[*last].fbo);
                return {d.begin(), d.end()};
            };
            if (e.mesh) {
                const MeshDrawItem& item = list_.meshes()[e.seq];
                for (const MaterialTexture& t : item.textures.view()) {
                    const std::vector<PixelRect> parts = sampled(t.image);
                    if (unknown) return false;
                    if (parts.empty()) continue;
                    const GpuTexture* tex = images_.find(t.image);
                    if (tex == nullptr || tex->width == 0 || tex->height == 0) return false;
                    const float w = static_cast<float>(tex->width);
                    const float h = static_cast<float>(tex->height);
                    for (const PixelRect& d : parts) {
                        const std::array<float, 4> uv = texel_uv(d, w, h);
                        const auto corners =
                            mesh_corners(list_.mesh_shape(e.seq), item.transform, &uv);
                        damage(pixel_bounds(corners, m, viewport));
                    }
                }
            } else {
                const Handle<Image> image = list_.sprite_image(e.seq);
                const std::vector<PixelRect> parts = sampled(image);
                if (unknown) return false;
                if (parts.empty()) continue;
                // Where the sprite shows the changed texels; the whole sprite when its image is
                // not known.
                const SpriteInstance& sprite = list_.sprite(e.seq);
                const GpuTexture* tex = images_.find(image);
                if (tex == nullptr || tex->width == 0 || tex->height == 0) {
                    damage(pixel_bounds(sprite_corners(sprite), m, viewport));
                    continue;
                }
                const float w = static_cast<float>(tex->width);
                const float h = static_cast<float>(tex->height);
                for (const PixelRect& d : parts)
                    if (const auto corners = sprite_part_corners(sprite, texel_uv(d, w, h)))
                        damage(pixel_bounds(*corners, m, viewport));
            }
        }
    }
    return true;
}

void Renderer::plan_scrolls(const std::vector<CameraView>& views, bool keep) {
    scroll_.assign(views.size(), std::nullopt);
    scroll_inside_.resize(views.size());
    for (size_t k = 0; k < views.size(); ++k) scroll_inside_[k] = viewport_of(views[k]);
    if (!keep) return;
    for (size_t k = 0; k < views.size(); ++k) {
        const CameraView& v = views[k];
        if (!moved_from_[k] || v.fbo == 0 || v.camera.target.kind != RenderTarget::Kind::Image ||
            v.camera.viewport || !(v.view_width > 0.0f && v.view_height > 0.0f))
            continue;
        // Another camera's drawing in the same target would move with it.
        if (std::ranges::count(views, v.fbo, &CameraView::fbo) != 1) continue;
        const float w = static_cast<float>(v.width);
        const float h = static_cast<float>(v.height);
        // The picture moves against the camera; a camera moving up moves it down the rows.
        const float sx = ((*moved_from_[k])[0] - v.x) * w / v.view_width;
        const float sy = (v.y - (*moved_from_[k])[1]) * h / v.view_height;
        const float rx = std::round(sx);
        const float ry = std::round(sy);
        if (!(std::abs(sx - rx) <= SCROLL_SLACK && std::abs(sy - ry) <= SCROLL_SLACK) ||
            std::abs(rx) >= w || std::abs(ry) >= h)
            continue;
        scroll_[k] = std::array<int32_t, 2>{static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
    }
}

Renderer::PixelRect Renderer::plan_held_frame(const CameraView& v, std::array<int32_t, 2> by,
                                              const std::array<float, 16>& m,
                                              const PixelRect& viewport) {
    held_.assign(changed_.size(), false);
    held_sprites_.clear();
    const std::span<const Handle<Image>> repainted = images_.repainted();
    // Pixel edges on the grid, or beyond the viewport: no pixel is part held, part moved.
    const auto on_grid = [](float p, int32_t lo, int32_t hi) {
        return p <= static_cast<float>(lo) || p >= static_cast<float>(hi) ||
               std::abs(p - std::round(p)) <= HELD_SLACK;
    };
    for (size_t n = 0; n < changed_.size(); ++n) {
        if (changed_[n].old) continue;
        const uint32_t entry = changed_[n].entry;
        const DrawEntry& e = list_.entries()[entry];
        if (e.mesh || !e.layers.intersects(v.layers) || !list_.sprite_covers(e.seq)) continue;
        const Handle<Image> image = list_.sprite_image(e.seq);
        const GpuTexture* texture = images_.find(image);
        if (texture == nullptr || texture->fbo != 0 ||
            std::ranges::find(repainted, image) != repainted.end())
            continue;
        const SpriteInstance& s = list_.sprite(e.seq);
        const auto a = to_pixels(m, viewport, s.origin[0], s.origin[1]);
        const auto b = to_pixels(m, viewport, s.origin[0] + s.axis_x[0] + s.axis_y[0],
                                 s.origin[1] + s.axis_x[1] + s.axis_y[1]);
        if (!on_grid(a[0], viewport.x0, viewport.x1) || !on_grid(b[0], viewport.x0, viewport.x1) ||
            !on_grid(a[1], viewport.y0, viewport.y1) || !on_grid(b[1], viewport.y0, viewport.y1))
            continue;
        // The same sprite in the shown list, drawn where it is now before the camera moved.
        for (size_t o = 0; o < changed_.size(); ++o) {
            if (!changed_[o].old || held_[o]) continue;
            const DrawEntry& f = shown_list_.entries()[changed_[o].entry];
            if (f.mesh || f.z != e.z || !(f.layers == e.layers) ||
                shown_list_.sprite_image(f.seq) != image)
                continue;
            const SpriteInstance& was = shown_list_.sprite(f.seq);
            // Its corners where they were, its frame, colour and repeats as they were: a size
            // worked out again from the moved view may differ in its last bits.
            const auto wa = to_pixels(m, viewport, was.origin[0], was.origin[1]);
            const auto wb = to_pixels(m, viewport, was.origin[0] + was.axis_x[0] + was.axis_y[0],
                                      was.origin[1] + was.axis_x[1] + was.axis_y[1]);
            const auto moved_by = [&](std::array<float, 2> then, std::array<float, 2> now) {
                return std::abs(then[0] - static_cast<float>(by[0]) - now[0]) <= HELD_SLACK &&
                       std::abs(then[1] - static_cast<float>(by[1]) - now[1]) <= HELD_SLACK;
            };
            const auto near = [](const float* x, const float* y, size_t n) {
                for (size_t i = 0; i < n; ++i)
                    if (std::abs(x[i] - y[i]) > 1e-4f * std::max(1.0f, std::abs(y[i])))
                        return false;
                return true;
            };
            if (!moved_by(wa, a) || !moved_by(wb, b) || was.origin[2] != s.origin[2] ||
                was.slot != s.slot || std::memcmp(was.uv_rect, s.uv_rect, sizeof(s.uv_rect)) != 0 ||
                std::memcmp(was.color, s.color, sizeof(s.color)) != 0 ||
                !near(was.tiles, s.tiles, 4) || (was.axis_x[1] == 0.0f) != (s.axis_x[1] == 0.0f) ||
                (was.axis_y[0] == 0.0f) != (s.axis_y[0] == 0.0f))
                continue;
            held_[n] = true;
            held_[o] = true;
            const std::array<Vec2, 4> corners = sprite_corners(s);
            const std::array<float, 4> box{
                std::min(corners[0].x, corners[3].x), std::min(corners[0].y, corners[3].y),
                std::max(corners[0].x, corners[3].x), std::max(corners[0].y, corners[3].y)};
            held_sprites_.push_back({entry, changed_[o].entry, inner_pixels(box, m, viewport), {}});
            break;
        }
    }
    // Bands the held sprites fill across the moving part's whole width or height, at its
    // edges, taken off it one by one.
    PixelRect inside = viewport;
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        for (HeldSprite& h : held_sprites_) {
            if (!h.band.empty()) continue;
            const PixelRect& r = h.inner;
            const bool across = r.x0 <= inside.x0 && r.x1 >= inside.x1;
            const bool along = r.y0 <= inside.y0 && r.y1 >= inside.y1;
            PixelRect next = inside;
            PixelRect band = inside;
            if (across && r.y0 <= inside.y0 && r.y1 > inside.y0) {
                next.y0 = band.y1 = r.y1;
            } else if (across && r.y1 >= inside.y1 && r.y0 < inside.y1) {
                next.y1 = band.y0 = r.y0;
            } else if (along && r.x0 <= inside.x0 && r.x1 > inside.x0) {
                next.x0 = band.x1 = r.x1;
            } else if (along && r.x1 >= inside.x1 && r.x0 < inside.x1) {
                next.x1 = band.x0 = r.x0;
            } else {
                continue;
            }
            if (next.empty()) break;
            h.band = band;
            inside = next;
            shrunk = true;
        }
    }
    const auto refuse = [&] {
        held_.assign(changed_.size(), false);
        return viewport;
    };
    if (inside == viewport || inside.empty()) return refuse();
    // Nothing but the held sprites may show in a band, now or where the frame before showed
    // it: whatever the lists draw after a held sprite and reaches into its band, where it
    // stands now or where it stood before the camera moved, keeps the frame from being held.
    const auto is_held = [&](uint32_t entry, bool shown) {
        return std::ranges::any_of(held_sprites_, [&](const HeldSprite& h) {
            return (shown ? h.shown_entry : h.entry) == entry;
        });
    };
    const auto bounds = [&](const DrawList& list, const DrawEntry& e) {
        if (e.mesh)
            return pixel_bounds(
                mesh_corners(list.mesh_shape(e.seq), list.meshes()[e.seq].transform, nullptr), m,
                viewport);
        return pixel_bounds(sprite_corners(list.sprite(e.seq)), m, viewport);
    };
    const auto reaches = [&](const PixelRect& r, const PixelRect& band) {
        const PixelRect before{r.x0 - by[0], r.y0 - by[1], r.x1 - by[0], r.y1 - by[1]};
        return !r.intersect(band).empty() || !before.intersect(band).empty();
    };
    for (const HeldSprite& h : held_sprites_) {
        if (h.band.empty()) continue;
        const std::vector<DrawEntry>& now = list_.entries();
        for (size_t i = h.entry + 1; i < now.size(); ++i)
            if (now[i].layers.intersects(v.layers) && !is_held(static_cast<uint32_t>(i), false) &&
                reaches(bounds(list_, now[i]), h.band))
                return refuse();
        for (const ChangedEntry& c : changed_) {
            if (!c.old || c.entry <= h.shown_entry || is_held(c.entry, true)) continue;
            const DrawEntry& e = shown_list_.entries()[c.entry];
            if (e.layers.intersects(v.layers) && reaches(bounds(shown_list_, e), h.band))
                return refuse();
        }
    }
    // A held sprite that holds no band is drawn again as any change is.
    for (size_t n = 0; n < changed_.size(); ++n) {
        if (!held_[n]) continue;
        const bool banded = std::ranges::any_of(held_sprites_, [&](const HeldSprite& h) {
            return !h.band.empty() &&
                   (changed_[n].old ? h.shown_entry : h.entry) == changed_[n].entry;
        });
        if (!banded) held_[n] = false;
    }
    return inside;
}

void Renderer::scroll_target(const CameraView& v, std::array<int32_t, 2> by,
                             const PixelRect& inside, uint64_t frame) {
    const GpuTexture* target = images_.find(v.camera.target.image);
    if (target == nullptr) return;
    // A blit within one image may not overlap itself: the kept part is copied, moved along,
    // into a second image of its size and format (a plain copy), which then becomes the
    // target's texture. The strips that came into view are drawn again; a frame held round
    // the moving part is copied where it stands.
    const bool remade = scroll_scratch_.ensure_target(target->width, target->height, target->format,
                                                      Sampler::nearest());
    const GLint x0 = inside.x0 + std::max(0, -by[0]);
    const GLint y0 = inside.y0 + std::max(0, -by[1]);
    const GLint x1 = inside.x1 - std::max(0, by[0]);
    const GLint y1 = inside.y1 - std::max(0, by[1]);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, v.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scroll_scratch_.fbo);
    // A move past the whole moving part leaves it all to be drawn again.
    if (x0 < x1 && y0 < y1)
        glBlitFramebuffer(x0, y0, x1, y1, x0 + by[0], y0 + by[1], x1 + by[0], y1 + by[1],
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    const PixelRect all = viewport_of(v);
    // The second image holds the target's picture of the frame before last. When that frame
    // and the last moved this target within the same held frame, neither drew into the frame,
    // and the second image holds it as it stands.
    const HeldSpare now{scroll_scratch_.texture, v.fbo, inside, frame};
    const bool spare_holds = !remade && held_spare_.texture == now.texture &&
                             held_spare_.fbo == now.fbo && held_spare_.inside == inside &&
                             held_spare_.frame + 1 == frame;
    if (inside != all && !spare_holds) {
        split_by(all, std::span<const PixelRect>(&inside, 1), scroll_kept_inside_, scroll_kept_);
        for (const PixelRect& r : scroll_kept_)
            glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_FRAMEBUFFER_SRGB);
    images_.swap_target_texture(v.camera.target.image, scroll_scratch_);
    held_spare_ = {};
    if (inside != all) held_spare_ = {scroll_scratch_.texture, v.fbo, inside, frame};
}

void Renderer::draw_camera(World& world, const CameraView& v, RenderStats& stats,
                           std::span<const PixelRect> clip) {
    glBindFramebuffer(GL_FRAMEBUFFER, v.fbo);
    GLint vx = 0;
    GLint vy = 0;
    auto vw = static_cast<GLsizei>(v.width);
    auto vh = static_cast<GLsizei>(v.height);
    if (v.camera.viewport) {
        // Off-screen targets keep row 0 at the top, like the viewport rectangle.
        vx = static_cast<GLint>(v.camera.viewport->x);
        vy = static_cast<GLint>(v.camera.viewport->y);
        vw = static_cast<GLsizei>(v.camera.viewport->width);
        vh = static_cast<GLsizei>(v.camera.viewport->height);
    }
    glViewport(vx, vy, vw, vh);
    const float left = v.x - v.projection.viewport_origin.x * v.view_width;
    const float bottom = v.y - v.projection.viewport_origin.y * v.view_height;
    const Assets<Mesh>* meshes = world.get_resource<Assets<Mesh>>();
    const MaterialKinds* kinds = world.get_resource<MaterialKinds>();
    // An opaque sprite over the whole view, or a mesh drawn without blending over every pixel's
    // centre, leaves nothing of the clear to see.
    const bool clear =
        v.camera.clear_color &&
        !list_.covered(v.layers, left, bottom, left + v.view_width, bottom + v.view_height) &&
        !mesh_overwrites(kinds, meshes, v, left, bottom, static_cast<float>(vw),
                         static_cast<float>(vh));
    const auto view_proj = ortho_view(v.x, v.y, v.view_width, v.view_height, v.projection, true);
    const std::array<float, 4> seen{left, bottom, left + v.view_width, bottom + v.view_height};
    // Pixels of the target a world unit covers, the smaller of the two ways.
    const float px_per_unit =
        std::min(static_cast<float>(vw) / v.view_width, static_cast<float>(vh) / v.view_height);
    const PixelRect whole{vx, vy, vx + vw, vy + vh};
    const float cut_scale = stats.cut_sprites ? px_per_unit : 0.0f;
    // A camera drawn whole gets the sprites in its view; one drawn in part, for each part only
    // the sprites reaching into it (a pixel more round it), all parts binned in one walk over
    // the list and uploaded at once: a software rasteriser sets up every triangle it is handed,
    // wherever the scissor lets it draw, so each part would cost what all sprites of the view
    // would.
    part_scissors_.clear();
    part_views_.clear();
    if (clip.empty()) {
        list_.batches_for(v.layers, instances_, batches_, &seen, cut_scale);
        part_scissors_.push_back(whole);
    } else {
        const float ux = v.view_width / static_cast<float>(vw);
        const float uy = v.view_height / static_cast<float>(vh);
        const float top = bottom + v.view_height;
        for (const PixelRect& region : clip) {
            const PixelRect scissor = whole.intersect(region);
            if (scissor.empty()) continue;
            part_scissors_.push_back(scissor);
            part_views_.push_back({left + static_cast<float>(scissor.x0 - vx - 1) * ux,
                                   top - static_cast<float>(scissor.y1 - vy + 1) * uy,
                                   left + static_cast<float>(scissor.x1 - vx + 1) * ux,
                                   top - static_cast<float>(scissor.y0 - vy - 1) * uy});
        }
        list_.batches_for_each(v.layers, part_views_, instances_, part_batches_, cut_scale);
    }
    sprites_.upload(instances_);
    const auto batches_of = [&](size_t part) -> std::span<const DrawBatch> {
        return clip.empty() ? std::span<const DrawBatch>(batches_)
                            : std::span<const DrawBatch>(part_batches_[part]);
    };
    // Where opaque sprites fill the target, what is drawn before them need not be.
    const PixelGrid grid{left, bottom + v.view_height, static_cast<float>(vw) / v.view_width,
                         static_cast<float>(vh) / v.view_height};
    list_.cover_rects(v.layers, grid, cover_rects_);
    // A batch with a page missing is not drawn, the covers in it neither: then none is trusted.
    bool all_drawable = true;
    for (size_t part = 0; part < part_scissors_.size() && all_drawable; ++part)
        all_drawable = std::ranges::all_of(batches_of(part), [&](const DrawBatch& b) {
            return std::all_of(b.images.begin(), b.images.begin() + b.image_count,
                               [&](Handle<Image> image) { return images_.find(image) != nullptr; });
        });
    if (!all_drawable) cover_rects_.clear();
    cover_pixels_.clear();
    for (const CoverRect& c : cover_rects_) {
        const PixelRect inside = inner_pixels({c.x0, c.y0, c.x1, c.y1}, view_proj, whole);
        if (!inside.empty()) cover_pixels_.push_back({inside, c.first_entry});
    }
    mesh_covers(kinds, meshes, v, view_proj, whole);
    drawn_into_ = v.camera.target.kind == RenderTarget::Kind::Image
                      ? images_.find(v.camera.target.image)
                      : nullptr;
    // A partial frame draws only within the changed rectangles; the rest keeps its pixels.
    for (size_t part = 0; part < part_scissors_.size(); ++part) {
        const PixelRect& scissor = part_scissors_[part];
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor.x0, scissor.y0, scissor.x1 - scissor.x0, scissor.y1 - scissor.y0);
        if (clear) {
            const LinearColor& c = *v.camera.clear_color;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (clip.empty()) glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        draw_batches(batches_of(part), kinds, view_proj, px_per_unit, meshes, stats, v.camera.order,
                     &whole, clip.empty() ? nullptr : &scissor);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::mesh_overwrites(const MaterialKinds* kinds, const Assets<Mesh>* meshes,
                               const CameraView& v, float left, float bottom, float pixels_x,
                               float pixels_y) const {
    if (kinds == nullptr || meshes == nullptr || !(pixels_x > 0.0f && pixels_y > 0.0f))
        return false;
    // The box of the pixels' centres, a quarter pixel in from each edge to spare the rounding.
    const float mx = 0.25f * v.view_width / pixels_x;
    const float my = 0.25f * v.view_height / pixels_y;
    const float x0 = left + mx;
    const float y0 = bottom + my;
    const float x1 = left + v.view_width - mx;
    const float y1 = bottom + v.view_height - my;
    for (const DrawEntry& e : list_.entries()) {
        if (!e.mesh || !e.layers.intersects(v.layers)) continue;
        const MeshDrawItem& item = list_.meshes()[e.seq];
        if (item.kind >= kinds->kinds.size() || kinds->kinds[item.kind].blend) continue;
        const std::optional<std::array<float, 4>> box =
            upright_box(list_.mesh_shape(e.seq), item.transform);
        if (!box || (*box)[0] > x0 || (*box)[1] > y0 || (*box)[2] < x1 || (*box)[3] < y1) continue;
        if (meshes_.ready(item, *meshes, images_)) return true;
    }
    return false;
}

void Renderer::mesh_covers(const MaterialKinds* kinds, const Assets<Mesh>* meshes,
                           const CameraView& v, const std::array<float, 16>& view_proj,
                           const PixelRect& viewport) {
    mesh_cover_pixels_.clear();
    if (kinds == nullptr || meshes == nullptr || !opaque_meshes_) return;
    const std::vector<DrawEntry>& entries = list_.entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const DrawEntry& e = entries[i];
        if (!e.mesh || !e.layers.intersects(v.layers)) continue;
        const MeshDrawItem& item = list_.meshes()[e.seq];
        if (item.kind >= kinds->kinds.size() || !kinds->kinds[item.kind].opaque) continue;
        const std::optional<std::array<float, 4>> box =
            upright_box(list_.mesh_shape(e.seq), item.transform);
        if (!box || !meshes_.ready(item, *meshes, images_)) continue;
        const PixelRect inside = inner_pixels(*box, view_proj, viewport);
        if (!inside.empty()) mesh_cover_pixels_.push_back({inside, static_cast<uint32_t>(i)});
    }
}

void Renderer::draw_batches(std::span<const DrawBatch> batches, const MaterialKinds* kinds,
                            const std::array<float, 16>& view_proj, float px_per_unit,
                            const Assets<Mesh>* meshes, RenderStats& stats, int order,
                            const PixelRect* whole, const PixelRect* region) {
    bool sprites_bound = false;
    // While passes are timed, each batch is waited for and its time goes to its kind.
    using Clock = std::chrono::steady_clock;
    Clock::duration mesh_time{};
    Clock::duration sprite_time{};
    Clock::time_point batch_start{};
    const auto start_batch = [&] {
        if (!stats.time_passes) return;
        glFinish();
        batch_start = Clock::now();
    };
    const auto end_batch = [&](Clock::duration& into) {
        if (!stats.time_passes) return;
        glFinish();
        into += Clock::now() - batch_start;
    };
    // Whether the mesh of a batch is wholly outside the part being drawn again: a draw of its
    // own costs a software rasteriser more than the pixels of a small mesh.
    const auto left_out = [&](const DrawBatch& batch) {
        const MeshDrawItem& item = list_.meshes()[batch.first];
        return region != nullptr &&
               pixel_bounds(mesh_corners(list_.mesh_shape(batch.first), item.transform, nullptr),
                            view_proj, *whole)
                   .intersect(*region)
                   .empty();
    };
    for (size_t at = 0; at < batches.size(); ++at) {
        const DrawBatch& batch = batches[at];
        start_batch();
        if (!batch.mesh) {
            const PixelRect& area = region != nullptr ? *region : *whole;
            visible_parts(batch, area, cover_pixels_);
            if (pieces_.empty()) {
                end_batch(sprite_time);
                continue;
            }
            if (const std::optional<TexelCopy> copy =
                    stats.copy_texels ? texel_copy(batch, view_proj, *whole) : std::nullopt) {
                copy_texels(*copy, area, region != nullptr);
                ++stats.draw_calls;
                ++stats.sprites;
                ++stats.copied_sprites;
                end_batch(sprite_time);
                continue;
            }
            if (!sprites_bound) sprites_.begin(view_proj);
            sprites_bound = true;
            if (batch.solid) glDisable(GL_BLEND);
            const bool top = drawn_at_top_level(batch, px_per_unit);
            const bool cut = pieces_.size() != 1 || !(pieces_[0] == area);
            if (cut) glEnable(GL_SCISSOR_TEST);
            bool drawn = false;
            for (const PixelRect& piece : pieces_) {
                if (cut) glScissor(piece.x0, piece.y0, piece.x1 - piece.x0, piece.y1 - piece.y0);
                const bool ok = sprites_.draw(batch, images_, top);
                if (ok) ++stats.draw_calls;
                drawn = drawn || ok;
            }
            if (drawn) stats.sprites += batch.count;
            if (cut) {
                // Back to the region's scissor, or none when the camera is drawn whole.
                if (region != nullptr)
                    glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
                else
                    glDisable(GL_SCISSOR_TEST);
            }
            if (batch.solid) glEnable(GL_BLEND);
            end_batch(sprite_time);
            continue;
        }
        if (left_out(batch)) {
            end_batch(mesh_time);
            continue;
        }
        const MeshDrawItem& item = list_.meshes()[batch.first];
        const bool in_run = stats.batch_meshes && meshes_.batches(item.kind);
        if (in_run) {
            // The meshes of this kind and these textures that follow in the order, those left
            // out between them skipped, go in the same call.
            run_.assign(1, &item);
            while (at + 1 < batches.size() && batches[at + 1].mesh) {
                const DrawBatch& next = batches[at + 1];
                const MeshDrawItem& other = list_.meshes()[next.first];
                if (!left_out(next)) {
                    if (other.kind != item.kind || !other.textures.same_as(item.textures)) break;
                    run_.push_back(&other);
                }
                ++at;
            }
        }
        // Where opaque meshes drawn after all of them lie, nothing of them would show.
        const PixelRect& area = region != nullptr ? *region : *whole;
        visible_parts(batches[at], area, mesh_cover_pixels_);
        const bool cut = pieces_.size() != 1 || !(pieces_[0] == area);
        if (cut) stats.meshes_cut += static_cast<uint32_t>(in_run ? run_.size() : 1);
        if (pieces_.empty()) {
            end_batch(mesh_time);
            continue;
        }
        // A material draws as it is, without blending with what lies below, unless it asks.
        if (kinds == nullptr || item.kind >= kinds->kinds.size() || !kinds->kinds[item.kind].blend)
            glDisable(GL_BLEND);
        sprites_bound = false;
        if (cut) glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& piece : pieces_) {
            if (cut) glScissor(piece.x0, piece.y0, piece.x1 - piece.x0, piece.y1 - piece.y0);
            if (in_run) {
                const size_t drawn =
                    meshes != nullptr ? meshes_.draw_run(run_, *meshes, images_, view_proj) : 0;
                if (drawn > 0) ++stats.draw_calls;
                stats.meshes += static_cast<uint32_t>(drawn);
                stats.meshes_not_ready += static_cast<uint32_t>(run_.size() - drawn);
            } else if (meshes != nullptr &&
                       meshes_.draw(item, *meshes, images_, view_proj, stats)) {
                ++stats.draw_calls;
                ++stats.meshes;
            } else {
                ++stats.meshes_not_ready;
            }
        }
        if (cut) {
            if (region != nullptr)
                glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
            else
                glDisable(GL_SCISSOR_TEST);
        }
        glEnable(GL_BLEND);
        end_batch(mesh_time);
    }
    if (!stats.time_passes) return;
    const std::string name = "camera " + std::to_string(order);
    if (mesh_time != Clock::duration::zero()) add_pass_time(stats, name + " meshes", mesh_time);
    if (sprite_time != Clock::duration::zero())
        add_pass_time(stats, name + " sprites", sprite_time);
}

std::optional<Renderer::TexelCopy> Renderer::texel_copy(const DrawBatch& batch,
                                                        const std::array<float, 16>& view_proj,
                                                        const PixelRect& viewport) const {
    if (!batch.alone || !batch.solid || batch.count != 1 || drawn_into_ == nullptr)
        return std::nullopt;
    const GpuTexture* source = images_.find(batch.images[0]);
    // A copy moves bytes: only between targets of one format that is not encoded as it is
    // stored, where drawing the texels would store them as they are.
    if (source == nullptr || source->fbo == 0 || source->fbo == drawn_into_->fbo ||
        source->format != drawn_into_->format || source->format == ImageFormat::Rgba8Srgb)
        return std::nullopt;
    const SpriteInstance& s = instances_[batch.first];
    const bool plain = s.axis_x[1] == 0.0f && s.axis_y[0] == 0.0f &&
                       std::ranges::all_of(s.color, [](float c) { return c == 1.0f; }) &&
                       std::ranges::all_of(s.tiles, [](float t) { return t == 0.0f; }) &&
                       s.uv_rect[0] == 0.0f && s.uv_rect[1] == 0.0f && s.uv_rect[2] == 1.0f &&
                       s.uv_rect[3] == 1.0f;
    if (!plain) return std::nullopt;
    // The whole image, a texel on each pixel: its corners on pixels' corners, its texels'
    // centres on the pixels'. A target's row 0 is the view's top, as the image's is: from the
    // quad's top left corner `a` the rows and columns of both run alike.
    const auto a = to_pixels(view_proj, viewport, s.origin[0], s.origin[1] + s.axis_y[1]);
    const auto b = to_pixels(view_proj, viewport, s.origin[0] + s.axis_x[0], s.origin[1]);
    const auto on_pixel = [](float p) { return std::fabs(p - std::round(p)) < 1e-3f; };
    if (!on_pixel(a[0]) || !on_pixel(a[1]) ||
        std::fabs(b[0] - a[0] - static_cast<float>(source->width)) > 1e-3f ||
        std::fabs(b[1] - a[1] - static_cast<float>(source->height)) > 1e-3f)
        return std::nullopt;
    const auto x0 = static_cast<int32_t>(std::round(a[0]));
    const auto y0 = static_cast<int32_t>(std::round(a[1]));
    return TexelCopy{source->fbo,
                     {x0, y0, x0 + static_cast<int32_t>(source->width),
                      y0 + static_cast<int32_t>(source->height)}};
}

void Renderer::copy_texels(const TexelCopy& copy, const PixelRect& area, bool scissored) {
    // A blit under a scissor is drawn as a quad; without one, and with nothing scaled, it is a
    // copy of memory. Each piece is blitted within its own bounds instead.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.fbo);
    for (const PixelRect& piece : pieces_) {
        const PixelRect r = piece.intersect(copy.at).intersect(area);
        if (r.empty()) continue;
        const PixelRect from{r.x0 - copy.at.x0, r.y0 - copy.at.y0, r.x1 - copy.at.x0,
                             r.y1 - copy.at.y0};
        glBlitFramebuffer(from.x0, from.y0, from.x1, from.y1, r.x0, r.y0, r.x1, r.y1,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_into_->fbo);
    // Back to the scissor of the part drawn, which the draws after it expect.
    if (!scissored) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
}

void Renderer::visible_parts(const DrawBatch& batch, const PixelRect& area,
                             std::span<const PixelCover> covers) {
    pieces_.assign(1, area);
    for (const PixelCover& cover : covers) {
        // Only what is drawn after the whole batch hides it.
        if (cover.first_entry <= batch.last_entry) continue;
        pieces_next_.clear();
        for (const PixelRect& p : pieces_) {
            const PixelRect c = p.intersect(cover.rect);
            if (c.empty()) {
                pieces_next_.push_back(p);
                continue;
            }
            // Above, below, then left and right of the covered part: apart from one another,
            // so that no pixel of a blending batch is drawn twice.
            const PixelRect parts[4] = {{p.x0, p.y0, p.x1, c.y0},
                                        {p.x0, c.y1, p.x1, p.y1},
                                        {p.x0, c.y0, c.x0, c.y1},
                                        {c.x1, c.y0, p.x1, c.y1}};
            for (const PixelRect& part : parts)
                if (!part.empty()) pieces_next_.push_back(part);
        }
        // Each piece is a draw of its own: past a few, what is left is drawn as it is.
        if (pieces_next_.size() > MAX_PIECES) break;
        std::swap(pieces_, pieces_next_);
        if (pieces_.empty()) break;
    }
}

bool Renderer::drawn_at_top_level(const DrawBatch& batch, float px_per_unit) const {
    if (!(px_per_unit > 0.0f)) return false;
    for (uint32_t k = batch.first; k < batch.first + batch.count; ++k) {
        const SpriteInstance& s = instances_[k];
        const auto slot = static_cast<size_t>(s.slot);
        if (slot >= batch.image_count) return false;
        const GpuTexture* page = images_.find(batch.images[slot]);
        if (page == nullptr) return false;
        const float reps_x = s.tiles[0] > 0.0f ? s.tiles[0] : 1.0f;
        const float reps_y = s.tiles[1] > 0.0f ? s.tiles[1] : 1.0f;
        const float texels_x =
            std::fabs(s.uv_rect[2] - s.uv_rect[0]) * static_cast<float>(page->width) * reps_x;
        const float texels_y =
            std::fabs(s.uv_rect[3] - s.uv_rect[1]) * static_cast<float>(page->height) * reps_y;
        const float pixels_x = std::hypot(s.axis_x[0], s.axis_x[1]) * px_per_unit;
        const float pixels_y = std::hypot(s.axis_y[0], s.axis_y[1]) * px_per_unit;
        // Down to half a pixel a texel (a scene drawn at the window's size rather than the
        // sprites' texels), with room for rounding: the top level filtered bilinearly reads the
        // texels that a picture drawn texel for pixel and then scaled down would mix, and still
        // reaches every texel.
        if (!(texels_x * 0.5f <= pixels_x * 1.001f && texels_y * 0.5f <= pixels_y * 1.001f))
            return false;
    }
    return true;
}

void Renderer::clear_overlay(std::span<const PixelRect> clip) {
    glBindFramebuffer(GL_FRAMEBUFFER, overlay_.fbo);
    glClearColor(0, 0, 0, 0);
    if (clip.empty()) {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& r : clip) {
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::read_bloom() {
    const BloomResult* result = bloom_.result();
    if (result == nullptr || result->texture == 0) return false;
    const std::span<float> into = bloom_sight_.make(result->width(), result->height());
    return !into.empty() && bloom_.read_result(into);
}

void Renderer::plan_present_part(uint32_t width, uint32_t height, bool whole, bool bloom_part) {
    const PixelRect window{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    // A new bloom spreads over the whole window.
    if (whole) {
        present_part_.push_back(window);
        return;
    }
    std::vector<PixelRect> rows_down;
    if (bloom_part) {
        // Where the new bloom shows differently: each texel mixes into the pixels within a
        // texel of its centre, a pixel more for rounding. Read through the composite's terms,
        // held at a third of the window's size, it reaches a terms texel (three pixels) further.
        const BloomResult& result = *bloom_.result();
        const float sx = static_cast<float>(width) / static_cast<float>(result.width());
        const float sy = static_cast<float>(height) / static_cast<float>(result.height());
        constexpr int32_t TERMS_TEXEL = 3;
        const int32_t more = composite_ && composite_->terms ? 1 + TERMS_TEXEL : 1;
        for (const BloomTexels& t : bloom_sight_.show_changes(BLOOM_BYTE_STEP))
            add_rect(rows_down,
                     PixelRect{static_cast<int32_t>(std::floor((t.x0 - 0.5f) * sx)) - more,
                               static_cast<int32_t>(std::floor((t.y0 - 0.5f) * sy)) - more,
                               static_cast<int32_t>(std::ceil((t.x1 + 0.5f) * sx)) + more,
                               static_cast<int32_t>(std::ceil((t.y1 + 0.5f) * sy)) + more}
                         .intersect(window));
    }
    for (const GLuint fbo : {window_buffer_.fbo, present_overlay_ ? overlay_.fbo : GLuint{0}}) {
        if (fbo == 0) continue;
        for (const PixelRect& r : damage_of(fbo)) rows_down.push_back(r.intersect(window));
    }
    // The overlay's changes may overlap the picture's: joined, so no pixel is shown twice.
    for (size_t i = 0; i < rows_down.size(); ++i) {
        if (rows_down[i].empty()) continue;
        for (size_t j = i + 1; j < rows_down.size(); ++j)
            if (!rows_down[j].empty() && !rows_down[i].intersect(rows_down[j]).empty()) {
                rows_down[i] = rows_down[i].unite(rows_down[j]);
                rows_down[j] = PixelRect{};
                j = i;
            }
    }
    for (const PixelRect& r : rows_down)
        if (!r.empty()) present_part_.push_back(upside_down(r, height));
}

void Renderer::present(uint32_t width, uint32_t height, bool in_part, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    const PixelRect window{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    terms_ready_ = window_drawn_ && composite_ && composite_->terms && present_bloom_ &&
                   bloom_.result() != nullptr;
    if (terms_ready_) {
        const std::span<const PixelRect> areas =
            read_under_overlay(in_part ? std::span<const PixelRect>(present_part_)
                                       : std::span<const PixelRect>(&window, 1));
        timed(stats, "terms", [&] { terms_ready_ = work_out_terms(width, height, areas, stats); });
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    }
    // The rest of the back buffer already shows the picture when it is presented in part.
    for (const PixelRect& area : in_part ? std::span<const PixelRect>(present_part_)
                                         : std::span<const PixelRect>(&window, 1)) {
        if (in_part) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
        }
        present_area(width, height, area, stats);
        glDisable(GL_SCISSOR_TEST);
    }
}

std::span<const Renderer::PixelRect> Renderer::read_under_overlay(
    std::span<const PixelRect> areas) {
    // As `present_area` shows it: the overlay over a bloomed picture, alone where it is opaque.
    if (!present_overlay_ || overlay_.texture == 0 || overlay_opaque_.empty()) return areas;
    under_overlay_.clear();
    for (const PixelRect& area : areas) {
        split_by(area, overlay_opaque_, overlay_opaque_inside_, overlay_opaque_outside_);
        under_overlay_.insert(under_overlay_.end(), overlay_opaque_outside_.begin(),
                              overlay_opaque_outside_.end());
    }
    return under_overlay_;
}

bool Renderer::work_out_terms(uint32_t width, uint32_t height, std::span<const PixelRect> areas,
                              RenderStats& stats) {
    const uint32_t w = (width + 2) / 3;
    const uint32_t h = (height + 2) / 3;
    const Sampler linear = Sampler::linear();
    // The present filters both terms at every pixel of what it shows: a software rasteriser
    // filters bytes in integers, where it decodes half floats texel by texel and filters in
    // floats. The terms change smoothly, and the times (up to 2) are kept halved.
    const bool made = terms_times_.ensure_target(w, h, ImageFormat::Rgba8Unorm, linear);
    if (terms_plus_.ensure_target(w, h, ImageFormat::Rgba8Unorm, linear) || made) {
        // One framebuffer writes both terms.
        glBindFramebuffer(GL_FRAMEBUFFER, terms_times_.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D,
                               terms_plus_.texture, 0);
        const std::array<GLenum, 2> both{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
        glDrawBuffers(2, both.data());
        terms_complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!terms_complete_) log()->error("the picture's terms have no framebuffer");
    }
    if (!terms_complete_) return false;
    const GlProgram& program = composite_->programs->terms;
    glBindFramebuffer(GL_FRAMEBUFFER, terms_times_.fbo);
    glViewport(0, 0, static_cast<GLsizei>(w), static_cast<GLsizei>(h));
    if (areas.empty()) return true;
    if (!meshes_.bind_material(*composite_->item, images_, program, 3, stats)) return false;
    glUniform4fv(program.uniform("u_uv_map"), 1, composite_->uv_map.data());
    glUniform2f(program.uniform("u_size"), static_cast<float>(width), static_cast<float>(height));
    bloom_.bind_result(program, 1);
    glUniform1f(program.uniform("u_keep"), *present_bloom_);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLint, 4> box{};
    glGetIntegerv(GL_SCISSOR_BOX, box.data());
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Each area's pixels filter from its texels and one more around them.
    const auto texel = [](int32_t v, uint32_t limit) {
        return std::clamp(v, 0, static_cast<int32_t>(limit));
    };
    for (const PixelRect& area : areas) {
        const int32_t x0 = texel(area.x0 / 3 - 1, w);
        const int32_t y0 = texel(area.y0 / 3 - 1, h);
        const int32_t x1 = texel((area.x1 + 2) / 3 + 1, w);
        const int32_t y1 = texel((area.y1 + 2) / 3 + 1, h);
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(x0, y0, x1 - x0, y1 - y0);
        draw_fullscreen(empty_vao_);
    }
    glScissor(box[0], box[1], box[2], box[3]);
    if (scissor != GL_TRUE) glDisable(GL_SCISSOR_TEST);
    return true;
}

void Renderer::present_area(uint32_t width, uint32_t height, const PixelRect& area,
                            RenderStats& stats) {
    const bool worked_out = composite_.has_value();
    if (!window_drawn_ || (!worked_out && window_buffer_.texture == 0)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    if (!worked_out && window_buffer_.format != ImageFormat::Rgba16Float) {
        // The buffer already holds the window's bytes: copied as they are, turned upright.
        const auto w = static_cast<GLint>(width);
        const auto h = static_cast<GLint>(height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, window_buffer_.fbo);
        glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    const BloomResult* bloom = present_bloom_ ? bloom_.result() : nullptr;
    const bool overlay = bloom != nullptr && present_overlay_ && overlay_.texture != 0;
    // A window that encodes as it stores gets the linear colour; the copy above moves bytes.
    if (window_encodes_) glEnable(GL_FRAMEBUFFER_SRGB);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    if (!worked_out) glBindTexture(GL_TEXTURE_2D, window_buffer_.texture);
    const bool terms = worked_out && bloom != nullptr && terms_ready_;
    if (terms) {
        glBindTexture(GL_TEXTURE_2D, terms_times_.texture);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, terms_plus_.texture);
    }
    if (overlay) {
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, overlay_.texture);
    }
    glActiveTexture(GL_TEXTURE0);
    const PresentSource source = !worked_out ? PresentSource::buffer
                                 : terms     ? PresentSource::terms
                                             : PresentSource::function;
    const PresentPrograms& programs =
        worked_out ? composite_->programs->present : present_programs_;
    // The program for the picture with its bloom (when there is one) and, with `over`, the
    // overlay put over it.
    const auto use = [&](bool over) {
        const GlProgram& program = programs[PresentKey{source, bloom != nullptr, over}.index()];
        if (worked_out) {
            // The material's textures after the window's own three units.
            meshes_.bind_material(*composite_->item, images_, program, 3, stats);
            glUniform4fv(program.uniform("u_uv_map"), 1, composite_->uv_map.data());
            glUniform2f(program.uniform("u_size"), static_cast<float>(width),
                        static_cast<float>(height));
        } else {
            glUseProgram(program.id());
            glUniform1i(program.uniform("u_source"), 0);
        }
        if (terms) {
            glUniform1i(program.uniform("u_times"), 0);
            glUniform1i(program.uniform("u_plus"), 1);
        } else if (bloom != nullptr) {
            bloom_.bind_result(program, 1);
            glUniform1f(program.uniform("u_keep"), *present_bloom_);
        }
        if (over) glUniform1i(program.uniform("u_overlay"), 2);
    };
    if (!overlay) {
        use(false);
        draw_fullscreen(empty_vao_);
    } else {
        // Where the overlay is opaque it alone shows: those parts are presented from it, without
        // the picture and its bloom under it.
        split_by(area, overlay_opaque_, overlay_opaque_inside_, overlay_opaque_outside_);
        glEnable(GL_SCISSOR_TEST);
        if (!overlay_opaque_inside_.empty()) {
            const GlProgram& alone =
                present_programs_[PresentKey{PresentSource::overlay_alone, false, true}.index()];
            glUseProgram(alone.id());
            glUniform1i(alone.uniform("u_overlay"), 2);
            for (const PixelRect& r : overlay_opaque_inside_) {
                glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
                draw_fullscreen(empty_vao_);
            }
        }
        // Where the overlay's cameras drew nothing it holds nothing to put over the picture:
        // those parts are presented without reading it.
        for (const PixelRect& rest : overlay_opaque_outside_) {
            split_by(rest, overlay_part_, overlay_inside_, overlay_outside_);
            for (const bool over : {false, true}) {
                const std::vector<PixelRect>& parts = over ? overlay_inside_ : overlay_outside_;
                if (!parts.empty()) use(over);
                for (const PixelRect& r : parts) {
                    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
                    draw_fullscreen(empty_vao_);
                }
            }
        }
    }
    glDisable(GL_FRAMEBUFFER_SRGB);
}

std::optional<Renderer::WindowComposite> Renderer::window_composite(
    const std::vector<CameraView>& views, const CameraView& v, const MaterialKinds* kinds,
    const Assets<Mesh>* meshes) {
    if (kinds == nullptr || meshes == nullptr || v.fbo == 0 || v.fbo != window_buffer_.fbo ||
        v.camera.viewport || v.width == 0 || v.height == 0)
        return std::nullopt;
    if (std::ranges::count_if(views, [&](const CameraView& o) { return o.fbo == v.fbo; }) != 1)
        return std::nullopt;
    const DrawEntry* only = nullptr;
    for (const DrawEntry& e : list_.entries()) {
        if (!e.layers.intersects(v.layers)) continue;
        if (!e.mesh || only != nullptr) return std::nullopt;
        only = &e;
    }
    if (only == nullptr) return std::nullopt;
    const MeshDrawItem& item = list_.meshes()[only->seq];
    if (item.kind >= kinds->kinds.size()) return std::nullopt;
    const MaterialKind& kind = kinds->kinds[item.kind];
    if (kind.window_function.empty() || kind.blend || !meshes_.ready(item, *meshes, images_))
        return std::nullopt;
    // Texture coordinates along the window's rows and columns, over every pixel's centre.
    const MeshShape& shape = list_.mesh_shape(only->seq);
    if (!shape.linear || shape.along_u.y != 0.0f || shape.along_v.x != 0.0f) return std::nullopt;
    const float left = v.x - v.projection.viewport_origin.x * v.view_width;
    const float bottom = v.y - v.projection.viewport_origin.y * v.view_height;
    if (!mesh_overwrites(kinds, meshes, v, left, bottom, static_cast<float>(v.width),
                         static_cast<float>(v.height)))
        return std::nullopt;
    const WindowPrograms* programs = window_programs(item.kind, kind);
    if (programs == nullptr) return std::nullopt;
    const std::array<float, 4> unit{0.0f, 0.0f, 1.0f, 1.0f};
    const auto corners = mesh_corners(shape, item.transform, &unit);
    const auto m = ortho_view(v.x, v.y, v.view_width, v.view_height, v.projection, true);
    const PixelRect viewport = viewport_of(v);
    const auto a = to_pixels(m, viewport, corners[0].x, corners[0].y);
    const auto b = to_pixels(m, viewport, corners[3].x, corners[3].y);
    if (!(std::abs(b[0] - a[0]) > 0.0f && std::abs(b[1] - a[1]) > 0.0f)) return std::nullopt;
    const bool terms = kind.window_terms_hold != nullptr && programs->terms.id() != 0 &&
                       presents_linked(programs->present, PresentSource::terms) &&
                       kind.window_terms_hold(item.uniform);
    return WindowComposite{
        &item, programs, {a[0], a[1], 1.0f / (b[0] - a[0]), 1.0f / (b[1] - a[1])}, terms};
}

bool Renderer::link_presents(PresentPrograms& into, std::string_view label,
                             std::string_view function, std::span<const PresentSource> sources) {
    const char* vertex = function.empty() ? FULLSCREEN_VERTEX_SHADER : PRESENT_COMPOSITE_VERTEX;
    for (const PresentSource source : sources)
        for (const bool bloom : {false, true})
            for (const bool overlay : {false, true}) {
                const PresentKey key{source, bloom, overlay};
                if (!key.used()) continue;
                auto program = link_program(
                    vertex,
                    present_fragment(key, window_encodes_, bloom_.result_alone(), function));
                if (!program) {
                    log()->error("{} shader: {}", label, program.error());
                    return false;
                }
                const GLuint block = glGetUniformBlockIndex(program->id(), "Material");
                if (block != GL_INVALID_INDEX) glUniformBlockBinding(program->id(), block, 0);
                into[key.index()] = std::move(*program);
            }
    return true;
}

bool Renderer::presents_linked(const PresentPrograms& programs, PresentSource source) {
    for (const bool bloom : {false, true})
        for (const bool overlay : {false, true}) {
            const PresentKey key{source, bloom, overlay};
            if (key.used() && programs[key.index()].id() == 0) return false;
        }
    return true;
}

const Renderer::WindowPrograms* Renderer::window_programs(uint32_t kind,
                                                          const MaterialKind& source) {
    if (window_programs_.size() <= kind) window_programs_.resize(kind + 1);
    WindowPrograms& p = window_programs_[kind];
    if (!p.tried) {
        p.tried = true;
        const auto link = [&](const std::string& fragment, const char* vertex) {
            auto program = link_program(vertex, fragment);
            if (!program) {
                log()->error("window composite of {}: {}", source.label, program.error());
                return GlProgram{};
            }
            const GLuint block = glGetUniformBlockIndex(program->id(), "Material");
            if (block != GL_INVALID_INDEX) glUniformBlockBinding(program->id(), block, 0);
            return std::move(*program);
        };
        const std::string picture = source.window_function + R"(
uniform vec4 u_uv_map;
vec3 picture(vec2 p) {
    return material_color((p - u_uv_map.xy) * u_uv_map.zw).rgb;
}
)";
        p.prefilter = link(bloom_prefilter_fragment(picture), FULLSCREEN_VERTEX_SHADER);
        const std::string label = "window composite of " + source.label;
        constexpr std::array<PresentSource, 1> function{PresentSource::function};
        link_presents(p.present, label, source.window_function, function);
        if (source.window_terms_hold != nullptr) {
            p.terms = link(terms_fragment(source.window_function, bloom_.result_alone()),
                           PRESENT_COMPOSITE_VERTEX);
            constexpr std::array<PresentSource, 1> terms{PresentSource::terms};
            link_presents(p.present, label, source.window_function, terms);
        }
    }
    if (p.prefilter.id() == 0 || !presents_linked(p.present, PresentSource::function))
        return nullptr;
    return &p;
}

bool Renderer::composite_bloom(const Bloom& bloom, uint32_t width, uint32_t height,
                               std::optional<std::span<const BloomTexels>> changed,
                               RenderStats& stats) {
    const WindowComposite& c = *composite_;
    const GlProgram& prefilter = c.programs->prefilter;
    // The material's textures from unit 1 on: the chain reads its own levels on unit 0.
    if (!meshes_.bind_material(*c.item, images_, prefilter, 1, stats)) return false;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const std::array<float, 4> map{c.uv_map[0] / w, c.uv_map[1] / h, c.uv_map[2] * w,
                                   c.uv_map[3] * h};
    glUniform4fv(prefilter.uniform("u_uv_map"), 1, map.data());
    // Read between texels, as the bloom reads the window buffer: filtered, whatever the
    // textures' own samplers.
    if (linear_sampler_ == 0) {
        glGenSamplers(1, &linear_sampler_);
        glSamplerParameteri(linear_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(linear_sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(linear_sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(linear_sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    const uint8_t textures = c.item->textures.count;
    for (GLuint i = 0; i < textures; ++i) glBindSampler(1 + i, linear_sampler_);
    const bool made = bloom_.run(BloomSource{width, height, 0, &prefilter}, bloom, changed);
    for (GLuint i = 0; i < textures; ++i) glBindSampler(1 + i, 0);
    return made;
}

void Renderer::serve_screenshots(World& world, uint32_t width, uint32_t height) {
    Mut<Screenshots> shots = world.get_resource_mut<Screenshots>();
    if (!shots || shots.get().pending.empty()) return;
    std::vector<Screenshots::Request> pending = std::move(shots->pending);
    shots->pending.clear();
    shots->saved.clear();
    for (const Screenshots::Request& request : pending) {
        CapturedImage shot;
        shot.source = request.source;
        if (request.source.kind == RenderTarget::Kind::Window) {
            shot.width = width;
            shot.height = height;
            shot.rgba.resize(size_t{width} * height * 4);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA,
                         GL_UNSIGNED_BYTE, shot.rgba.data());
            // The default framebuffer's row 0 is the bottom one.
            const size_t row = size_t{width} * 4;
            std::vector<uint8_t> swap(row);
            for (uint32_t y = 0; y < height / 2; ++y) {
                uint8_t* a = shot.rgba.data() + y * row;
                uint8_t* b = shot.rgba.data() + (height - 1 - y) * row;
                std::memcpy(swap.data(), a, row);
                std::memcpy(a, b, row);
                std::memcpy(b, swap.data(), row);
            }
            for (size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
        } else {
            const GpuTexture* t = images_.find(request.source.image);
            if (t == nullptr) {
                log()->warn("screenshot of an image that is not on the GPU");
                if (!request.path.empty())
                    shots->saved.push_back({request.path, false, "the image is not on the GPU"});
                continue;
            }
            shot.width = t->width;
            shot.height = t->height;
            shot.rgba.resize(size_t{t->width} * t->height * 4);
            glBindTexture(GL_TEXTURE_2D, t->texture);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            if (t->format == ImageFormat::Rgba16Float) {
                std::vector<float> linear(shot.rgba.size());
                glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, linear.data());
                for (size_t i = 0; i < linear.size(); ++i) {
                    const float c = std::clamp(linear[i], 0.0f, 1.0f);
                    const float e = i % 4 == 3 ? c : linear_to_srgb(c);
                    shot.rgba[i] = static_cast<uint8_t>(std::lround(e * 255.0f));
                }
            } else {
                glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
            }
        }
        if (request.path.empty()) {
            shots->captured.push_back(std::move(shot));
            continue;
        }
        if (auto written = write_png(request.path, shot.width, shot.height, shot.rgba); !written) {
            log()->warn("screenshot {} not written: {}", written.error().path,
                        written.error().reason);
            shots->saved.push_back({request.path, false, written.error().reason});
        } else {
            shots->saved.push_back({request.path, true, {}});
        }
    }
}

}  // namespace dunavrel_engine::render
