// Small enumerations shared by the whole core: directions, items, curses, bosses, deaths, modes.
#pragma once

#include <cstdint>
#include <tuple>

namespace dunavrel_core {

// One byte; 255 means none. Steps: Up (0,-1), Down (0,+1), Left (-1,0), Right (+1,0).
enum class Direction : uint8_t { Up = 0, Down = 1, Left = 2, Right = 3, None = 255 };

inline constexpr Direction DIRECTIONS[4] = {Direction::Up, Direction::Down, Direction::Left,
                                            Direction::Right};

[[nodiscard]] constexpr int dir_dx(Direction d) {
    return d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0;
}
[[nodiscard]] constexpr int dir_dy(Direction d) {
    return d == Direction::Up ? -1 : d == Direction::Down ? 1 : 0;
}
[[nodiscard]] constexpr bool is_vertical(Direction d) {
    return d == Direction::Up || d == Direction::Down;
}
// Up<->Down, Left<->Right; None stays None.
[[nodiscard]] constexpr Direction opposite(Direction d) {
    return d == Direction::None ? d : static_cast<Direction>(static_cast<uint8_t>(d) ^ 1);
}

enum class ItemKind : uint8_t {
    BombUp = 0,
    FireUp,
    FullFire,
    SpeedUp,
    Kick,
    Glove,
    Remote,
    Pierce,
    Curse,
    Roller,
    Pickaxe,
    Helmet,
    Canary,
    Boots,
    BlackPowder,
    Life,
    Clock,
    Sample,
    Key,
};
inline constexpr int ITEM_KIND_COUNT = 19;

enum class CurseKind : uint8_t {
    Slow = 0,
    Fast,
    ShortFire,
    NoBombs,
    AutoBomb,
    Reverse,
    ShortFuse,
    None = 255,
};

enum class BossKind : uint8_t {
    Perfuratriz = 0,
    Estopim,
    Drusa,
    Mandibula,
    CupimRei,
    MariaFumaca,
    MaoDoPoco,
    Salamandra,
    Bagre,
    FalsoCoracao,
    MaeKovarna,
};
inline constexpr int BOSS_KIND_COUNT = 11;

enum class DeathCauseKind : uint8_t {
    Flame = 0,
    Wall,
    Gas,
    Quit,
    Collapse,
    Trolley,
    Enemy,
    BossMove,
    None = 255,
};

// Kind then owner slot; the owner means something for Flame and Collapse only.
struct DeathCause {
    DeathCauseKind kind = DeathCauseKind::None;
    uint8_t owner = 0;
    friend bool operator==(const DeathCause&, const DeathCause&) = default;
    template <class Self = DeathCause>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.kind, s.owner);
    }
};

enum class Mode : uint8_t { Classic = 0, Deathmatch, GoldRush, Paint, BattleRoyale, Campaign };
inline constexpr int MODE_COUNT = 6;

enum class BotLevel : uint8_t { Rookie = 0, Easy, Normal, Hard };

// The index of a built-in arena, galeria 0 ... alagada 8. A trick a game runs is named by the
// arena it belongs to (galeria, the plain arena, has none). Distinct from the trick kinds of
// level files (`TrickKind`), which number their tricks from paiol 0; `trick_kind_of` and
// `arena_of_trick` convert.
enum class ArenaIndex : uint8_t {
    Galeria = 0,
    Paiol,
    Cristal,
    Britagem,
    Escorada,
    Ramal,
    Gaiolas,
    Termal,
    Alagada,
};
inline constexpr int ARENA_COUNT = 9;
// The trick of galeria: none.
inline constexpr ArenaIndex NO_TRICK = ArenaIndex::Galeria;
// The module slot of a game that has none installed.
inline constexpr ArenaIndex NO_MODULE = static_cast<ArenaIndex>(255);

// An optional player slot as the state and the events store it: tag 0 none, 1 some.
struct OptSlot {
    uint8_t tag = 0;
    uint8_t slot = 0;
    [[nodiscard]] static constexpr OptSlot none() { return {}; }
    [[nodiscard]] static constexpr OptSlot some(uint8_t s) { return {1, s}; }
    [[nodiscard]] constexpr bool has_value() const { return tag != 0; }
    friend bool operator==(const OptSlot&, const OptSlot&) = default;
    template <class Self = OptSlot>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.tag, s.slot);
    }
};

}  // namespace dunavrel_core
