// The results after a battle-royale match: who won, where the viewer placed, the player rows of
// a solo match or the team rows of a match in teams, and the options.
#include <fmt/format.h>

#include "client/src/shell/results/parts.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using parts::sized;
using texts::ResultsText;

// Player rows and team rows pass the same scale to their frames, so both kinds of row keep a
// matching border.
constexpr float ROYALE_BADGE_SCALE = 6.0f;
// The row limits handed to listed_rows. A viewer who placed below the limit still appears, because
// the last listed row is given up for them.
constexpr std::size_t SOLO_ROWS = 8;
constexpr std::size_t TEAM_ROWS = 6;

LinearColor grey_lilac() {
    return LinearColor::srgb_u8(196, 186, 210);
}
LinearColor first_tint() {
    return LinearColor::srgb(1.0f, 0.85f, 0.4f);
}
// The blue channel goes above 1.0, so a white frame comes out brighter in blue as well as tinted.
LinearColor viewer_tint() {
    return LinearColor::srgb(0.6f, 0.8f, 1.2f);
}

// What the two builders share. The game is held by reference, so a Panel must not outlive the
// match it was built from, while the results are its own vector. Row indices in the builders point
// into that vector and are not player slots.
struct Panel {
    const core::GameState& game;
    std::vector<core::RoundResult> results;
    std::optional<uint8_t> viewer;  // the local player's slot
};

// Outside battle royale the answer is 1 whatever the rules hold, so a leftover team size in
// another mode can't group players.
uint8_t team_size(const core::GameState& game) {
    return game.mode == core::Mode::BattleRoyale ? game.rules.team_size : uint8_t{1};
}

// A slot past the player list counts as a team of its own number. group_teams uses the same
// fallback, and the two must agree, because build_teams compares their team numbers to find the
// viewer's and the winner's rows.
uint8_t team_of(const core::GameState& game, uint8_t slot) {
    return slot < game.players.size() ? game.players[slot].team : slot;
}

// In battle royale the colour follows the team when teams have two or more players, otherwise the
// slot. The mask keeps the index within 0 to 7, so key 9 takes the same colour as key 1.
const std::array<float, 3>& player_colour(const core::GameState& game, uint8_t slot) {
    if (game.mode != core::Mode::BattleRoyale) return parts::slot_colour(slot);
    const uint8_t key = team_size(game) >= 2 ? team_of(game, slot) : slot;
    return parts::TEAM_COLOURS[key & 7u];
}

uint64_t face_sprite(const Build& b, uint8_t slot) {
    return parts::drawn_look(b, slot).portrait;
}

// The viewer wins when, online, the winner is the own seat and, locally, any human.
bool viewer_wins(const Build& b, const Panel& p) {
    // Both tests come before any slot is read: a draw has no winner, and a local match without
    // local players has no viewer.
    if (!p.game.phase.winner.has_value() || !p.viewer) return false;
    const uint8_t winner = p.game.phase.winner.slot;
    if (b.match->online) return winner == *p.viewer;
    // Local humans are taken to fill the lowest slots. With two local players, a win by slot 0 or
    // 1 counts as the viewer's and a win by slot 2 does not.
    return winner < b.match->local_players.size();
}

void spawn_stats(ChildCommands& row, const Build& b, uint16_t kills, uint32_t ticks) {
    parts::label(row,
                 fmt::format("{} {}  ·  {}", texts::base_text(b.lang, texts::BaseText::Kos), kills,
                             survival_time(ticks)),
                 parts::white(), sized(b, 7.0f, 8.5f));
}

// Players and teams differ in width and gap but share height and padding, so either list keeps an
// even rhythm. Children are centred vertically, which lines up text and portraits of different
// heights.
ui::Node row_node(const Build& b, float width, float gap) {
    ui::Node node = ui_kit::sized_node(width, sized(b, 16.0f, 18.0f));
    node.padding = ui::UiRect::axes(ui::Val::px(6.0f), ui::Val::px(0.0f));
    node.column_gap = ui::Val::px(gap);
    node.align_items = ui::AlignItems::Center;
    return node;
}

void spawn_place(ChildCommands& row, const Build& b, uint8_t place, bool first, float width) {
    ui::Node box;
    box.width = ui::Val::px(width);
    parts::label(row, texts::ordinal_place(b.lang, place), first ? parts::gold() : grey_lilac(),
                 sized(b, 8.0f, 9.5f), box);
}

