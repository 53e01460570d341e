// The words of a page: title, heading, numbered steps with the keys they ask for, notes and
// icon, stating the rules of the running match where they matter.
#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>

#include "client/src/base/common/common.hpp"
#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace core = dunavrel_core;
using texts::Language;
using T = texts::TutorialText;

// Builds the words and icon of one tutorial page from the match's rules, the settings and the
// input kind. The entry point makes the control labels for that input kind, wraps them with the
// language in a small helper, and picks a builder by the page's kind byte. The builders fill one
// PageText, attaching key labels to the steps that need a control and putting the match's numbers
// into texts with a placeholder. Items and map pages get no steps here, since their bodies are
// spawned separately.
constexpr uint64_t TEAM_ICON = assets::TEAM_ICON[0];
constexpr uint64_t GALLERY_ICON = assets::GALLERY_ICON[0];

constexpr float MODE_ICON_SIZE = 20.0f;
constexpr float ITEMS_ICON_SIZE = 16.0f;
constexpr float SMALL_ICON_SIZE = 12.0f;

// The labels' slots in `ControlLabels`.
constexpr std::size_t UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, DYNAMITE = 4, DETONATE = 5;

// A goal page's two first steps (the second's keys the dynamite when `dynamite_second`), and
// its icon, by goal value.
struct GoalRow {
    T first;
    T second;
    // When set, the first step shows the dynamite control beside its text; the next flag does the
    // same for the second step.
    bool dynamite_first;
    bool dynamite_second;
    uint64_t icon;
};
// Indexed by the goal's number, so the rows must keep the order of `GoalKind`: goal 2 is Switches
// and reads the third row.
const std::array<GoalRow, 9> GOAL_ROWS = {{
    {T::HuntRoam, T::HuntCatch, false, true, assets::CAMPAIGN_MODE_ICON[0]},
    {T::KeysHidden, T::KeysGrab, false, true, assets::OBJECTIVE_ICONS[0]},
    {T::SwitchesHit, T::SwitchesGreen, true, false, assets::OBJECTIVE_ICONS[1]},
    {T::RescueStep, T::RescueLead, false, false, assets::OBJECTIVE_ICONS_2[0]},
    {T::SurviveWaves, T::SurviveHold, true, false, assets::OBJECTIVE_ICONS_2[1]},
    {T::DemolitionMarked, T::DemolitionBlow, false, true, assets::OBJECTIVE_ICONS_2[2]},
    {T::GoldVeins, T::GoldCart, true, false, assets::OBJECTIVE_ICONS_2[3]},
    {T::EscapeGas, T::EscapeRun, false, false, assets::OBJECTIVE_ICONS_2[4]},
    {T::BossMarked, T::BossDodge, false, false, assets::OBJECTIVE_ICONS[2]},
}};

// "{} min" on whole minutes, else "m:ss".
std::string match_length(uint16_t secs) {
    // 120 seconds gives "2 min", while 90 has a remainder and goes to the clock form, 1:30.
    if (secs % 60U == 0) return fmt::format("{} min", secs / 60U);
    return common::clock_text(secs);
}

uint64_t arena_icon(uint8_t arena) {
    // Arena 0 has its own icon and must leave here, as the subtraction below would wrap around for
    // it.
    if (arena == 0) return GALLERY_ICON;
    // Every second icon belongs to an arena: arena 1 reads index 0, arena 3 index 4, and arena 8
    // or above index 14.
    return assets::MAP_REQUIREMENT_ICONS[2U * (std::min<uint8_t>(arena, 8) - 1U)];
}

struct Words {
    Language lang;
    // A reference, so the labels must outlive this helper; the entry point keeps both as locals,
    // labels first.
    const ControlLabels& labels;
    [[nodiscard]] std::string text(T key) const { return std::string(inputs::text(lang, key)); }
    [[nodiscard]] StepLine step(T key) const { return {text(key), {}}; }
    // `label` is one of the slots named above and is used as an index without a check.
    [[nodiscard]] StepLine step_with(T key, std::size_t label) const {
        return {text(key), single_label_list(labels.labels[label])};
    }
    [[nodiscard]] NoteLine note(T key) const { return {text(key), std::nullopt}; }
};

