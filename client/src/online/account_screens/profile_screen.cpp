// The profile screen: the loading text or a dash until the profile is held, then the player's
// summary, each ranked mode's rating and the finished seasons, side by side or stacked.
#include <algorithm>
#include <array>
#include <string>

#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/account_screens/inputs.hpp"
#include "client/src/online/account_screens/looks.hpp"
#include "protocol/src/catalogue/season.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::account_screens {

namespace ui = dunavrel_engine::ui;
using texts::MenuText;
using texts::OnlineText;

namespace {

// The league number is added to this sprite, so the emblems have to lie in the atlas in league
// order, starting with league 0.
constexpr uint64_t LARGE_BADGES = assets::LEAGUE_EMBLEMS[0];
constexpr uint64_t POSITION_ICON = assets::CROWN[0];
// Leagues count from 0. An entry in this one gets a larger badge, and twinkles once games have
// been played.
constexpr uint8_t TOP_LEAGUE = 6;

// The ranked modes in the cards' order: the board's id and the mode.
struct RankedMode {
    // Compared with the board names of past seasons, so it has to match them letter for letter.
    std::string_view id;
    dunavrel_core::Mode mode;
    uint64_t icon;
};
// The position in this array is also the mode number given to the rating lookup, the index in each
// entry's part and the column in the seasons table. Moving an entry would show one mode's rating
// under another mode's name. The cards also divide their width by a literal 5, which has to follow
// the length of this array.
constexpr std::array<RankedMode, 5> RANKED_MODES = {{
    {"classic", dunavrel_core::Mode::Classic, inputs::mode_icon(0)},
    {"deathmatch", dunavrel_core::Mode::Deathmatch, inputs::mode_icon(1)},
    {"gold", dunavrel_core::Mode::GoldRush, inputs::mode_icon(2)},
    {"paint", dunavrel_core::Mode::Paint, inputs::mode_icon(3)},
    {"battle_royale", dunavrel_core::Mode::BattleRoyale, inputs::mode_icon(4)},
}};

// Marks a mode without games in the ratings card and the dash of a missing board in the seasons
// table.
LinearColor no_games() {
    return LinearColor::srgb(0.478f, 0.525f, 0.62f);
}
LinearColor black(float alpha) {
    return LinearColor::srgb(0.0f, 0.0f, 0.0f, alpha);
}

// Battle royale's card is its squads' ranking.
std::string mode_word(const AccountScreenContext& ctx, const RankedMode& m) {
    if (m.mode == dunavrel_core::Mode::BattleRoyale)
        return inputs::menu_word(ctx.lang, MenuText::Squad);
    return inputs::mode_name(ctx.lang, m.mode);
}

// "#12".
std::string place_text(uint32_t position) {
    std::string text = "#";
    text += std::to_string(position);
    return text;
}

// A node of fixed size with its content centred both ways. Callers that need another alignment or
// direction change the returned node before spawning it.
ui::Node box(float width, float height) {
    ui::Node n = ui_kit::fixed_node(width, height);
    n.justify_content = ui::JustifyContent::Center;
    n.align_items = ui::AlignItems::Center;
    return n;
}

// Sets both gaps so that one helper serves rows and columns. In a row the column gap parts the
// children and the row gap parts wrapped lines; in a column the row gap parts the children.
ui::Node line(ui::FlexDirection direction, float gap) {
    ui::Node n;
    n.flex_direction = direction;
    n.align_items = ui::AlignItems::Center;
    n.row_gap = ui::Val::px(gap);
    n.column_gap = ui::Val::px(gap);
    return n;
}

// The text capped at `width` across, one line.
void spawn_capped(ChildCommands& parent, std::string content, const LinearColor& colour, float size,
                  float width, AccountPart part) {
    ui::Node node;
    // Callers pass a width less a margin, which can fall below zero: an entry 3 wide asks for 3 -
    // 4 = -1 and gets 0.
    node.max_width = ui::Val::px(std::max(width, 0.0f));
    spawn_label(parent, std::move(content), colour, size, part).insert(node);
}

// The player's own profile: its nick matches the account's, else the link's name (A-Z in
// either case).
bool own_profile(const AccountScreenContext& ctx, const api::Profile& profile) {
    const online_ui::OnlineUi& online = inputs::online_of(ctx);
    const std::string* own = nullptr;
    // The account's nick wins whenever an account is held, even if the link's name differs. With
    // neither source the profile counts as someone else's and the summary draws the plain miner.
    if (online.account)
        own = &online.account->nick;
    else if (ctx.net != nullptr && ctx.net->welcome_text)
        own = &*ctx.net->welcome_text;
    return own != nullptr &&
           dunavrel_protocol::lower_case(*own) == dunavrel_protocol::lower_case(profile.nick);
}

// The viewed player is a friend or has been asked to be one.
bool viewed_known(const AccountScreenContext& ctx) {
    // Standing 0 is the one value that means no tie to the viewed player. The summary card uses
    // the result to choose the friend button's font and to mute it.
    return account::viewed_player_standing(inputs::online_of(ctx)) != 0;
}

// Draws one mode's entry `w` wide, as a row in the narrow layout and as a column with a framed
// large badge otherwise. The peak text appears in the column form only. The part carries the
// league as its item and the mode's position as its index.
void spawn_rating_entry(ChildCommands& parent, const AccountScreenContext& ctx,
                        const RankedMode& mode, const RatingSummary& s, float w, uint8_t index) {
    // A mode without games still has a league, worked out from its points, so its badge is drawn
    // but dimmed.
    const float badge_alpha = s.has_games ? 1.0f : 0.45f;
    const LinearColor rating_colour = s.has_games ? looks::white() : looks::steel();
    const AccountPart part{AccountRole::RatingEntry, s.league, index};
    if (ctx.narrow) {
        ui::Node row = line(ui::FlexDirection::Row, 5.0f);
        row.width = ui::Val::px(w);
        row.padding = ui::UiRect::all(ui::Val::px(3.0f));
        parent.spawn(row, ui::BackgroundColor{black(0.18f)}, ui::Pickable::ignore(), part)
            .with_children([&](ChildCommands& r) {
                spawn_picture(r, ctx, mode.icon, 12.0f, 12.0f, 1.0f);
                // The fixed width keeps the badges and texts of the stacked rows in line, however
                // long each mode's name is.
                r.spawn(box(62.0f, 12.0f), ui::Pickable::ignore())
                    .with_children([&](ChildCommands& b) {
                        spawn_label(b, mode_word(ctx, mode), looks::pale(),
                                    inputs::text_size(ctx, 6.5f),
                                    AccountPart{AccountRole::Caption});
                    });
                spawn_picture(r, ctx, looks::SMALL_BADGES + s.league, 12.0f, 12.0f, badge_alpha);
                ui::Node column = line(ui::FlexDirection::Column, 1.0f);
                // Replaces the centring set by the helper, so the league name and the points start
                // at the same left edge.
                column.align_items = ui::AlignItems::Start;
                r.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                    spawn_label(c, texts::league_name(ctx.lang, s.league, s.division), s.colour,
                                inputs::text_size(ctx, 6.5f), AccountPart{AccountRole::Caption, 1});
                    spawn_label(c, s.text, rating_colour, inputs::text_size(ctx, 5.5f),
                                AccountPart{AccountRole::Caption, 2});
                });
            });
        return;
    }
    ui::Node column = line(ui::FlexDirection::Column, 2.0f);
    column.width = ui::Val::px(w);
    // Without this the row could squeeze the columns below `w`, while the badge box inside is
    // sized from `w`.
    column.flex_shrink = 0.0f;
    column.padding =
        ui::UiRect{ui::Val::px(0.0f), ui::Val::px(0.0f), ui::Val::px(2.0f), ui::Val::px(2.0f)};
    parent.spawn(column, ui::BackgroundColor{black(0.18f)}, ui::Pickable::ignore(), part)
        .with_children([&](ChildCommands& c) {
            spawn_picture(c, ctx, mode.icon, 10.0f, 10.0f, 1.0f);
            spawn_label(c, mode_word(ctx, mode), looks::pale(), inputs::text_size(ctx, 5.5f),
                        AccountPart{AccountRole::Caption});
            // The lower box saves height when the content is short. Its 1 px border leaves 34
            // inside, still enough for the top league's badge of 32.
            const float h = ctx.short_content ? 36.0f : 42.0f;
            ui::Node badge = box(w - 6.0f, h);
            badge.border = ui::UiRect::all(ui::Val::px(1.0f));
            // A dark base tinted slightly with the entry's colour, so the box follows the league,
            // or turns greyish for a mode without games.
            const LinearColor back = ui_kit::with_alpha(
                ui_kit::mix_srgb(LinearColor::srgb(0.047f, 0.063f, 0.110f), s.colour, 0.12f),
                0.843f);
            c.spawn(badge, ui::BorderColor::all(ui_kit::with_alpha(s.colour, 0.5f)),
                    ui::BackgroundColor{back}, ui::Pickable::ignore())
                .with_children([&](ChildCommands& b) {
                    const float side = s.league == TOP_LEAGUE ? 32.0f : 24.0f;
                    spawn_picture(b, ctx, LARGE_BADGES + s.league, side, side, badge_alpha);
                    if (s.league == TOP_LEAGUE && s.has_games) {
                        // One twinkle sits near the first corner and one near the opposite corner.
                        // For w = 60 and h = 42 the second is at 46, 30. Both move with the box
                        // because they are taken from its size.
                        const std::array<std::pair<float, float>, 2> at = {
                            {{2.0f, 3.0f}, {w - 14.0f, h - 12.0f}}};
                        ui_kit::spawn_twinkles(b, at);
                    }
                });
            // League names vary in length by language, so the cap keeps a long one inside its
            // column.
            spawn_capped(c, texts::league_name(ctx.lang, s.league, s.division), s.colour,
                         inputs::text_size(ctx, 6.0f), w - 4.0f,
                         AccountPart{AccountRole::Caption, 1});
            spawn_label(c, s.text, rating_colour, inputs::text_size(ctx, 5.5f),
                        AccountPart{AccountRole::Caption, 2});
            // The summary leaves this text empty unless the season's peak was in a better
            // standing, and then no label is spawned, so no gap is left for it.
            if (!s.peak_text.empty())
                spawn_capped(c, s.peak_text, looks::steel(), inputs::text_size(ctx, 5.0f), w - 4.0f,
                             AccountPart{AccountRole::Caption, 3});
        });
}