void spawn_player_row(ChildCommands& list, const Build& b, const Panel& p,
                      const core::RoundResult& r) {
    list.spawn(row_node(b, 230.0f, 4.0f)).with_children([&](ChildCommands& row) {
        // First place outranks the viewer's own tint, so a viewer who came first gets the gold
        // frame. An absent viewer equals no slot, and then the viewer tint is never used.
        const LinearColor tint = r.placement == 1     ? first_tint()
                                 : p.viewer == r.slot ? viewer_tint()
                                                      : parts::white();
        parts::frame(row, b, assets::UI_FRAMES[0], tint, ROYALE_BADGE_SCALE);
        spawn_place(row, b, r.placement, r.placement == 1, 18.0f);
        parts::picture(row, b, face_sprite(b, r.slot), 12.0f, 12.0f);
        ui::Node name;
        // The name takes the width left over, which pushes the kills and time to the right end of
        // the row.
        name.flex_grow = 1.0f;
        parts::label(row, parts::display_name(b, r.slot),
                     mixed(player_colour(p.game, r.slot), 0.3f, true), sized(b, 8.0f, 9.5f), name);
        spawn_stats(row, b, r.kills, r.time);
    });
}

// The winners flag comes from the match winner and not from the team's place, so a draw leaves
// every team row without the gold frame. As in the player rows, winning goes before being the
// viewer's team.
void spawn_team_row(ChildCommands& list, const Build& b, const TeamRecord& t, bool winners,
                    bool viewers) {
    list.spawn(row_node(b, 260.0f, 3.0f)).with_children([&](ChildCommands& row) {
        parts::frame(row, b, assets::UI_FRAMES[0],
                     winners   ? first_tint()
                     : viewers ? viewer_tint()
                               : parts::white(),
                     ROYALE_BADGE_SCALE);
        spawn_place(row, b, t.place, winners, 16.0f);
        ui::Node faces;
        faces.column_gap = ui::Val::px(1.0f);
        row.spawn(faces, ui::Pickable::ignore()).with_children([&](ChildCommands& heads) {
            // Faces and names both walk the member list in the same order, so the first face
            // belongs to the first name.
            for (const uint8_t slot : t.members)
                parts::picture(heads, b, face_sprite(b, slot), 11.0f, 11.0f);
        });
        std::string names;
        for (const uint8_t slot : t.members)
            names += (names.empty() ? "" : ", ") + parts::display_name(b, slot);
        ui::Node box;
        box.flex_grow = 1.0f;
        // Several joined names can be wider than the row. Clipping cuts them at the box's edge
        // instead of letting them run over the figures on the right.
        box.overflow = ui::Overflow::clip();
        row.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& clip) {
            parts::label(clip, names, mixed(parts::TEAM_COLOURS[t.team & 7u], 0.3f, true),
                         sized(b, 6.0f, 7.5f));
        });
        spawn_stats(row, b, t.kills, t.time);
    });
}

void spawn_spacer(ChildCommands& panel) {
    panel.spawn(ui_kit::sized_node(1.0f, 3.0f));
}

void spawn_placing(ChildCommands& panel, const Build& b, std::string text) {
    parts::label(panel, std::move(text), parts::gold(), sized(b, 8.0f, 9.5f));
}

// Reads the winner's slot without checking for one, so call it only after has_value() has been
// confirmed, as build_solo does.
std::string winner_name(const Build& b, const Panel& p) {
    return parts::display_name(b, p.game.phase.winner.slot);
}

// Starts from the draw headline in white and replaces both only when there is a winner. This
// builder also serves every match that isn't a battle royale in teams.
void build_solo(engine::Commands& commands, const Build& b, const Panel& p) {
    const bool won = p.game.phase.winner.has_value();
    std::string headline(texts::base_text(b.lang, texts::BaseText::Draw));
    LinearColor colour = parts::white();
    if (won) {
        // The translated pattern is picked at run time, so fmt can't check it while compiling. A
        // pattern that doesn't fit its arguments throws when it is formatted.
        headline = viewer_wins(b, p) ? std::string(texts::results_text(b.lang, ResultsText::YouWin))
                                     : fmt::format(fmt::runtime(texts::format_text(
                                                       b.lang, texts::FormatText::WinsTheMatch)),
                                                   winner_name(b, p));
        colour = parts::srgb(player_colour(p.game, p.game.phase.winner.slot));
    }
    // An index into the results, not a slot: if the viewer in slot 3 is listed second, this
    // becomes 1. It stays empty when there is no viewer or the viewer has no result, and then no
    // place line is shown.
    std::optional<std::size_t> viewer_at;
    for (std::size_t i = 0; i < p.results.size(); ++i)
        if (p.viewer == p.results[i].slot) viewer_at = i;
    const engine::Entity content = spawn_results_root(commands, b, true);
    commands.entity(content).with_children([&](ChildCommands& panel) {
        spawn_results_title(panel, b, final_mode_line(b.lang, p.game.mode), headline, colour);
        // The viewer's own place, unless the viewer's own slot took the match.
        if (viewer_at && !(won && p.game.phase.winner.slot == *p.viewer))
            spawn_placing(panel, b,
                          results_headline_text(b.lang, p.results[*viewer_at].placement,
                                                p.game.players.size()));
        spawn_spacer(panel);
        for (const std::size_t i : listed_rows(p.results.size(), viewer_at, SOLO_ROWS))
            spawn_player_row(panel, b, p, p.results[i]);
        spawn_match_options(panel, b, results_context(b.match->online.has_value(), b.online));
    });
}

