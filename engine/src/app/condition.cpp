// Non-template run conditions.
#include "engine/src/app/condition.hpp"

namespace dunavrel_engine {

// Wraps a condition in its negation, building the name before `c` is moved away.
Condition not_(Condition c) {
    std::string name = "not_(" + c.name() + ")";
    return Condition(std::move(name), [c = std::move(c)](SystemCtx& ctx) { return !c.test(ctx); });
}

}  // namespace dunavrel_engine
