// The demo scene on its page: the pools sized and spawned when the page is built, the scene's
// items drawn on them every frame, the step rows lit as the scene reaches their steps, and the
// item icons hopping.
#include <cmath>
#include <numbers>
#include <string>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/page_parts.hpp"
#include "client/src/match/tutorial/scene_pools.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::Entity;
using dunavrel_engine::Mut;
using dunavrel_engine::World;
using dunavrel_engine::render::LinearColor;
using dunavrel_engine::render::Vec2;
using dunavrel_engine::transform::Visibility;

// Radians per degree: an arrow label of 90 (pointing right) becomes about 1.5708, the angle the UI
// rotation is given.
constexpr float DEGREES = 0.017453292f;
// The balloon's and the text tag's widths are centred on the item's anchor by these offsets
// (UI pixels, not scaled with the scene); a pressed balloon sits a pixel lower.
constexpr float BALLOON_HALF_W = 40.0f, BALLOON_UP = 7.0f, PRESSED_UP = 6.0f;
// Half the 40-pixel tag, as BALLOON_HALF_W is half the 80-pixel balloon root, both sized in
// spawn_scene_pools; a width changed there needs its half changed here. At scale 2 a text at x 30
// gets left 60 - 20 = 40, so the tag's middle falls on 60.
constexpr float TAG_HALF_W = 20.0f, TAG_UP = 6.0f;

// Where each scene's steps start, seconds into its loop: the mode, controls and team scenes by
// kind, then the nine goal scenes by goal.
struct StepStarts {
    // Ascending, and only the first `count` entries mean anything. The rest are zero-filled, and a
    // zero read as a start would count as reached at every moment.
    std::array<float, 4> at{};
    std::size_t count = 0;
};
// Indexed by the TutorialTopic number, so rows keep that enum's order. A start at or past the
// scene's loop length would never be reached, because the time is wrapped into the loop before it
// is compared.
constexpr std::array<StepStarts, 8> TOPIC_STEPS = {{
    {{0.0f, 1.35f, 3.6f, 5.5f}, 4},
    {{0.0f, 4.2f, 7.6f}, 3},
    {{0.0f, 3.5f, 5.0f}, 3},
    {{0.0f, 3.4f, 6.6f}, 3},
    {{0.0f, 2.2f, 3.9f, 7.0f}, 4},
    {{0.0f, 3.0f, 6.1f}, 3},
    {{0.0f, 1.3f, 4.6f}, 3},  // unused: the goal scenes' own follow
    {{0.0f, 2.4f, 6.0f}, 3},
}};
// Indexed by the GoalKind number, which arrives as the page's value byte; a new goal needs its row
// at the same position.
constexpr std::array<StepStarts, 9> GOAL_STEPS = {{
    {{0.0f, 1.3f, 4.6f}, 3},
    {{0.0f, 1.2f, 4.8f}, 3},
    {{0.0f, 3.6f, 5.0f}, 3},
    {{0.0f, 2.2f, 5.6f}, 3},
    {{0.0f, 5.6f, 7.0f}, 3},
    {{0.0f, 1.2f, 4.4f}, 3},
    {{0.0f, 4.0f, 6.4f}, 3},
    {{0.0f, 2.0f, 3.9f}, 3},
    {{0.0f, 1.0f, 3.8f}, 3},
}};

// Out-of-range bytes fall on the last row instead of reading past the table: goal variant 12 reads
// row 8, and a scene number above 7 reads row 7. The variant matters for goal scenes alone. The
// reference points into a constant table, so it stays valid.
const StepStarts& steps_of(uint8_t scene, uint8_t variant) {
    if (scene == static_cast<uint8_t>(TutorialTopic::Goal))
        return GOAL_STEPS[std::min<std::size_t>(variant, GOAL_STEPS.size() - 1)];
    return TOPIC_STEPS[std::min<std::size_t>(scene, TOPIC_STEPS.size() - 1)];
}

// Only colours tagged Srgb go through the conversion; the components of others are taken as linear
// already.
LinearColor ui_colour(const Colour& c) {
    return c.space == Colour::Space::Srgb ? LinearColor::srgb(c.r, c.g, c.b, c.a)
                                          : LinearColor{c.r, c.g, c.b, c.a};
}