// The label is held in the three languages in the order the localized text call takes them. The
// views point at string literals, so they stay valid.
struct StatCellSpec {
    uint32_t value;
    std::string_view pt, en, es;
};

void spawn_stat_cells(ChildCommands& parent, const AccountScreenContext& ctx,
                      const api::Stats& stats) {
    // The games cell has to stay first, because the loop below adds the win percentage to index 0.
    // The index also goes into each cell's part.
    const std::array<StatCellSpec, 4> cells = {{
        {stats.games, "Partidas", "Games", "Partidas"},
        {stats.wins, "vitórias", "wins", "victorias"},
        {stats.kills, "abates", "KOs", "bajas"},
        {stats.deaths, "mortes", "deaths", "muertes"},
    }};
    ui::Node wrap = line(ui::FlexDirection::Row, 2.0f);
    wrap.width = ui::Val::percent(100.0f);
    wrap.flex_wrap = ui::FlexWrap::Wrap;
    wrap.justify_content = ui::JustifyContent::Center;
    parent.spawn(wrap, ui::Pickable::ignore()).with_children([&](ChildCommands& w) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ui::Node cell = line(ui::FlexDirection::Column, 0.0f);
            // Two cells at 48 percent fill a line and the other two wrap under them. In the narrow
            // layout four at 24 percent take 96, which leaves 4 percent of the width for the three
            // 2 px gaps.
            cell.width = ui::Val::percent(ctx.narrow ? 24.0f : 48.0f);
            cell.padding = ui::UiRect::all(ui::Val::px(2.0f));
            w.spawn(cell, ui::BackgroundColor{black(0.25f)}, ui::Pickable::ignore(),
                    AccountPart{AccountRole::StatCell, 0, static_cast<uint8_t>(i)})
                .with_children([&](ChildCommands& c) {
                    spawn_label(c, std::to_string(cells[i].value), looks::white(),
                                inputs::text_size(ctx, 8.0f), AccountPart{AccountRole::Caption});
                    // The test for zero games guards the division. The product is taken in 64
                    // bits, since 100 times a 32-bit count overflows from 42,949,673 wins on. The
                    // division drops the fraction: 2 wins in 3 games show as 66%.
                    if (i == 0 && stats.games != 0)
                        spawn_label(
                            c,
                            std::to_string(static_cast<uint64_t>(stats.wins) * 100 / stats.games) +
                                "%",
                            looks::done_green(), inputs::text_size(ctx, 5.5f),
                            AccountPart{AccountRole::Caption, 1});
                    // Lowered here because the labels in the table differ in case: "Partidas" is
                    // drawn as "partidas" and "KOs" as "kos".
                    spawn_label(c,
                                dunavrel_protocol::lower_case(inputs::localized(
                                    ctx.lang, cells[i].pt, cells[i].en, cells[i].es)),
                                looks::steel(), inputs::text_size(ctx, 5.0f),
                                AccountPart{AccountRole::Caption, 2});
                });
        }
    });
}

