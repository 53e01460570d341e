// Building a schedule's order (stable topological sort) and running it.
#include "engine/src/app/schedule.hpp"

#include <algorithm>
#include <functional>
#include <queue>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine {

// Flattens nested system configs into lists of systems and sets, sorts the systems and runs them
// under their conditions. Adding creates nodes and chain edges, building resolves ordering targets
// into more edges and sorts, and running walks the sorted order. Systems and sets refer to each
// other by list index, so entries are only appended. Whatever can affect the order or the number
// of sets clears `built_`, and the next run rebuilds. A condition added to an existing set needs
// no rebuild, because conditions are read while running.
SetConfig& SetConfig::run_if(Condition c) {
    schedule_->sets_[set_]->conditions.push_back(
        std::make_unique<Schedule::ConditionSlot>(std::move(c)));
    return *this;
}

// Linear lookup by key; the name given on the first mention is the one that stays.
uint32_t Schedule::set_index(SetKey key, std::string_view name) {
    for (uint32_t i = 0; i < sets_.size(); ++i)
        if (sets_[i]->key == key) return i;
    auto set = std::make_unique<SetNode>();
    set->key = key;
    set->name = std::string(name);
    sets_.push_back(std::move(set));
    // build() sizes `set_results_` to the number of sets, so a new index is out of range there
    // until the next build.
    built_ = false;
    return static_cast<uint32_t>(sets_.size() - 1);
}

void Schedule::add(const SystemConfigs& configs) {
    flatten(configs);
    built_ = false;
}

// Adds the systems below `c` depth first and returns their indices, so each enclosing level can
// apply its own modifiers to all of them. Indices therefore follow the order of writing, which
// build() uses to break ties.
std::vector<uint32_t> Schedule::flatten(const SystemConfigs& c) {
    std::vector<uint32_t> members;
    if (c.fn_) {
        const auto index = static_cast<uint32_t>(systems_.size());
        systems_.push_back(std::make_unique<SystemNode>(c.fn_, c.name_));
        SystemNode& node = *systems_.back();
        // Each system gets its own copy of the condition with its own state, even when the same
        // config is added twice.
        for (const Condition& cond : c.conditions_)
            node.conditions.push_back(std::make_unique<ConditionSlot>(cond));
        members.push_back(index);
    } else {
        std::vector<uint32_t> previous;
        for (const SystemConfigs& item : c.items_) {
            std::vector<uint32_t> part = flatten(item);
            // Links every system of the previous item to every system of this one: chain(a,
            // group(b, c), d) gives a→b, a→c, b→d and c→d.
            if (c.chained_)
                for (const uint32_t a : previous)
                    for (const uint32_t b : part) chain_edges_.emplace_back(a, b);
            // An empty item keeps `previous` as it was, so chain(a, group(), b) still orders a
            // before b.
            if (c.chained_ && !part.empty()) previous = part;
            members.insert(members.end(), part.begin(), part.end());
        }
        // A group's conditions belong to an unnamed set, so they are evaluated once for all.
        if (!c.conditions_.empty()) {
            // The `true` flag keeps these counted ids apart from type ids: {3, true} and {3,
            // false} are different sets.
            const uint32_t set = set_index({anonymous_sets_++, true}, "anonymous group");
            for (const Condition& cond : c.conditions_)
                sets_[set]->conditions.push_back(std::make_unique<ConditionSlot>(cond));
            for (const uint32_t m : members) systems_[m]->sets.push_back(set);
        }
    }
    for (const uint32_t m : members) {
        SystemNode& node = *systems_[m];
        node.after.insert(node.after.end(), c.after_.begin(), c.after_.end());
        node.before.insert(node.before.end(), c.before_.begin(), c.before_.end());
        for (const auto& s : c.sets_) node.sets.push_back(set_index(s.key, s.name));
    }
    return members;
}

// Matches sets through `all_sets`, so a target set also covers the systems of sets nested in it.
// build() must fill those lists before calling this. A function added several times yields every
// instance.
std::vector<uint32_t> Schedule::resolve(const OrderTarget& t) const {
    std::vector<uint32_t> found;
    for (uint32_t i = 0; i < systems_.size(); ++i) {
        const SystemNode& node = *systems_[i];
        if (t.system ? node.fn == t.system
                     : std::any_of(node.all_sets.begin(), node.all_sets.end(),
                                   [&](uint32_t s) { return sets_[s]->key == t.set; }))
            found.push_back(i);
    }
    // Ordering against something absent is allowed (a module may be left out); say so quietly.
    if (found.empty() && !t.name.empty())
        logger("dunavrel_engine::app")->debug("{}: ordering target {} is not here", name_, t.name);
    return found;
}

