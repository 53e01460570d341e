// The panel's content: the waiting line, or the standing row (badge with its pips and the rise
// effect; points, league, division bar, place), the coins, the season pass's block and the notes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "client/src/online/rank_panel/inputs.hpp"
#include "client/src/online/rank_panel/rank_panel.hpp"
#include "client/src/online/rank_panel/words.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::rank_panel {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;
using texts::Language;
using words::say;

// Builds the panel's entity tree in one pass from a read-only PanelInputs. With no result it
// spawns a single waiting or unavailable line and stops. Otherwise it works out the rank move once
// and hands it to both the standing row and the notes, so the badge effect and the rise text
// agree. The spawn helpers share one Look, which carries the inputs and the assets by reference.
// Their closures capture locals by reference too, so with_children has to run them before the
// enclosing function returns. Nothing here animates: a rise only leaves PopBadge and Spark
// components stamped with the build's time.
constexpr uint64_t GATE_ICON = assets::LEAGUE_GATE[0];
constexpr uint64_t SHIELD_ICON = assets::LEAGUE_SHIELD[0];
// Widest a wrapped note or the fall guard's row may grow, in logical pixels; longer notes break
// onto further lines instead of widening the panel.
constexpr float NOTE_WIDTH = 182.0f;
// Highest emblem index and the first league drawn at the large size. A league above 6 would still
// take emblem 6, so the atlas lookup stays within the emblem run.
constexpr uint8_t TOP_LEAGUE = 6;
constexpr uint32_t SPARKS = 6;
// Caps on the listed missions and rewards. They bound the block's height however long the lists
// are, and spawn_further tells how many were left out.
constexpr size_t MISSION_LINES = 3;
constexpr size_t REWARD_ROWS = 4;

// Colours by meaning, so one change reaches each use: green for gains, red for losses and an
// abandon, orange for the XP cap and the queue penalty, light blue for a stopped fall. old_fill is
// a darker gold, which keeps earlier XP apart from the new XP beside it in the same bar.
struct Colours {
    static LinearColor muted() { return LinearColor::srgb(0.7686f, 0.7294f, 0.8235f); }
    static LinearColor white() { return LinearColor::white(); }
    static LinearColor gold() { return LinearColor::srgb(1.0f, 0.8392f, 0.3216f); }
    static LinearColor green() { return LinearColor::srgb(0.45f, 0.9f, 0.5f); }
    static LinearColor red() { return LinearColor::srgb(1.0f, 0.55f, 0.5f); }
    static LinearColor orange() { return LinearColor::srgb(1.0f, 0.75f, 0.5f); }
    static LinearColor light_blue() { return LinearColor::srgb(0.7f, 0.85f, 1.0f); }
    static LinearColor track() { return LinearColor::srgb(0.16f, 0.12f, 0.22f); }
    static LinearColor old_fill() { return LinearColor::srgb(0.75f, 0.62f, 0.2f); }
};

// Passed by const reference through the spawn helpers in place of separate inputs and assets. Both
// members are references, so a Look must not outlive the PanelInputs it was built from.
struct Look {
    const PanelInputs& in;
    const assets::GameAssets& game;

    void text(ChildCommands& parent, std::string content, LinearColor colour, float size) const {
        parent.spawn(
            ui::Node{},
            ui_kit::line_text(std::move(content), colour, ui_kit::scaled_text_size(in.kit, size)),
            ui::Pickable::ignore());
    }
    // Unlike text, this is for sentences that may not fit on one line: the node's max width gives
    // the text a limit to wrap at, and the two overrides below make it break between words and
    // centre its lines.
    void note(ChildCommands& parent, std::string content, LinearColor colour, float size) const {
        ui::Node node;
        node.max_width = ui::Val::px(NOTE_WIDTH);
        ui::Text t =
            ui_kit::line_text(std::move(content), colour, ui_kit::scaled_text_size(in.kit, size));
        t.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
        t.justify = dunavrel_engine::text::Justify::Center;
        parent.spawn(node, std::move(t), ui::Pickable::ignore());
    }
    void picture(ChildCommands& parent, uint64_t sprite, float w, float h) const {
        parent.spawn(sized(w, h), assets::atlas_image(game, sprite), ui::Pickable::ignore());
    }
    static ui::Node sized(float w, float h) {
        ui::Node node;
        node.width = ui::Val::px(w);
        node.height = ui::Val::px(h);
        return node;
    }
    static ui::Node row(float gap) {
        ui::Node node;
        node.column_gap = ui::Val::px(gap);
        node.align_items = ui::AlignItems::Center;
        return node;
    }
    static ui::Node column(float gap) {
        ui::Node node;
        node.flex_direction = ui::FlexDirection::Column;
        node.row_gap = ui::Val::px(gap);
        return node;
    }
};

