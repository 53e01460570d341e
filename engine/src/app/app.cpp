// The frame loop of the application, its schedules and plugins.
#include "engine/src/app/app.hpp"

#include <algorithm>
#include <string>

#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine {

namespace {
// Drives the application one frame at a time: schedules are created on first use, built on the
// first frame and then run in a fixed order against one world. The first `update` goes through
// `start`, which enters the initial states before the startup schedules. Later frames run the
// state transitions between PreUpdate and PostTransition instead. `run` repeats frames until
// `note_exit` has picked up an AppExit.
const std::shared_ptr<spdlog::logger>& log() {
    static const auto logger_ = logger("dunavrel_engine::app");
    return logger_;
}

std::string label_name(ScheduleLabel label) {
    static constexpr const char* NAMES[] = {
        "PreStartup",     "Startup",        "PostStartup", "First",           "PreUpdate",
        "PostTransition", "FixedPreUpdate", "FixedUpdate", "FixedPostUpdate", "Update",
        "PostUpdate",     "Last",           "OnEnter",     "OnExit"};
    std::string name = NAMES[static_cast<size_t>(label.kind)];
    if (label.kind == ScheduleKind::OnEnter || label.kind == ScheduleKind::OnExit)
        name += fmt::format("(state {} = {})", label.state_type, label.state_value);
    return name;
}

constexpr ScheduleLabel STARTUP[] = {PreStartup, Startup, PostStartup};
constexpr ScheduleLabel FIXED[] = {FixedPreUpdate, FixedUpdate, FixedPostUpdate};
}  // namespace

App::App() {
    world_.add_message<AppExit>();
}

App::~App() = default;

App& App::add_plugin(PluginFn fn, std::string_view name) {
    // A plugin is known by its function pointer; the name serves the log alone.
    if (has_plugin(fn)) {
        log()->warn("plugin {} was already added; refused", name);
        return *this;
    }
    // Recorded before it runs, so a plugin that leads back to itself is refused instead of
    // recursing without end.
    plugins_.push_back(fn);
    fn(*this);
    return *this;
}

bool App::has_plugin(PluginFn fn) const {
    return std::find(plugins_.begin(), plugins_.end(), fn) != plugins_.end();
}

Schedule* App::find_schedule(ScheduleLabel label) {
    for (LabeledSchedule& s : schedules_)
        if (s.label == label) return s.schedule.get();
    return nullptr;
}

Schedule& App::schedule(ScheduleLabel label) {
    if (Schedule* s = find_schedule(label)) return *s;
    // The schedule has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    schedules_.push_back({label, std::make_unique<Schedule>(label_name(label))});
    return *schedules_.back().schedule;
}

void App::run_schedule(ScheduleLabel label) {
    world_.flush();
    if (Schedule* s = find_schedule(label)) s->run(world_);
}

void App::start() {
    started_ = true;
    std::string errors;
    // Builds all schedules before the check, so that one message lists every failure.
    for (LabeledSchedule& s : schedules_)
        if (auto built = s.schedule->build(); !built) errors += built.error().message + "; ";
    DUNAVREL_ENGINE_CHECK(errors.empty(), "{}", errors);
    for (const StateDriver& d : states_) d.enter_initial(*this);
    for (const ScheduleLabel label : STARTUP) run_schedule(label);
}

void App::update() {
    const bool first_frame = !started_;
    if (first_frame) start();
    world_.update_messages();
    run_schedule(First);
    run_schedule(PreUpdate);
    // On the first frame the initial enter was the transition: at most one per frame.
    if (!first_frame)
        for (const StateDriver& d : states_) d.transition(*this);
    run_schedule(PostTransition);
    run_fixed_loop();
    run_schedule(Update);
    run_schedule(PostUpdate);
    run_schedule(Last);
    world_.flush();
    note_exit();
}

void App::run_fixed_loop() {
    const FrameTime* frame = world_.get_resource<FrameTime>();
    if (!frame || !world_.contains_resource<FixedTime>()) return;
    world_.resource_mut<FixedTime>()->overstep += frame->delta;
    // With a timestep of 10 and an overstep of 25, the fixed schedules run twice and 5 is carried
    // into the next frame.
    for (;;) {
        // Fetched anew on each pass, since the systems run below may have changed the resource.
        Mut<FixedTime> fixed = world_.resource_mut<FixedTime>();
        if (fixed.get().overstep < fixed.get().timestep) break;
        fixed->overstep -= fixed.get().timestep;
        fixed->elapsed += fixed.get().timestep;
        for (const ScheduleLabel label : FIXED) run_schedule(label);
    }
}

void App::note_exit() {
    const MessageStore<AppExit>* store = world_.message_store<AppExit>();
    // Messages older than `oldest` can no longer be read, so the cursor skips them.
    if (exit_cursor_ < store->oldest()) exit_cursor_ = store->oldest();
    // Once set, `exit_` is not replaced, so the first message decides the code.
    if (!exit_ && exit_cursor_ < store->count()) exit_ = store->at(exit_cursor_);
    exit_cursor_ = store->count();
}

// The exit is looked at between frames, so the frame that sends it still runs to its end.
int App::run() {
    while (!exit_) update();
    return exit_->code;
}

}  // namespace dunavrel_engine