// One line of the seasons table: the name, then a cell for each ranked mode. The caller passes the
// column widths it also used for the icon row, and both have to agree for the cells to stand under
// their icons.
void spawn_season_row(ChildCommands& parent, const AccountScreenContext& ctx,
                      const api::PastSeason& season, float w, float name_width, float mode_width) {
    ui::Node row = line(ui::FlexDirection::Row, 0.0f);
    row.width = ui::Val::px(w);
    row.height = ui::Val::px(ctx.touch ? 18.0f : 15.0f);
    row.flex_shrink = 0.0f;
    parent
        .spawn(row, ui::BackgroundColor{black(0.18f)}, ui::Pickable::ignore(),
               AccountPart{AccountRole::SeasonRow})
        .with_children([&](ChildCommands& r) {
            ui::Node name = box(name_width, 12.0f);
            // The name starts at the left of its box, unlike the centred mode cells.
            name.justify_content = ui::JustifyContent::Start;
            name.padding.left = ui::Val::px(2.0f);
            r.spawn(name, ui::Pickable::ignore()).with_children([&](ChildCommands& n) {
                spawn_label(n, inputs::ellipsize(season.season.name, 14), looks::pale(),
                            inputs::text_size(ctx, 6.0f), AccountPart{AccountRole::SeasonCell});
            });
            for (uint8_t m = 0; m < RANKED_MODES.size(); ++m) {
                // Boards are found by id, so their order within a season does not matter, and a
                // season that lacks a mode still gets a cell that keeps the later columns in
                // place.
                const auto found = std::find_if(
                    season.boards.begin(), season.boards.end(),
                    [&](const api::PastBoard& b) { return b.board == RANKED_MODES[m].id; });
                ui::Node cell = box(mode_width, 12.0f);
                cell.flex_direction = ui::FlexDirection::Row;
                cell.column_gap = ui::Val::px(2.0f);
                r.spawn(cell, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                    if (found == season.boards.end()) {
                        spawn_label(
                            c, "—", no_games(), inputs::text_size(ctx, 6.0f),
                            AccountPart{AccountRole::SeasonCell, 0, static_cast<uint8_t>(m + 1)});
                        // Leaves this cell's builder only; the loop goes on with the next mode.
                        return;
                    }
                    const LeagueStanding s = league_standing(found->points);
                    spawn_picture(c, ctx, looks::SMALL_BADGES + s.league, 12.0f, 12.0f, 1.0f);
                    std::string text;
                    // Division 0 occurs in the top league, where the place says more than a
                    // division would, so "#12" is shown. Below it the narrow layout has room for
                    // just the numeral beside the badge, and the wide one spells out the league's
                    // name.
                    if (s.division == 0)
                        text = place_text(found->position);
                    else if (ctx.narrow)
                        text = std::string(s.division == 1 ? "I" : s.division == 2 ? "II" : "III");
                    else
                        text = texts::league_name(ctx.lang, s.league, s.division);
                    // The item is the league plus 1, because 0 already marks a cell without a
                    // board. League 2 in the deathmatch column gives item 3 and index 2, the name
                    // being column 0.
                    spawn_label(
                        c, std::move(text), league_colour(s.league), inputs::text_size(ctx, 5.0f),
                        AccountPart{AccountRole::SeasonCell, static_cast<uint8_t>(1 + s.league),
                                    static_cast<uint8_t>(m + 1)});
                });
            }
        });
}

}  // namespace