const LinearColor& clear() {
    static const LinearColor none{0.0f, 0.0f, 0.0f, 0.0f};
    return none;
}

// The pool node's place and visibility: at `at` from the clipping node's corner, shown; or
// hidden where it stands. The place is the node's own inset rather than a drawing transform, so
// that the viewport clips what stands partly outside the scene (a walker coming in from beyond
// its edge): clipping follows the laid-out place, and a transform would carry the node past it.
void place(World& world, Entity e, Vec2 at) {
    if (auto node = world.get_mut<ui::Node>(e)) {
        node.set_if_neq(&ui::Node::left, ui::Val::px(at.x));
        node.set_if_neq(&ui::Node::top, ui::Val::px(at.y));
    }
    if (auto visibility = world.get_mut<Visibility>(e))
        visibility.set_if_neq(Visibility::Inherited);
}
void hide(World& world, Entity e) {
    if (auto visibility = world.get_mut<Visibility>(e)) visibility.set_if_neq(Visibility::Hidden);
}

void resize(World& world, Entity e, float w, float h) {
    if (auto node = world.get_mut<ui::Node>(e)) {
        node.set_if_neq(&ui::Node::width, ui::Val::px(w));
        node.set_if_neq(&ui::Node::height, ui::Val::px(h));
    }
}

// The string is compared first and assigned only when it differs, so a label that stays the same
// from frame to frame is not rebuilt. A null `colour` keeps the colour given at spawn, which is
// how balloon labels keep their ink.
void set_text(World& world, Entity e, std::string_view words, const LinearColor* colour) {
    auto text = world.get_mut<ui::Text>(e);
    if (!text) return;
    if (text.get().text != words) text->text = std::string(words);
    if (colour != nullptr) text.set_if_neq(&ui::Text::color, *colour);
}

// Draws one item onto one pool node; `s` is UI pixels per scene pixel. Sprites and rectangles
// share a pool, so a node may hold a picture in one frame and a solid block in the next. Each of
// the two methods therefore has to overwrite everything the other one sets.
struct Painter {
    World& world;
    const assets::GameAssets& assets;
    float s;

    void sprite(Entity e, const SpriteItem& item) {
        if (auto image = world.get_mut<ui::ImageNode>(e)) {
            if (inputs::atlas_image_stale(assets, image.get(), item.sprite))
                inputs::set_atlas_image(assets, *image, item.sprite);
            image.set_if_neq(&ui::ImageNode::flip_x, item.flip_x);
            image.set_if_neq(&ui::ImageNode::color, ui_colour(item.colour));
        }
        // The node may have been a rectangle last frame; without this its solid colour would show
        // through the transparent parts of the sprite.
        if (auto backing = world.get_mut<ui::BackgroundColor>(e))
            backing.set_if_neq(&ui::BackgroundColor::color, clear());
        const auto [w, h] = scene_sprite_size(item.sprite);
        // The item's own scale and the scene's multiply: a 16 by 16 sprite at item scale 1 in a
        // scene of scale 2 becomes 32 by 32 UI pixels.
        resize(world, e, w * item.scale * s, h * item.scale * s);
        place(world, e, {item.x * s, item.y * s});
    }

    // A solid rectangle: no picture, no flip, the node's own colour.
    void rect(Entity e, const RectItem& item) {
        const LinearColor colour = ui_colour(item.colour);
        if (auto image = world.get_mut<ui::ImageNode>(e)) {
            // Replacing the whole component with a fresh one drops the atlas picture and the flip
            // left by an earlier sprite in one go.
            ui::ImageNode plain;
            plain.color = colour;
            image.set_if_neq(std::move(plain));
        }
        if (auto backing = world.get_mut<ui::BackgroundColor>(e))
            backing.set_if_neq(&ui::BackgroundColor::color, colour);
        resize(world, e, item.w * s, item.h * s);
        place(world, e, {item.x * s, item.y * s});
    }

