// UI drawing: boxes, images and texts as cropped quads in each node's own frame, placed by the
// node's transform chain, and reconciled with last frame's meshes and materials.
#include "engine/src/ui/ui_render.hpp"

#include <cmath>
#include <type_traits>
#include <unordered_set>

#include "engine/src/render/camera.hpp"
#include "engine/src/render/mesh.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/text/font_library.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picture.hpp"
#include "engine/src/ui/text_measure.hpp"
#include "engine/src/ui/ui_layout.hpp"
#include "engine/src/ui/ui_material.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_engine::ui {
namespace {

using render::Mesh;
using transform::GlobalTransform;

struct Quad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// Crops the quad to the clip rectangle, moving its texture coordinates with its edges.
bool crop(Quad& q, const std::optional<Rect>& clip) {
    if (!clip) return q.x1 > q.x0 && q.y1 > q.y0;
    const float cx0 = clip->x, cy0 = clip->y;
    const float cx1 = clip->x + clip->width, cy1 = clip->y + clip->height;
    if (q.x1 <= cx0 || q.x0 >= cx1 || q.y1 <= cy0 || q.y0 >= cy1) return false;
    const float w = q.x1 - q.x0, h = q.y1 - q.y0;
    if (w <= 0 || h <= 0) return false;
    const float du = (q.u1 - q.u0) / w, dv = (q.v1 - q.v0) / h;
    if (q.x0 < cx0) {
        q.u0 += (cx0 - q.x0) * du;
        q.x0 = cx0;
    }
    if (q.x1 > cx1) {
        q.u1 -= (q.x1 - cx1) * du;
        q.x1 = cx1;
    }
    if (q.y0 < cy0) {
        q.v0 += (cy0 - q.y0) * dv;
        q.y0 = cy0;
    }
    if (q.y1 > cy1) {
        q.v1 -= (q.y1 - cy1) * dv;
        q.y1 = cy1;
    }
    return true;
}

void push(Mesh& m, Quad q, const std::optional<Rect>& clip) {
    if (!crop(q, clip)) return;
    const auto base = static_cast<uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}});
    m.uvs.insert(m.uvs.end(), {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::array<float, 4> rgba(const LinearColor& c) {
    return {c.r, c.g, c.b, c.a};
}

struct Draw {
    Mesh mesh;
    UiMaterial material;
    float z = 0.0f;
    bool outer = false;  // a picture's quad, drawn among the nodes outside the picture
};

// A node's own transform in layout space (y down), about its centre; identity without one.
GlobalTransform ui_local(World& world, Entity e) {
    const UiTransform* t = world.get<UiTransform>(e);
    if (t == nullptr) return {};
    const ComputedNode* n = world.get<ComputedNode>(e);
    const float cx = n->position.x + n->size.width / 2;
    const float cy = n->position.y + n->size.height / 2;
    const float cs = std::cos(t->rotation), sn = std::sin(t->rotation);
    // about the centre: move to it, rotate and scale, move back and by the translation
    GlobalTransform local{
        cs * t->scale.x, sn * t->scale.x, -sn * t->scale.y, cs * t->scale.y, 0, 0, 0};
    const render::Vec2 moved = local.apply({-cx, -cy});
    local.x = moved.x + cx + t->translation.x;
    local.y = moved.y + cy + t->translation.y;
    return local;
}

const ChildOf* ui_parent(World& world, Entity e) {
    const ChildOf* parent = world.get<ChildOf>(e);
    return parent != nullptr && world.has<ComputedNode>(parent->parent) ? parent : nullptr;
}

// The placement in UI space (y down) of a node's frame, its transform and its ancestors' below
// `top` (every ancestor's when null; none of `top`'s own).
GlobalTransform ui_placement(World& world, Entity e, const ComputedNode& node, Entity top) {
    std::vector<Entity> chain;
    for (Entity at = e; at != top;) {
        chain.push_back(at);
        const ChildOf* parent = ui_parent(world, at);
        if (parent == nullptr) break;
        at = parent->parent;
    }
    GlobalTransform acc;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (world.has<UiTransform>(*it)) acc = ui_local(world, *it).under(acc);
    GlobalTransform to_centre;
    to_centre.x = node.position.x + node.size.width / 2;
    to_centre.y = node.position.y + node.size.height / 2;
    GlobalTransform flip{1, 0, 0, -1, 0, 0, 0};
    return to_centre.under(acc).under(flip);
}

Entity outer_picture_root(World& world, const UiDrawState& state, Entity e);

// The picture the node is drawn into: that of the nearest of it and its ancestors drawn into a
// picture of their own, or, for a node over that picture, where the picture itself is drawn;
// null for the UI itself.
Entity picture_root(World& world, const UiDrawState& state, Entity e) {
    if (state.pictures.empty()) return Entity::null();
    for (Entity at = e;;) {
        if (state.pictures.contains(at.to_bits())) return at;
        const ChildOf* parent = ui_parent(world, at);
        if (parent == nullptr) return Entity::null();
        if (world.has<UiOverPicture>(at)) {
            const Entity holder = picture_root(world, state, parent->parent);
            return holder.is_null() ? holder : outer_picture_root(world, state, holder);
        }
        at = parent->parent;
    }
}

// Where the picture root `e`'s quad goes: the picture holding it, null for the UI itself.
Entity outer_picture_root(World& world, const UiDrawState& state, Entity e) {
    const ChildOf* parent = ui_parent(world, e);
    return parent != nullptr ? picture_root(world, state, parent->parent) : Entity::null();
}

// Adds to `out` the nodes over the picture of `root` (the nearest to it on each branch).
void over_picture(World& world, Entity root, std::vector<Entity>& out) {
    const Children* children = world.get<Children>(root);
    if (children == nullptr) return;
    for (const Entity child : *children) {
        if (world.has<UiOverPicture>(child))
            out.push_back(child);
        else
            over_picture(world, child, out);
    }
}

bool clips(World& world, Entity e) {
    const Node* style = world.get<Node>(e);
    return style != nullptr && (style->overflow.clips_x() || style->overflow.clips_y());
}

// The clip in the node's own frame (centred on it, before any transform). The clip is the
// clipping ancestor's box, which moves with that ancestor's transforms but not with those of
// the nodes between it and this one: those are undone here, through the box round the clip's
// corners when they turn it.
std::optional<Rect> local_clip(World& world, Entity e, const ComputedNode& n) {
    if (!n.clip) return std::nullopt;
    GlobalTransform between;
    for (Entity at = e;;) {
        if (world.has<UiTransform>(at)) between = between.under(ui_local(world, at));
        const ChildOf* parent = ui_parent(world, at);
        if (parent == nullptr || clips(world, parent->parent)) break;
        at = parent->parent;
    }
    const float cx = n.position.x + n.size.width / 2;
    const float cy = n.position.y + n.size.height / 2;
    const Rect& c = *n.clip;
    if (between == GlobalTransform{}) return Rect{c.x - cx, c.y - cy, c.width, c.height};
    const float det = between.a * between.d - between.b * between.c;
    if (det == 0.0f) return Rect{0, 0, 0, 0};
    const GlobalTransform undo = [&] {
        GlobalTransform inv{
            between.d / det, -between.b / det, -between.c / det, between.a / det, 0, 0, 0};
        const render::Vec2 back = inv.apply({between.x, between.y});
        inv.x = -back.x;
        inv.y = -back.y;
        return inv;
    }();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const render::Vec2 corner :
         {render::Vec2{c.x, c.y}, render::Vec2{c.x + c.width, c.y},
          render::Vec2{c.x, c.y + c.height}, render::Vec2{c.x + c.width, c.y + c.height}}) {
        const render::Vec2 p = undo.apply(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect{x0 - cx, y0 - cy, x1 - x0, y1 - y0};
}

struct Builder {
    World& world;
    TextMeasurer& measurer;
    text::FontLibrary* library;
    const render::Assets<text::Font>* fonts;
    render::Assets<render::Image>& images;
    const render::Assets<render::AtlasLayout>* layouts;
    float pixels_per_unit;
    std::vector<std::pair<render::Handle<render::Image>, uint32_t>>& glyph_pages;

    void note_glyph_page(render::Handle<render::Image> page) {
        if (std::ranges::find(glyph_pages, page,
                              &std::pair<render::Handle<render::Image>, uint32_t>::first) !=
            glyph_pages.end())
            return;
        const render::Image* image = images.get(page);
        glyph_pages.emplace_back(page, image != nullptr ? image->height : 0);
    }

    void node(Entity e, const ComputedNode& n, const std::optional<Rect>& clip,
              std::vector<Draw>& out) {
        const float w = n.size.width, h = n.size.height;
        const float ox = -w / 2, oy = -h / 2;
        const float z = static_cast<float>(n.stack_index) * 0.01f;

        const BackgroundColor* bg = world.get<BackgroundColor>(e);
        const BorderColor* bc = world.get<BorderColor>(e);
        const bool has_border = bc != nullptr && (n.border.left > 0 || n.border.right > 0 ||
                                                  n.border.top > 0 || n.border.bottom > 0);
        if ((bg != nullptr && bg->color.a > 0) || has_border) {
            Draw d;
            d.z = z;
            UiMaterial::Block& b = d.material.block;
            if (bg != nullptr) b.color = rgba(bg->color);
            if (has_border) {
                b.border_left = rgba(bc->left);
                b.border_right = rgba(bc->right);
                b.border_top = rgba(bc->top);
                b.border_bottom = rgba(bc->bottom);
                b.widths = {n.border.left, n.border.right, n.border.top, n.border.bottom};
            }
            if (const BorderRadius* r = world.get<BorderRadius>(e))
                b.radii = {r->top_left, r->top_right, r->bottom_right, r->bottom_left};
            b.params = {UiMaterial::BOX, w, h, 0};
            push(d.mesh, {ox, oy, ox + w, oy + h, 0, 0, 1, 1}, clip);
            if (!d.mesh.indices.empty()) out.push_back(std::move(d));
        }
        const float cx0 = ox + n.border.left + n.padding.left;
        const float cy0 = oy + n.border.top + n.padding.top;
        const float cw = w - n.border.left - n.border.right - n.padding.left - n.padding.right;
        // A picture fills the padding box, so that a framed panel's padding lies on its frame.
        if (const ImageNode* img = world.get<ImageNode>(e))
            image(*img, ox + n.border.left, oy + n.border.top, w - n.border.left - n.border.right,
                  h - n.border.top - n.border.bottom, clip, z, out);
        if (world.has<Text>(e)) text(e, *world.get<Text>(e), cx0, cy0, cw, clip, z, out);
    }

    void image(const ImageNode& img, float x, float y, float w, float h,
               const std::optional<Rect>& clip, float z, std::vector<Draw>& out) {
        const render::Image* image = images.get(img.image);
        if (image == nullptr || image->width == 0 || image->height == 0) return;
        render::URect r{0, 0, image->width, image->height};
        if (img.atlas) {
            const render::AtlasLayout* layout =
                layouts != nullptr ? layouts->get(img.atlas->layout) : nullptr;
            if (layout == nullptr || img.atlas->index >= layout->rects.size()) return;
            r = layout->rects[img.atlas->index];
        }
        const float iw = static_cast<float>(image->width), ih = static_cast<float>(image->height);
        float u0 = static_cast<float>(r.x) / iw, u1 = static_cast<float>(r.x + r.width) / iw;
        float v0 = static_cast<float>(r.y) / ih, v1 = static_cast<float>(r.y + r.height) / ih;
        if (img.flip_x) std::swap(u0, u1);
        if (img.flip_y) std::swap(v0, v1);
        Draw d;
        d.z = z + 0.001f;
        d.material.texture = img.image;
        d.material.block.color = rgba(img.color);
        d.material.block.params = {UiMaterial::IMAGE, w, h, 0};
        if (!img.nine_slice) {
            push(d.mesh, {x, y, x + w, y + h, u0, v0, u1, v1}, clip);
        } else {
            const NineSlice& s = *img.nine_slice;
            const float su = (u1 - u0) / static_cast<float>(r.width);
            const float sv = (v1 - v0) / static_cast<float>(r.height);
            // Edges keep their texel size times the corner scale, shrunk if the box is small.
            float l = s.border.left * s.corner_scale, rr = s.border.right * s.corner_scale;
            float t = s.border.top * s.corner_scale, b = s.border.bottom * s.corner_scale;
            if (l + rr > w && l + rr > 0) {
                const float k = w / (l + rr);
                l *= k;
                rr *= k;
            }
            if (t + b > h && t + b > 0) {
                const float k = h / (t + b);
                t *= k;
                b *= k;
            }
            const float xs[4] = {x, x + l, x + w - rr, x + w};
            const float ys[4] = {y, y + t, y + h - b, y + h};
            const float us[4] = {u0, u0 + s.border.left * su, u1 - s.border.right * su, u1};
            const float vs[4] = {v0, v0 + s.border.top * sv, v1 - s.border.bottom * sv, v1};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    push(d.mesh,
                         {xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1],
                          vs[row + 1]},
                         clip);
        }
        if (!d.mesh.indices.empty()) out.push_back(std::move(d));
    }

    void text(Entity e, const Text& t, float x, float y, float w, const std::optional<Rect>& clip,
              float z, std::vector<Draw>& out) {
        if (library == nullptr || fonts == nullptr) return;
        const std::optional<float> width = t.linebreak == text::LineBreak::WordBoundary
                                               ? std::optional<float>(std::max(w, 0.0f))
                                               : std::nullopt;
        const text::TextLayout* layout = measurer.layout(e, width);
        const text::FontFace* face = library->face(*fonts, t.font);
        if (layout == nullptr || face == nullptr) return;
        const auto px = static_cast<uint32_t>(std::max(1.0f, std::round(t.size * pixels_per_unit)));
        const float ppu = static_cast<float>(px) / t.size;
        text::GlyphAtlas& atlas = library->atlas(t.font, px, images);
        note_glyph_page(atlas.image());
        const size_t span_count = 1 + t.spans.size();
        std::vector<Mesh> meshes(span_count);
        for (const text::PositionedGlyph& g : layout->glyphs) {
            const text::AtlasGlyph& ag = atlas.glyph(*face, g.glyph, images);
            if (ag.rect.width == 0) continue;
            // The pen snaps to whole device pixels so that glyphs stay sharp.
            const float pen_x =
                std::round((x + layout->line_offset(g.line, t.justify, w) + g.x) * ppu) / ppu;
            const float base_y = std::round((y + g.baseline) * ppu) / ppu;
            const float gx = pen_x + ag.left / ppu;
            const float gy = base_y - ag.top / ppu;
            const render::Image* image = images.get(atlas.image());
            const float iw = static_cast<float>(image->width);
            const float ih = static_cast<float>(image->height);
            const Quad q{gx,
                         gy,
                         gx + static_cast<float>(ag.rect.width) / ppu,
                         gy + static_cast<float>(ag.rect.height) / ppu,
                         static_cast<float>(ag.rect.x) / iw,
                         static_cast<float>(ag.rect.y) / ih,
                         static_cast<float>(ag.rect.x + ag.rect.width) / iw,
                         static_cast<float>(ag.rect.y + ag.rect.height) / ih};
            push(meshes[std::min<size_t>(g.span, span_count - 1)], q, std::nullopt);
        }
        for (size_t s = 0; s < span_count; ++s) {
            if (meshes[s].indices.empty()) continue;
            const LinearColor color = s == 0 ? t.color : t.spans[s - 1].color;
            if (t.shadow) {
                Draw d;
                d.z = z + 0.002f;
                d.material.texture = atlas.image();
                d.material.block.color = rgba(t.shadow->color);
                d.material.block.params = {UiMaterial::GLYPHS, 0, 0, 0};
                for (size_t i = 0; i < meshes[s].positions.size(); i += 4) {
                    const auto& p = meshes[s].positions;
                    const auto& uv = meshes[s].uvs;
                    push(d.mesh,
                         {p[i].x + t.shadow->offset.x, p[i].y + t.shadow->offset.y,
                          p[i + 2].x + t.shadow->offset.x, p[i + 2].y + t.shadow->offset.y, uv[i].x,
                          uv[i].y, uv[i + 2].x, uv[i + 2].y},
                         clip);
                }
                if (!d.mesh.indices.empty()) out.push_back(std::move(d));
            }
            Draw d;
            d.z = z + 0.003f;
            d.material.texture = atlas.image();
            d.material.block.color = rgba(color);
            d.material.block.params = {UiMaterial::GLYPHS, 0, 0, 0};
            for (size_t i = 0; i < meshes[s].positions.size(); i += 4) {
                const auto& p = meshes[s].positions;
                const auto& uv = meshes[s].uvs;
                push(d.mesh,
                     {p[i].x, p[i].y, p[i + 2].x, p[i + 2].y, uv[i].x, uv[i].y, uv[i + 2].x,
                      uv[i + 2].y},
                     clip);
            }
            if (!d.mesh.indices.empty()) out.push_back(std::move(d));
        }
    }
};

// The picture `p` of the node `n`, as a quad in the node's own frame.
Draw picture_quad(const UiDrawState::Picture& p, const ComputedNode& n,
                  const std::optional<Rect>& clip) {
    Draw d;
    d.outer = true;
    d.z = static_cast<float>(n.stack_index) * 0.01f;
    d.material.texture = p.image;
    d.material.block.color = {1.0f, 1.0f, 1.0f, 1.0f};
    d.material.block.params = {UiMaterial::PICTURE, p.area[2], p.area[3], 0};
    const float cx = n.position.x + n.size.width / 2;
    const float cy = n.position.y + n.size.height / 2;
    // The quad's edges are where the nodes' own would be; its texels fall on whole pixels.
    const float x0 = p.shown[0] - cx, y0 = p.shown[1] - cy;
    const float u0 = (p.shown[0] - p.area[0]) / p.area[2];
    const float v0 = (p.shown[1] - p.area[1]) / p.area[3];
    const float u1 = (p.shown[0] + p.shown[2] - p.area[0]) / p.area[2];
    const float v1 = (p.shown[1] + p.shown[3] - p.area[1]) / p.area[3];
    push(d.mesh, {x0, y0, x0 + p.shown[2], y0 + p.shown[3], u0, v0, u1, v1}, clip);
    return d;
}

// Cameras of pictures draw before every other, those inside another picture first.
constexpr int32_t PICTURE_CAMERA_ORDER = -1000;

// Keeps a picture, a camera and a layer for each shown node with `UiPicture` while the layers
// last, and drops those of the rest; true when a picture came or went.
bool sync_pictures(World& world, UiDrawState& state, float ppu) {
    struct Wanted {
        Entity node;
        std::array<float, 4> area;
        std::array<float, 4> shown;
        uint32_t width;
        uint32_t height;
        int32_t depth;
    };
    std::vector<Wanted> wanted;
    world.query<const UiPicture, const ComputedNode>().each(
        [&](Entity e, const UiPicture& p, const ComputedNode& n) {
            if (!n.visible || !(ppu > 0.0f)) return;
            const std::array<float, 4> shown{n.position.x - p.margin.x, n.position.y - p.margin.y,
                                             n.size.width + 2 * p.margin.x,
                                             n.size.height + 2 * p.margin.y};
            // From an even pixel, so that the rasteriser's squares of four pixels (and what
            // shaders work out across them) fall as they would in the window.
            const float x0 = 2 * std::floor(shown[0] * ppu / 2);
            const float y0 = 2 * std::floor(shown[1] * ppu / 2);
            const float x1 = std::ceil((shown[0] + shown[2]) * ppu);
            const float y1 = std::ceil((shown[1] + shown[3]) * ppu);
            if (!(shown[2] > 0.0f && shown[3] > 0.0f && x1 > x0 && y1 > y0)) return;
            int32_t depth = 0;
            for (const ChildOf* up = ui_parent(world, e); up != nullptr;
                 up = ui_parent(world, up->parent))
                depth += world.has<UiPicture>(up->parent) ? 1 : 0;
            wanted.push_back({e,
                              {x0 / ppu, y0 / ppu, (x1 - x0) / ppu, (y1 - y0) / ppu},
                              shown,
                              static_cast<uint32_t>(x1 - x0),
                              static_cast<uint32_t>(y1 - y0),
                              depth});
        });
    if (wanted.empty() && state.pictures.empty()) return false;
    auto& images = world.resource_mut<render::Assets<render::Image>>().bypass();
    bool changed = false;
    for (auto it = state.pictures.begin(); it != state.pictures.end();) {
        if (std::ranges::any_of(wanted,
                                [&](const Wanted& w) { return w.node.to_bits() == it->first; })) {
            ++it;
            continue;
        }
        if (world.alive(it->second.camera)) world.despawn(it->second.camera);
        images.remove(it->second.image);
        it = state.pictures.erase(it);
        changed = true;
    }
    // Bytes of sRGB colour, as the sprites the pictures are made of hold theirs: a software
    // rasteriser samples and stores them at half the cost of half floats, and the picture is
    // drawn again only when its nodes change, so nothing is rounded more than once a frame.
    const auto target = [](const Wanted& w) {
        render::Image image =
            render::Image::target(w.width, w.height, render::ImageFormat::Rgba8Srgb);
        image.sampler = render::Sampler::nearest();
        return image;
    };
    for (const Wanted& w : wanted) {
        render::OrthographicProjection projection;
        projection.viewport_origin = {0.0f, 1.0f};
        projection.scale = 1.0f / ppu;
        const transform::Transform place =
            transform::Transform::from_xyz(w.area[0], -w.area[1], 0.0f);
        const auto at = state.pictures.find(w.node.to_bits());
        if (at == state.pictures.end()) {
            uint32_t layer = UI_PICTURE_FIRST_LAYER;
            const auto taken = [&](uint32_t l) {
                return std::ranges::any_of(state.pictures,
                                           [&](const auto& p) { return p.second.layer == l; });
            };
            while (layer < UI_PICTURE_FIRST_LAYER + UI_PICTURE_LAYERS && taken(layer)) ++layer;
            if (layer == UI_PICTURE_FIRST_LAYER + UI_PICTURE_LAYERS) continue;
            const render::Handle<render::Image> image = images.add(target(w));
            render::Camera camera;
            camera.order = PICTURE_CAMERA_ORDER - w.depth;
            camera.target = render::RenderTarget::to_image(image);
            camera.clear_color = LinearColor{0.0f, 0.0f, 0.0f, 0.0f};
            const Entity c = world
                                 .spawn(camera, projection, render::RenderLayers::layer(layer),
                                        place, GlobalTransform::from(place))
                                 .id();
            state.pictures.emplace(w.node.to_bits(),
                                   UiDrawState::Picture{c, image, layer, w.area, w.shown});
            changed = true;
            continue;
        }
        UiDrawState::Picture& p = at->second;
        const render::Image* image = images.get(p.image);
        if (image == nullptr || image->width != w.width || image->height != w.height)
            *images.get_mut(p.image) = target(w);
        p.area = w.area;
        p.shown = w.shown;
        if (auto c = world.get_mut<render::Camera>(p.camera))
            c.set_if_neq(&render::Camera::order, PICTURE_CAMERA_ORDER - w.depth);
        if (auto proj = world.get_mut<render::OrthographicProjection>(p.camera))
            proj.set_if_neq(projection);
        if (auto t = world.get_mut<transform::Transform>(p.camera)) t.set_if_neq(place);
    }
    return changed;
}

// Calls `f` with the material type that draws a record of the record's mode.
template <class F>
void with_material_type(const UiMaterial& m, F&& f) {
    switch (static_cast<int>(m.block.params[0] + 0.5f)) {
        case UiMaterial::IMAGE:
            f(std::type_identity<UiImageMaterial>{});
            return;
        case UiMaterial::GLYPHS:
            f(std::type_identity<UiGlyphMaterial>{});
            return;
        case UiMaterial::PICTURE:
            f(std::type_identity<UiPictureMaterial>{});
            return;
        default:
            f(std::type_identity<UiBoxMaterial>{});
    }
}

template <class M>
void drop_material(World& world, Entity d) {
    if (const auto* mm = world.get<render::MeshMaterial2d<M>>(d)) {
        world.resource_mut<render::Assets<M>>().bypass().remove(mm->material);
        world.remove<render::MeshMaterial2d<M>>(d);
    }
}

void drop_materials(World& world, Entity d) {
    drop_material<UiBoxMaterial>(world, d);
    drop_material<UiImageMaterial>(world, d);
    drop_material<UiGlyphMaterial>(world, d);
    drop_material<UiPictureMaterial>(world, d);
}

// Gives the draw entity `d` the record `m` as the material type of its mode, writing the asset
// only when it changes.
void set_material(World& world, Entity d, const UiMaterial& m) {
    with_material_type(m, [&]<class M>(std::type_identity<M>) {
        auto& store = world.resource_mut<render::Assets<M>>().bypass();
        if (const auto* mm = world.get<render::MeshMaterial2d<M>>(d)) {
            const M* old = store.get(mm->material);
            if (old == nullptr || !(static_cast<const UiMaterial&>(*old) == m))
                *store.get_mut(mm->material) = M{m};
            return;
        }
        drop_materials(world, d);
        world.insert(d, render::MeshMaterial2d<M>{store.add(M{m})});
    });
}

bool same_mesh(const Mesh& a, const Mesh& b) {
    return a.positions == b.positions && a.uvs == b.uvs && a.indices == b.indices;
}

// Whether a glyph page grew (or went) since the texts were built with it.
bool glyph_page_grew(const UiDrawState& state, const render::Assets<render::Image>& images) {
    return std::ranges::any_of(state.glyph_pages, [&](const auto& page) {
        const render::Image* image = images.get(page.first);
        return image == nullptr || image->height != page.second;
    });
}

// The nodes to build again this frame, each once, in no particular order: those whose own
// drawn components changed, and every node under one whose transform changed (or whose box
// moved while it has a transform), since a node is placed through its ancestors' transforms.
std::vector<Entity> changed_nodes(SystemCtx& ctx, UiDrawState& state) {
    World& world = ctx.world();
    std::vector<Entity> nodes;
    std::vector<Entity> moved;
    for (auto [e, n] : ctx.query<const ComputedNode>().changed<ComputedNode>()) {
        nodes.push_back(e);
        if (!world.has<UiTransform>(e)) continue;
        const std::array<float, 4> box{n.position.x, n.position.y, n.size.width, n.size.height};
        const auto [at, added] = state.turning_boxes.try_emplace(e.to_bits(), box);
        if (added || at->second != box) moved.push_back(e);
        at->second = box;
    }
    const auto add = [&]<class T>(std::type_identity<T>) {
        for (auto [e, c] : ctx.query<const T>().template changed<T>()) nodes.push_back(e);
    };
    add(std::type_identity<BackgroundColor>{});
    add(std::type_identity<BorderColor>{});
    add(std::type_identity<BorderRadius>{});
    add(std::type_identity<ImageNode>{});
    add(std::type_identity<Text>{});
    for (auto [e, t] : ctx.query<const UiTransform>().changed<UiTransform>()) moved.push_back(e);
    while (!moved.empty()) {
        const Entity e = moved.back();
        moved.pop_back();
        nodes.push_back(e);
        // What a picture holds is placed within it: the picture moves, its nodes stay; those
        // drawn over it move with it.
        if (state.pictures.contains(e.to_bits())) {
            over_picture(world, e, moved);
            continue;
        }
        if (const Children* children = world.get<Children>(e))
            moved.insert(moved.end(), children->begin(), children->end());
    }
    std::ranges::sort(nodes, {}, &Entity::to_bits);
    const auto [first, last] = std::ranges::unique(nodes);
    nodes.erase(first, last);
    return nodes;
}

}  // namespace

void ui_draw(SystemCtx& ctx) {
    World& world = ctx.world();
    UiDrawState& state = ctx.resource_mut<UiDrawState>().bypass();
    UiLayoutState& layout = ctx.resource_mut<UiLayoutState>().bypass();
    auto& meshes = world.resource_mut<render::Assets<Mesh>>().bypass();
    auto& images = world.resource_mut<render::Assets<render::Image>>().bypass();
    const auto* fonts = world.get_resource<render::Assets<text::Font>>();
    const auto* layouts = world.get_resource<render::Assets<render::AtlasLayout>>();
    const uint64_t font_changes = fonts != nullptr ? fonts->changes() : 0;
    const uint64_t layout_changes = layouts != nullptr ? layouts->changes() : 0;
    // Removals leave no trace for change detection, so the storages' counts tell of them.
    bool whole =
        world.removed_since<ComputedNode, BackgroundColor, BorderColor, BorderRadius, ImageNode,
                            UiTransform, Text, UiPicture, UiOverPicture>(state.removals_seen);
    whole |= state.dirty || ctx.resource_changed<UiSurface>() ||
             font_changes != state.font_changes || layout_changes != state.layout_changes ||
             glyph_page_grew(state, images);
    whole |= sync_pictures(world, state, ctx.resource<UiSurface>().pixels_per_unit);
    // A node that becomes a picture, or goes over one, changes where its nodes are drawn.
    ctx.query<const UiPicture>().changed<UiPicture>().each([&](const UiPicture&) { whole = true; });
    ctx.query<const UiOverPicture>().changed<UiOverPicture>().each(
        [&](const UiOverPicture&) { whole = true; });
    // Read every frame, so that each query's window moves on together.
    if (whole) state.turning_boxes.clear();
    const std::vector<Entity> changed = changed_nodes(ctx, state);
    if (!whole && changed.empty()) return;
    state.dirty = false;
    state.font_changes = font_changes;
    state.layout_changes = layout_changes;
    ++state.rebuilds;
    if (whole) {
        ++state.whole_rebuilds;
        state.glyph_pages.clear();
    }

    std::vector<std::pair<Entity, ComputedNode>> nodes;
    if (whole) {
        world.query<const ComputedNode>().each([&](Entity e, const ComputedNode& n) {
            if (n.visible) nodes.emplace_back(e, n);
        });
    }
    text::FontLibrary* library = nullptr;
    if (Mut<text::FontLibrary> lib = world.get_resource_mut<text::FontLibrary>())
        library = &lib.bypass();
    TextMeasurer measurer(world, layout);
    Builder builder{world,
                    measurer,
                    library,
                    fonts,
                    images,
                    layouts,
                    ctx.resource<UiSurface>().pixels_per_unit,
                    state.glyph_pages};

    const auto drop = [&](std::vector<Entity>& slots, size_t keep) {
        while (slots.size() > keep) {
            const Entity d = slots.back();
            slots.pop_back();
            if (!world.alive(d)) continue;
            meshes.remove(world.get<render::Mesh2d>(d)->mesh);
            drop_materials(world, d);
            world.despawn(d);
        }
    };
    std::vector<Draw> draws;
    const auto build = [&](Entity e, const ComputedNode& n) {
        draws.clear();
        // A node in a picture is drawn on the picture's layer, placed within it and cut only by
        // the picture's edge; the picture's own node shows the picture among the nodes outside.
        const Entity root = picture_root(world, state, e);
        const uint32_t layer =
            root.is_null() ? UI_RENDER_LAYER : state.pictures.at(root.to_bits()).layer;
        builder.node(e, n, root.is_null() ? local_clip(world, e, n) : std::nullopt, draws);
        const GlobalTransform placement = ui_placement(world, e, n, root);
        GlobalTransform outer_placement = placement;
        uint32_t outer_layer = layer;
        if (!root.is_null() && root == e) {
            const Entity outer = outer_picture_root(world, state, e);
            outer_placement = ui_placement(world, e, n, outer);
            outer_layer =
                outer.is_null() ? UI_RENDER_LAYER : state.pictures.at(outer.to_bits()).layer;
            Draw quad = picture_quad(state.pictures.at(e.to_bits()), n,
                                     outer.is_null() ? local_clip(world, e, n) : std::nullopt);
            if (!quad.mesh.indices.empty()) draws.push_back(std::move(quad));
        }
        std::vector<Entity>& slots = state.draws[e.to_bits()];
        for (size_t i = 0; i < draws.size(); ++i) {
            GlobalTransform g = draws[i].outer ? outer_placement : placement;
            g.z = draws[i].z;
            const render::RenderLayers layers =
                render::RenderLayers::layer(draws[i].outer ? outer_layer : layer);
            if (i >= slots.size()) {
                const render::Handle<Mesh> mh = meshes.add(std::move(draws[i].mesh));
                const Entity d =
                    world.spawn(render::Mesh2d{mh}, g, transform::InheritedVisibility{true}, layers)
                        .id();
                set_material(world, d, draws[i].material);
                slots.push_back(d);
                continue;
            }
            const Entity d = slots[i];
            const render::Handle<Mesh> mh = world.get<render::Mesh2d>(d)->mesh;
            if (const Mesh* old = meshes.get(mh); old == nullptr || !same_mesh(*old, draws[i].mesh))
                *meshes.get_mut(mh) = std::move(draws[i].mesh);
            set_material(world, d, draws[i].material);
            world.get_mut<GlobalTransform>(d).set_if_neq(g);
            world.get_mut<render::RenderLayers>(d).set_if_neq(layers);
        }
        drop(slots, draws.size());
        if (world.has<UiTransform>(e))
            state.turning_boxes[e.to_bits()] = {n.position.x, n.position.y, n.size.width,
                                                n.size.height};
        ++state.nodes_built;
    };

    if (!whole) {
        // Only the changed nodes: a node hidden or gone loses its draws.
        for (const Entity e : changed) {
            const ComputedNode* n = world.alive(e) ? world.get<ComputedNode>(e) : nullptr;
            if (n != nullptr && n->visible) {
                build(e, *n);
                continue;
            }
            const auto it = state.draws.find(e.to_bits());
            if (it == state.draws.end()) continue;
            drop(it->second, 0);
            state.draws.erase(it);
        }
        return;
    }
    std::unordered_set<uint64_t> seen;
    for (const auto& [e, n] : nodes) {
        build(e, n);
        seen.insert(e.to_bits());
    }
    for (auto it = state.draws.begin(); it != state.draws.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        drop(it->second, 0);
        it = state.draws.erase(it);
    }
}

}  // namespace dunavrel_engine::ui
