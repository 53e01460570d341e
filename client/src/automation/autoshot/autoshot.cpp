// The automation switches, the plan they make and the plugin that applies it.
#include "client/src/automation/autoshot/autoshot.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "client/src/automation/autoshot/drive/drive.hpp"
#include "client/src/automation/autoshot/fake/fake.hpp"
#include "client/src/automation/autoshot/fake/rank.hpp"
#include "client/src/automation/autoshot/fake/shop.hpp"
#include "client/src/automation/autoshot/inputs.hpp"
#include "client/src/automation/autoshot/shots/shots.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::autoshot {
namespace {

namespace env = dunavrel_core::env;
using dunavrel_core::Mode;

constexpr std::string_view LOG_TARGET = "dunavrel_client::autoshot";

// The moment words in code order; at, foe and boss take data after their word.
constexpr std::array<std::string_view, MOMENT_KINDS> MOMENT_WORDS = {
    "collapse",    "barrel",        "crystal",
    "reversed",    "vent",          "jet",
    "launch",      "trolley",       "ride",
    "cage",        "wet",           "downed",
    "rescue",      "away",          "at",
    "boss-warn",   "boss-open",     "boss-phase2",
    "exit-open",   "gate-rising",   "spark",
    "rat-charge",  "rat-charge-up", "rat-charge-down",
    "rat-warn",    "rat-dizzy",     "bat-over-crate",
    "miner-free",  "miner-follow",  "miner-stun",
    "wave-warn",   "elevator",      "gas",
    "target-burn", "cart-fill",     "foe",
    "grease",      "slow",          "split",
    "boss",
};

// A state's code is its position here: `walk` is 0, `charge` 2, `birth` 31. Moving a word changes
// the code that `foe_state_code` gives.
constexpr std::array<std::string_view, 32> FOE_STATES = {
    "walk",  "warn",   "charge", "idle",   "dizzy",  "ignite",  "plant",   "flee",
    "aim",   "fire",   "eat",    "hidden", "shadow", "falling", "landing", "whistle",
    "chase", "ride",   "hop",    "vanish", "brew",   "scald",   "swim",    "surface",
    "bite",  "crouch", "leap",   "sleep",  "wake",   "dormant", "growl",   "birth",
};

struct ScreenEntry {
    std::string_view word;
    std::uint64_t kind;
};
// Several words may open the same screen: `rules` and `items` are both 2. Words such as `editor`
// or `campaign-map` are absent on purpose of the lookup: they give no screen kind, and `plan_shot`
// and `add_shot_steps` test for them by name.
constexpr std::array<ScreenEntry, 22> SCREEN_WORDS = {{
    {"newmatch", 1},  {"rules", 2},      {"items", 2},       {"lobby", 3},        {"online", 3},
    {"joinlobby", 3}, {"roomrules", 4},  {"rankedlobby", 4}, {"privatelobby", 4}, {"login", 5},
    {"ranked", 6},    {"searching", 7},  {"leaderboard", 8}, {"profile", 9},      {"account", 10},
    {"friends", 11},  {"shop", 12},      {"clan", 13},       {"trophyroad", 14},  {"options", 15},
    {"controls", 16}, {"soundtest", 18},
}};
// Kept out of the table because its word carries a number, as in `player3`, which `screen_word`
// parses into the argument.
constexpr std::uint64_t PLAYER_SCREEN = 17;

// The built-in arenas by key, in arena order.
constexpr std::array<std::string_view, dunavrel_core::ARENA_COUNT> ARENA_KEYS = {
    "galeria", "paiol", "cristal", "britagem", "escorada", "ramal", "gaiolas", "termal", "alagada",
};

std::optional<std::string> direct(const env::Environment& environment, std::string_view name) {
    return env::read_env_direct(environment, name);
}
// Only asks whether the switch is set. Its text is not looked at, so `0` turns such a switch on
// just as `1` does.
bool present(const env::Environment& environment, std::string_view name) {
    return direct(environment, name).has_value();
}
// An unreadable number is treated like an absent switch: both give the fallback.
std::uint32_t u32_or(const env::Environment& environment, std::string_view name,
                     std::uint32_t fallback) {
    const auto text = direct(environment, name);
    return (text ? common::env::parse_u32(*text) : std::nullopt).value_or(fallback);
}

// Accepts one leading plus and then decimal digits only; blanks, a minus, an empty text or a value
// above `max` give nothing. `max` must be at least 9, or the subtraction in the loop would wrap.
std::optional<std::uint64_t> parse_unsigned(std::string_view text, std::uint64_t max) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so the value can't overflow. With `max` 255 and 25 read so
        // far, a 5 passes because (255 - 5) / 10 = 25, while a 6 fails because (255 - 6) / 10 =
        // 24.
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Any unknown word, the empty one included, means Classic, so an absent mode switch needs no case
// of its own. Case matters here, unlike in the map word.
Mode mode_of_word(std::string_view word) {
    if (word == "deathmatch") return Mode::Deathmatch;
    if (word == "gold") return Mode::GoldRush;
    if (word == "paint") return Mode::Paint;
    if (word == "br" || word == "battleroyale" || word == "battle_royale")
        return Mode::BattleRoyale;
    return Mode::Classic;
}

// The casts to `unsigned char` are required: the C character functions are undefined for negative
// values, which the bytes of accented letters can be where `char` is signed.
std::string trimmed_lower(std::string_view text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The map switch: the arena or random it chooses for the mode, else the marker (and the warning
// for any word but "1").
void apply_map_word(ShotPlan& plan, const std::string& raw) {
    const std::string key = trimmed_lower(raw);
    // The choice is filed under the plan's mode, so the mode must be set before this function
    // runs.
    const Mode mode = plan.setup.mode;
    if (key == "random") {
        plan.setup.maps[mode] = dunavrel_core::MapChoice{dunavrel_core::MapChoiceTag::Random};
        return;
    }
    // `find` on the array gives a position whose distance from the start is the arena's index:
    // `paiol` gives 1. The keys must therefore keep the arena order.
    const auto* arena = std::ranges::find(ARENA_KEYS, key);
    if (arena != ARENA_KEYS.end()) {
        dunavrel_core::MapChoice choice;
        choice.tag = dunavrel_core::MapChoiceTag::Fixed;
        // A battle royale plays its one large arena, the first.
        choice.builtin = mode == Mode::BattleRoyale
                             ? dunavrel_core::ArenaIndex::Galeria
                             : static_cast<dunavrel_core::ArenaIndex>(arena - ARENA_KEYS.begin());
        plan.setup.maps[mode] = choice;
        return;
    }
    plan.map_marker = true;
    // Compares the text as given, not the trimmed key, so a `1` with blanks around it sets the
    // marker but also warns.
    if (raw != "1")
        plan.map_warning =
            "KOVARN_AUTOSHOT_MAP=" + raw + " não é um mapa (use uma chave como paiol, ou random)";
}

// Humans and bots: a menu shot keeps at least one human and two players; a match shot has the
// humans asked for (none by default) and bots for the rest of four.
void apply_players(ShotPlan& plan, const env::Environment& environment) {
    const auto humans = read_env_u8(environment, "KOVARN_AUTOSHOT_HUMANS");
    // `menu_shot` must be settled before this call, as it picks between two different player
    // rules.
    if (plan.shot.menu_shot) {
        std::uint8_t h = 1;
        if (humans) h = std::clamp<std::uint8_t>(*humans, 1, 4);
        // The bots already in the setup fill the free seats: one human with 3 planned bots gives 1
        // + 3, and three humans leave room for 1.
        std::uint8_t bots = std::min<std::uint8_t>(plan.setup.bots, 4 - h);
        if (const auto b = read_env_u8(environment, "KOVARN_AUTOSHOT_BOTS"))
            bots = std::min<std::uint8_t>(*b, 4 - h);
        // Raises the bots when too few players were asked for: one human with the bots switch at 0
        // gets 1 bot.
        if (h + bots < 2) bots = 2 - h;
        plan.setup.humans = h;
        plan.setup.bots = bots;
    } else {
        // Here the bots switch is not read. No humans switch gives 0 humans and 4 bots, 2 gives 2
        // and 2, and 9 is cut to 4 with no bots.
        const std::uint8_t h = std::min<std::uint8_t>(humans.value_or(0), 4);
        plan.setup.humans = h;
        plan.setup.bots = 4 - h;
    }
}

// An absent switch leaves the shot's defaults alone. Otherwise all five flags are written, at most
// one of them true. Those five words are not moment words, so for them the moment parsed at the
// end is an empty one.
void apply_when(Autoshot& shot, const std::optional<std::string>& when) {
    if (!when) return;
    shot.respawn = *when == "respawn";
    shot.timeup = *when == "timeup";
    shot.roller = *when == "roller";
    shot.explosion = *when == "explosion";
    shot.countdown = *when == "countdown";
    shot.moment = parse_shot_moment(*when);
}

}  // namespace

// Only `foe:` and `boss:` moments store text in `extra`; for the others this is empty. The view
// points into the moment and must not outlive it.
std::string_view ShotMoment::name() const {
    const auto* text = std::get_if<std::string>(&extra);
    return text != nullptr ? std::string_view{*text} : std::string_view{};
}

// The number after the comma of an `at:` moment, and 0 for moments that hold none.
std::int32_t ShotMoment::second_number() const {
    const auto* n = std::get_if<std::int32_t>(&extra);
    return n != nullptr ? *n : 0;
}

std::optional<std::uint8_t> parse_u8(std::string_view text) {
    const auto v = parse_unsigned(text, std::numeric_limits<std::uint8_t>::max());
    return v ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*v)) : std::nullopt;
}