// Copies the rank into this module's own type, whose equality lets the summary compare the peak
// with the current standing.
LeagueStanding league_standing(int32_t points) {
    const texts::LeagueRank rank = texts::league_rank(points);
    return {rank.league, rank.division};
}

std::optional<LeagueStanding> best_league(std::span<const api::ModeRating> ratings) {
    const api::ModeRating* best = best_rating(ratings);
    // Only the best rating is checked. If its mode is unknown the result is none; the next best
    // rating is not tried, and the summary card falls back to its default accent.
    if (best == nullptr || !dunavrel_protocol::mode_from_id(best->mode)) return std::nullopt;
    return league_standing(best->points);
}

// A null rating counts as 0 points and no games. A rating with points but no games keeps the
// league of those points, yet gets the grey colour and the no-games text.
RatingSummary mode_rating_summary(texts::Language lang, const api::ModeRating* rating) {
    RatingSummary out;
    const int32_t points = rating != nullptr ? rating->points : 0;
    out.has_games = rating != nullptr && rating->games != 0;
    const LeagueStanding now = league_standing(points);
    out.league = now.league;
    out.division = now.division;
    // Returning here leaves out the place and the peak, and it also means `rating` is not null in
    // the lines below.
    if (!out.has_games) {
        out.colour = no_games();
        out.text = inputs::online_word(lang, OnlineText::NoGamesYet);
        return out;
    }
    out.colour = league_colour(now.league);
    // From the top league's threshold up, the whole score is shown. Below it the text is the
    // progress within the current hundred, so 250 points read "50/100". Negative points are raised
    // to 0 before the remainder, since -30 % 100 is -30 in C++.
    if (points > texts::TOP_LEAGUE_POINTS - 1)
        out.text = std::to_string(points) + " " + inputs::online_word(lang, OnlineText::Points);
    else
        out.text = std::to_string(std::max(points, 0) % 100) + "/100";
    // The place is optional and follows the score, as in "50/100 · #12".
    if (rating->position) out.text += " · #" + std::to_string(*rating->position);
    // A higher peak adds text only when it lies in another league or division; a few points more
    // within the same division would repeat the name already shown.
    if (rating->peak_points > points) {
        const LeagueStanding peak = league_standing(rating->peak_points);
        if (peak != now)
            out.peak_text = inputs::online_word(lang, OnlineText::Peak) + " " +
                            texts::league_name(lang, peak.league, peak.division);
    }
    return out;
}