// Fills a whole page for one of the five mode topics. Steps that ask for dynamite carry its label,
// and the notes state this match's own numbers where the mode has them.
void mode_page(PageText& out, const Words& w, TutorialTopic topic, const core::Rules& rules) {
    out.heading = w.text(T::HowToPlay);
    out.icon_size = MODE_ICON_SIZE;
    const Language lang = w.lang;
    switch (topic) {
        case TutorialTopic::Classic:
            out.title = inputs::mode_name(lang, core::Mode::Classic);
            out.steps = {w.step_with(T::ClassicDrop, DYNAMITE), w.step(T::ClassicClear),
                         w.step(T::ClassicGrab), w.step(T::ClassicCatch)};
            // The number 28 is a `TutorialText` value, as are 32, 33 and 41 below, so moving
            // entries in that enumeration changes which sentence is filled.
            out.notes = {{fill_number_text(lang, 28, rules.wins_to_match), std::nullopt}};
            // Mentioned only when this match plays with the rule.
            if (rules.sudden_death) out.notes.push_back(w.note(T::SuddenDeath));
            out.icon = assets::MODE_ICONS[0];
            return;
        case TutorialTopic::Deathmatch:
            out.title = inputs::mode_name(lang, core::Mode::Deathmatch);
            out.steps = {w.step_with(T::DeathmatchCatch, DYNAMITE),
                         w.step(T::DeathmatchSelf),
                         {fill_number_text(lang, 32, rules.respawn_secs), {}}};
            // A limit of 180 seconds reads "3 min" in this note.
            out.notes = {{fill_text(lang, 33, match_length(rules.time_secs)), std::nullopt}};
            out.icon = assets::MODE_ICONS[1];
            return;
        case TutorialTopic::Gold:
            out.title = inputs::mode_name(lang, core::Mode::GoldRush);
            out.steps = {w.step_with(T::GoldBlow, DYNAMITE), w.step(T::GoldPick),
                         w.step(T::GoldBank)};
            out.notes = {w.note(T::GoldNote)};
            out.icon = assets::MODE_ICONS[2];
            return;
        case TutorialTopic::Paint:
            out.title = inputs::mode_name(lang, core::Mode::Paint);
            out.steps = {w.step_with(T::PaintBlast, DYNAMITE), w.step(T::PaintOver),
                         w.step(T::PaintRoller)};
            out.notes = {{fill_text(lang, 41, match_length(rules.time_secs)), std::nullopt}};
            out.icon = assets::MODE_ICONS[3];
            return;
        // Takes Royale, the one topic left, because the caller passes no topic above it.
        default:
            out.title = inputs::mode_name(lang, core::Mode::BattleRoyale);
            out.steps = {w.step(T::RoyaleDrop), w.step(T::RoyaleGas), w.step(T::RoyaleBreath),
                         w.step_with(T::RoyaleLast, DYNAMITE)};
            out.notes = {w.note(T::RoyaleZone)};
            // Keyboard and pad are 0 and 1. Touch is 2 and has no key to name, so it gets no map
            // note.
            if (w.labels.input_kind <= static_cast<uint8_t>(ControlsKind::Pad))
                out.notes.push_back(
                    {w.text(T::RoyaleMap),
                     ControlLabel{std::string(w.labels.input_kind == 0 ? "Tab" : "Select")}});
            out.icon = assets::MODE_ICONS[4];
            return;
    }
}

// `kind` comes from the page while the labels were made for the caller's input kind. The two must
// agree, or the steps would show another device's keys; the overlay sees to that with
// `page_input_kind`.
void controls_page(PageText& out, const Words& w, uint8_t kind, const session::Match& match,
                   const settings::Settings& settings) {
    const core::GameState& game = match.game;
    const bool level = core::on_campaign_level(game);
    out.title = w.text(T::Controls);
    // A campaign level is headed as Campaign whatever mode its game state holds.
    out.heading = level ? std::string(inputs::mode_name(w.lang, core::Mode::Campaign))
                        : std::string(inputs::mode_name(w.lang, game.mode));
    out.icon = assets::PHONE_PAD_ICON[0];
    out.icon_size = SMALL_ICON_SIZE;
    // The pause binding shown is the first player's.
    const settings::PlayerControls& controls = settings.players[0];
    // The touch steps have no key labels, as there are no keys to show.
    if (kind == static_cast<uint8_t>(ControlsKind::Touch)) {
        out.steps = {w.step(T::TouchMove), w.step(T::TouchDynamite), w.step(T::TouchDetonate)};
        out.notes = {w.note(T::TouchPause)};
    } else {
        StepLine move = w.step(kind == 0 ? T::Move : T::PadMove);
        // The four keys are listed up, left, down, right, which differs from the slot order. On a
        // pad the step keeps its text alone.
        if (kind == 0)
            for (const std::size_t slot : {UP, LEFT, DOWN, RIGHT})
                move.keys.push_back(w.labels.labels[slot]);
        out.steps = {std::move(move), w.step_with(T::DropDynamite, DYNAMITE),
                     w.step_with(T::Detonate, DETONATE)};
        // Pause has no slot among the labels used here, so its name is read from the bindings:
        // entry 6 of the keys or entry 2 of the pad.
        const std::string pause = kind == 0
                                      ? settings::binding_label(w.lang, controls.keys[6])
                                      : std::string(settings::gamepad_button_name(controls.pad[2]));
        out.notes = {{w.text(T::PauseNote), ControlLabel{pause}}};
    }
    constexpr uint8_t GLOVE = static_cast<uint8_t>(core::ItemKind::Glove);
    // The glove is explained only where it can turn up: items are on, the glove's own bit in
    // `items_off` is clear, and the match is not a campaign level. An item numbered 3, for
    // example, is switched off by bit 3, value 8.
    if (game.rules.items != core::Items::None && ((game.rules.items_off >> GLOVE) & 1U) == 0 &&
        !level)
        out.notes.push_back(w.note(T::Glove));
}

