// The pages of a match and their keys, the items in play, player 1's control labels, the two
// gates over the record, and the opening of a list of pages.
#include <algorithm>
#include <array>
#include <string_view>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace core = dunavrel_core;
using core::ItemKind;

// Indexed by a page's kind number, so the order has to match TutorialTopic. The two entries ending
// in a hyphen are prefixes that tutorial_page_key completes from the page's value.
constexpr std::array<std::string_view, 8> TOPIC_KEYS = {
    "classic", "deathmatch", "gold", "paint", "battle-royale", "controls-", "goal-", "team"};
constexpr std::array<std::string_view, 3> CONTROLS_KEYS = {"keys", "pad", "touch"};
// In GoalKind order, which is not the objective's variant order: boss comes last here but fourth
// in OBJECTIVE_GOALS. A page holds the GoalKind number, so only that number may index this table.
constexpr std::array<std::string_view, 9> GOAL_KEYS = {
    "hunt", "keys", "switches", "rescue", "survive", "demolition", "gold", "escape", "boss"};
constexpr std::array<std::string_view, 9> ARENA_KEYS = {
    "galeria", "paiol", "cristal", "britagem", "escorada", "ramal", "gaiolas", "termal", "alagada"};

// The page topic of each mode, in mode byte order.
constexpr std::array<TutorialTopic, 6> MODE_TOPICS = {
    TutorialTopic::Classic, TutorialTopic::Deathmatch, TutorialTopic::Gold,
    TutorialTopic::Paint,   TutorialTopic::Royale,     TutorialTopic::Team};
// The goal of each level objective, in the objective's variant order (hunt, keys, switches,
// boss, rescue, survive, demolition, gold, escape).
constexpr std::array<GoalKind, 9> OBJECTIVE_GOALS = {
    GoalKind::Hunt,    GoalKind::Keys,       GoalKind::Switches, GoalKind::Boss,  GoalKind::Rescue,
    GoalKind::Survive, GoalKind::Demolition, GoalKind::Gold,     GoalKind::Escape};
// Stops the build when an objective is added without a goal. It compares the counts only; a
// changed order would still compile and show the wrong goal page.
static_assert(OBJECTIVE_GOALS.size() == std::variant_size_v<core::Objective>);

// The items page's walk: the paint roller (paint only), then the others in showing order.
constexpr std::array<ItemKind, 14> ITEM_ORDER = {
    ItemKind::Roller,      ItemKind::BombUp, ItemKind::FireUp, ItemKind::SpeedUp, ItemKind::Kick,
    ItemKind::Glove,       ItemKind::Remote, ItemKind::Pierce, ItemKind::Helmet,  ItemKind::Pickaxe,
    ItemKind::BlackPowder, ItemKind::Boots,  ItemKind::Canary, ItemKind::FullFire};
// The table above holds more kinds than this, so its later entries show only when enough earlier
// ones are switched off.
constexpr std::size_t ITEMS_SHOWN = 8;

}  // namespace

std::string tutorial_page_key(TutorialPage page) {
    // Topics are tested first, so PAGE_ITEMS and PAGE_MAP can only be reached with numbers past
    // this table. A value too large for its own table reads the last entry: a goal page with value
    // 3 gives "goal-rescue", and one with value 20 gives "goal-boss".
    if (page.kind < TOPIC_KEYS.size()) {
        std::string key(TOPIC_KEYS[page.kind]);
        if (page.kind == static_cast<uint8_t>(TutorialTopic::Controls))
            key += CONTROLS_KEYS[std::min<std::size_t>(page.value, CONTROLS_KEYS.size() - 1)];
        else if (page.kind == static_cast<uint8_t>(TutorialTopic::Goal))
            key += GOAL_KEYS[std::min<std::size_t>(page.value, GOAL_KEYS.size() - 1)];
        return key;
    }
    if (page.kind == PAGE_ITEMS) return "items";
    if (page.kind == PAGE_MAP)
        return "map-" +
               std::string(ARENA_KEYS[std::min<std::size_t>(page.value, ARENA_KEYS.size() - 1)]);
    return "";
}

std::vector<ItemKind> items_in_play(const core::GameState& game) {
    std::vector<ItemKind> out;
    for (const ItemKind kind : ITEM_ORDER) {
        if (out.size() == ITEMS_SHOWN) break;
        // The roller depends on the mode alone and its bit in items_off is not read. For the other
        // kinds, the bit at the kind's own number means switched off.
        const bool taken = kind == ItemKind::Roller
                               ? game.mode == core::Mode::Paint
                               : ((game.rules.items_off >> static_cast<uint8_t>(kind)) & 1U) == 0;
        if (taken) out.push_back(kind);
    }
    if (game.rules.curses) {
        // The curse is shown even when the list is full, at the cost of the last item. With
        // nothing switched off outside paint, the eight run from BombUp to Helmet and the curse
        // takes Helmet's place; in paint the roller shifts the list and Pierce gives way.
        if (out.size() == ITEMS_SHOWN)
            out.back() = ItemKind::Curse;
        else
            out.push_back(ItemKind::Curse);
    }
    return out;
}

