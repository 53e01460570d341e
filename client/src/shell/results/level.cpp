// The level panel after a campaign level, a Boss Rush fight or a custom level: the level's name
// and outcome, its time, the rush's figures or the medals, each player's figures, the lives
// left and the options that go on.
#include <fmt/format.h>

#include "client/src/shell/results/parts.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using parts::sized;

// The id level_name tests for, so that this campaign level goes by another name until the golden
// ending is reached.
constexpr std::string_view FINAL_BOSS_LEVEL = "falso-coracao";

// The campaign's texts the panel says.
enum Word : uint8_t {
    // These values go straight to texts::campaign_text as text codes, so each one must keep
    // matching its entry there; the gaps in the numbering carry no meaning here.
    PEOPLE = 18,
    LIVES = 44,
    TIME = 45,
    KILLS = 46,
    DEATHS = 47,
    CLEARED = 48,
    OUT_OF_LIVES = 49,
    MINE_MAP = 50,
    CONTINUE = 51,
    MEDAL_CLEARED = 52,
    MEDAL_ON_TIME = 53,
    MEDAL_SAMPLE = 54,
    GO_ON = 59,
    BOSSES = 99,
    BOSS = 102,
    BEATEN = 103,
    NEXT_BOSS = 104,
    LEAVE_RUSH = 105,
    RUSH_COMPLETE = 106,
    TOTAL_TIME = 107,
    RECORD = 108,
    NEW_RECORD = 109,
    BEST = 110,
    CONTINUES_USED = 111,
    BOSS_BY_BOSS = 112,
};
// A rush option's text, by the campaign's choice code.
constexpr std::array<Word, 4> RUSH_CHOICE_WORDS = {NEXT_BOSS, GO_ON, LEAVE_RUSH, MINE_MAP};

std::string word(texts::Language lang, Word w) {
    return std::string(texts::campaign_text(lang, w));
}

// Spanish is the fallback: a language other than Pt or En gets n.es.
std::string name_in(texts::Language lang, const core::Names& n) {
    return lang == texts::Language::Pt ? n.pt : lang == texts::Language::En ? n.en : n.es;
}

LinearColor red() {
    return LinearColor::srgb(1.0f, 0.42f, 0.35f);
}
LinearColor green() {
    return LinearColor::srgb(0.5f, 0.95f, 0.6f);
}
// Half transparent as well as grey; it tints the icon of a medal that was missed.
LinearColor dim() {
    return LinearColor::srgb(0.5f, 0.5f, 0.55f, 0.5f);
}

// The facts about the ended level that build_level_results gathers once for its helpers. `def` is
// borrowed and may be null, so each reader checks it first.
struct Level {
    core::LevelEnd end;
    const core::CampaignLevel* def = nullptr;
    bool custom = false;
    // An online match outside a story run: the panel then leaves out medals and lives, and the
    // options lead back to the room.
    bool online_without_run = false;
};

// A custom level's own title wins even when there is no definition. Without that title the
// definition's name is used, and with neither the name is empty.
std::string level_name(const Build& b, const Level& l) {
    if (l.custom && b.custom_level_name) return *b.custom_level_name;
    if (l.def == nullptr) return {};
    // The real name stays hidden while gold_ending is unset. A custom level is exempt, even if its
    // definition carries the same id.
    if (!l.custom && l.def->id == FINAL_BOSS_LEVEL && !b.campaign.gold_ending)
        return std::string(texts::golden_heart_name(b.lang));
    return name_in(b.lang, l.def->nome);
}

// A boss level's name by its id; the id itself when the catalogue has no such level.
std::string boss_level_name(texts::Language lang, const std::string& id) {
    const auto level = core::campaign_level(core::campaign_catalog(), id);
    return level ? name_in(lang, (*level)->nome) : id;
}

