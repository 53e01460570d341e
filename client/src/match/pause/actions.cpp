// The pause menu's rules: page sizes, the overlay key, portraits and pips, and the row actions
// with the setting steps.
#include <algorithm>
#include <array>
#include <cmath>

#include "client/src/match/pause/inputs.hpp"
#include "client/src/match/pause/pause.hpp"
#include "core/src/match/step.hpp"
#include "core/src/rules/teams.hpp"

namespace dunavrel_client::pause {
namespace {

namespace core = dunavrel_core;

// Rows of the main page, from top to bottom; they must agree with the 4 rows that `page_rows`
// gives for it.
constexpr uint64_t MAIN_RESUME = 0;
constexpr uint64_t MAIN_HELP = 1;
constexpr uint64_t MAIN_SETTINGS = 2;
constexpr uint64_t MAIN_LEAVE = 3;
// The last of the 6 settings rows; rows 0 to 4 are the settings that `step_pause_setting` changes.
constexpr uint64_t SETTINGS_BACK = 5;

// This client's player in the match: the online seat, else local player 0 when there is one.
std::optional<uint64_t> own_player(const session::Match& match) {
    if (match.online) return match.online->seat;
    if (match.local_players.empty()) return std::nullopt;
    return match.local_players.front();
}

// Leaving counts against this client's player: asked before the player goes.
bool leave_needs_confirmation(const session::Match& match) {
    const core::GameState& game = match.game;
    const auto player = own_player(match);
    // With no player of its own, an index out of range or a player already dead, the client leaves
    // without being asked.
    if (!player || *player >= game.players.size() || !game.players[*player].alive) return false;
    if (game.phase.tag == core::MatchPhaseTag::MatchOver) return false;
    // Online, every match asks except one on a campaign level. Offline, only a battle royale does.
    if (match.online) return !core::on_campaign_level(game);
    return game.mode == core::Mode::BattleRoyale;
}

// An online match is left through its own routine alone. Otherwise a campaign level returns to the
// campaign map, and anything else, including no match at all, to the menu.
void leave_match(dunavrel_engine::World& world) {
    const session::Match* match = world.get_resource<session::Match>();
    if (match != nullptr && match->online) {
        inputs::leave_online_match(world);
        return;
    }
    const bool level = match != nullptr && core::on_campaign_level(match->game);
    inputs::request_state(world, level ? common::AppState::CampaignMap : common::AppState::Menu);
}

}  // namespace

// Tests the pages in the same order as `run_pause_action`, settings before the confirmation, so
// the row count fits the page that handles the row.
uint64_t page_rows(const PauseState& state) {
    if (state.in_settings) return 6;
    if (state.confirm_leave) return 2;
    return 4;
}

// Joins the page flags and settings into one comparable string; `selected` is not part of it, so
// moving the cursor leaves the key unchanged. The bars keep neighbouring numbers apart: without
// them 1 and 12 would read the same as 11 and 2.
std::string overlay_key(const PauseState& state, const settings::Settings& s) {
    return fmt::format("{}{}{}{}|{}|{}|{}|{}|{}", state.confirm_leave ? 1 : 0, state.open ? 1 : 0,
                       state.in_settings ? 1 : 0, static_cast<int>(s.lang), s.music_volume,
                       s.sfx_volume, s.shake, s.flashes ? 1 : 0, static_cast<int>(s.effects));
}

// Rises from 3 at index 0 to 8 at index 9. For index 4, 20/9 is about 2.22, rounds to 2 and gives
// 5.
float pip_height(uint32_t i) {
    return std::round(static_cast<float>(i) * 5.0f / 9.0f) + 3.0f;
}

void step_pause_setting(dunavrel_engine::World& world, uint64_t row, uint8_t step) {
    // The Back row and anything beyond it change nothing and play no sound.
    if (row > 4) return;
    // Any step other than `STEP_DOWN` counts as up.
    const int by = step == STEP_DOWN ? -1 : 1;
    auto s = world.resource_mut<settings::Settings>();
    switch (row) {
        case 0:
            s->music_volume = settings::cycle_level(s->music_volume, by);
            break;
        case 1:
            s->sfx_volume = settings::cycle_level(s->sfx_volume, by);
            break;
        case 2:
            s->shake = settings::cycle_level(s->shake, by);
            break;
        case 3:
            // A switch has two values, so both directions flip it.
            s->flashes = !s->flashes;
            break;
        // Only row 4 gets here, because of the check at the top.
        default:
            s->effects = settings::cycle_tri_setting(s->effects, by);
            break;
    }
    inputs::play_sfx(world, audio::Sfx::MenuMove);
}

// Reads the row number against the page now shown: settings first, then the leave confirmation,
// then the main page. The same number therefore means different things, such as row 0 being the
// music volume, the confirmed leave or Resume.
void run_pause_action(dunavrel_engine::World& world, uint64_t row) {
    PauseState& state = world.resource_mut<PauseState>().bypass();
    // The reference above is taken past change tracking, so the change is marked by hand, once for
    // whichever branch runs.
    world.resource_mut<PauseState>().mark_changed();
    if (state.in_settings) {
        if (row == SETTINGS_BACK) {
            state.in_settings = false;
            // Puts the cursor back on the row that opened the settings.
            state.selected = MAIN_SETTINGS;
        } else {
            // Activating a setting row is the same as stepping it up.
            step_pause_setting(world, row, STEP_UP);
        }
        return;
    }
    if (state.confirm_leave) {
        // Row 0 confirms the leave; any other row cancels it and returns the cursor to the Leave
        // row.
        if (row == 0) {
            const session::Match* match = world.get_resource<session::Match>();
            if (match != nullptr && match->online) {
                inputs::leave_online_match(world);
                return;
            }
            // The quit is entered in the match before the state change is requested, so it is
            // applied while the match is still there.
            if (match != nullptr) core::player_quits(world.resource_mut<session::Match>()->game, 0);
            inputs::request_state(world, common::AppState::Menu);
        } else {
            state.selected = MAIN_LEAVE;
            state.confirm_leave = false;
            state.in_settings = false;
        }
        return;
    }
    switch (row) {
        case MAIN_RESUME: {
            // With `open` set, Resume only clears that flag; the match itself is not asked to
            // resume.
            if (state.open) {
                state.open = false;
                return;
            }
            const session::Match* match = world.get_resource<session::Match>();
            if (match == nullptr) return;
            // Online, resuming is a request that is sent; offline, the match is resumed directly
            // and the result is ignored.
            if (match->online)
                inputs::send_resume_request(world);
            else
                (void)core::resume_match(world.resource_mut<session::Match>()->game);
            return;
        }
        case MAIN_HELP:
            inputs::open_help_pages(world);
            return;
        case MAIN_SETTINGS:
            state.in_settings = true;
            state.selected = 0;
            return;
        default: {
            // A test run goes straight back to the editor, ahead of the confirmation check.
            if (inputs::test_run_active(world)) {
                inputs::back_to_editor(world);
                return;
            }
            const session::Match* match = world.get_resource<session::Match>();
            if (match != nullptr && leave_needs_confirmation(*match)) {
                // The cursor starts on the cancelling row, so pressing the same key twice does not
                // leave the match.
                state.selected = 1;
                state.confirm_leave = true;
                state.in_settings = false;
                return;
            }
            leave_match(world);
            return;
        }
    }
}

void pause_action_command(dunavrel_engine::World& world, uint64_t row) {
    run_pause_action(world, row);
}

// Moves the cursor to the row before stepping it, so the selection follows a row that is changed
// directly.
void pause_row_step_command(dunavrel_engine::World& world, uint64_t row, uint8_t step) {
    world.resource_mut<PauseState>().set_if_neq(&PauseState::selected, row);
    step_pause_setting(world, row, step);
}

void pause_row_next_command(dunavrel_engine::World& world, uint64_t row) {
    pause_row_step_command(world, row, STEP_UP);
}

// Steps the setting and leaves the cursor where it is, unlike `pause_row_step_command`.
void apply_pause_setting_command(dunavrel_engine::World& world, uint64_t row, uint8_t step) {
    step_pause_setting(world, row, step);
}

}  // namespace dunavrel_client::pause