    // The group's order is root, cap frame, label, arrow, as spawn_scene_pools fills it. An item
    // at (50, 30) in a scene of scale 2 puts the root at left 60 and top 53, or top 54 while
    // pressed.
    void balloon(const std::array<Entity, 4>& group, const BalloonItem& item) {
        const auto [root, backing, label, arrow] = group;
        place(world, root,
              {item.x * s - BALLOON_HALF_W, item.y * s - (item.pressed ? PRESSED_UP : BALLOON_UP)});
        const auto* name = std::get_if<std::string>(&item.label);
        // An arrow label writes an empty string, otherwise the key name from an earlier frame
        // would stay beside the arrow.
        set_text(world, label, name != nullptr ? std::string_view(*name) : std::string_view{},
                 nullptr);
        // Display rather than visibility, so that an unused arrow takes no room in the cap and the
        // name alone sets its width.
        if (auto node = world.get_mut<ui::Node>(arrow))
            node.set_if_neq(&ui::Node::display,
                            name != nullptr ? ui::Display::None : ui::Display::Flex);
        if (const auto* turn = std::get_if<ArrowLabel>(&item.label))
            if (auto transform = world.get_mut<ui::UiTransform>(arrow))
                transform.set_if_neq(&ui::UiTransform::rotation, turn->angle * DEGREES);
        if (auto image = world.get_mut<ui::ImageNode>(backing))
            image.set_if_neq(&ui::ImageNode::color, item.pressed
                                                        ? LinearColor::srgb(0.78f, 0.74f, 0.82f)
                                                        : LinearColor::white());
    }

    void text(Entity tag, const TextItem& item) {
        place(world, tag, {item.x * s - TAG_HALF_W, item.y * s - TAG_UP});
        // The words sit on the tag's first child, not on the tag, so that child has to remain the
        // text node.
        const auto* children = world.get<dunavrel_engine::Children>(tag);
        if (children == nullptr || children->entities.empty()) return;
        const LinearColor colour = ui_colour(item.colour);
        set_text(world, children->entities.front(), item.text, &colour);
    }
};

float real_secs(const World& world) {
    return inputs::real_secs(world);
}

// Shared by the scene drawing and the step rows, so that both work from the same clock and
// override and the lit row matches the action on show.
float time_now(const World& world) {
    return scene_time(world.resource<Tutorial>(), real_secs(world),
                      inputs::switches(world).time_override);
}

ui::Node pool_node(float w, float h) {
    ui::Node node = ui_kit::sized_node(w, h);
    // Absolute placement keeps the pooled siblings from pushing one another about and makes left
    // and top, which place() rewrites, count from the clipping node.
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(0.0f);
    node.top = ui::Val::px(0.0f);
    return node;
}

}  // namespace

// Plays one whole loop in steps of POOL_SAMPLE_STEP and keeps the highest count of each kind
// separately, since the peaks may fall at different moments: samples with 5 sprites and 1 text,
// then 3 sprites and 2 texts, give pools of 5 and 2. A peak that falls between two samples is not
// counted, and draw_scene_items leaves out what exceeds the pool.
ScenePoolSizes scene_pool_sizes(uint8_t kind, uint8_t variant, const ControlLabels& labels) {
    ScenePoolSizes most;
    const float loop = scene_loop_seconds(kind, variant);
    for (float t = 0.0f; t < loop; t += POOL_SAMPLE_STEP) {
        ScenePoolSizes now;
        for (const SceneItem& item : build_tutorial_scene(kind, variant, labels, t)) {
            switch (scene_item_kind(item)) {
                // Counted together because draw_scene_items takes nodes for both from the one
                // sprite pool.
                case SceneItemKind::Sprite:
                case SceneItemKind::Rect:
                    ++now.sprites;
                    break;
                case SceneItemKind::Balloon:
                    ++now.balloons;
                    break;
                case SceneItemKind::Text:
                    ++now.texts;
                    break;
            }
        }
        most.sprites = std::max(most.sprites, now.sprites);
        most.balloons = std::max(most.balloons, now.balloons);
        most.texts = std::max(most.texts, now.texts);
    }
    return most;
}

