// The home and clan screens' cards: where up, down, left and right take the focus in the
// regular and the compact layouts, by the kinds of the rows the screen shows.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/shell/screen_nav/moves.hpp"
#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

using K = menu::MenuRowKind;
using Pos = std::optional<uint64_t>;

// Looks rows up by kind over a view it does not own, so the row list must outlive it. The
// positions index `rows`; a kind the screen lacks gives an empty position.
struct HomeRows {
    std::span<const MenuRow> rows;

    Pos first(K kind) const { return moves::first_of(rows, kind); }
    bool has(K kind) const { return first(kind).has_value(); }
    // Positions come in the order of `kinds`, not of the rows, so the caller's list sets the
    // walking order. Absent kinds leave no gap: without a PhonePads row, right from Options lands
    // on Quit.
    std::vector<uint64_t> list(std::initializer_list<K> kinds) const {
        std::vector<uint64_t> out;
        for (const K kind : kinds)
            if (const Pos p = first(kind)) out.push_back(*p);
        return out;
    }
    // Only a Race row with value 0 counts. Without one, `focus == h.hero()` is false for every
    // focus, since an empty optional equals no number.
    Pos hero() const { return moves::first_of(rows, K::Race, 0); }
    K account_or_sign_in() const { return has(K::Account) ? K::Account : K::SignIn; }
};

// The shared moves, by this file's short names: a move to a row or none, and where in a list of
// rows the focus is, if it is there.
constexpr auto& go = moves::move_or_stay;
constexpr auto& place = place_in;

// When both are empty the result is empty too, which `go` turns into DoNothing.
Pos either(Pos a, Pos b) {
    return a ? a : b;
}

Pos front(const std::vector<uint64_t>& list) {
    return list.empty() ? Pos{} : Pos{list.front()};
}
Pos back(const std::vector<uint64_t>& list) {
    return list.empty() ? Pos{} : Pos{list.back()};
}

// Left and right along a line, nothing past its ends.
NavOutcome along(const std::vector<uint64_t>& list, std::size_t at, NavAction code) {
    if (code == NavAction::Left) return at > 0 ? go(list[at - 1]) : DoNothing{};
    if (code == NavAction::Right) return at + 1 < list.size() ? go(list[at + 1]) : DoNothing{};
    return DoNothing{};
}

// The first matching group decides: top line, cards, hero, then the play cards between them.
// `focus` must be below the row count, because its kind is read before any test.
NavOutcome regular(const HomeRows& h, uint64_t focus, NavAction code) {
    const std::vector<uint64_t> top = h.list({K::Crates, K::Options, K::PhonePads, K::Quit});
    const std::vector<uint64_t> cards = h.list({K::Shop, K::TrophyRoad, K::Clan, K::Friends,
                                                K::Leaderboard, K::Maps, h.account_or_sign_in()});
    // A Campaign card takes the central place and Play then stands to its left; without one, Play
    // itself is central.
    const Pos play = either(h.first(K::Campaign), h.first(K::Play));
    // Down from the central card lands here: Clan, else Friends, else the card halfway along. With
    // only Shop, Leaderboard, Maps and SignIn that is index 4 / 2 = 2, the Maps card.
    const Pos middle = either(either(h.first(K::Clan), h.first(K::Friends)),
                              cards.empty() ? Pos{} : Pos{cards[cards.size() / 2]});
    const bool campaign = h.has(K::Campaign);
    const K kind = h.rows[focus].kind;

    if (const auto at = place(top, focus)) {
        if (code == NavAction::Up) return DoNothing{};
        if (code == NavAction::Down) return go(either(h.first(K::Ranked), play));
        return along(top, *at, code);
    }
    if (const auto at = place(cards, focus)) {
        if (code == NavAction::Up) {
            // Up depends on the card's end of the line: those at the right end prefer Ranked, Shop
            // and TrophyRoad prefer the card left of the central one, and the rest go to the
            // central one.
            if (kind == K::SignIn || kind == K::Account || kind == K::Maps)
                return go(either(h.first(K::Ranked), play));
            if (kind == K::Shop || kind == K::TrophyRoad) {
                if (campaign && h.has(K::Play)) return go(h.first(K::Play));
                return go(either(h.first(K::PlayWithFriends), play));
            }
            return go(play);
        }
        if (code == NavAction::Down) return DoNothing{};
        return along(cards, *at, code);
    }
    if (focus == h.hero()) {
        if (code == NavAction::Up) return go(front(top));
        if (code == NavAction::Down) return go(play);
        if (code == NavAction::Left) return StepRow{-1};
        if (code == NavAction::Right) return StepRow{1};
        return DoNothing{};
    }
    if (focus == play) {
        if (code == NavAction::Up) return go(either(h.first(K::Race), front(top)));
        if (code == NavAction::Down) return go(middle);
        if (code == NavAction::Left)
            return go(campaign ? h.first(K::Play) : h.first(K::PlayWithFriends));
        if (code == NavAction::Right) return go(h.first(K::Ranked));
        return DoNothing{};
    }
    // The first Play row gets here only when there is a Campaign row; otherwise it is `play`
    // itself and was handled above.
    if (kind == K::Play) {
        if (code == NavAction::Up) return go(either(h.first(K::PlayWithFriends), front(top)));
        if (code == NavAction::Down) return go(front(cards));
        if (code == NavAction::Right) return go(play ? play : h.first(K::Ranked));
        return DoNothing{};
    }
    if (kind == K::PlayWithFriends) {
        if (code == NavAction::Up) return go(front(top));
        if (code == NavAction::Down)
            return go(campaign ? either(h.first(K::Play), front(cards)) : front(cards));
        if (code == NavAction::Right) return go(play ? play : h.first(K::Ranked));
        return DoNothing{};
    }
    if (kind == K::Ranked) {
        if (code == NavAction::Up) return go(front(top));
        if (code == NavAction::Down) return go(back(cards));
        if (code == NavAction::Left) return go(play ? play : h.first(K::PlayWithFriends));
        return DoNothing{};
    }
    return DoNothing{};
}