std::optional<std::uint64_t> parse_u64(std::string_view text) {
    return parse_unsigned(text, std::numeric_limits<std::uint64_t>::max());
}

std::optional<std::int32_t> parse_i32(std::string_view text) {
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One sign has been removed already. `parse_unsigned` would accept a further plus, so without
    // this test `-+5` would read as -5.
    if (text.empty() || text.starts_with('+') || text.starts_with('-')) return std::nullopt;
    // The limit is 2147483648, one more than the largest positive value, so that -2147483648 can
    // be read. The next test refuses that magnitude when there is no minus.
    const auto magnitude = parse_unsigned(text, std::uint64_t{1} << 31);
    if (!magnitude || (!negative && *magnitude > std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    // Negated in 64 bits, because a magnitude of 2147483648 has no positive 32-bit form to negate.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*magnitude)
                                              : static_cast<std::int64_t>(*magnitude));
}

// A value over 255 or one that is not a number looks the same to the caller as an unset switch.
std::optional<std::uint8_t> read_env_u8(const env::Environment& environment,
                                        std::string_view name) {
    const auto text = direct(environment, name);
    return text ? parse_u8(*text) : std::nullopt;
}

// The match is exact, case included. An unknown state gives `NO_MOMENT`, which `parse_shot_moment`
// uses to reject the whole word.
std::uint8_t foe_state_code(std::string_view word) {
    const auto* found = std::ranges::find(FOE_STATES, word);
    return found != FOE_STATES.end() ? static_cast<std::uint8_t>(found - FOE_STATES.begin())
                                     : NO_MOMENT;
}

// The reverse of the plain-word lookup; a code outside the table, `NO_MOMENT` among them, gives an
// empty view.
std::string_view moment_word(std::uint8_t code) {
    return code < MOMENT_KINDS ? MOMENT_WORDS[code] : std::string_view{};
}

// The three prefixed forms are tried first, then the plain words. A prefixed form that does not
// parse returns the untouched default moment and is not tried as a plain word.
ShotMoment parse_shot_moment(std::string_view value) {
    ShotMoment moment;
    if (value.starts_with("at:")) {
        const std::string_view rest = value.substr(3);
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return moment;
        const auto a = parse_i32(rest.substr(0, comma));
        const auto b = parse_i32(rest.substr(comma + 1));
        // Both numbers are needed: `at:3,-2` gives number 3 and extra -2, while `at:3` or `at:3,`
        // gives no moment.
        if (!a || !b) return moment;
        moment.code = static_cast<std::uint8_t>(MomentKind::At);
        moment.number = *a;
        moment.extra = *b;
        return moment;
    }
    if (value.starts_with("foe:")) {
        const std::string_view rest = value.substr(4);
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos) return moment;
        // Everything after the first colon must be a known state: in `foe:x:charge` the name is
        // `x` and the state code 2. The name itself is stored unchecked.
        const std::uint8_t state = foe_state_code(rest.substr(colon + 1));
        if (state == NO_MOMENT) return moment;
        moment.code = static_cast<std::uint8_t>(MomentKind::Foe);
        moment.second = state;
        moment.extra = std::string(rest.substr(0, colon));
        return moment;
    }
    if (value.starts_with("boss:")) {
        std::string_view phase = value.substr(5);
        std::uint8_t count = 1;
        if (const std::size_t colon = phase.find(':'); colon != std::string_view::npos) {
            // The count after the phase is at least 1: `boss:x:3` gives 3, while a missing, zero
            // or unreadable count gives 1. The phase text is stored without a check.
            count = std::max<std::uint8_t>(parse_u8(phase.substr(colon + 1)).value_or(1), 1);
            phase = phase.substr(0, colon);
        }
        moment.code = static_cast<std::uint8_t>(MomentKind::Boss);
        moment.second = count;
        moment.extra = std::string(phase);
        return moment;
    }
    for (std::uint8_t code = 0; code < MOMENT_KINDS; ++code) {
        const auto kind = static_cast<MomentKind>(code);
        // These three need data after their word, so the bare `at`, `foe` or `boss` is no moment.
        if (kind == MomentKind::At || kind == MomentKind::Foe || kind == MomentKind::Boss) continue;
        if (value == MOMENT_WORDS[code]) {
            moment.code = code;
            return moment;
        }
    }
    return moment;
}