// Works on whole teams where build_solo works on players: results are grouped first, and places,
// row limits and the viewer's index then all refer to the grouped list.
void build_teams(engine::Commands& commands, const Build& b, const Panel& p) {
    const std::vector<TeamRecord> teams = group_teams(p.results, p.game.players);
    const bool won = p.game.phase.winner.has_value();
    // The 0 used in a draw is also a real team number, so each later use of winner_team has to be
    // guarded by won.
    const uint8_t winner_team = won ? team_of(p.game, p.game.phase.winner.slot) : 0;
    std::optional<std::size_t> viewer_at;
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (p.viewer && teams[i].team == team_of(p.game, *p.viewer)) viewer_at = i;
    // Compares teams and not slots, so the viewer wins along with a teammate: with the viewer in
    // slot 1 and the winner in slot 0 of the same team, this is true.
    const bool viewer_won = won && viewer_at && teams[*viewer_at].team == winner_team;

    std::string headline(texts::base_text(b.lang, texts::BaseText::Draw));
    LinearColor colour = parts::white();
    if (won) {
        colour = parts::srgb(parts::TEAM_COLOURS[winner_team & 7u]);
        if (viewer_won) {
            headline = texts::results_text(b.lang, ResultsText::YourTeamWins);
        } else {
            const auto team = std::find_if(teams.begin(), teams.end(), [&](const TeamRecord& t) {
                return t.team == winner_team;
            });
            // The headline names the winning team after its first member. group_teams sorts
            // members, so that is the lowest slot, not necessarily the slot recorded as winner.
            // The winner's own slot is used if the team has no entry.
            const uint8_t named = team != teams.end() && !team->members.empty()
                                      ? team->members.front()
                                      : p.game.phase.winner.slot;
            headline =
                fmt::format(fmt::runtime(texts::format_text(b.lang, texts::FormatText::TeamWins)),
                            parts::display_name(b, named));
        }
    }
    const bool ranked = b.match->online && b.online.ranked;
    const engine::Entity content = spawn_results_root(commands, b, true);
    commands.entity(content).with_children([&](ChildCommands& panel) {
        spawn_results_title(panel, b, final_mode_line(b.lang, p.game.mode), headline, colour);
        // The place is counted against the number of teams, not players: eight players in pairs,
        // with the viewer's pair second, gives second of 4.
        if (viewer_at && !viewer_won)
            spawn_placing(
                panel, b,
                fmt::format(
                    fmt::runtime(texts::format_text(b.lang, texts::FormatText::YourTeamPlaced)),
                    texts::ordinal_place(b.lang, teams[*viewer_at].place), teams.size()));
        spawn_spacer(panel);
        for (const std::size_t i : listed_rows(teams.size(), viewer_at, TEAM_ROWS))
            spawn_team_row(panel, b, teams[i], won && teams[i].team == winner_team, viewer_at == i);
        // Space for the rank panel is made only for a ranked online match, between the rows and
        // the options. An offline match skips it even if the online view says ranked.
        if (ranked) {
            spawn_spacer(panel);
            spawn_rank_panel_slot(panel, b);
        }
        spawn_match_options(panel, b, results_context(b.match->online.has_value(), b.online));
    });
}

}  // namespace

// Does nothing until the match is over, then settles who the viewer is and picks a builder. Online
// the viewer is the own seat. Locally it is slot 0, or nobody when no local players take part, and
// the builders must cope with that empty case.
void build_match_results(engine::Commands& commands, const Build& b) {
    const core::GameState& game = b.match->game;
    if (game.phase.tag != core::MatchPhaseTag::MatchOver) return;
    Panel p{game, core::round_results(game), std::nullopt};
    if (b.match->online)
        p.viewer = b.match->online->seat;
    else if (!b.match->local_players.empty())
        p.viewer = 0;
    if (game.mode == core::Mode::BattleRoyale && team_size(game) >= 2)
        build_teams(commands, b, p);
    else
        build_solo(commands, b, p);
}

}  // namespace dunavrel_client::results
