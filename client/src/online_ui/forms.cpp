// The one-line forms of the screens' records.
#include <array>
#include <string_view>

#include "client/src/online_ui/inputs.hpp"
#include "client/src/online_ui/online_ui.hpp"

namespace dunavrel_client::online_ui {

namespace {

using debug_text::put;
using debug_text::Record;

// The API's records, by the same layout.
void put_season(std::string& out, const api::SeasonInfo& v) {
    // Used by the leaderboard page, the profile, each past season and the board's season list, so
    // a change to this form shows in all four.
    Record(out, "SeasonInfo")
        .field("id", v.id)
        .field("name", v.name)
        .field("starts_at", v.starts_at)
        .field("ends_at", v.ends_at)
        .end();
}

// Writes a ranked row and the player's own row alike. The name is not overloaded, so `&put_row`
// picks out one function and `list_of` and `opt_of` can deduce its type; an overloaded name such
// as `debug_text` could not be passed that way.
void put_row(std::string& out, const api::BoardRow& v) {
    Record(out, "BoardRow")
        .field("position", v.position)
        .field("nick", v.nick)
        .field("points", v.points)
        .field("clan", v.clan)
        .end();
}

// Turns a vector and a one-item writer into the callback that `field_with` takes. Nothing is
// written here; the text appears when the callback runs.
template <class T, class F>
auto list_of(const std::vector<T>& items, F put_one) {
    // The vector is captured by reference and the writer by copy, so the callback must not outlive
    // `items`. The callers use it inside the same `Record` chain, while the record they were given
    // is still alive.
    return [&items, put_one](std::string& out) {
        out += '[';
        for (size_t i = 0; i < items.size(); ++i) {
            // The separator goes before every item but the first, so there is no trailing comma:
            // items a, b and c give `[a, b, c]`, one item gives `[a]`, and an empty vector gives
            // `[]`.
            if (i != 0) out += ", ";
            put_one(out, items[i]);
        }
        out += ']';
    };
}

// The counterpart of `list_of` for a value that may be missing, with the same lifetime rule: the
// optional is held by reference until the callback has run.
template <class T, class F>
auto opt_of(const std::optional<T>& item, F put_one) {
    return [&item, put_one](std::string& out) {
        // Tested before the dereference below, which is undefined on an empty optional. The
        // `Some(...)` wrapper keeps a present but empty value distinct from `None`.
        if (!item) {
            out += "None";
            return;
        }
        out += "Some(";
        put_one(out, *item);
        out += ')';
    };
}

// `rows` is a plain list, so no rows print as `[]`, while a missing `me` prints as `None`. The
// season needs a small lambda because `put_season` takes the record as a second argument, and
// `field_with` passes only the string.
void put_page(std::string& out, const api::LeaderboardPage& v) {
    Record(out, "LeaderboardPage")
        .field("board", v.board)
        .field_with("season", [&](std::string& o) { put_season(o, v.season); })
        .field("page", v.page)
        .field("pages", v.pages)
        .field_with("rows", list_of(v.rows, &put_row))
        .field_with("me", opt_of(v.me, &put_row))
        .end();
}

void put_rating(std::string& out, const api::ModeRating& v) {
    Record(out, "ModeRating")
        .field("mode", v.mode)
        .field("points", v.points)
        .field("position", v.position)
        .field("peak_points", v.peak_points)
        .field("floor", v.floor)
        .field("shield", v.shield)
        .field("games", v.games)
        .field("wins", v.wins)
        .end();
}

void put_past_board(std::string& out, const api::PastBoard& v) {
    Record(out, "PastBoard")
        .field("board", v.board)
        .field("position", v.position)
        .field("points", v.points)
        .field("peak_points", v.peak_points)
        .end();
}

// Nests two levels: each past season writes its own season form and then its list of boards, and
// `put_profile` in turn lists these.
void put_past_season(std::string& out, const api::PastSeason& v) {
    Record(out, "PastSeason")
        .field_with("season", [&](std::string& o) { put_season(o, v.season); })
        .field_with("boards", list_of(v.boards, &put_past_board))
        .end();
}

void put_profile(std::string& out, const api::Profile& v) {
    Record(out, "Profile")
        .field("nick", v.nick)
        .field_with("season", [&](std::string& o) { put_season(o, v.season); })
        .field_with("modes", list_of(v.modes, &put_rating))
        .field("total", v.total)
        .field("total_position", v.total_position)
        .field_with("past", list_of(v.past, &put_past_season))
        .field_with("stats",
                    [&](std::string& o) {
                        // The counters have no writer of their own, so a nested record is built in
                        // place. It writes to the callback's `o`, and its own `end()` closes it
                        // before the outer chain goes on to `clan`.
                        Record(o, "Stats")
                            .field("games", v.stats.games)
                            .field("wins", v.stats.wins)
                            .field("kills", v.stats.kills)
                            .field("deaths", v.stats.deaths)
                            .end();
                    })
        .field("clan", v.clan)
        .field("race", v.race)
        .end();
}

void put_mission_kind(std::string& out, const api::MissionKind& v) {
    static constexpr std::array<std::string_view, 5> NAMES{"Play", "Win", "Top3", "Kills",
                                                           "PlayMode"};
    // The one kind that carries a value, so it is written with its mode and returns before the
    // plain names. `debug_text::` still means the namespace although functions of that name are
    // declared below: a name before `::` is looked up among namespaces, types and templates only.
    if (v.tag == dunavrel_protocol::MissionKindWireTag::PlayMode)
        return debug_text::put_variant(out, "PlayMode", v.mode);
    // The tag's number selects the name, so `NAMES` must keep the numeric order of
    // `MissionKindWireTag`.
    debug_text::put_name(out, NAMES, static_cast<uint64_t>(v.tag));
}

void put_mission(std::string& out, const api::MissionView& v) {
    static constexpr std::array<std::string_view, 2> PERIODS{"Daily", "Weekly"};
    Record(out, "MissionView")
        .field_with("period",
                    [&](std::string& o) {
                        debug_text::put_name(o, PERIODS, static_cast<uint64_t>(v.period));
                    })
        .field("slot", v.slot)
        .field_with("mission", [&](std::string& o) { put_mission_kind(o, v.mission); })
        .field("goal", v.goal)
        .field("progress", v.progress)
        .field("done", v.done)
        .end();
}

void put_pass(std::string& out, const api::PassView& v) {
    Record(out, "PassView")
        .field("season", v.season)
        .field("xp", v.xp)
        .field("level", v.level)
        .field("premium", v.premium)
        .field("day_xp", v.day_xp)
        .field_with("missions", list_of(v.missions, &put_mission))
        .field("coins", v.coins)
        .field("diamonds", v.diamonds)
        .end();
}

}  // namespace

// `data` is an optional page and prints `None` when absent, whereas `top` is a bare list and
// prints `[]` when empty.
void debug_text(const BoardUi& v, std::string& out) {
    Record(out, "BoardUi")
        .field_with("board",
                    [&](std::string& o) {
                        // One number holds either the total board or a mode, so the total is
                        // tested first; otherwise it would be cast to `Mode` and shown as one.
                        if (v.board == BOARD_TOTAL)
                            o += "Total";
                        else
                            debug_text::put_variant(o, "Mode",
                                                    static_cast<dunavrel_core::Mode>(v.board));
                    })
        .field_with("seasons", list_of(v.seasons, &put_season))
        .field("season", v.season)
        .field("page", v.page)
        .field_with("data", opt_of(v.data, &put_page))
        .field_with("top", list_of(v.top, &put_row))
        .field("loading", v.loading)
        .field("req", v.req)
        .end();
}

void debug_text(const ProfileUi& v, std::string& out) {
    Record(out, "ProfileUi")
        .field("nick", v.nick)
        .field_with("data", opt_of(v.data, &put_profile))
        .field("loading", v.loading)
        .field("req", v.req)
        .end();
}

void debug_text(const PassUi& v, std::string& out) {
    Record(out, "PassUi")
        .field_with("view", opt_of(v.view, &put_pass))
        .field("unavailable", v.unavailable)
        .field("failed", v.failed)
        .field("loading", v.loading)
        .field("req", v.req)
        .field("buying", v.buying)
        .field("confirm", v.confirm)
        .field("show_past", v.show_past)
        .field("fetched", v.fetched)
        .end();
}

void debug_text(const RankedChoice& v, std::string& out) {
    Record(out, "RankedChoice").field("any", v.any).field("modes", v.modes).end();
}

// Named by number: 0 is `Email`, 1 `Code`, 2 `Nick`. Reordering the steps means reordering this
// array too.
void debug_text(const LoginStep& v, std::string& out) {
    static constexpr std::array<std::string_view, 3> NAMES{"Email", "Code", "Nick"};
    debug_text::put_name(out, NAMES, static_cast<uint64_t>(v));
}

void debug_text(const Login& v, std::string& out) {
    Record(out, "Login")
        .field("step", v.step)
        .field("email", v.email)
        .field("nick", v.nick)
        .field("birth", v.birth)
        .field("ticket", v.ticket)
        .end();
}

void debug_text(const AccountFlow& v, std::string& out) {
    if (std::holds_alternative<AccountIdle>(v)) {
        out += "Idle";
    } else if (const auto* code = std::get_if<AccountEmailCode>(&v)) {
        Record(out, "EmailCode").field("email", code->email).end();
    } else {
        // Reached by whatever is neither idle nor an email code, so a further alternative added to
        // `AccountFlow` would print as `DeleteCode` until it gets a branch of its own.
        out += "DeleteCode";
    }
}

void debug_text(const AccountUi& v, std::string& out) {
    Record(out, "AccountUi").field("flow", v.flow).field("new_email", v.new_email).end();
}

void debug_text(const PassConfirm& v, std::string& out) {
    static constexpr std::array<std::string_view, 1> NAMES{"Buy"};
    debug_text::put_name(out, NAMES, static_cast<uint64_t>(v));
}

// The text follows the order of the chain, and a member added to the struct stays out of it until
// a `field` call is added here.
void debug_text(const KeptInvite& v, std::string& out) {
    Record(out, "KeptInvite")
        .field("serial", v.serial)
        .field("from", v.from)
        .field("code", v.code)
        .field("mode", v.mode)
        .field("at", v.at)
        .end();
}

}  // namespace dunavrel_client::online_ui