// Fills only the three entity lists. The labels, scale, scene and variant keep their defaults
// until the caller sets them, and update_tutorial_vignette reads all four to build and draw the
// scene.
Vignette spawn_scene_pools(dunavrel_engine::EntityCommands& clipping,
                           const assets::GameAssets* assets, bool large,
                           const ScenePoolSizes& sizes) {
    Vignette out;
    clipping.with_children([&](ChildCommands& pools) {
        for (std::size_t i = 0; i < sizes.sprites; ++i)
            out.sprites.push_back(pools
                                      .spawn(pool_node(16.0f, 16.0f),
                                             inputs::atlas_image(assets, 0),
                                             ui::BackgroundColor{clear()}, ui::UiTransform{},
                                             Visibility::Hidden, ui::Pickable::ignore())
                                      .id());
        for (std::size_t i = 0; i < sizes.balloons; ++i) {
            std::array<Entity, 4> group{};
            // The root has a fixed width and centres its cap, so a wide key name and a narrow one
            // both sit over the anchor without the text being measured.
            auto balloon = pools.spawn(parts::centring(pool_node(80.0f, 14.0f)), ui::UiTransform{},
                                       Visibility::Hidden, ui::Pickable::ignore());
            group[0] = balloon.id();
            balloon.with_children([&](ChildCommands& in) {
                ui::Node chip = parts::centring(ui::Node{});
                chip.height = ui::Val::px(12.0f);
                // A minimum only: a one-letter key keeps a cap of normal width, while longer names
                // widen it.
                chip.min_width = ui::Val::px(13.0f);
                chip.padding = {ui::Val::px(3.0f), ui::Val::px(3.0f), ui::Val::px(1.0f),
                                ui::Val::px(3.0f)};
                in.spawn(chip, ui::Pickable::ignore()).with_children([&](ChildCommands& cap) {
                    group[1] = parts::spawn_frame(cap, assets, inputs::KEY_CAP,
                                                  LinearColor::white(), 3.0f);
                    const LinearColor ink = LinearColor::srgb(0.16f, 0.12f, 0.20f);
                    group[2] =
                        parts::spawn_text(cap, "", ink, parts::text_size(large, 6.5f), false);
                    ui::Node arrow = ui_kit::sized_node(7.0f, 7.0f);
                    // Starts out of the layout, matching the empty label; balloon() switches it on
                    // when the item carries an arrow.
                    arrow.display = ui::Display::None;
                    ui::ImageNode picture = inputs::atlas_image(assets, inputs::ARROW);
                    picture.color = ink;
                    group[3] = cap.spawn(arrow, std::move(picture), ui::UiTransform{},
                                         ui::Pickable::ignore())
                                   .id();
                });
            });
            out.balloons.push_back(group);
        }
        for (std::size_t i = 0; i < sizes.texts; ++i) {
            ui::Node tag = pool_node(40.0f, 0.0f);
            // Replaces the zero height passed to pool_node, so the tag grows to fit its text.
            tag.height = ui::Val::automatic();
            tag.justify_content = ui::JustifyContent::Center;
            auto text =
                pools.spawn(tag, ui::UiTransform{}, Visibility::Hidden, ui::Pickable::ignore());
            text.with_children([&](ChildCommands& in) {
                parts::spawn_text(in, "", parts::gold(), parts::text_size(large, 8.0f), true);
            });
            out.texts.push_back(text.id());
        }
    });
    return out;
}

// Hands out pool nodes in item order, with one counter per pool. Items beyond a pool's size are
// skipped, so nothing is spawned while drawing.
void draw_scene_items(World& world, const Vignette& vignette, std::span<const SceneItem> items) {
    Painter paint{world, inputs::game_or_empty(inputs::game_assets(world)), vignette.scale};
    std::size_t sprites = 0, balloons = 0, texts = 0;
    for (const SceneItem& item : items) {
        if (const auto* sprite = std::get_if<SpriteItem>(&item)) {
            if (sprites < vignette.sprites.size())
                paint.sprite(vignette.sprites[sprites++], *sprite);
        } else if (const auto* rect = std::get_if<RectItem>(&item)) {
            if (sprites < vignette.sprites.size()) paint.rect(vignette.sprites[sprites++], *rect);
        } else if (const auto* balloon = std::get_if<BalloonItem>(&item)) {
            if (balloons < vignette.balloons.size())
                paint.balloon(vignette.balloons[balloons++], *balloon);
        } else if (const auto* text = std::get_if<TextItem>(&item)) {
            if (texts < vignette.texts.size()) paint.text(vignette.texts[texts++], *text);
        }
    }
    // The counters now stand at the first unused node of each pool. Hiding from there on removes
    // what an earlier, fuller frame left showing; for a balloon the root is enough, as its parts
    // hang below it.
    for (; sprites < vignette.sprites.size(); ++sprites) hide(world, vignette.sprites[sprites]);
    for (; balloons < vignette.balloons.size(); ++balloons)
        hide(world, vignette.balloons[balloons][0]);
    for (; texts < vignette.texts.size(); ++texts) hide(world, vignette.texts[texts]);
}