ControlLabels control_labels(texts::Language lang, const settings::Settings& settings,
                             uint8_t input_kind) {
    const settings::PlayerControls& controls = settings.players[0];
    ControlLabels out;
    out.input_kind = input_kind;
    // On a pad the first four slots are fixed arrows, whatever the bindings; only slots 4 and 5
    // come from the player's buttons.
    if (input_kind == static_cast<uint8_t>(ControlsKind::Pad)) {
        out.labels = {ArrowLabel{0.0f},
                      ArrowLabel{180.0f},
                      ArrowLabel{270.0f},
                      ArrowLabel{90.0f},
                      std::string(settings::gamepad_button_name(controls.pad[0])),
                      std::string(settings::gamepad_button_name(controls.pad[1]))};
        return out;
    }
    // Touch also ends up here and gets the keyboard chips, but emit_key_balloon draws no balloon
    // for it.
    for (std::size_t slot = 0; slot < out.labels.size(); ++slot)
        out.labels[slot] = binding_chip_label(lang, controls.keys[slot], slot);
    return out;
}

bool tutorial_closed(const Tutorial* tutorial) {
    return tutorial == nullptr || !tutorial->open;
}

// Stricter than tutorial_closed: while closed_this_frame is set the tutorial is closed but not yet
// idle.
bool tutorial_idle(const Tutorial* tutorial) {
    return tutorial == nullptr || (!tutorial->open && !tutorial->closed_this_frame);
}

std::vector<TutorialPage> help_topics_for_match(const core::GameState& game, uint8_t input_kind) {
    std::vector<TutorialPage> pages;
    const TutorialPage controls = scene_page(TutorialTopic::Controls, input_kind);
    // A campaign level returns early with goal, team and controls pages, so it gets no mode, items
    // or map page. If the level is not found, the goal page alone is left out.
    if (core::on_campaign_level(game)) {
        if (const core::CampaignLevel* level = inputs::level_of(game))
            pages.push_back(scene_page(
                TutorialTopic::Goal, static_cast<uint8_t>(OBJECTIVE_GOALS[std::min<std::size_t>(
                                         level->objective.index(), OBJECTIVE_GOALS.size() - 1)])));
        pages.push_back(scene_page(TutorialTopic::Team));
        pages.push_back(controls);
        return pages;
    }
    // A mode byte past the table reads as its last entry, the team page, rather than indexing out
    // of bounds.
    const auto mode =
        std::min<std::size_t>(static_cast<uint8_t>(game.mode), MODE_TOPICS.size() - 1);
    pages.push_back(scene_page(MODE_TOPICS[mode]));
    pages.push_back(controls);
    if (game.rules.items != core::Items::None && !items_in_play(game).empty())
        pages.push_back({PAGE_ITEMS, 0});
    if (game.mode == core::Mode::BattleRoyale) return pages;
    // The arena's page comes before the module's. Index 0 adds no page, so ARENA_KEYS' first entry
    // is not reached from here.
    for (const core::ArenaIndex arena : {game.arena, game.module}) {
        const auto index = static_cast<uint8_t>(arena);
        if (index >= 1 && index < core::ARENA_COUNT) pages.push_back({PAGE_MAP, index});
    }
    return pages;
}

Opened open_tutorial(Tutorial& tutorial, std::vector<TutorialPage> pages, bool from_pause,
                     float now_secs, const core::env::Environment& env) {
    // Page numbers count from 1 in the environment variable and from 0 in the tutorial. Without
    // the variable, or with text that is not a plain number, the first page opens.
    uint64_t number = 1;
    if (const auto text = core::env::read_env_var(env, "KOVARN_TUTORIAL_PAGE")) {
        std::string_view digits = *text;
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        uint64_t value = 0;
        bool ok = !digits.empty();
        for (const char c : digits) {
            // For a character below '0' this wraps to a huge number, but the range tests come
            // first in the condition and stop before it is used. The last test refuses a step that
            // would overflow: 18446744073709551615 still passes, one more does not.
            const auto digit = static_cast<uint64_t>(c - '0');
            if (c < '0' || c > '9' || value > (UINT64_MAX - digit) / 10) {
                ok = false;
                break;
            }
            value = value * 10 + digit;
        }
        if (ok) number = value;
    }
    // Taken before the move below, which leaves the pages parameter without a dependable size.
    const uint64_t count = pages.size();
    tutorial.pages = std::move(pages);
    // Numbers past the end open the last page: 9 with four pages gives index 3. Both 0 and an
    // empty list give index 0, the inner max keeping the subtraction from wrapping below zero.
    tutorial.page = number == 0 ? 0 : std::min<uint64_t>(number, std::max<uint64_t>(count, 1)) - 1;
    tutorial.page_shown_at = now_secs;
    tutorial.open = count > 0;
    tutorial.from_pause = from_pause;
    tutorial.just_opened = true;
    return {tutorial.page, now_secs};
}

}  // namespace dunavrel_client::tutorial
