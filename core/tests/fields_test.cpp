// Every record of the match state lists each of its members in `fields()`, so a member added
// later cannot silently fall out of the state hash and the goldens.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/state/game.hpp"

namespace dunavrel_core {
namespace {

// Stands for any member in an unevaluated brace initialisation. Converting to a reference keeps
// it from competing with the members' own converting constructors.
struct AnyMember {
    template <class T>
    operator T&() const&&;
};

template <class T, size_t... I>
constexpr bool brace_initialisable(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnyMember{})...}; };
}

// The members of an aggregate: the most initialisers its braces take.
template <class T, size_t N = 96>
constexpr size_t member_count() {
    if constexpr (N == 0) {
        return 0;
    } else if constexpr (brace_initialisable<T>(std::make_index_sequence<N>{})) {
        return N;
    } else {
        return member_count<T, N - 1>();
    }
}

template <class T>
concept Record = requires(const T& t) { t.fields(); };

// Members a record declares outside its value (GameState's custom map handle): left out of its
// field list on purpose, and counted by the record itself.
template <class T>
constexpr size_t members_outside_value() {
    if constexpr (requires { T::MEMBERS_OUTSIDE_VALUE; }) {
        return T::MEMBERS_OUTSIDE_VALUE;
    } else {
        return 0;
    }
}

template <class T>
using FieldList = decltype(std::declval<const T&>().fields());

template <class T>
struct Inner {};
template <class T, class A>
struct Inner<std::vector<T, A>> {
    using type = T;
};
template <class T, size_t N>
struct Inner<std::array<T, N>> {
    using type = T;
};
template <class T>
struct Inner<std::optional<T>> {
    using type = T;
};

template <class T>
concept Container = requires { typename Inner<T>::type; };

template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

// GameState copies and moves out of line, so it is no aggregate and the probe cannot count its
// members: the structured binding below counts them instead, as it must name every member. A
// member added to GameState stops it compiling until it is named here, and the field list
// must then hold it too (the walk below compares the count with the field list).
inline constexpr size_t GAME_STATE_MEMBERS = 31;
[[maybe_unused]] void name_every_member(const GameState& g) {
    [[maybe_unused]] const auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14,
                                  m15, m16, m17, m18, m19, m20, m21, m22, m23, m24, m25, m26, m27,
                                  m28, m29, m30] = g;
}

// The members of a record, when they can be counted.
template <class T>
constexpr std::optional<size_t> counted_members() {
    if constexpr (std::is_same_v<T, GameState>) {
        return GAME_STATE_MEMBERS;
    } else if constexpr (std::is_aggregate_v<T>) {
        return member_count<T>();
    } else {
        return std::nullopt;
    }
}

struct Walk {
    std::set<std::string> records;    // every record reached
    std::set<std::string> uncovered;  // records whose field list misses a member
};

template <class T>
void walk(Walk& w);

template <class... T>
void walk_all(Walk& w, std::type_identity<std::tuple<T...>>) {
    (walk<std::remove_cvref_t<T>>(w), ...);
}

template <class... T>
void walk_alternatives(Walk& w, std::type_identity<std::variant<T...>>) {
    (walk<T>(w), ...);
}

// Follows the field lists from T through lists, optionals and variants to every record.
template <class T>
void walk(Walk& w) {
    if constexpr (Container<T>) {
        walk<typename Inner<T>::type>(w);
    } else if constexpr (IsVariant<T>::value) {
        walk_alternatives(w, std::type_identity<T>{});
    } else if constexpr (Record<T>) {
        const std::string name = ::testing::internal::GetTypeName<T>();
        if (!w.records.insert(name).second) return;
        constexpr std::optional<size_t> members = counted_members<T>();
        if (!members || *members - members_outside_value<T>() !=
                            std::tuple_size_v<std::remove_cvref_t<FieldList<T>>>) {
            w.uncovered.insert(name);
        }
        walk_all(w, std::type_identity<std::remove_cvref_t<FieldList<T>>>{});
    }
}

// A record that forgot a member, and one that holds it in a list.
struct Planted {
    int32_t a = 0;
    std::vector<int32_t> b;
    uint8_t forgotten = 0;
    auto fields() const { return std::tie(a, b); }
};
struct Holder {
    std::optional<std::vector<Planted>> planted;
    auto fields() const { return std::tie(planted); }
};

TEST(FieldLists, TheProbeCountsMembers) {
    static_assert(member_count<Planted>() == 3);
    static_assert(member_count<Holder>() == 1);
    static_assert(member_count<CellXY>() == 2);

    Walk w;
    walk<Holder>(w);
    EXPECT_EQ(w.records.size(), 2u);
    EXPECT_EQ(w.uncovered, std::set<std::string>{::testing::internal::GetTypeName<Planted>()})
        << "a forgotten member is found through lists and optionals";
}

TEST(FieldLists, CoverEveryMemberOfEveryStateRecord) {
    Walk w;
    walk<GameState>(w);
    // The walk reaches the players, the tricks, the modes and the campaign level and boss.
    for (const std::string& name :
         {::testing::internal::GetTypeName<PlayerState>(),
          ::testing::internal::GetTypeName<CageLift>(),
          ::testing::internal::GetTypeName<RadarSnapshot>(),
          ::testing::internal::GetTypeName<Enemy>(), ::testing::internal::GetTypeName<BossState>(),
          ::testing::internal::GetTypeName<GameEvent>(),
          ::testing::internal::GetTypeName<MapId>()}) {
        EXPECT_TRUE(w.records.contains(name)) << name;
    }
    EXPECT_GE(w.records.size(), 50u);
    std::string missing;
    for (const std::string& name : w.uncovered) missing += name + " ";
    EXPECT_EQ(missing, "") << "records whose fields() misses a member";
}

}  // namespace
}  // namespace dunavrel_core