std::optional<ScreenWord> screen_word(std::string_view word) {
    if (word.starts_with("player")) {
        const auto n = parse_u64(word.substr(6));
        if (!n) return std::nullopt;
        // Players are counted from 1 in the word and from 0 in the argument: `player3` gives 2,
        // `player0` gives 0 and `player9` gives 3. A word with no number after `player` was
        // refused above.
        const std::uint64_t player = std::clamp<std::uint64_t>(*n, 1, 4) - 1;
        return ScreenWord{PLAYER_SCREEN, player};
    }
    for (const ScreenEntry& entry : SCREEN_WORDS) {
        if (entry.word == word) return ScreenWord{entry.kind, 0};
    }
    return std::nullopt;
}

// Turns the switches into a plan without touching the world; `plugin` applies it. The order
// matters: the screen word decides `menu_shot`, which the player counts depend on, and the mode
// must be known before any rules or map are set. Without the output path switch there is no plan
// at all.
std::optional<ShotPlan> plan_shot(const env::Environment& environment) {
    const auto path = direct(environment, "KOVARN_AUTOSHOT");
    if (!path) return std::nullopt;
    ShotPlan plan;
    Autoshot& shot = plan.shot;
    shot.output_path = *path;
    // The shot's own default doubles as the fallback, so an unset switch changes nothing. The
    // delay and linger switches below work the same way.
    shot.tick = u32_or(environment, "KOVARN_AUTOSHOT_TICK", shot.tick);

    const std::string screen = direct(environment, "KOVARN_AUTOSHOT_SCREEN").value_or("");
    // An unknown word leaves the kind empty, and later steps use that to tell whether a menu
    // screen is to be opened.
    if (const auto opened = screen_word(screen)) {
        plan.screen_kind = opened->kind;
        plan.screen_arg = opened->arg;
    }
    // Result words are not in the screen table, so on their own they do not make a menu shot; the
    // run still needs a match or staged records.
    if (screen == "results" || screen == "rankresult") {
        shot.results = true;
    } else {
        shot.results =
            present(environment, "KOVARN_AUTOSHOT_RESULTS") || screen == "campaign-result";
    }
    if (screen == "editor" || screen == "editor-hub") shot.menu_shot = true;
    // Any word with a screen kind implies a menu shot, as do the two campaign words, which have
    // none.
    if (present(environment, "KOVARN_AUTOSHOT_MENU") || plan.screen_kind ||
        screen == "campaign-map" || screen == "campaign-slots")
        shot.menu_shot = true;

    if (const auto lang = direct(environment, "KOVARN_LANG"))
        plan.language = *lang == "en" ? 1 : *lang == "es" ? 2 : 0;
    // Words other than `high` and `minimal` are ignored and leave the plan's default.
    if (const auto effects = direct(environment, "KOVARN_EFFECTS")) {
        if (*effects == "high") plan.effects = 2;
        if (*effects == "minimal") plan.effects = 0;
    }
    if (screen == "rankresult")
        shot.seat_state = 1;
    else
        shot.seat_state = present(environment, "KOVARN_AUTOSHOT_ONLINESEAT") ? 0 : 2;

    if (const auto film = direct(environment, "KOVARN_AUTOSHOT_FILM"))
        shot.film_length = common::env::parse_u32(*film);

    plan.setup = session::MatchSetup{};
    plan.setup.humans = 1;
    // Three bots is the starting value that `apply_players` keeps or cuts for a menu shot; a match
    // shot overwrites both counts.
    plan.setup.bots = 3;
    plan.setup.mode = mode_of_word(direct(environment, "KOVARN_AUTOSHOT_MODE").value_or(""));
    // Held off while the slots, teams, map and players are set; the switch's own value is written
    // only after them.
    plan.setup.community_chosen = false;
    // The rules edited are those of the plan's current mode, so the mode line above must come
    // first.
    if (const auto slots = read_env_u8(environment, "KOVARN_AUTOSHOT_SLOTS"))
        session::rules_for_mode_mut(plan.setup).slots = *slots;
    if (const auto teams = read_env_u8(environment, "KOVARN_AUTOSHOT_TEAMS"))
        session::rules_for_mode_mut(plan.setup).team_size = *teams;
    if (const auto map = direct(environment, "KOVARN_AUTOSHOT_MAP")) apply_map_word(plan, *map);
    apply_players(plan, environment);
    plan.setup.community_chosen = present(environment, "KOVARN_AUTOSHOT_COMMUNITY");
    // Written after the other rule switches, so a results shot gets a match of 60 seconds and one
    // win, which brings the results sooner.
    if (shot.results) {
        dunavrel_core::Rules& rules = session::rules_for_mode_mut(plan.setup);
        rules.time_secs = 60;
        rules.wins_to_match = 1;
    }
    // A row means something only on an opened screen, so the switch is ignored otherwise.
    if (plan.screen_kind) {
        if (const auto row = direct(environment, "KOVARN_AUTOSHOT_ROW")) plan.row = parse_u64(*row);
    }

    // The value is kept as well as its presence: any value pauses, and `options` also sets
    // `pause_options` below.
    const auto pause = direct(environment, "KOVARN_AUTOSHOT_PAUSE");
    shot.pause = pause.has_value();
    apply_when(shot, direct(environment, "KOVARN_AUTOSHOT_WHEN"));
    shot.lobby_variant = screen == "lobby" ? 0 : screen == "joinlobby" ? 1 : 2;
    if (const auto members = direct(environment, "KOVARN_AUTOSHOT_MEMBERS"))
        shot.members = parse_u64(*members).value_or(shot.members);
    shot.delay = u32_or(environment, "KOVARN_AUTOSHOT_DELAY", shot.delay);
    shot.items_state = present(environment, "KOVARN_AUTOSHOT_ITEMS") ? 0 : 2;
    shot.linger = u32_or(environment, "KOVARN_AUTOSHOT_LINGER", shot.linger);
    plan.screen_word = screen;
    plan.live = present(environment, "KOVARN_AUTOSHOT_LIVE");
    plan.account = account_flag(direct(environment, "KOVARN_AUTOSHOT_ACCOUNT"), screen);

    ShotSwitches& switches = plan.switches;
    switches.restart = present(environment, "KOVARN_AUTOSHOT_RESTART");
    switches.pause_options = pause && *pause == "options";
    const auto tutorial = direct(environment, "KOVARN_TUTORIAL");
    // Unlike the switches tested by presence alone, this one can be set to `0` to mean off.
    switches.tutorial = tutorial && *tutorial != "0";
    switches.scene_switch =
        present(environment, "KOVARN_EDITOR_START") || present(environment, "KOVARN_MAP_PLAY");
    switches.realtime = present(environment, "KOVARN_AUTOSHOT_REALTIME");
    switches.via_menu = present(environment, "KOVARN_AUTOSHOT_VIA_MENU");
    // A match that a scene switch starts (the editor's test run, a community map played) is not
    // raced by a match of the run's own from the menu.
    plan.via_menu_system = !shot.menu_shot && !switches.scene_switch;
    return plan;
}