void spawn_bar(ChildCommands& parent, float width,
               std::initializer_list<std::pair<float, LinearColor>> fills, bool absolute) {
    parent.spawn(Look::sized(width, 4.0f), ui::BackgroundColor{Colours::track()})
        .with_children([&](ChildCommands& bar) {
            for (const auto& [fraction, colour] : fills) {
                ui::Node fill;
                fill.width = ui::Val::percent(std::clamp(fraction, 0.0f, 1.0f) * 100.0f);
                fill.height = ui::Val::percent(100.0f);
                // Absolute fills leave the flex flow and overlap from the same start. Without it
                // two fills would sit side by side and their widths would add up.
                if (absolute) fill.position_type = ui::PositionType::Absolute;
                bar.spawn(fill, ui::BackgroundColor{colour});
            }
        });
}

// The fixed 34 by 40 box holds either layout: a 24 px emblem, a 1 px gap and 4 px pips need 29 px
// of height, and the 32 px emblem fits as well. The row beside it therefore keeps its place
// whatever the league.
void spawn_badge(ChildCommands& row, const Look& look, const RankedResult& r, bool rose) {
    const texts::LeagueRank rank = texts::league_rank(r.points_after);
    ui::Node box = Look::sized(34.0f, 40.0f);
    box.justify_content = ui::JustifyContent::Center;
    box.align_items = ui::AlignItems::Center;
    // Both the pop and the sparks hang on this one flag, so the Minimal effects level shows a rise
    // without any movement.
    const bool effect = rose && look.in.effects != settings::EffectsLevel::Minimal;
    row.spawn(box).with_children([&](ChildCommands& inside) {
        ui::Node column = Look::column(1.0f);
        column.align_items = ui::AlignItems::Center;
        inside.spawn(column).with_children([&](ChildCommands& badge) {
            const float side = rank.league >= TOP_LEAGUE ? 32.0f : 24.0f;
            auto image = badge.spawn(
                Look::sized(side, side),
                assets::atlas_image(look.game, assets::LEAGUE_EMBLEMS[0] +
                                                   std::min<uint8_t>(rank.league, TOP_LEAGUE)),
                ui::UiTransform{}, ui::Pickable::ignore());
            // The pop and the sparks take the same start time, so they run together. Building the
            // panel again with a later time starts them afresh.
            if (effect) image.insert(PopBadge{look.in.now});
            // Division 0 means a rank without divisions, so there are no pips to draw. This leaves
            // only the inner closure; the sparks below are still spawned. Division 3 gives three
            // pips.
            if (rank.division == 0) return;
            ui::Node pips = Look::row(1.0f);
            pips.height = ui::Val::px(4.0f);
            badge.spawn(pips).with_children([&](ChildCommands& p) {
                for (uint8_t i = 0; i < rank.division; ++i)
                    look.picture(p, assets::DIVISION_PIP[0], 4.0f, 4.0f);
            });
        });
        if (!effect) return;
        for (uint32_t i = 0; i < SPARKS; ++i) {
            ui::Node node = Look::sized(5.0f, 5.0f);
            // Absolute, so the sparks take no room in the box and can't push the emblem off
            // centre.
            node.position_type = ui::PositionType::Absolute;
            ui::ImageNode image = assets::atlas_image(look.game, assets::STAR[0]);
            // Alpha 0 keeps a spark invisible from its spawn until the animation gives it a pose.
            image.color = LinearColor::srgb(1.0f, 0.9f, 0.5f, 0.0f);
            // Spreads the six sparks evenly over a full turn, 60 degrees apart. The 0.4 rad offset
            // turns the whole ring: spark 0 flies at 0.4 rad, spark 3 opposite it at about 3.54.
            const float angle =
                0.4f + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / SPARKS;
            inside.spawn(node, std::move(image), Spark{look.in.now, angle}, ui::Pickable::ignore());
        }
    });
}

void spawn_standing(ChildCommands& root, const Look& look, const RankedResult& r, bool rose) {
    const Language lang = look.in.lang;
    root.spawn(Look::row(8.0f)).with_children([&](ChildCommands& row) {
        spawn_badge(row, look, r, rose);
        row.spawn(Look::column(2.0f)).with_children([&](ChildCommands& details) {
            details.spawn(Look::row(3.0f)).with_children([&](ChildCommands& points) {
                // Widened to 64 bits before subtracting, since two int32 values far apart could
                // overflow. Only the sign is used here, for the colour; change_text works out the
                // printed number in the same way.
                const int64_t d = static_cast<int64_t>(r.points_after) - r.points_before;
                look.text(points, std::to_string(r.points_before), Colours::muted(), 9.0f);
                look.text(points, "»", Colours::muted(), 9.0f);
                look.text(points, std::to_string(r.points_after), Colours::white(), 9.0f);
                look.text(points, fmt::format("({})", change_text(r.points_before, r.points_after)),
                          d > 0   ? Colours::green()
                          : d < 0 ? Colours::red()
                                  : Colours::muted(),
                          9.0f);
            });
            look.text(details, inputs::league_label(lang, r.points_after, r.has_rank, r.rank),
                      Colours::gold(), 7.0f);
            // From the top league's points on there is no next division to fill, so the bar is
            // left out and the place moves up under the league line.
            if (r.points_after < texts::TOP_LEAGUE_POINTS)
                spawn_bar(details, 110.0f, {{division_progress(r.points_after), Colours::gold()}},
                          false);
            look.text(details, placement_text(lang, r.place, r.players), Colours::muted(), 6.5f);
        });
    });
}