float scene_time(const Tutorial& tutorial, float real_secs, std::optional<float> override) {
    // A finite override is returned unchanged, even when negative; NaN and infinity fall through
    // to the clock.
    if (override && std::isfinite(*override)) return *override;
    const float since = real_secs - tutorial.page_shown_at;
    return since > 0.0f ? since : 0.0f;
}

// Returns a zero-based index. With u at 4.0 in the Classic scene, the starts 0, 1.35 and 3.6 have
// passed and 5.5 has not, so the result is 2. The last match wins, which is why the starts must
// ascend.
uint64_t current_scene_step(uint8_t scene, uint8_t variant, float t) {
    const float loop = scene_loop_seconds(scene, variant);
    float u = std::fmod(t, loop);
    // fmod keeps the sign of its first argument, so a negative override needs shifting into the
    // loop: -1 in a loop of 8 seconds becomes 7.
    if (u < 0.0f) u += loop;
    const StepStarts& starts = steps_of(scene, variant);
    uint64_t step = 0;
    for (std::size_t i = 0; i < starts.count; ++i)
        if (u >= starts.at[i]) step = i;
    return step;
}

// The absolute sine makes two hops per full wave, one about every 1.05 seconds, and rounding keeps
// the icon on whole pixels. With phase 0, t = 0.1 gives 0.59, rounded to 1, and t = 0.5 gives
// 1.99, rounded to 2.
float bob_lift(float phase, float t) {
    return std::round(2.0f * std::abs(std::sin(3.0f * t + phase)));
}

void update_tutorial_vignette(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    if (!world.resource<Tutorial>().open) return;
    const float t = time_now(world);
    // Gathered first so that drawing, which takes mutable access to other entities' components,
    // runs after the query has ended. The pointers refer to live components, so the loop below
    // must not spawn, despawn or add components.
    std::vector<const Vignette*> vignettes;
    world.query<const Vignette>().each([&](const Vignette& v) { vignettes.push_back(&v); });
    for (const Vignette* v : vignettes) {
        const std::vector<SceneItem> items =
            build_tutorial_scene(v->scene, v->variant, v->labels, t);
        draw_scene_items(world, *v, items);
    }
}

void animate_step_lights(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    if (!world.resource<Tutorial>().open) return;
    const float t = time_now(world);
    const assets::GameAssets& assets = inputs::game_or_empty(inputs::game_assets(world));
    std::vector<const StepLight*> lights;
    world.query<const StepLight>().each([&](const StepLight& l) { lights.push_back(&l); });
    for (const StepLight* light : lights) {
        // Worked out afresh from the time each frame, so no lit state is stored and the rows go
        // back to the first step when the loop restarts.
        const bool lit = light->step == current_scene_step(light->scene, light->variant, t);
        if (auto text = world.get_mut<ui::Text>(light->text))
            text.set_if_neq(&ui::Text::color, lit ? LinearColor::white() : parts::dim_lilac());
        const uint64_t badge = lit ? inputs::BADGE_LIT : inputs::BADGE_DIM;
        if (auto image = world.get_mut<ui::ImageNode>(light->badge))
            if (inputs::atlas_image_stale(assets, image.get(), badge))
                inputs::set_atlas_image(assets, *image, badge);
    }
}

void bob_tutorial_icons(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    if (!world.resource<Tutorial>().open) return;
    // The plain clock, not time_now: a time override holds the scene and the step rows still but
    // leaves the icons hopping.
    const float t = real_secs(world);
    world.query<const Bob, ui::UiTransform>().each([&](const Bob& bob, Mut<ui::UiTransform> at) {
        // Negative y is up. Moving the transform instead of the insets leaves the layout alone, so
        // the icon's neighbours do not shift as it hops.
        at.set_if_neq(&ui::UiTransform::translation, Vec2{0.0f, -bob_lift(bob.phase, t)});
    });
}

}  // namespace dunavrel_client::tutorial