// An explicit switch wins, with `0` as the only way to say no. Without it the screen decides:
// `shop` gives true, `lobby` false.
bool account_flag(std::optional<std::string_view> account, std::string_view screen) {
    if (account) return *account != "0";
    constexpr std::array<std::string_view, 9> signed_in = {
        "shop",    "clan",      "ranked",     "account",    "profile",
        "friends", "searching", "trophyroad", "leaderboard"};
    return std::ranges::find(signed_in, screen) != signed_in.end();
}

// Gives only the shot, for a caller that needs none of the set-up. It builds the whole plan and
// drops the rest, so both views follow the same rules.
std::optional<Autoshot> read_autoshot(const env::Environment& environment) {
    auto plan = plan_shot(environment);
    if (!plan) return std::nullopt;
    return std::move(plan->shot);
}

void autoshot_via_menu(dunavrel_engine::SystemCtx& ctx) {
    // A resource type local to this function, so no other code can name it or change the count.
    struct Counter {
        std::uint32_t runs = 0;
    };
    dunavrel_engine::World& world = ctx.world();
    if (world.get_resource<Counter>() == nullptr) world.insert_resource(Counter{});
    // Counts every run of the system, whatever the app state, so the wait below is measured from
    // the first update and not from the menu's opening.
    const std::uint32_t runs = ++world.resource_mut<Counter>()->runs;
    const auto* switches = world.get_resource<ShotSwitches>();
    // With the via-menu switch the first 40 runs do nothing, which leaves the menu up for a while;
    // run 41 is the first that may start the match. Without the switch the first run may.
    if (switches != nullptr && switches->via_menu && runs <= 40) return;
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    // The match is asked for only from the menu, so the request stops once the state has changed.
    if (state == nullptr || state->get() != common::AppState::Menu) return;
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set_if_neq(common::AppState::InMatch);
}

