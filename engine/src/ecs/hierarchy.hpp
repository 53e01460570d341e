// Parent/child links: `ChildOf` is the truth, the world keeps `Children` in step with it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/src/ecs/entity.hpp"

namespace dunavrel_engine {

// Makes the entity a child of `parent`. Inserting it appends the entity to the parent's
// `Children`; removing it (or despawning the child) takes it out again. The parent must be alive.
// Change it by inserting a new one, never through `Mut` (that would bypass the bookkeeping).
struct ChildOf {
    Entity parent;
    friend bool operator==(const ChildOf&, const ChildOf&) = default;
};

// The children of an entity in the order they were attached. Maintained by the world: read it,
// never insert or edit it. Removed when the last child leaves. Despawning an entity despawns
// its children too (engine/README.md gives the order).
struct Children {
    std::vector<Entity> entities;

    auto begin() const { return entities.begin(); }
    auto end() const { return entities.end(); }
    size_t size() const { return entities.size(); }
    bool empty() const { return entities.empty(); }
    Entity operator[](size_t i) const { return entities[i]; }
};

}  // namespace dunavrel_engine