std::string season_label(texts::Language lang, const api::SeasonInfo& season) {
    // An end date marks a finished season, which is named without the extra word.
    if (season.ends_at) return season.name;
    return season.name + " (" + inputs::online_word(lang, OnlineText::Current) + ")";
}

void build_mode_ratings_card(ChildCommands& parent, const AccountScreenContext& ctx,
                             const api::Profile& profile, std::optional<ui::Node> style,
                             float width) {
    // The caption and the entries share this inner width, 10 less than the card's.
    const float w = width - 10.0f;
    ui_kit::spawn_option_card(parent, looks::stacked_card(std::move(style)), false)
        .insert(AccountPart{AccountRole::RatingsCard})
        .with_children([&](ChildCommands& card) {
            inputs::spawn_caption(card, ctx, season_label(ctx.lang, profile.season), w);
            const ui::Node entries =
                line(ctx.narrow ? ui::FlexDirection::Column : ui::FlexDirection::Row, 3.0f);
            card.spawn(entries, ui::Pickable::ignore()).with_children([&](ChildCommands& e) {
                // Five columns with four gaps of 3 px, hence the 12. A card 266 wide has w = 256,
                // and 244 / 5 = 48.8 is floored to 48, so the columns and gaps take 252 and do not
                // run over. Stacked entries use the full width.
                const float entry_width = ctx.narrow ? w : std::floor((w - 12.0f) / 5.0f);
                for (uint8_t m = 0; m < RANKED_MODES.size(); ++m) {
                    // Each ranked mode gets an entry whether or not the player has a rating in it,
                    // as the summary accepts a null one.
                    const RatingSummary s =
                        mode_rating_summary(ctx.lang, account::find_mode_rating(profile.modes, m));
                    spawn_rating_entry(e, ctx, RANKED_MODES[m], s, entry_width, m);
                }
            });
        });
}