// The stacked layout: top line, hero, a column of play cards, bottom line. The account or sign-in
// card opens the top line here, while in `regular` it closes the cards.
NavOutcome compact(const HomeRows& h, uint64_t focus, NavAction code) {
    const std::vector<uint64_t> top =
        h.list({h.account_or_sign_in(), K::Crates, K::Options, K::PhonePads, K::Quit});
    // This order is the vertical walk. With a campaign, Play comes last instead of first, so up
    // from the bottom line prefers Play over PlayWithFriends.
    const std::vector<uint64_t> middle =
        h.has(K::Campaign) ? h.list({K::Campaign, K::Ranked, K::PlayWithFriends, K::Play})
                           : h.list({K::Play, K::Ranked, K::PlayWithFriends});
    const std::vector<uint64_t> bottom =
        h.list({K::Shop, K::TrophyRoad, K::Clan, K::Friends, K::Leaderboard, K::Maps});
    const Pos hero = h.hero();

    if (const auto at = place(top, focus)) {
        if (code == NavAction::Up) return DoNothing{};
        if (code == NavAction::Down) return go(either(hero, front(middle)));
        return along(top, *at, code);
    }
    if (focus == hero) {
        if (code == NavAction::Up) return go(front(top));
        if (code == NavAction::Down) return go(front(middle));
        if (code == NavAction::Left) return StepRow{-1};
        if (code == NavAction::Right) return StepRow{1};
        return DoNothing{};
    }
    if (const auto at = place(middle, focus)) {
        // The walk leaves the column at its ends: up from the first card to the hero, or to the
        // top line without one, and down from the last to the first bottom card.
        if (code == NavAction::Up)
            return *at > 0 ? go(middle[*at - 1]) : go(either(hero, front(top)));
        if (code == NavAction::Down)
            return *at + 1 < middle.size() ? go(middle[*at + 1]) : go(front(bottom));
        return DoNothing{};
    }
    if (const auto at = place(bottom, focus)) {
        if (code == NavAction::Up) return go(back(middle));
        if (code == NavAction::Down) return DoNothing{};
        return along(bottom, *at, code);
    }
    return DoNothing{};
}

// The clan screen's head: the crates button, the open setting and leaving.
std::vector<uint64_t> clan_head(std::span<const MenuRow> rows) {
    std::vector<uint64_t> out;
    const HomeRows h{rows};
    if (const Pos crates = h.first(K::Crates)) out.push_back(*crates);
    // Looping over the options on the outside puts Joining before Leave whatever their row order;
    // the break keeps one row per option.
    for (const menu::ClanRow option : {menu::ClanRow::Joining, menu::ClanRow::Leave}) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].kind == K::ClanOption && rows[i].value == static_cast<uint64_t>(option)) {
                out.push_back(i);
                break;
            }
        }
    }
    return out;
}

// Up and down along a column, nothing past its ends.
NavOutcome up_down(const std::vector<uint64_t>& list, std::size_t at, NavAction code) {
    if (code == NavAction::Up) return at > 0 ? go(list[at - 1]) : DoNothing{};
    if (code == NavAction::Down) return at + 1 < list.size() ? go(list[at + 1]) : DoNothing{};
    return DoNothing{};
}

}  // namespace

NavOutcome clan_focus_step(std::span<const MenuRow> rows, uint64_t focus, NavAction code,
                           bool compact_layout) {
    if (code == NavAction::Confirm) return ActivateRow{};
    const std::vector<uint64_t> head = clan_head(rows);
    const std::vector<uint64_t> members = menu::clan_list_rows(rows);
    const auto in_head = place(head, focus);
    const auto in_members = place(members, focus);
    // Any code but Confirm brings a stray focus back to the first head row, or else the first
    // member. Past this line one of the two places has a value, which the dereferences below rely
    // on.
    if (!in_head && !in_members) return go(either(front(head), front(members)));
    // A join request takes a step left (declining it).
    const bool demotable =
        in_members && rows[focus].value == static_cast<uint64_t>(menu::ClanRow::JoinRequest);
    if (compact_layout) {
        // One joined column lets down from the last head row go on to the first member, and up
        // come back.
        std::vector<uint64_t> order = head;
        order.insert(order.end(), members.begin(), members.end());
        if (code == NavAction::Left) return demotable ? NavOutcome{StepRow{-1}} : DoNothing{};
        return up_down(order, *place(order, focus), code);
    }
    if (in_head) {
        if (code == NavAction::Right) return go(front(members));
        return up_down(head, *in_head, code);
    }
    // On a join request left is taken by the step, so the head is reached from there by first
    // moving up or down to another member.
    if (code == NavAction::Left) return demotable ? NavOutcome{StepRow{-1}} : go(front(head));
    return up_down(members, *in_members, code);
}

NavOutcome home_focus_step(std::span<const MenuRow> rows, uint64_t focus, NavAction code,
                           bool compact_layout) {
    if (code == NavAction::Confirm) return ActivateRow{};
    // `regular` reads the focused row's kind, so a focus past the end, or an empty row list, has
    // to stop here.
    if (focus >= rows.size()) return DoNothing{};
    const HomeRows h{rows};
    return compact_layout ? compact(h, focus, code) : regular(h, focus, code);
}

}  // namespace dunavrel_client::screen_nav