// The title is filled only for a campaign level that is found and has a title function; otherwise
// it stays as PageText starts it.
void goal_page(PageText& out, const Words& w, uint8_t goal, const session::Match& match,
               LevelTitleFn level_title) {
    // The index is held to the last row, so a stray goal value cannot read past the table.
    const GoalRow& row = GOAL_ROWS[std::min<std::size_t>(goal, GOAL_ROWS.size() - 1)];
    out.heading = w.text(T::StageGoal);
    out.icon = row.icon;
    out.icon_size = SMALL_ICON_SIZE;
    out.notes = {w.note(T::GoalNote)};
    if (core::on_campaign_level(match.game) && level_title != nullptr) {
        // The level can be missing, and then the page goes on without its title.
        if (const core::CampaignLevel* level = inputs::level_of(match.game)) {
            std::string title = level_title(static_cast<uint8_t>(w.lang), *level);
            // Joins a title of two lines into one, so "Deep\nShaft" becomes "Deep · Shaft". Only
            // the first line break is replaced.
            if (const auto at = title.find('\n'); at != std::string::npos)
                title.replace(at, 1, " · ");
            out.title = std::move(title);
        }
    }
    // The row's flags decide which step carries the dynamite label: Gold has it on the first, Hunt
    // on the second, Rescue on neither.
    out.steps = {row.dynamite_first ? w.step_with(row.first, DYNAMITE) : w.step(row.first),
                 row.dynamite_second ? w.step_with(row.second, DYNAMITE) : w.step(row.second)};
    // The third step depends on the goal: Boss says how to hit it, with the dynamite label,
    // Survive speaks of the elevator, and the others of the exit. It must come after the
    // assignment above, which replaces the list.
    if (goal == static_cast<uint8_t>(GoalKind::Boss))
        out.steps.push_back(w.step_with(T::BossHit, DYNAMITE));
    else if (goal == static_cast<uint8_t>(GoalKind::Survive))
        out.steps.push_back(w.step(T::SurviveElevator));
    else
        out.steps.push_back(w.step(T::ExitOpens));
}

}  // namespace

// The number is written in decimal digits, so 3 goes in as "3" and not as the character with that
// code.
std::string fill_number_text(Language lang, uint8_t key, uint8_t number) {
    return fill_text(lang, key, std::to_string(number));
}

std::string fill_text(Language lang, uint8_t key, std::string_view value) {
    std::string out(inputs::text(lang, static_cast<T>(key)));
    // Only the first placeholder is filled, and a translation without one is returned unchanged.
    if (const auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

std::vector<ControlLabel> single_label_list(const ControlLabel& label) {
    return {label};
}

// `input_kind` picks the control labels for every sort of page, so the caller chooses the device
// before calling.
PageText build_tutorial_page_text(TutorialPage page, const session::Match& match,
                                  const settings::Settings& settings, uint8_t input_kind,
                                  LevelTitleFn level_title) {
    const Language lang = settings.lang;
    const ControlLabels labels = control_labels(lang, settings, input_kind);
    const Words w{lang, labels};
    PageText out;
    // Relies on the five modes being the lowest topic numbers, with Royale the last of them.
    if (page.kind <= static_cast<uint8_t>(TutorialTopic::Royale)) {
        mode_page(out, w, static_cast<TutorialTopic>(page.kind), match.game.rules);
    } else if (page.kind == static_cast<uint8_t>(TutorialTopic::Controls)) {
        controls_page(out, w, page.value, match, settings);
    } else if (page.kind == static_cast<uint8_t>(TutorialTopic::Goal)) {
        goal_page(out, w, page.value, match, level_title);
    } else if (page.kind == static_cast<uint8_t>(TutorialTopic::Team)) {
        // The same words in every match, with no keys and no numbers from the rules.
        out.title = w.text(T::Teamwork);
        out.heading = inputs::mode_name(lang, core::Mode::Campaign);
        out.steps = {w.step(T::TeamLives), w.step(T::TeamHelp), w.step(T::TeamItems)};
        out.notes = {w.note(T::TeamNote)};
        out.icon = TEAM_ICON;
        out.icon_size = SMALL_ICON_SIZE;
    } else if (page.kind == PAGE_ITEMS) {
        // Title, heading and icon are all that is set; the list of items is drawn by the page's
        // body.
        out.title = w.text(T::Items);
        out.heading = w.text(T::ItemsHeading);
        out.icon = assets::ITEM_ICONS[0];
        out.icon_size = ITEMS_ICON_SIZE;
    } else {
        // Every kind not handled above is treated as a map page. The arena is held to the last
        // valid one, so the cast below gets an index within the count.
        const auto arena = std::min<uint8_t>(page.value, core::ARENA_COUNT - 1);
        out.title = inputs::arena_name(lang, static_cast<core::ArenaIndex>(arena));
        out.heading = w.text(T::OnThisMap);
        out.icon = arena_icon(arena);
        out.icon_size = SMALL_ICON_SIZE;
    }
    return out;
}

}  // namespace dunavrel_client::tutorial