std::expected<void, ScheduleError> Schedule::build() {
    const auto n = static_cast<uint32_t>(systems_.size());
    // Enclosing sets, outermost first, so a set's conditions run before its members' sets.
    for (auto& node : systems_) {
        node->all_sets.clear();
        // Parents are pushed before the set itself, and a set reached by two routes is listed
        // once. With HudSet inside UiSet, a HudSet system gets [UiSet, HudSet].
        std::function<void(uint32_t)> visit = [&](uint32_t s) {
            if (std::find(node->all_sets.begin(), node->all_sets.end(), s) != node->all_sets.end())
                return;
            for (const uint32_t p : sets_[s]->parents) visit(p);
            node->all_sets.push_back(s);
        };
        for (const uint32_t s : node->sets) visit(s);
    }

    std::vector<std::vector<uint32_t>> succs(n);
    std::vector<std::vector<uint32_t>> preds(n);
    const auto edge = [&](uint32_t first, uint32_t second) {
        if (first == second) return;  // e.g. a system ordered after its own set
        succs[first].push_back(second);
        preds[second].push_back(first);
    };
    for (const auto& [a, b] : chain_edges_) edge(a, b);
    for (uint32_t i = 0; i < n; ++i) {
        for (const OrderTarget& t : systems_[i]->after)
            for (const uint32_t j : resolve(t)) edge(j, i);
        for (const OrderTarget& t : systems_[i]->before)
            for (const uint32_t j : resolve(t)) edge(i, j);
    }
    for (uint32_t s = 0; s < sets_.size(); ++s) {
        // The empty name keeps resolve() from logging about a set that has no systems.
        const std::vector<uint32_t> members = resolve({nullptr, sets_[s]->key, {}});
        for (const OrderTarget& t : sets_[s]->after)
            for (const uint32_t j : resolve(t))
                for (const uint32_t m : members) edge(j, m);
        for (const OrderTarget& t : sets_[s]->before)
            for (const uint32_t j : resolve(t))
                for (const uint32_t m : members) edge(m, j);
    }

    // Kahn's algorithm, always taking the ready system added first: a stable order.
    std::vector<uint32_t> indegree(n, 0);
    // An edge given twice is counted twice here and also taken off twice through `succs`, so
    // duplicates need no filtering.
    for (uint32_t i = 0; i < n; ++i) indegree[i] = static_cast<uint32_t>(preds[i].size());
    // std::greater makes this a min-heap on the index. With systems 0, 1, 2 and the edge 2→0, the
    // order is 1, 2, 0.
    std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<>> ready;
    for (uint32_t i = 0; i < n; ++i)
        if (indegree[i] == 0) ready.push(i);
    order_.clear();
    while (!ready.empty()) {
        const uint32_t i = ready.top();
        ready.pop();
        order_.push_back(i);
        for (const uint32_t j : succs[i])
            if (--indegree[j] == 0) ready.push(j);
    }
    // Systems on a cycle, and those that depend on them, never drop to zero, so a short order
    // means a cycle.
    if (order_.size() != n) {
        order_.clear();
        return std::unexpected(ScheduleError{describe_cycle(preds, indegree)});
    }
    set_results_.assign(sets_.size(), -1);
    built_ = true;
    return {};
}

// Needs at least one nonzero entry in `indegree`, or the first search would run off the end;
// build() calls it only after an incomplete sort.
std::string Schedule::describe_cycle(const std::vector<std::vector<uint32_t>>& preds,
                                     const std::vector<uint32_t>& indegree) const {
    // Every system left unsorted has an unsorted predecessor, so walking predecessors from one of
    // them must come back round to a system already on the path.
    uint32_t at = 0;
    while (indegree[at] == 0) ++at;
    std::vector<uint32_t> path;
    while (std::find(path.begin(), path.end(), at) == path.end()) {
        path.push_back(at);
        for (const uint32_t p : preds[at])
            if (indegree[p] != 0) {
                at = p;
                break;
            }
    }
    // The cycle is the path from the first visit of `at`, in predecessor order: reverse it so it
    // reads in run order, and start it at the system added first.
    std::vector<uint32_t> cycle(std::find(path.begin(), path.end(), at), path.end());
    // For a→b→c→a added in that order, the walk gives a, c, b; reversing gives b, c, a and
    // rotating gives a, b, c, printed with a closing a.
    std::reverse(cycle.begin(), cycle.end());
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    std::string text = "ordering cycle in " + name_ + ": ";
    for (const uint32_t i : cycle) text += systems_[i]->state.name + " → ";
    text += systems_[cycle.front()]->state.name;
    return text;
}

// The views point into the systems' own names and must not outlive the schedule.
std::vector<std::string_view> Schedule::order() const {
    std::vector<std::string_view> names;
    for (const uint32_t i : order_) names.push_back(systems_[i]->state.name);
    return names;
}

// An empty list yields true, so a set without conditions never blocks its systems.
bool Schedule::evaluate(std::vector<std::unique_ptr<ConditionSlot>>& conditions, World& world) {
    // All are evaluated, so conditions that keep state (cursors, ticks) see every frame.
    bool result = true;
    for (auto& slot : conditions) {
        bool value = false;
        world.run_as(slot->state, [&](SystemCtx& ctx) { value = slot->condition.test(ctx); });
        result = result && value;
    }
    return result;
}

void Schedule::run(World& world) {
    if (!built_) {
        const auto built = build();
        DUNAVREL_ENGINE_CHECK(built.has_value(), "{}", built.error().message);
    }
    // Forgets the previous run's answers, so every set is asked afresh.
    std::fill(set_results_.begin(), set_results_.end(), int8_t{-1});
    for (const uint32_t i : order_) {
        SystemNode& node = *systems_[i];
        bool ok = true;
        for (const uint32_t s : node.all_sets) {
            // Asked at the first system that needs it and then reused, so later members get the
            // same answer even if a system in between changed what the condition reads. It runs
            // even when `ok` is already false.
            if (set_results_[s] < 0) set_results_[s] = evaluate(sets_[s]->conditions, world);
            ok = ok && set_results_[s] == 1;
        }
        // A system's own conditions are not evaluated while one of its sets says no, so for them
        // "since last run" spans the blocked frames.
        if (ok && !node.conditions.empty()) ok = evaluate(node.conditions, world);
        if (ok) world.run_as(node.state, [&](SystemCtx& ctx) { node.fn(ctx); });
    }
}

}  // namespace dunavrel_engine