// A look's catalogue icon, none for a celebration or an id outside the catalogue.
std::optional<uint64_t> look_icon(std::string_view id) {
    return inputs::look_picture(id);
}

// Closes a capped list with the count left out: five missions with three shown give "and 2 more".
// The early return also guards the unsigned subtraction, which would wrap to a huge number if
// count were below shown.
void spawn_further(ChildCommands& parent, const Look& look, size_t count, size_t shown) {
    if (count <= shown) return;
    look.text(parent, fmt::format(fmt::runtime(say(words::MORE, look.in.lang)), count - shown),
              Colours::muted(), 6.0f);
}

// Runs from the XP gained, through the level and its bar, to the finished missions and the
// rewards. A level-up is read from the two tiers, not from the XP, and turns both the label and
// the new fill gold.
void spawn_pass_block(ChildCommands& root, const Look& look, const PassPart& pass) {
    const Language lang = look.in.lang;
    const bool levelled = pass.tier_after > pass.tier_before;
    const bool top = pass.tier_after >= season_pass::TOP_PASS_LEVEL;
    const PassBar bar = pass_bar(pass);
    ui::Node block = Look::column(2.0f);
    block.align_items = ui::AlignItems::Center;
    root.spawn(block).with_children([&](ChildCommands& col) {
        col.spawn(Look::row(4.0f)).with_children([&](ChildCommands& xp) {
            look.text(xp, fmt::format("+{} XP", pass.match_xp + pass.mission_xp), Colours::gold(),
                      8.0f);
            if (pass.mission_xp != 0)
                look.text(xp, pass_source_text(lang, pass), Colours::muted(), 6.0f);
        });
        if (pass.xp_capped)
            look.note(col, std::string(texts::shop_text(lang, texts::ShopText::XpCapReached)),
                      Colours::orange(), 6.5f);
        col.spawn(Look::row(4.0f)).with_children([&](ChildCommands& level) {
            const std::string word = lang == Language::En ? "Lv" : "Nv";
            const std::string label =
                levelled ? fmt::format("{} {} » {}", word, pass.tier_before, pass.tier_after)
                         : fmt::format("{} {}", word, pass.tier_after);
            look.text(level, label, levelled ? Colours::gold() : Colours::white(), 7.0f);
            // The new fill, normally the longer, is spawned before the old one. With siblings
            // painted in spawn order the old part then lies on top and the new XP shows as the
            // stretch beyond it; the other way round the new fill would hide it.
            spawn_bar(level, 90.0f,
                      {{bar.new_fill, levelled ? Colours::gold() : Colours::green()},
                       {bar.old_fill, Colours::old_fill()}},
                      true);
            // Below the top level this shows the XP inside the current level, the total modulo
            // XP_PER_LEVEL. At the top level that remainder leads nowhere, so the maximum-level
            // text replaces it.
            look.text(level,
                      top ? std::string(texts::shop_text(lang, texts::ShopText::MaxLevel))
                          : fmt::format("{}/{} XP", pass.pass_xp % season_pass::XP_PER_LEVEL,
                                        season_pass::XP_PER_LEVEL),
                      Colours::muted(), 6.0f);
        });
        if (levelled)
            look.text(col, fmt::format(fmt::runtime(say(words::LEVEL_UP, lang)), pass.tier_after),
                      Colours::gold(), 8.0f);
        for (size_t i = 0; i < std::min(pass.missions_done.size(), MISSION_LINES); ++i)
            look.note(col, mission_line(lang, pass.missions_done[i]), Colours::green(), 6.5f);
        spawn_further(col, look, pass.missions_done.size(), MISSION_LINES);
        // A reward arrives only as a track and a row, which mean something only against the
        // season's own track. For another season the same pair could name a different reward, so
        // the rewards are skipped while the XP and mission lines already spawned stay.
        if (pass.pass_season != season_pass::TRACK_SEASON) return;
        std::vector<season_pass::RewardRef> refs;
        for (const PassRewardRef& r : pass.rewards) refs.push_back({r.track, r.row});
        const auto entries =
            season_pass::reward_entries(refs, season_pass::season_pass_track(), lang);
        // The cap and the line after it count the resolved entries, not the references sent, so
        // they match the labels on screen.
        for (size_t i = 0; i < std::min(entries.size(), REWARD_ROWS); ++i) {
            const season_pass::RewardEntry& e = entries[i];
            col.spawn(Look::row(3.0f)).with_children([&](ChildCommands& row) {
                switch (e.kind) {
                    case season_pass::RewardKind::Coins:
                        look.picture(row, assets::COIN[0], 9.0f, 9.0f);
                        break;
                    case season_pass::RewardKind::Diamonds:
                        ui_kit::spawn_tinted_icon(row, look.in.kit,
                                                  LinearColor::srgb(0.5f, 0.9f, 1.0f), 9.0f);
                        break;
                    case season_pass::RewardKind::Look:
                        // A look without a catalogue picture still gets its row, with the label
                        // alone.
                        if (const auto icon = look_icon(e.look))
                            look.picture(row, *icon, 11.0f, 11.0f);
                        break;
                }
                look.text(row, e.label, Colours::white(), 6.5f);
            });
        }
        spawn_further(col, look, entries.size(), REWARD_ROWS);
    });
}