// The closing figures of a rush, added under the total time only when the campaign view holds a
// summary.
void spawn_rush_summary(ChildCommands& c, const Build& b, const RushSummaryView& r) {
    if (r.new_record) parts::label(c, word(b.lang, NEW_RECORD), green(), sized(b, 10.0f, 11.5f));
    // The record shown is the one that stands after this run: the old one if it was not beaten,
    // otherwise this run's time. With an old record of 9000 ticks, a run of 8000 shows 8000 as the
    // record and 9000 in the brackets that follow; a first run shows its own time and no brackets.
    std::string line = fmt::format("{} {}", word(b.lang, RECORD),
                                   rush_time(r.had_record && !r.new_record ? r.previous : r.ticks));
    if (r.new_record && r.had_record)
        line += fmt::format("  ({} {})", word(b.lang, BEST), rush_time(r.previous));
    // An empty list of local players still counts as one person.
    line +=
        fmt::format("  \u00b7  {} {}  \u00b7  {} {}", word(b.lang, BOSSES), b.campaign.rush_bosses,
                    word(b.lang, PEOPLE), std::max<std::size_t>(b.match->local_players.size(), 1));
    parts::label(c, std::move(line), parts::lavender(), sized(b, 7.5f, 9.0f));
    parts::label(c, fmt::format("{} {}", word(b.lang, CONTINUES_USED), r.continues),
                 parts::lavender(), sized(b, 7.5f, 9.0f));
    parts::label(c, word(b.lang, BOSS_BY_BOSS), parts::lavender(), sized(b, 6.5f, 8.0f));
    ui::Node row;
    row.column_gap = ui::Val::px(14.0f);
    row.margin.top = ui::Val::px(2.0f);
    row.margin.bottom = ui::Val::px(2.0f);
    c.spawn(row).with_children([&](ChildCommands& columns) {
        // Rounded up, so the first column takes the odd boss: five bosses split into 0 to 2 and 3
        // to 4.
        const std::size_t first = (r.bosses.size() + 1) / 2;
        for (std::size_t from : {std::size_t{0}, first}) {
            // An empty range spawns no column. With one boss the second pass runs from 1 to 1 and
            // is skipped; with none, both passes run from 0 to 0.
            const std::size_t to = from == 0 ? first : r.bosses.size();
            if (from >= to) continue;
            ui::Node column;
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(1.0f);
            columns.spawn(column).with_children([&](ChildCommands& list) {
                for (std::size_t i = from; i < to; ++i)
                    parts::label(list,
                                 fmt::format("{}  {}", boss_level_name(b.lang, r.bosses[i].first),
                                             rush_time(r.bosses[i].second)),
                                 parts::white(), sized(b, 6.5f, 8.0f));
            });
        }
    });
}

// Called only for a cleared campaign level, which is why the first medal is earned
// unconditionally.
void spawn_medals(ChildCommands& c, const Build& b, const Level& l) {
    const bool on_time = l.def != nullptr && core::level_target_met(*l.def, l.end.ticks);
    // Without a definition there is no target time to meet, so the medal counts as missed.
    const std::array<std::tuple<uint64_t, Word, bool>, 3> medals = {{
        {assets::MEDAL_ICONS[0], MEDAL_CLEARED, true},
        {assets::MEDAL_ICONS[1], MEDAL_ON_TIME, on_time},
        {assets::MEDAL_ICONS[2], MEDAL_SAMPLE, l.end.sample_taken != 0},
    }};
    ui::Node row;
    row.column_gap = ui::Val::px(10.0f);
    row.margin.top = ui::Val::px(3.0f);
    row.margin.bottom = ui::Val::px(3.0f);
    c.spawn(row).with_children([&](ChildCommands& r) {
        for (const auto& [sprite, label, earned] : medals) {
            ui::Node medal;
            medal.column_gap = ui::Val::px(3.0f);
            medal.align_items = ui::AlignItems::Center;
            // The component records on the entity whether this medal was earned, next to the
            // colours that show it.
            r.spawn(medal, LevelMedal{earned}).with_children([&](ChildCommands& m) {
                ui::ImageNode image = assets::atlas_image(parts::pages(b), sprite);
                image.color = earned ? parts::white() : dim();
                m.spawn(ui_kit::sized_node(8.0f, 8.0f), std::move(image), ui::Pickable::ignore());
                parts::label(m, word(b.lang, label), earned ? parts::white() : parts::lavender(),
                             sized(b, 7.0f, 8.5f));
            });
        }
    });
}

void spawn_players(ChildCommands& c, const Build& b) {
    ui::Node column;
    column.flex_direction = ui::FlexDirection::Column;
    column.align_items = ui::AlignItems::Center;
    column.row_gap = ui::Val::px(1.0f);
    c.spawn(column).with_children([&](ChildCommands& list) {
        const auto& players = b.match->game.players;
        // The index is the slot number, which picks both name and colour. slot_colour stops at 3,
        // so later slots share the fourth colour.
        for (std::size_t slot = 0; slot < players.size(); ++slot) {
            const core::PlayerState& p = players[slot];
            parts::label(
                list,
                fmt::format("{}  {} {}  {} {}", parts::display_name(b, static_cast<uint32_t>(slot)),
                            word(b.lang, KILLS), p.kills, word(b.lang, DEATHS), p.deaths),
                mixed(parts::slot_colour(slot), 0.3f, true), sized(b, 7.0f, 8.5f));
        }
    });
}

}  // namespace

