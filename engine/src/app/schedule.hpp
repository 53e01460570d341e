// Schedules: labels, and an ordered list of systems with sets and run conditions.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/src/app/system_config.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {

enum class ScheduleKind : uint8_t {
    PreStartup,
    Startup,
    PostStartup,
    First,
    PreUpdate,
    PostTransition,
    FixedPreUpdate,
    FixedUpdate,
    FixedPostUpdate,
    Update,
    PostUpdate,
    Last,
    OnEnter,
    OnExit,
};

// Names a schedule; OnEnter/OnExit labels also carry the state type and value.
struct ScheduleLabel {
    ScheduleKind kind;
    uint32_t state_type = 0;
    uint64_t state_value = 0;
    friend bool operator==(const ScheduleLabel&, const ScheduleLabel&) = default;
};

inline constexpr ScheduleLabel PreStartup{ScheduleKind::PreStartup};
inline constexpr ScheduleLabel Startup{ScheduleKind::Startup};
inline constexpr ScheduleLabel PostStartup{ScheduleKind::PostStartup};
inline constexpr ScheduleLabel First{ScheduleKind::First};
inline constexpr ScheduleLabel PreUpdate{ScheduleKind::PreUpdate};
// Every frame after the state transitions and before the fixed loop, so a state entered this
// frame is seen before its first fixed step.
inline constexpr ScheduleLabel PostTransition{ScheduleKind::PostTransition};
inline constexpr ScheduleLabel FixedPreUpdate{ScheduleKind::FixedPreUpdate};
inline constexpr ScheduleLabel FixedUpdate{ScheduleKind::FixedUpdate};
inline constexpr ScheduleLabel FixedPostUpdate{ScheduleKind::FixedPostUpdate};
inline constexpr ScheduleLabel Update{ScheduleKind::Update};
inline constexpr ScheduleLabel PostUpdate{ScheduleKind::PostUpdate};
inline constexpr ScheduleLabel Last{ScheduleKind::Last};

struct ScheduleError {
    std::string message;  // e.g. "ordering cycle in Update: a → b → a"
};

class Schedule;

// Configures a set within one schedule; returned by `App::configure_set<S>(schedule)`.
class SetConfig {
  public:
    SetConfig(Schedule& schedule, uint32_t set) : schedule_(&schedule), set_(set) {}

    template <auto F>
    SetConfig& after();
    template <class S>
    SetConfig& after();
    template <auto F>
    SetConfig& before();
    template <class S>
    SetConfig& before();
    // Makes this set part of set P: P's order and conditions apply to it.
    template <class P>
    SetConfig& in_set();
    // Evaluated once per schedule run, before the first system of the set.
    SetConfig& run_if(Condition c);

  private:
    Schedule* schedule_;
    uint32_t set_;
};

// Systems in a stable topological order: ties go by insertion order (plugin order, then call
// order). Each system runs only when its sets' and its own conditions hold; its commands apply
// right after it returns.
class Schedule {
  public:
    explicit Schedule(std::string name) : name_(std::move(name)) {}
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;

    void add(const SystemConfigs& configs);
    // The set's index, creating it (with `name`) on first mention.
    uint32_t set_index(SetKey key, std::string_view name);

    // Orders the systems; fails on an ordering cycle, naming its systems.
    [[nodiscard]] std::expected<void, ScheduleError> build();
    // Builds when needed (a cycle logs and aborts), then runs every system once.
    void run(World& world);

    const std::string& name() const { return name_; }
    size_t size() const { return systems_.size(); }
    // System names in run order (after a successful build).
    std::vector<std::string_view> order() const;

  private:
    friend class SetConfig;

    struct ConditionSlot {
        explicit ConditionSlot(Condition c) : condition(std::move(c)), state(condition.name()) {}
        Condition condition;
        SystemState state;
    };
    struct SystemNode {
        SystemNode(SystemFn fn, std::string_view name) : fn(fn), state(std::string(name)) {}
        SystemFn fn;
        SystemState state;
        std::vector<std::unique_ptr<ConditionSlot>> conditions;
        std::vector<uint32_t> sets;      // direct
        std::vector<uint32_t> all_sets;  // with enclosing sets, filled by build()
        std::vector<OrderTarget> after;
        std::vector<OrderTarget> before;
    };
    struct SetNode {
        SetKey key;
        std::string name;
        std::vector<std::unique_ptr<ConditionSlot>> conditions;
        std::vector<uint32_t> parents;
        std::vector<OrderTarget> after;
        std::vector<OrderTarget> before;
    };

    std::vector<uint32_t> flatten(const SystemConfigs& c);
    std::vector<uint32_t> resolve(const OrderTarget& t) const;
    bool evaluate(std::vector<std::unique_ptr<ConditionSlot>>& conditions, World& world);
    std::string describe_cycle(const std::vector<std::vector<uint32_t>>& preds,
                               const std::vector<uint32_t>& indegree) const;

    std::string name_;
    std::vector<std::unique_ptr<SystemNode>> systems_;
    std::vector<std::unique_ptr<SetNode>> sets_;
    std::vector<std::pair<uint32_t, uint32_t>> chain_edges_;  // (runs first, runs second)
    std::vector<uint32_t> order_;
    std::vector<int8_t> set_results_;  // per run: -1 not evaluated yet, 0 false, 1 true
    uint32_t anonymous_sets_ = 0;
    bool built_ = false;
};

template <auto F>
SetConfig& SetConfig::after() {
    schedule_->sets_[set_]->after.push_back({F, {}, value_name<F>()});
    schedule_->built_ = false;
    return *this;
}
template <class S>
SetConfig& SetConfig::after() {
    schedule_->sets_[set_]->after.push_back({nullptr, set_key<S>(), type_name<S>()});
    schedule_->built_ = false;
    return *this;
}
template <auto F>
SetConfig& SetConfig::before() {
    schedule_->sets_[set_]->before.push_back({F, {}, value_name<F>()});
    schedule_->built_ = false;
    return *this;
}
template <class S>
SetConfig& SetConfig::before() {
    schedule_->sets_[set_]->before.push_back({nullptr, set_key<S>(), type_name<S>()});
    schedule_->built_ = false;
    return *this;
}
template <class P>
SetConfig& SetConfig::in_set() {
    const uint32_t parent = schedule_->set_index(set_key<P>(), type_name<P>());
    schedule_->sets_[set_]->parents.push_back(parent);
    schedule_->built_ = false;
    return *this;
}

}  // namespace dunavrel_engine