namespace {

// The run's online data: without the live switch the fake records, and a responder that keeps
// every request on this machine; with it, requests only to a loopback server.
void install_run_data(dunavrel_engine::World& world, const env::Environment& environment,
                      const ShotPlan& plan) {
    const auto log = dunavrel_engine::logger(LOG_TARGET);
    auto& settings = inputs::run_settings(world);
    if (plan.live) {
        auto api = world.get_resource_mut<api::Api>();
        if (!api) return;
        api->fake_responder = fake::live_responder(settings.server_url);
        // A responder still set after the call above means the address was not accepted as local.
        // It stays installed and answers the requests here, and the error tells why no live data
        // comes.
        if (api.get().fake_responder != nullptr)
            log->error("o servidor da captura ao vivo não é local: {}; nada sai desta máquina",
                       fake::server_host(settings.server_url));
        return;
    }
    // The shop's week follows the wall clock, as the server's would.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The input carries a pointer to the environment, which is valid for the length of this call.
    fake::build_fake_data(world, settings,
                          fake::FakeDataInput{&environment, plan.screen_word, plan.account, now});
}

// The set-up steps the screen word and the switches ask for, with their fixed values.
void add_shot_steps(dunavrel_engine::App& app, const env::Environment& environment,
                    const ShotPlan& plan) {
    namespace engine = dunavrel_engine;
    const std::string& screen = plan.screen_word;
    shots::ShotSteps steps;
    steps.typed = direct(environment, "KOVARN_AUTOSHOT_TYPE");
    // Typed text goes to the friend's name on the friends screen and to the room code everywhere
    // else.
    steps.typed_kind = plan.screen_kind == menu::screen_number(menu::ScreenKind::FriendsScreen)
                           ? menu::TextFieldKind::FriendName
                           : menu::TextFieldKind::RoomCode;
    steps.editor_hub = screen == "editor-hub";
    steps.campaign_map = screen == "campaign-map";
    steps.keep_save = env::read_env_var(environment, "KOVARN_AUTOSHOT_KEEP_SAVE").has_value();
    steps.room_code = env::read_env_var(environment, "KOVARN_ROOM_CODE");
    steps.autojoin_map = env::read_env_var(environment, "KOVARN_AUTOJOIN_MAP");
    const auto gift = direct(environment, "KOVARN_AUTOSHOT_GIFT");
    const auto item = direct(environment, "KOVARN_AUTOSHOT_ITEM");
    // Empty both when no item was named and when the name is unknown; the gift and the shop
    // selection are then skipped.
    const auto row = item ? dunavrel_protocol::cosmetic_index(*item) : std::nullopt;
    // The filter and the selected item apply only when a menu screen opens. The gift further down
    // needs just its own switch and a known item.
    if (plan.screen_kind) {
        if (const auto filter = direct(environment, "KOVARN_AUTOSHOT_FILTER"))
            steps.shop_filter = shots::shop_filter_of_word(*filter);
        steps.shop_item = row;
    }
    // These flags are taken now because `steps` is moved into the app below and must not be read
    // after that.
    const bool filtering = steps.shop_filter.has_value();
    const bool typing = steps.typed.has_value();
    const bool capture = plan.screen_kind && present(environment, "KOVARN_AUTOSHOT_CAPTURE");
    // True for any opened screen when no row was asked for, so an explicit row is not overridden
    // by the pack's selection.
    const bool needed_pack = plan.screen_kind && !present(environment, "KOVARN_AUTOSHOT_ROW");
    const bool selecting = steps.shop_item.has_value();
    if (gift && row) {
        app.insert_resource(fake::GiftShot{gift, *row});
        app.add_systems(engine::PostStartup, engine::system<&fake::stage_gift_shot>());
    }
    app.insert_resource(std::move(steps));
    if (screen == "roomrules")
        app.add_systems(engine::Update, engine::system<&shots::open_shot_rules>());
    if (screen == "editor" || screen == "editor-hub")
        app.add_systems(engine::Update, engine::system<&shots::autoshot_editor_start>());
    if (screen == "campaign-map" || screen == "campaign-slots")
        app.add_systems(engine::Update, engine::system<&shots::autoshot_campaign_start>());
    if (plan.live) app.add_systems(engine::Update, engine::system<&shots::load_shot_screen_data>());
    if (typing) app.add_systems(engine::Update, engine::system<&shots::type_shot_text>());
    // The filter first, so the item is looked for in the filtered listing; the dialog's pack last,
    // so an open dialog keeps the focus.
    if (filtering) app.add_systems(engine::Startup, engine::system<&shots::set_shot_shop_filter>());
    if (selecting)
        app.add_systems(
            engine::Startup,
            engine::system<&shots::select_shot_shop_item>().after<&shots::set_shot_shop_filter>());
    if (needed_pack)
        app.add_systems(engine::Startup, engine::system<&shots::select_needed_diamond_pack>()
                                             .after<&shots::select_shot_shop_item>());
    if (capture) app.add_systems(engine::Update, engine::system<&shots::open_shot_player_row>());
}

// The staged records of the switches read after the fake data: the rewarded advert, the ranked
// result of a rankresult shot and the rated map.
void stage_run_records(dunavrel_engine::World& world, const env::Environment& environment,
                       ShotPlan& plan) {
    if (const auto ad = direct(environment, "KOVARN_AUTOSHOT_AD"))
        fake::stage_rewarded_ad(world.resource_mut<online_ui::OnlineUi>()->rewarded, *ad);
    // Tied to the screen word, with the rank text passed on even when it is unset.
    if (plan.screen_word == "rankresult")
        fake::stage_ranked_result(world, direct(environment, "KOVARN_AUTOSHOT_RANK"));
    // The code is optional; without its switch the map keeps the default code of `RatedMap`.
    if (const auto rated = direct(environment, "KOVARN_AUTOSHOT_RATE")) {
        shots::RatedMap map{*rated};
        if (const auto code = direct(environment, "KOVARN_AUTOSHOT_CODE")) map.code = *code;
        shots::stage_rated_map(world, map, plan.setup, inputs::run_settings(world));
    }
}

}  // namespace

