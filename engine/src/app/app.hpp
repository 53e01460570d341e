// The application: a world, its schedules and plugins, and the frame loop.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/src/app/condition.hpp"
#include "engine/src/app/schedule.hpp"
#include "engine/src/app/system_config.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {

class App;

// A plugin registers resources, messages, observers and systems. Each is added once.
using PluginFn = void (*)(App&);

// Sent to end the app; `App::run` returns the code of the first one.
struct AppExit {
    int code = 0;
    static AppExit success() { return {0}; }
    static AppExit error(int code = 1) { return {code == 0 ? 1 : code}; }
    bool is_success() const { return code == 0; }
};

class App {
  public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    World& world() { return world_; }

    // Runs `fn(*this)` unless that plugin was added before (then it logs and refuses).
    App& add_plugin(PluginFn fn, std::string_view name);
    template <auto... Fs>
    App& add_plugins() {
        (add_plugin(Fs, value_name<Fs>()), ...);
        return *this;
    }
    // Adds each plugin that is not there yet and passes over the others without a word: for
    // modules that need a plugin (render, audio) that someone else may own.
    template <auto... Fs>
    App& require_plugins() {
        ((has_plugin(Fs) ? void() : void(add_plugin(Fs, value_name<Fs>()))), ...);
        return *this;
    }
    bool has_plugin(PluginFn fn) const;

    // Several configs in one call form one group with no order among them.
    template <class... Cs>
    App& add_systems(ScheduleLabel label, Cs&&... configs) {
        if constexpr (sizeof...(Cs) == 1)
            schedule(label).add(SystemConfigs(std::forward<Cs>(configs)...));
        else
            schedule(label).add(group(std::forward<Cs>(configs)...));
        return *this;
    }
    template <class S>
    SetConfig configure_set(ScheduleLabel label) {
        Schedule& s = schedule(label);
        return SetConfig(s, s.set_index(set_key<S>(), type_name<S>()));
    }
    // Created empty on first mention.
    Schedule& schedule(ScheduleLabel label);
    // Runs the schedule if it exists (applying the world's own queue first).
    void run_schedule(ScheduleLabel label);

    template <class T>
    App& insert_resource(T value) {
        world_.insert_resource(std::move(value));
        return *this;
    }
    template <class T>
    App& init_resource() {
        world_.init_resource<T>();
        return *this;
    }
    // Registers message type M. Registering it again does nothing: one queue, messages kept,
    // so every module that sends or reads M may register it.
    template <class M>
    App& add_message() {
        world_.add_message<M>();
        return *this;
    }
    template <class F>
    App& add_observer(F&& observer) {
        world_.add_observer(std::forward<F>(observer));
        return *this;
    }
    // Registers state type S (an enum) with its initial value: inserts `State<S>` and
    // `NextState<S>`; the first update enters `initial` before PreStartup.
    template <class S>
    App& init_state(S initial);

    // One frame. The first also builds every schedule (an ordering cycle aborts, naming the
    // systems), enters the initial states and runs PreStartup, Startup, PostStartup.
    void update();
    // Updates until an AppExit is sent; returns its code.
    int run();
    // The first AppExit sent so far, if any.
    std::optional<AppExit> exit_requested() const { return exit_; }

  private:
    struct StateDriver {
        uint32_t state_type;
        void (*enter_initial)(App&);
        void (*transition)(App&);
    };
    struct LabeledSchedule {
        ScheduleLabel label;
        std::unique_ptr<Schedule> schedule;
    };

    Schedule* find_schedule(ScheduleLabel label);
    void start();
    void run_fixed_loop();
    void note_exit();

    World world_;
    std::vector<LabeledSchedule> schedules_;
    std::vector<PluginFn> plugins_;
    std::vector<StateDriver> states_;
    uint64_t exit_cursor_ = 0;
    std::optional<AppExit> exit_;
    bool started_ = false;
};

}  // namespace dunavrel_engine

#include "engine/src/app/state.hpp"
