// Run conditions: `bool(SystemCtx&)` predicates that gate systems, groups and sets.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {

// A condition is evaluated like a system: it has its own last run (so `resource_changed` means
// "since this condition last ran") and its own locals and message cursors. The parts of a
// combined condition (`not_`, `all_of`, `any_of`) share the state of the whole.
class Condition {
  public:
    Condition(std::string name, std::function<bool(SystemCtx&)> fn)
        : name_(std::move(name)), fn_(std::move(fn)) {}
    // Any `bool(SystemCtx&)` function or lambda.
    template <class F>
        requires(std::is_invocable_r_v<bool, F&, SystemCtx&> &&
                 !std::is_same_v<std::decay_t<F>, Condition>)
    Condition(F fn)  // NOLINT: implicit on purpose, so `run_if(&fn)` reads naturally
        : Condition("run condition", std::function<bool(SystemCtx&)>(std::move(fn))) {}

    bool test(SystemCtx& ctx) const { return fn_(ctx); }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::function<bool(SystemCtx&)> fn_;
};

// True while a resource of type T exists.
template <class T>
Condition resource_exists() {
    return Condition(fmt::format("resource_exists<{}>", type_name<T>()),
                     [](SystemCtx& ctx) { return ctx.world().contains_resource<T>(); });
}

// True when the resource was inserted (not replaced) since the condition last ran.
template <class T>
Condition resource_added() {
    return Condition(fmt::format("resource_added<{}>", type_name<T>()),
                     [](SystemCtx& ctx) { return ctx.resource_added<T>(); });
}

// True when the resource was inserted or changed since the condition last ran.
template <class T>
Condition resource_changed() {
    return Condition(fmt::format("resource_changed<{}>", type_name<T>()),
                     [](SystemCtx& ctx) { return ctx.resource_changed<T>(); });
}

// True while some entity has a T.
template <class T>
Condition any_with() {
    return Condition(fmt::format("any_with<{}>", type_name<T>()), [](SystemCtx& ctx) {
        const ComponentStorage<T>* s = ctx.world().storage<T>();
        return s && s->size() > 0;
    });
}

// True when messages of type M arrived since the condition last ran (it reads them all).
template <class M>
Condition on_message() {
    return Condition(fmt::format("on_message<{}>", type_name<M>()),
                     [](SystemCtx& ctx) { return !ctx.read<M>().empty(); });
}

Condition not_(Condition c);

// Every part is evaluated (none is skipped), so parts with state always see each frame.
template <class... Cs>
Condition all_of(Cs... parts) {
    std::vector<Condition> list{Condition(std::move(parts))...};
    return Condition("all_of", [list = std::move(list)](SystemCtx& ctx) {
        bool result = true;
        for (const Condition& c : list) result = c.test(ctx) && result;
        return result;
    });
}

template <class... Cs>
Condition any_of(Cs... parts) {
    std::vector<Condition> list{Condition(std::move(parts))...};
    return Condition("any_of", [list = std::move(list)](SystemCtx& ctx) {
        bool result = false;
        for (const Condition& c : list) result = c.test(ctx) || result;
        return result;
    });
}

}  // namespace dunavrel_engine
