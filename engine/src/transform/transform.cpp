// Transform and visibility propagation.
#include "engine/src/transform/transform.hpp"

#include <vector>

namespace dunavrel_engine::transform {
namespace {

// Carries placement and visibility from parents to children, depth first, starting at entities
// that have a `Transform` and no `ChildOf`. Results go straight into components that exist; the
// rest queue in `missing` and are inserted after the walk.
struct Pending {
    Entity entity;
    GlobalTransform global;
    bool visible;
};

struct Walk {
    World& world;
    std::vector<Pending>& missing;

    // An entity without a `Transform` ends its branch, so descendants below it are not updated. A
    // hidden entity does not: a child set to `Visible` still shows under it.
    void visit(Entity e, const GlobalTransform& parent, bool parent_visible) {
        const Transform* t = world.get<Transform>(e);
        if (t == nullptr) return;
        const GlobalTransform global = GlobalTransform::from(*t).under(parent);
        const bool visible = shown(world.get<Visibility>(e), parent_visible);
        store(e, global, visible);
        if (const Children* children = world.get<Children>(e))
            for (const Entity child : *children) visit(child, global, visible);
    }

    // If either component is absent, both are queued, and the later inserts write the pair
    // together.
    void store(Entity e, const GlobalTransform& global, bool visible) {
        Mut<GlobalTransform> g = world.get_mut<GlobalTransform>(e);
        Mut<InheritedVisibility> iv = world.get_mut<InheritedVisibility>(e);
        if (!g || !iv) {
            missing.push_back({e, global, visible});
            return;
        }
        g.set_if_neq(global);
        iv.set_if_neq(InheritedVisibility{visible});
    }
};

}  // namespace

void propagate_transforms(SystemCtx& ctx) {
    World& world = ctx.world();
    // Both lists persist between runs of the system, hence the clearing. Roots are gathered first
    // so that the walk runs outside the query.
    std::vector<Entity>& roots = ctx.local<std::vector<Entity>>();
    std::vector<Pending>& missing = ctx.local<std::vector<Pending>>();
    roots.clear();
    missing.clear();
    world.query<const Transform>().without<ChildOf>().each(
        [&](Entity e, const Transform&) { roots.push_back(e); });
    Walk walk{world, missing};
    for (const Entity root : roots) walk.visit(root, GlobalTransform{}, true);
    // Inserting changes the storages, so it waits until the walk is over.
    for (const Pending& p : missing) {
        world.insert(p.entity, p.global);
        world.insert(p.entity, InheritedVisibility{p.visible});
    }
}

void transform_plugin(App& app) {
    app.add_systems(PostUpdate, system<&propagate_transforms>().in_set<TransformSystems>());
}

}  // namespace dunavrel_engine::transform
