// How systems are added to a schedule: `system<&fn>()`, groups, `chain`, ordering, sets,
// conditions.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/src/app/condition.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {

// A system set: any type used as a tag, e.g. `struct HudSet {};`.
struct SetKey {
    uint32_t id = 0;
    bool anonymous = false;  // made for a group's run condition
    friend bool operator==(const SetKey&, const SetKey&) = default;
};

template <class S>
SetKey set_key() {
    return {type_index<TypeFamily::Set, S>(), false};
}

// The target of an `after`/`before`: every instance of a system function, or every system of a set.
struct OrderTarget {
    SystemFn system = nullptr;
    SetKey set;
    std::string_view name;
};

// One system, or a group of them. Modifiers on a group apply to every system in it; a run
// condition on a group is evaluated once for the whole group.
class SystemConfigs {
  public:
    SystemConfigs(SystemFn fn, std::string_view name) : fn_(fn), name_(name) {}
    // Several systems with no order among them (`chained`: each after the one before it).
    SystemConfigs(std::vector<SystemConfigs> items, bool chained)
        : items_(std::move(items)), chained_(chained) {}

    template <auto F>
    SystemConfigs& after() & {
        return add_order(after_, {F, {}, value_name<F>()});
    }
    template <auto F>
    SystemConfigs after() && {
        return std::move(add_order(after_, {F, {}, value_name<F>()}));
    }
    template <class S>
    SystemConfigs& after() & {
        return add_order(after_, {nullptr, set_key<S>(), type_name<S>()});
    }
    template <class S>
    SystemConfigs after() && {
        return std::move(add_order(after_, {nullptr, set_key<S>(), type_name<S>()}));
    }
    template <auto F>
    SystemConfigs& before() & {
        return add_order(before_, {F, {}, value_name<F>()});
    }
    template <auto F>
    SystemConfigs before() && {
        return std::move(add_order(before_, {F, {}, value_name<F>()}));
    }
    template <class S>
    SystemConfigs& before() & {
        return add_order(before_, {nullptr, set_key<S>(), type_name<S>()});
    }
    template <class S>
    SystemConfigs before() && {
        return std::move(add_order(before_, {nullptr, set_key<S>(), type_name<S>()}));
    }
    template <class S>
    SystemConfigs& in_set() & {
        sets_.push_back({set_key<S>(), std::string(type_name<S>())});
        return *this;
    }
    template <class S>
    SystemConfigs in_set() && {
        sets_.push_back({set_key<S>(), std::string(type_name<S>())});
        return std::move(*this);
    }
    SystemConfigs& run_if(Condition c) & {
        conditions_.push_back(std::move(c));
        return *this;
    }
    SystemConfigs run_if(Condition c) && {
        conditions_.push_back(std::move(c));
        return std::move(*this);
    }

  private:
    friend class Schedule;
    struct NamedSet {
        SetKey key;
        std::string name;
    };

    SystemConfigs& add_order(std::vector<OrderTarget>& list, OrderTarget t) {
        list.push_back(t);
        return *this;
    }

    SystemFn fn_ = nullptr;  // null for a group
    std::string_view name_;
    std::vector<SystemConfigs> items_;
    bool chained_ = false;
    std::vector<OrderTarget> after_;
    std::vector<OrderTarget> before_;
    std::vector<NamedSet> sets_;
    std::vector<Condition> conditions_;
};

// The system `F` (a `void(SystemCtx&)` function), named after the function.
template <auto F>
SystemConfigs system() {
    static_assert(std::is_convertible_v<decltype(F), SystemFn>,
                  "a system is a function void(SystemCtx&)");
    return SystemConfigs(F, value_name<F>());
}

// Runs the items one after the other; the commands of each apply before the next starts.
template <class... Cs>
SystemConfigs chain(Cs&&... items) {
    std::vector<SystemConfigs> list;
    (list.push_back(SystemConfigs(std::forward<Cs>(items))), ...);
    return SystemConfigs(std::move(list), true);
}

// Items with no order among them, configured together.
template <class... Cs>
SystemConfigs group(Cs&&... items) {
    std::vector<SystemConfigs> list;
    (list.push_back(SystemConfigs(std::forward<Cs>(items))), ...);
    return SystemConfigs(std::move(list), false);
}

}  // namespace dunavrel_engine