// The caller's style supplies the place and size; the stacking, alignment, gap and padding are
// overwritten here, so setting them outside has no effect.
void build_profile_summary_card(ChildCommands& parent, const AccountScreenContext& ctx,
                                const api::Profile& profile, ui::Node style) {
    style.flex_direction = ui::FlexDirection::Column;
    style.align_items = ui::AlignItems::Center;
    style.row_gap = ui::Val::px(ctx.short_content ? 2.0f : 3.0f);
    style.padding = ui::UiRect::all(ui::Val::px(6.0f));
    parent.spawn(style, ui::Pickable::ignore(), AccountPart{AccountRole::SummaryCard})
        .with_children([&](ChildCommands& card) {
            // The frame fills the card and is spawned before the content, so that the content
            // comes over it.
            spawn_frame(card, ctx, looks::INTRO_FRAME, looks::white(), 8.0f);
            const auto best = best_league(profile.modes);
            // The figure's tile takes the best league's colour, or a plain tan when there is no
            // league to take it from.
            const LinearColor accent =
                best ? league_colour(best->league) : LinearColor::srgb(0.85f, 0.70f, 0.40f);
            // The settings describe this player's own look, so they are used for their own profile
            // alone. Another player is drawn as the plain miner.
            const uint64_t portrait = own_profile(ctx, profile)
                                          ? inputs::figure_sprite(ctx.settings)
                                          : inputs::PLAIN_MINER;
            spawn_player_block(
                card, ctx, portrait, accent, profile.nick,
                SecondLine{season_label(ctx.lang, profile.season), 5.5f, looks::steel()});
            card.spawn(line(ui::FlexDirection::Row, 3.0f), ui::Pickable::ignore(),
                       AccountPart{AccountRole::TotalRow})
                .with_children([&](ChildCommands& r) {
                    // The word is the same in Portuguese, English and Spanish, so it needs no
                    // translation.
                    spawn_label(r, "Total", looks::steel(), inputs::text_size(ctx, 6.0f),
                                AccountPart{AccountRole::Caption});
                    spawn_label(r, std::to_string(profile.total), looks::white(),
                                inputs::text_size(ctx, 11.0f),
                                AccountPart{AccountRole::Caption, 1});
                    spawn_label(r, inputs::online_word(ctx.lang, OnlineText::Points),
                                looks::steel(), inputs::text_size(ctx, 6.0f),
                                AccountPart{AccountRole::Caption, 2});
                });
            // A player without a total place gets no row at all, not an empty one.
            if (profile.total_position)
                card.spawn(line(ui::FlexDirection::Row, 3.0f), ui::Pickable::ignore(),
                           AccountPart{AccountRole::PositionRow})
                    .with_children([&](ChildCommands& r) {
                        ui::ImageNode icon = inputs::atlas_image(ctx.assets, POSITION_ICON);
                        icon.color = looks::gold();
                        r.spawn(box(9.0f, 9.0f), std::move(icon), ui::Pickable::ignore());
                        spawn_label(r,
                                    place_text(*profile.total_position) +
                                        inputs::localized(ctx.lang, " no ranking total", " overall",
                                                          " en el ranking total"),
                                    looks::pale(), inputs::text_size(ctx, 6.0f),
                                    AccountPart{AccountRole::Caption});
                    });
            spawn_stat_cells(card, ctx, profile.stats);
            // The empty node takes up the card's spare height and pushes the friend button to the
            // foot. In the narrow layout the card has no set height to fill.
            if (!ctx.narrow) {
                ui::Node filler;
                filler.flex_grow = 1.0f;
                card.spawn(filler, ui::Pickable::ignore());
            }
            const bool known = viewed_known(ctx);
            ui::Node button;
            button.width = ui::Val::percent(100.0f);
            button.height = ui::Val::px(ctx.button_row_height + 2.0f);
            button.flex_shrink = 0.0f;
            // Spawns nothing when the friend item is not among the focus rows, so the card can end
            // without a button. A known player changes both the font key and the muted look; the
            // danger look is not used.
            spawn_account_button(card, ctx, AccountItem::FriendStatus,
                                 inputs::item_texts(ctx, AccountItem::FriendStatus).label,
                                 known ? 31 : 27, button, false, known);
        });
}

