// Seams: a fact one module reads and another module writes. The reader declares the fact as a
// resource in its own public header and names it on the seam board in its plugin
// (`declare_seam<T>(app, "hud")`); it reads it through `seam_value<T>`, which gives the
// resource's neutral value (`T{}`) while no module has inserted it. The module that owns the
// fact inserts the resource in its plugin and keeps it current. The seam test builds the
// program's plugin order and checks the board against the README's list of open seams.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/ecs/type_id.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::common {

// One declared seam: the resource as written in code ("hud::SeatNames"), the reading module,
// and whether the world holds it.
struct Seam {
    std::string resource;
    std::string reader;
    bool (*written)(const dunavrel_engine::World&) = nullptr;
};

// Every seam the plugins declared, in declaration order.
struct SeamBoard {
    std::vector<Seam> seams;
};

// "hud::SeatNames" for dunavrel_client::hud::SeatNames.
[[nodiscard]] std::string seam_name(std::string_view type_name);

// Puts a seam on the board (once per name and reader); `written` tells whether a writer is in.
void declare_seam_entry(dunavrel_engine::App& app, std::string name, std::string_view reader,
                        bool (*written)(const dunavrel_engine::World&));

// Names resource `T` as a seam that module `reader` reads; its writer inserts `T`.
template <class T>
void declare_seam(dunavrel_engine::App& app, std::string_view reader) {
    declare_seam_entry(app, seam_name(dunavrel_engine::type_name<T>()), reader,
                       [](const dunavrel_engine::World& w) { return w.contains_resource<T>(); });
}

namespace detail {
template <class>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
    using type = C;
};
}  // namespace detail

// Names one operation of a resource of operations (`&menu::Neighbours::enter_room`) as a seam of
// `reader`; its writer installs the member in the resource the reader inserts.
template <auto Member>
void declare_seam_operation(dunavrel_engine::App& app, std::string_view reader) {
    using Owner = typename detail::MemberOf<decltype(Member)>::type;
    std::string_view name = dunavrel_engine::value_name<Member>();
    if (name.starts_with("&")) name.remove_prefix(1);
    declare_seam_entry(app, seam_name(name), reader, [](const dunavrel_engine::World& w) {
        const Owner* owner = w.get_resource<Owner>();
        return owner != nullptr && static_cast<bool>(owner->*Member);
    });
}

// The seam's current value: the writer's resource, or the neutral `T{}` without a writer.
template <class T>
[[nodiscard]] T seam_value(const dunavrel_engine::World& world) {
    const T* found = world.get_resource<T>();
    return found != nullptr ? *found : T{};
}

// Runs the operation a seam resource `T` holds in its member `run` (a function taking the world
// first); without a writer nothing runs and the answer is the neutral value of its type.
template <class T, class... Args>
auto run_seam(dunavrel_engine::World& world, Args&&... args) {
    using Run = decltype(T::run);
    using R = std::invoke_result_t<Run, dunavrel_engine::World&, Args...>;
    const T* hook = world.get_resource<T>();
    const Run run = hook != nullptr ? hook->run : nullptr;
    if (run == nullptr) {
        if constexpr (std::is_void_v<R>)
            return;
        else
            return R{};
    } else {
        return run(world, std::forward<Args>(args)...);
    }
}

// One row of the README's open list: a seam no module writes yet, who reads it and which
// module (a folder the program does not have yet) will write it.
struct OpenSeam {
    std::string resource;
    std::string reader;
    std::string writer;
    friend bool operator==(const OpenSeam&, const OpenSeam&) = default;
};

// The first three cells of each row of the table under the heading `heading` ("### Open
// seams") of a README, after its header, with the backticks taken off.
[[nodiscard]] std::vector<std::array<std::string, 3>> parse_readme_table(std::string_view readme,
                                                                         std::string_view heading);
// The rows of the table under "### Open seams".
[[nodiscard]] std::vector<OpenSeam> parse_open_seams(std::string_view readme);

// One row of the README's table of module names: a name the design documents give a module, and
// the folder of this program that is that module.
struct ModuleAlias {
    std::string name;
    std::string folder;
    friend bool operator==(const ModuleAlias&, const ModuleAlias&) = default;
};
// The rows of the table under "### Module names".
[[nodiscard]] std::vector<ModuleAlias> parse_module_names(std::string_view readme);

// One declared seam as the board holds it once every plugin has run.
struct SeamState {
    std::string resource;
    std::string reader;
    bool written = false;
};

// What is wrong between the board and the open list, one line each, none when they agree: a
// seam without a writer that the list leaves out, a written seam the list still holds, a row no
// module declares, a row naming another reader, a row whose future writer is one of the module
// folders `modules` already, by its own name or by another name through `aliases` (it exists, so
// the seam is a stale stub that module must write).
[[nodiscard]] std::vector<std::string> seam_faults(std::span<const SeamState> board,
                                                   std::span<const OpenSeam> open,
                                                   std::span<const std::string> modules,
                                                   std::span<const ModuleAlias> aliases);

// The board's seams with their state in `world`.
[[nodiscard]] std::vector<SeamState> seam_states(const dunavrel_engine::World& world);

}  // namespace dunavrel_client::common