// The notes are independent and can appear together, in a fixed order: rank move, stopped fall,
// abandon, penalty. A points change that stays within the division gives no move line.
void spawn_notes(ChildCommands& root, const Look& look, const RankedResult& r, RankMove move) {
    const Language lang = look.in.lang;
    const texts::LeagueRank after = texts::league_rank(r.points_after);
    if (move != RankMove::Same) {
        const std::string name = texts::league_name(lang, after.league, after.division);
        const bool rise = move == RankMove::Rise;
        // fmt::runtime is needed because the pattern is picked by language at run time, so fmt
        // can't check it at compile time. A pattern whose placeholders don't fit the arguments
        // would throw when formatted.
        look.text(root,
                  fmt::format(fmt::runtime(say(rise ? words::RISE : words::DROP, lang)), name),
                  rise ? Colours::gold() : Colours::muted(), rise ? 10.0f : 7.5f);
    }
    if (r.fall_guard != FallGuard::None) {
        const bool gate = r.fall_guard == FallGuard::Gate;
        ui::Node row = Look::row(3.0f);
        row.max_width = ui::Val::px(NOTE_WIDTH);
        root.spawn(row).with_children([&](ChildCommands& guard) {
            look.picture(guard, gate ? GATE_ICON : SHIELD_ICON, 12.0f, 12.0f);
            look.text(guard,
                      gate ? fmt::format(fmt::runtime(say(words::GATE, lang)),
                                         texts::league_name(lang, after.league, 0))
                           : std::string(texts::online_text(lang, texts::OnlineText::ShieldHeld)),
                      Colours::light_blue(), 6.5f);
        });
    }
    if (r.abandoned)
        look.note(root,
                  std::string(texts::online_text(lang, texts::OnlineText::AbandonedLastPlace)),
                  Colours::red(), 6.5f);
    // penalty_text is empty for 0, so the check avoids spawning a blank note that would still take
    // up a gap.
    if (r.penalty != 0) look.note(root, penalty_text(lang, r.penalty), Colours::orange(), 6.5f);
}

}  // namespace

void build_ranked_result_panel(ChildCommands& root, const PanelInputs& in) {
    const Look look{in, assets::game_or_empty(in.kit.assets)};
    // Must come before the dereference below. The overdue flag only changes the wording; a result
    // that arrives late is still shown in full at the next build.
    if (in.result == nullptr) {
        look.text(root,
                  std::string(texts::online_text(
                      in.lang, in.overdue ? texts::OnlineText::PointsUnavailable
                                          : texts::OnlineText::CalculatingPoints)),
                  Colours::muted(), 7.5f);
        return;
    }
    const RankedResult& r = *in.result;
    const RankMove move = rank_move(r.points_before, r.points_after);
    spawn_standing(root, look, r, move == RankMove::Rise);
    // A match without coins drops the whole row, the total included.
    if (r.coins_gained != 0)
        root.spawn(Look::row(3.0f)).with_children([&](ChildCommands& coins) {
            look.picture(coins, assets::COIN[0], 9.0f, 9.0f);
            look.text(coins,
                      fmt::format(fmt::runtime(say(words::COINS, in.lang)), r.coins_gained,
                                  r.coins_total),
                      Colours::gold(), 7.0f);
        });
    if (r.pass) spawn_pass_block(root, look, *r.pass);
    spawn_notes(root, look, r, move);
}

}  // namespace dunavrel_client::rank_panel