void build_past_seasons_card(ChildCommands& parent, const AccountScreenContext& ctx,
                             std::span<const api::PastSeason> past, std::optional<ui::Node> style,
                             float width) {
    const float w = width - 10.0f;
    ui_kit::spawn_option_card(parent, looks::stacked_card(std::move(style)), false)
        .insert(AccountPart{AccountRole::SeasonsCard})
        .with_children([&](ChildCommands& card) {
            inputs::spawn_caption(card, ctx, inputs::online_word(ctx.lang, OnlineText::PastSeasons),
                                  w);
            // The caption stays and the message replaces both the icon row and the table.
            if (past.empty()) {
                spawn_label(card, inputs::online_word(ctx.lang, OnlineText::NoFinishedSeasons),
                            looks::steel(), inputs::text_size(ctx, 6.5f),
                            AccountPart{AccountRole::Caption});
                return;
            }
            const float name_width = ctx.narrow ? 44.0f : 70.0f;
            // The five mode columns share what the name column leaves. In a narrow card 254 wide,
            // w is 244 and each mode gets (244 - 44) / 5 = 40. The floor keeps a row from growing
            // wider than `w`.
            const float mode_width = std::floor((w - name_width) / 5.0f);
            card.spawn(line(ui::FlexDirection::Row, 0.0f), ui::Pickable::ignore())
                .with_children([&](ChildCommands& head) {
                    // An empty box as wide as the name column, without which the icons would start
                    // above the names.
                    head.spawn(box(name_width, 10.0f), ui::Pickable::ignore());
                    for (const RankedMode& m : RANKED_MODES)
                        head.spawn(box(mode_width, 10.0f), ui::Pickable::ignore())
                            .with_children([&](ChildCommands& c) {
                                spawn_picture(c, ctx, m.icon, 10.0f, 10.0f, 1.0f);
                            });
                });
            // Seasons are drawn in the order they are held; nothing here sorts or limits them.
            for (const api::PastSeason& season : past)
                spawn_season_row(card, ctx, season, w, name_width, mode_width);
        });
}

