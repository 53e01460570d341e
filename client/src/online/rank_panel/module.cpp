// The panel's upkeep: it is rebuilt when its slot appears, when the result arrives or changes
// and when the result is overdue; the badge pops and the sparks fly after a rise.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/src/online/rank_panel/inputs.hpp"
#include "client/src/online/rank_panel/rank_panel.hpp"

namespace dunavrel_client::rank_panel {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Entity;
using engine::Mut;

constexpr float POP_SECS = 0.5f;
constexpr float SPARK_SECS = 1.4f;

// What the panel shows now, and the slot it first saw and when.
struct PanelMemory {
    std::optional<Entity> seen;
    float seen_at = 0.0f;
    // Kept in the link's wire form, so that an unchanged result is compared where it lies and
    // read into the panel's form only when it changes.
    struct Key {
        Entity panel;
        std::optional<dunavrel_protocol::ServerMsg::RankedResult> wire;
        bool overdue = false;
    };
    std::optional<Key> drawn;
};

}  // namespace

float pop_scale(float t) {
    const float u = 1.0f - std::clamp(t / POP_SECS, 0.0f, 1.0f);
    return 1.5f - 0.5f * (1.0f - u * u * u);
}

SparkPose spark_pose(float angle, float t) {
    const float p = std::clamp(t / SPARK_SECS, 0.0f, 1.0f);
    SparkPose pose;
    pose.alpha = p >= 1.0f ? 0.0f : 0.85f * std::sin(std::numbers::pi_v<float> * p);
    pose.r = 12.0f + 16.0f * p;
    pose.left = 17.0f + std::cos(angle) * pose.r - 2.5f;
    pose.top = 20.0f + std::sin(angle) * pose.r - 6.0f * p - 2.5f;
    return pose;
}

void update_rank_panel(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    PanelMemory& memory = ctx.local<PanelMemory>();
    std::optional<Entity> panel;
    size_t panels = 0;
    world.query<const RankPanel>().each([&](Entity e, const RankPanel&) {
        panel = e;
        ++panels;
    });
    if (panels != 1) {
        memory = {};
        return;
    }
    const float now = inputs::now(world);
    if (memory.seen != panel) {
        memory.seen = panel;
        memory.seen_at = now;
    }
    static const std::optional<dunavrel_protocol::ServerMsg::RankedResult> NO_RESULT;
    const net::Net* net = inputs::net_of(world);
    const auto& wire = net != nullptr ? net::rank_record(*net) : NO_RESULT;
    const bool overdue = !wire && now - memory.seen_at > OVERDUE_SECS;
    if (memory.drawn && memory.drawn->panel == *panel && memory.drawn->overdue == overdue &&
        memory.drawn->wire == wire)
        return;
    memory.drawn.emplace(PanelMemory::Key{*panel, wire, overdue});
    const std::optional<RankedResult> result =
        wire ? std::optional(ranked_result_of(*wire)) : std::nullopt;
    engine::Commands commands = ctx.commands();
    if (const auto* children = world.get<engine::Children>(*panel))
        for (const Entity child : *children) commands.entity(child).despawn();
    const settings::Settings* s = inputs::settings_of(world);
    PanelInputs in;
    in.result = result ? &*result : nullptr;
    in.overdue = overdue;
    in.lang = inputs::language(world);
    in.effects = s != nullptr ? s->effects : settings::EffectsLevel::Low;
    in.kit = ui_kit::kit_of(world);
    in.now = now;
    commands.entity(*panel).with_children(
        [&](engine::ChildCommands& root) { build_ranked_result_panel(root, in); });
}

void animate_rank_badges(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const float now = inputs::now(world);
    world.query<const PopBadge, ui::UiTransform>().each(
        [&](Entity e, const PopBadge& pop, Mut<ui::UiTransform> transform) {
            if (world.has<Spark>(e)) return;
            const float scale = pop_scale(now - pop.start);
            transform.set_if_neq(&ui::UiTransform::scale, ui::Vec2{scale, scale});
        });
    world.query<const Spark, ui::ImageNode, ui::Node>().each(
        [&](Entity e, const Spark& spark, Mut<ui::ImageNode> image, Mut<ui::Node> node) {
            if (world.has<PopBadge>(e)) return;
            const SparkPose pose = spark_pose(spark.angle, now - spark.start);
            // Compared before written: a spark at rest marks neither the layout nor the picture.
            node.set_if_neq(&ui::Node::left, ui::Val::px(pose.left));
            node.set_if_neq(&ui::Node::top, ui::Val::px(pose.top));
            image.set_if_neq(&ui::ImageNode::color,
                             engine::render::LinearColor::srgb(1.0f, 0.9f, 0.5f, pose.alpha));
        });
}

void plugin(engine::App& app) {
    using engine::system;
    app.add_systems(engine::Update,
                    engine::group(system<&update_rank_panel>(), system<&animate_rank_badges>())
                        .run_if(&session::match_exists));
}

}  // namespace dunavrel_client::rank_panel