// Reads the plan once, prepares the world from it, then inserts the resources and adds the systems
// that carry the run. The data steps must keep their order: settings, online data, then the staged
// records on top. Without a plan, nothing but the `drive` plugin is installed.
void plugin(dunavrel_engine::App& app) {
    drive::plugin(app);
    const auto* shared = app.world().get_resource<common::env::SharedEnv>();
    // A shared environment in the world takes the place of the process's own, so a run can be
    // planned from prepared switches.
    const env::Environment environment =
        shared != nullptr ? shared->env : env::Environment::process();
    auto planned = plan_shot(environment);
    if (!planned) return;
    ShotPlan& plan = *planned;
    const auto log = dunavrel_engine::logger(LOG_TARGET);
    dunavrel_engine::World& world = app.world();

    if (plan.map_warning) log->warn("{}", *plan.map_warning);
    CaptureLedger ledger;
    // For a film the output path names a folder, which must exist before frames are written.
    if (plan.shot.film_length) {
        std::error_code error;
        std::filesystem::create_directories(plan.shot.output_path, error);
        // The second test catches a path where something other than a folder already stands, which
        // need not set an error code; the log then shows the path.
        if (error || !std::filesystem::is_directory(plan.shot.output_path)) {
            log->error("não foi possível criar a pasta da filmagem: {}",
                       error ? error.message() : plan.shot.output_path);
            // The failure is recorded, not thrown: set-up goes on and the ledger carries it to the
            // systems that run later.
            ledger.failed = true;
        }
        // Each frame of a film advances time by the same amount, however long it took to draw.
        dunavrel_engine::use_fixed_step(world);
        // A film against a server that answers in lock step takes its replies on fixed frames.
        if (present(environment, net::LOCK_STEP_SWITCH))
            if (auto link = world.get_resource_mut<net::Net>()) link->lock_step.asked = true;
    }
    // Comes before the run data, which reads the server address from these same settings.
    inputs::apply_settings(world, environment, plan);
    install_run_data(world, environment, plan);
    if (const auto toast = direct(environment, "KOVARN_AUTOSHOT_TOAST"))
        inputs::push_toast(world, fake::fake_toast(*toast));
    // Must follow `install_run_data`, because these records are laid over the data it builds.
    stage_run_records(world, environment, plan);
    app.insert_resource(common::NoSave{});
    // A slow renderer (software GL under a virtual display) must not lower the picture mid-run.
    app.insert_resource(common::FixedQuality{});
    // Inserted after the staging steps, which are handed the plan's own setup.
    app.insert_resource(plan.setup);
    if (plan.map_marker) inputs::insert_map_marker(world);
    // The screen is opened after its data is in place, and with the row only if one was read.
    if (plan.screen_kind) inputs::open_screen(world, *plan.screen_kind, plan.screen_arg, plan.row);
    app.insert_resource(plan.switches);
    app.insert_resource(std::move(ledger));
    // `plan.shot` is moved out here, so nothing below may read it; the remaining steps use the
    // plan's other fields.
    app.insert_resource(std::move(plan.shot));
    namespace engine = dunavrel_engine;
    add_shot_steps(app, environment, plan);
    // The timeline runs after the match is staged, so within one update it sees what that staging
    // did. The room entry has no order against either of them.
    app.add_systems(engine::Update, engine::system<&stage_match_shot>(),
                    engine::system<&shots::queue_shot_room_entry>(),
                    engine::system<&run_autoshot_timeline>().after<&stage_match_shot>());
    // Left out for menu shots, which must stay in the menu, and for runs where a scene switch
    // starts the match.
    if (plan.via_menu_system) app.add_systems(engine::Update, engine::system<&autoshot_via_menu>());
}

}  // namespace dunavrel_client::autoshot
