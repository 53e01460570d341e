// The match state's special members and equality, member by member, compiled once here
// rather than in every includer.
#include "core/src/state/game.hpp"

#include <tuple>
#include <type_traits>

namespace dunavrel_core {

GameState::GameState() noexcept = default;
GameState::GameState(const GameState&) = default;
GameState::GameState(GameState&&) noexcept = default;
GameState& GameState::operator=(const GameState&) = default;
GameState& GameState::operator=(GameState&&) noexcept = default;
GameState::~GameState() = default;

// The members' moves and default construction throw nothing, as declared above.
static_assert(std::is_nothrow_move_constructible_v<ModeState> &&
              std::is_nothrow_move_assignable_v<ModeState>);
static_assert(std::is_nothrow_move_constructible_v<TrickState> &&
              std::is_nothrow_move_assignable_v<TrickState>);
static_assert(std::is_nothrow_move_constructible_v<std::optional<TrickState>> &&
              std::is_nothrow_move_assignable_v<std::optional<TrickState>>);
static_assert(std::is_nothrow_default_constructible_v<ModeState> &&
              std::is_nothrow_default_constructible_v<TrickState>);

bool operator==(const GameState& a, const GameState& b) {
    return a.fields() == b.fields();
}

}  // namespace dunavrel_core