// A loss outranks the rush wording. In a rush, 3 of 8 bosses beaten gives the count "3/8"; only
// when the count reaches the total does the completion text appear.
std::string level_headline(texts::Language lang, bool cleared, const CampaignView& campaign) {
    if (!cleared) return word(lang, OUT_OF_LIVES);
    if (!campaign.rush) return word(lang, CLEARED);
    if (campaign.rush_beaten < campaign.rush_bosses)
        return fmt::format("{} {}/{} {}", word(lang, BOSS), campaign.rush_beaten,
                           campaign.rush_bosses, word(lang, BEATEN));
    return word(lang, RUSH_COMPLETE);
}

// The first matching case decides, in the order online, custom, rush, plain level. A label's
// position becomes its button's index, so reordering labels changes what each index stands for.
std::vector<std::string> level_options(texts::Language lang, bool cleared, bool online_without_run,
                                       bool custom, uint8_t map_play_origin,
                                       const CampaignView& campaign) {
    if (online_without_run)
        return {std::string(texts::base_text(lang, texts::BaseText::BackToRoom)),
                std::string(texts::base_text(lang, texts::BaseText::LeaveRoom))};
    if (custom) {
        // Origin 1 leads back to the editor, any other value to the list of maps.
        std::string back(texts::maps_text(lang, map_play_origin == 1
                                                    ? texts::MapsText::BackToEditor
                                                    : texts::MapsText::BackToMaps));
        // After a loss, playing again takes index 0 and the way back moves to index 1.
        if (cleared) return {std::move(back)};
        return {std::string(texts::base_text(lang, texts::BaseText::PlayAgain)), std::move(back)};
    }
    if (campaign.rush) {
        std::vector<std::string> out;
        // The labels keep the order of rush_choices, and an empty list gives no buttons. Codes
        // above 3 are clamped to the last word, so 5 reads as MINE_MAP.
        for (const uint8_t code : campaign.rush_choices)
            out.push_back(word(lang, RUSH_CHOICE_WORDS[std::min<uint8_t>(code, 3)]));
        return out;
    }
    if (cleared) return {word(lang, MINE_MAP)};
    return {word(lang, CONTINUE), word(lang, MINE_MAP)};
}

// Spawns nothing while the game has no level end to report.
void build_level_results(engine::Commands& commands, const Build& b) {
    const core::GameState& game = b.match->game;
    const std::optional<core::LevelEnd> end = core::level_end_kits(game);
    if (!end) return;
    // Null when the match is in another mode, and the level then counts as not custom.
    const auto* state = std::get_if<core::LevelState>(&game.mode_state);
    Level l{*end, core::game_level_def(game), state != nullptr && state->is_custom_level != 0,
            b.match->online.has_value() && !b.campaign.story_run};
    const bool cleared = end->won;

    const engine::Entity content = spawn_results_root(commands, b, cleared);
    commands.entity(content).with_children([&](ChildCommands& c) {
        const LinearColor colour = cleared ? parts::gold() : red();
        spawn_results_title(c, b, level_name(b, l), level_headline(b.lang, cleared, b.campaign),
                            colour);
        // This level's own time; the rush branch below adds the time of the whole run.
        parts::label(c, fmt::format("{} {}", word(b.lang, TIME), survival_time(end->ticks)),
                     parts::white(), sized(b, 9.0f, 10.5f));
        // Testing the rush first keeps medals off its panel, even after a win.
        if (b.campaign.rush) {
            parts::label(
                c, fmt::format("{} {}", word(b.lang, TOTAL_TIME), rush_time(b.campaign.rush_ticks)),
                parts::gold(), sized(b, 9.0f, 10.5f));
            if (b.campaign.rush_summary) spawn_rush_summary(c, b, *b.campaign.rush_summary);
        } else if (cleared && !l.custom && !l.online_without_run) {
            spawn_medals(c, b, l);
        }
        spawn_players(c, b);
        if (!l.online_without_run)
            parts::label(c, fmt::format("{} {}", word(b.lang, LIVES), end->lives),
                         parts::lavender(), sized(b, 8.0f, 9.5f));
        ui::Node row;
        row.margin.top = ui::Val::px(6.0f);
        row.column_gap = ui::Val::px(sized(b, 8.0f, 6.0f));
        c.spawn(row).with_children([&](ChildCommands& options) {
            const std::vector<std::string> labels = level_options(
                b.lang, cleared, l.online_without_run, l.custom, b.map_play_origin, b.campaign);
            for (uint64_t i = 0; i < labels.size(); ++i)
                parts::spawn_option(options, b, i, labels[i]);
        });
    });
}

}  // namespace dunavrel_client::results
