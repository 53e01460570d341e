// The steppability checks: one walk over every record of the state the step reads, holding each
// signed value to ±STEPPABLE_VALUE_MAX. Stick ids are names, compared and never added to, so
// they may take any value; they are left out of the walk.
#include "protocol/src/state/steppable.hpp"

#include <array>
#include <optional>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_array : std::false_type {};
template <class T, size_t N>
struct is_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_variant : std::false_type {};
template <class... T>
struct is_variant<std::variant<T...>> : std::true_type {};

// True while every signed value seen so far is within the bound.
struct Bounded {
    bool ok = true;
};

template <class T>
void walk(Bounded& b, const T& v);

// The records that hold a stick's id: walked with the id taken out.
void walk(Bounded& b, const Dynamite& d) {
    Dynamite copy = d;
    copy.id = 0;
    std::apply([&](const auto&... f) { (walk(b, f), ...); }, copy.fields());
}
void walk(Bounded& b, const Holding& h) {
    walk(b, h.tag);
}
void walk(Bounded& b, const LiftTap& t) {
    walk(b, t.state);
    walk(b, t.deadline);
}
void walk(Bounded& b, const CageLift& lift) {
    CageLift copy = lift;
    copy.dynamite = 0;
    std::apply([&](const auto&... f) { (walk(b, f), ...); }, copy.fields());
}
void walk(Bounded&, const WaterState&) {}

template <class T>
void walk(Bounded& b, const T& v) {
    if (!b.ok) return;
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        return;
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            if (v < -STEPPABLE_VALUE_MAX || v > STEPPABLE_VALUE_MAX) b.ok = false;
        }
    } else if constexpr (is_vector<T>::value || is_array<T>::value) {
        for (const auto& e : v) walk(b, e);
    } else if constexpr (is_optional<T>::value) {
        if (v) walk(b, *v);
    } else if constexpr (is_variant<T>::value) {
        std::visit([&](const auto& alt) { walk(b, alt); }, v);
    } else if constexpr (requires { v.fields(); }) {
        std::apply([&](const auto&... f) { (walk(b, f), ...); }, v.fields());
    }
}

template <class T>
bool bounded(const T& v) {
    Bounded b;
    walk(b, v);
    return b.ok;
}

// A round start gives every player a start cell: the layout's, or in battle royale one of the
// generated arena's.
bool every_player_starts(const GameState& g) {
    if (g.mode == Mode::BattleRoyale) return g.player_count <= STEPPABLE_ROYALE_PLAYERS;
    return g.player_count <= g.spawns.size();
}

// Paint plays on the standard arena, one paint entry for each of its cells.
bool paint_fits(const GameState& g) {
    const auto* paint = std::get_if<PaintState>(&g.mode_state);
    if (!paint) return true;
    const auto cells = static_cast<size_t>(ARENA_CELLS);
    return g.width == ARENA_WIDTH && g.height == ARENA_HEIGHT &&
           paint->painted_cells.size() == cells && paint->pending_paint.size() == cells;
}

}  // namespace

std::optional<uint8_t> unsteppable_value(const GameState& g, uint32_t values) {
    const auto read = [values](int n) { return (values >> (n - 1) & 1) != 0; };
    if (!every_player_starts(g)) return 1;
    if (read(15) && !bounded(g.players)) return 15;
    if (read(16) && !bounded(g.dynamite)) return 16;
    if ((read(6) || read(7) || read(18)) && !paint_fits(g)) return 18;
    if (read(18) && !bounded(g.mode_state)) return 18;
    if (read(20) && !bounded(g.map)) return 20;
    if (read(21) && !bounded(g.cell_holds)) return 21;
    if (read(26) && !bounded(g.module_map)) return 26;
    return std::nullopt;
}

}  // namespace dunavrel_protocol