void build_profile_screen(ChildCommands& parent, const AccountScreenContext& ctx) {
    const online_ui::ProfileUi& state = inputs::online_of(ctx).profile;
    const float height = ctx.bottom - ctx.top;
    // Held data comes before the loading flag, so a profile that is loaded again stays on screen.
    // The flag matters only while there is no data, where it chooses between the loading text and
    // the dash.
    if (!state.data) {
        ui::Node area = ui_kit::placed_node(ctx.left, ctx.top, ctx.width, height);
        area.justify_content = ui::JustifyContent::Center;
        area.align_items = ui::AlignItems::Center;
        parent.spawn(area, ui::Pickable::ignore()).with_children([&](ChildCommands& a) {
            spawn_label(a,
                        state.loading ? inputs::online_word(ctx.lang, OnlineText::Loading)
                                      : std::string("—"),
                        looks::steel(), inputs::text_size(ctx, 8.0f),
                        AccountPart{AccountRole::ProfileMessage});
        });
    } else if (ctx.narrow) {
        // All three cards go into the one scrolling column here, each as wide as the content.
        spawn_screen_content_root(parent, ctx, looks::card_column())
            .with_children([&](ChildCommands& column) {
                build_profile_summary_card(column, ctx, *state.data, looks::column_wide());
                build_mode_ratings_card(column, ctx, *state.data, std::nullopt, ctx.width);
                build_past_seasons_card(column, ctx, state.data->past, std::nullopt, ctx.width);
            });
    } else {
        // The summary is spawned beside the content root, not in it, and takes the full height of
        // the content at the left.
        build_profile_summary_card(parent, ctx, *state.data,
                                   ui_kit::placed_node(ctx.left, ctx.top, ctx.side_width, height));
        // What the side column and the gap leave. A content width of 460 with a side column of 150
        // gives 460 - 150 - 4 = 306, starting 154 from the left edge.
        const float right = ctx.width - ctx.side_width - looks::COLUMN_GAP;
        ui::Node style = ui_kit::placed_node(ctx.left + ctx.side_width + looks::COLUMN_GAP, ctx.top,
                                             right, height);
        style.flex_direction = ui::FlexDirection::Column;
        style.row_gap = ui::Val::px(looks::COLUMN_GAP);
        spawn_screen_content_root(parent, ctx, style).with_children([&](ChildCommands& column) {
            ui::Node ratings;
            ratings.width = ui::Val::px(right);
            ratings.flex_grow = 0.0f;
            // The ratings card keeps the height of its content, neither growing nor shrinking.
            ratings.flex_shrink = 0.0f;
            build_mode_ratings_card(column, ctx, *state.data, ratings, right);
            ui::Node seasons;
            seasons.width = ui::Val::px(right);
            // The seasons card takes the height that is left and is the one that gives way when
            // there is too little.
            seasons.flex_grow = 1.0f;
            seasons.flex_shrink = 1.0f;
            build_past_seasons_card(column, ctx, state.data->past, seasons, right);
        });
    }
    // Outside the branches and after them, so the status line also appears while the profile is
    // loading or missing.
    spawn_status_strip(parent, ctx);
}

void profile_screen_builder(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    // The context holds views into `in`, and it lives just for this call, so nothing built from it
    // may keep a pointer or span to use later.
    build_profile_screen(root, account_screen_context(in));
}

}  // namespace dunavrel_client::account_screens
