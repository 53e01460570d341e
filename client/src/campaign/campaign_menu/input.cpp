// The campaign menu's keys, pad buttons and phone-pad presses: each page's rules turn the
// frame's menu actions into view changes (written at once) and queued actions.
#include <algorithm>

#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_menu/inputs.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// Each frame's menu actions arrive as raw numbers and go to the handler of the page that is open.
// Handlers write focus, row and page straight into the MenuView, while sounds and work on the rest
// of the world are queued as commands. A second key in the same frame therefore sees the moved
// focus, but must not count on the effects of a queued action. The numeric order matters: run_page
// indexes a table of directions with the first four values, and campaign_menu_input drops
// everything above Back.
enum Nav : uint8_t { Up = 0, Down, Left, Right, Confirm, Back };

using inputs::SOUND_BACK;
using inputs::SOUND_CHANGE;

// Wraps the world and the command queue for one pass of input. Queued lambdas run after the
// handler, so they capture rows, slots and nodes by value rather than reading the view again.
struct Frame {
    engine::World& world;
    engine::Commands commands;
    void sound(uint8_t id) {
        commands.add([id](engine::World& w) { inputs::play_sfx(w, id); });
    }
    template <class F>
    void action(F f) {
        queue_action(commands, std::move(f));
    }
    engine::Mut<MenuView> view() { return world.resource_mut<MenuView>(); }
    const MenuView& now() const { return world.resource<MenuView>(); }
    const campaign::Campaign& session() const { return world.resource<campaign::Campaign>(); }
};

// Rows below SAVE_SLOTS are saves with three columns: the slot itself, its bosses and its delete
// button. The two focus flags encode the column, and neither set means the slot.
void saved_games(Frame& f, uint8_t nav) {
    const MenuView& now = f.now();
    switch (nav) {
        case Up:
        case Down: {
            auto v = f.view();
            // Adding 3 modulo 4 steps back without going below zero: row 0 goes up to 3. Changing
            // row also drops a pending delete, so a confirmation begun on one save cannot carry
            // over to another.
            v->row = nav == Up ? (v->row + 3) % 4 : (v->row + 1) % 4;
            v->pending_delete.reset();
            v->delete_focused = false;
            v->bosses_focused = false;
            return f.sound(SOUND_CHANGE);
        }
        case Left:
        case Right: {
            // The row test comes first because the fourth row has no save to index. Empty slots
            // have no side columns either.
            if (now.row >= campaign::SAVE_SLOTS || !f.session().saves.slots[now.row]) return;
            int column = now.delete_focused ? 2 : now.bosses_focused ? 1 : 0;
            column = nav == Right ? column + 1 : std::max(column - 1, 0);
            column = std::min(column, 2);
            // Without playable nodes the bosses column is stepped over in the direction of travel:
            // Right from 0 lands on 2, Left from 2 lands on 0.
            if (column == 1 && !campaign::campaign_slot_has_playable_nodes(f.session(), now.row))
                column = nav == Right ? 2 : 0;
            auto v = f.view();
            v->bosses_focused = column == 1;
            v->delete_focused = column >= 2;
            // A pending delete lasts only while the focus stays on the delete column.
            if (column <= 1) v->pending_delete.reset();
            return f.sound(SOUND_CHANGE);
        }
        case Confirm: {
            const auto row = static_cast<uint8_t>(now.row);
            const bool del = now.delete_focused;
            const bool bosses = now.bosses_focused;
            return f.action([=](engine::World& w) { confirm_slot_row(w, row, del, bosses); });
        }
        case Back:
            return f.action([](engine::World& w) { leave_campaign_menu(w); });
        default:
            return;
    }
}

// Clamps to 2, then wraps over three values. The added 3 keeps the sum from going negative: 0 with
// step -1 gives 2, and 2 with step 1 gives 0.
uint8_t difficulty_step(uint8_t d, int step) {
    const int at = std::min<int>(d, 2);
    return static_cast<uint8_t>((at + step + 3) % 3);
}

// Row 0 is the difficulty, row 1 friendly fire and row 2 the start. Confirm on the first two
// changes the value just as Right does, and only row 2 starts the campaign in the slot the page
// carries.
void new_game(Frame& f, uint8_t nav) {
    const MenuView& now = f.now();
    switch (nav) {
        case Up:
        case Down: {
            auto v = f.view();
            v->row = nav == Up ? (v->row + 2) % 3 : (v->row + 1) % 3;
            return f.sound(SOUND_CHANGE);
        }
        case Left:
        case Right: {
            auto v = f.view();
            if (v->row == 0) v->difficulty = difficulty_step(v->difficulty, nav == Right ? 1 : -1);
            if (v->row == 1) v->friendly_fire = !v->friendly_fire;
            return f.sound(SOUND_CHANGE);
        }
        case Confirm: {
            if (now.row == 2) {
                const uint8_t slot = now.page.new_game_slot;
                return f.action([slot](engine::World& w) { start_new_campaign(w, slot); });
            }
            auto v = f.view();
            if (v->row == 0)
                v->difficulty = v->difficulty > 2 ? 0 : difficulty_step(v->difficulty, 1);
            if (v->row == 1) v->friendly_fire = !v->friendly_fire;
            return;
        }
        case Back: {
            auto v = f.view();
            v->page = MenuPage::saved_games();
            // The row means something else on each page, so it is reset along with the page change
            // and the column flags.
            v->row = 0;
            v->delete_focused = false;
            v->bosses_focused = false;
            return;
        }
        default:
            return;
    }
}

// Confirm, Down and Right all mean Next. StoryKey::Back belongs to Up and Left, while the menu's
// own Back sends Skip.
void story(Frame& f, uint8_t nav) {
    StoryKey key = StoryKey::Next;
    if (nav == Up || nav == Left) key = StoryKey::Back;
    if (nav == Back) key = StoryKey::Skip;
    f.action([key](engine::World& w) { inputs::story_command(w, key); });
}

void journal(Frame& f, uint8_t nav) {
    const core::MineMap* map = inputs::campaign_map();
    const auto count = static_cast<uint32_t>(map != nullptr ? map->historia.size() : 0);
    switch (nav) {
        case Up:
        case Left:
        case Down:
        case Right: {
            // An empty journal returns here because the wrap below divides by count. With 5
            // stories, Up from row 0 gives (0 + 5 - 1) % 5 = 4.
            if (count == 0) return;
            auto v = f.view();
            const bool back = nav == Up || nav == Left;
            v->row = back ? (v->row + count - 1) % count : (v->row + 1) % count;
            return f.sound(SOUND_CHANGE);
        }
        case Confirm: {
            const uint32_t row = f.now().row;
            return f.action([row](engine::World& w) { replay_journal_story(w, row); });
        }
        case Back: {
            auto v = f.view();
            v->page = MenuPage::of(PageTag::Run);
            v->focus = 0;
            return f.sound(SOUND_BACK);
        }
        default:
            return;
    }
}

// The order up and down walk the run page's buttons.
std::vector<uint8_t> focus_list(const Frame& f, bool touch, uint32_t pads) {
    const campaign::Campaign& c = f.session();
    if (c.online) {
        if (inputs::link_state(f.world).host) return {1, 8, 4, 9};
        return {8, 9};
    }
    const bool race_card = campaign::campaign_playable_races(c).size() > 1;
    const bool people_card = !touch || pads > 0;
    std::vector<uint8_t> list;
    list.reserve(7);
    for (const uint8_t focus : {1, 2, 3, 4, 5, 6, 7})
        if ((focus != 2 || race_card) && (focus != 3 || people_card)) list.push_back(focus);
    return list;
}

// Focus 0 is the map and the other values are buttons. Nothing responds without both a run and a
// map. In a co-op only the host may move the selection.
void run_page(Frame& f, uint8_t nav, const std::vector<uint8_t>& list) {
    const campaign::Campaign& c = f.session();
    const core::MineMap* map = inputs::campaign_map();
    const auto run = campaign::active_campaign_run(c);
    if (!run || map == nullptr) return;
    const bool coop = c.online.has_value();
    const bool host = inputs::link_state(f.world).host;
    const bool can_choose = !coop || host;
    const uint8_t focus = f.now().focus;
    const auto step_action = [&](int32_t step) {
        if (focus == 2) f.action([step](engine::World& w) { campaign_menu_pick_race(w, step); });
        if (focus == 3) f.action([step](engine::World& w) { cycle_campaign_people(w, step); });
        if (focus == 4) f.action([step](engine::World& w) { cycle_campaign_bots(w, step); });
    };
    // Up from the first entry, or from a focus not in the list, returns to the map; Down on the
    // last entry stays there. With the host's list 1, 8, 4, 9, Down from 8 gives 4 and Up from 1
    // gives 0. Down from an unlisted focus takes the second entry, as if it had stood on the
    // first.
    const auto walk = [&](bool up) {
        const auto at = std::find(list.begin(), list.end(), focus);
        auto v = f.view();
        if (up) {
            v->focus = (at == list.end() || at == list.begin()) ? 0 : *(at - 1);
        } else if (at == list.end()) {
            v->focus = list.size() > 1 ? list[1] : list.front();
        } else {
            v->focus = (at + 1 == list.end()) ? *at : *(at + 1);
        }
        f.sound(SOUND_CHANGE);
    };
    if (focus == 0) {
        if (nav == Back) {
            // In a room Back does not leave at once: it moves the focus to 9, where Confirm leaves
            // the room and another Back returns to the map.
            if (coop) {
                f.view()->focus = 9;
                return f.sound(SOUND_CHANGE);
            }
            return f.action([](engine::World& w) { leave_run_page(w); });
        }
        if (nav == Confirm) return f.action([](engine::World& w) { campaign_menu_go_down(w); });
        // A guest cannot move over the map, so only Down does anything, going to 8, the front of
        // the guest's list.
        if (!can_choose) {
            if (nav == Down) {
                f.view()->focus = 8;
                f.sound(SOUND_CHANGE);
            }
            return;
        }
        // One pair per direction in Nav's order: Up, Down, Left, Right. Confirm and Back have
        // returned above, so the index stays within the four.
        const std::array<std::pair<int32_t, int32_t>, 4> steps = {
            {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
        const auto [a, b] = steps[nav];
        const auto next = neighbour_level_node(*map, *run, f.now().node, a, b);
        if (next) {
            // The node is written at once, so a second arrow in this frame starts from it; the
            // room hears of it through the queued action.
            f.view()->node = *next;
            if (coop)
                f.action([node = *next](engine::World& w) {
                    inputs::coop_action(w, CoopAction::SendCampaignSelection, 0, node);
                });
            return f.sound(SOUND_CHANGE);
        }
        // Down leaves the map for the buttons only when no neighbouring level lies that way.
        if (nav == Down) {
            f.view()->focus = list.front();
            f.sound(SOUND_CHANGE);
        }
        return;
    }
    if (focus == 9) {
        if (nav == Up || nav == Down) return walk(nav == Up);
        if (nav == Confirm)
            return f.action(
                [](engine::World& w) { inputs::coop_action(w, CoopAction::LeaveCoopRoom); });
        if (nav == Back) f.view()->focus = 0;
        return;
    }
    switch (nav) {
        case Up:
        case Down:
            return walk(nav == Up);
        case Left:
        case Right:
            return step_action(nav == Left ? -1 : 1);
        case Confirm:
            switch (focus) {
                case 1:
                    return f.action([](engine::World& w) { campaign_menu_go_down(w); });
                case 2:
                case 3:
                case 4:
                    return step_action(1);
                case 5:
                    return f.action([](engine::World& w) { open_mine_journal(w); });
                case 6:
                    // The slot is optional, so it is tested before being read, and its value is
                    // copied into the queued action.
                    if (!c.selected_slot) return;
                    return f.action([slot = *c.selected_slot](engine::World& w) {
                        campaign_menu_rush_action(w, slot);
                    });
                case 7:
                    return f.action([](engine::World& w) {
                        inputs::coop_action(w, CoopAction::HostOnlineCampaign);
                    });
                case 8:
                    return f.action(
                        [](engine::World& w) { inputs::coop_action(w, CoopAction::CopyRoomLink); });
                default:
                    return;
            }
        case Back:
            f.view()->focus = 0;
            return;
        default:
            return;
    }
}

void credit_choice(Frame& f, uint8_t nav) {
    if (nav == Up || nav == Left || nav == Down || nav == Right) {
        auto v = f.view();
        // Adding 2 modulo 3 is a step back: row 0 goes to 2. Left and Right act as Up and Down
        // here.
        v->row = (nav == Up || nav == Left) ? (v->row + 2) % 3 : (v->row + 1) % 3;
        return f.sound(SOUND_CHANGE);
    }
    if (nav == Confirm) {
        const uint32_t row = f.now().row;
        return f.action(
            [row](engine::World& w) { inputs::coop_action(w, CoopAction::ChooseCreditSlot, row); });
    }
    if (nav == Back)
        f.action([](engine::World& w) {
            inputs::coop_action(w, CoopAction::LeaveCoopRoom);
            inputs::play_sfx(w, SOUND_BACK);
        });
}

}  // namespace

void campaign_menu_input(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // While the pairing window is open, or this device serves as a pad, the frame's keys are left
    // alone by the campaign menu.
    if (inputs::pairing_open(world) || inputs::serving_as_pad(world)) return;
    const std::vector<uint8_t> navs = inputs::menu_nav(world);
    const bool del = inputs::delete_pressed(world);
    if (navs.empty() && !del) return;
    Frame f{world, ctx.commands()};
    // The page and the focus list are read once, so all keys of this frame go to the page that was
    // open at its start, even if a handler has switched the view meanwhile.
    const PageTag page = f.now().page.tag;
    const auto list = focus_list(f, inputs::touch_layout(world), inputs::pad_count(world));
    for (const uint8_t nav : navs) {
        // Also guards the direction table in run_page against larger numbers.
        if (nav > Back) continue;
        switch (page) {
            case PageTag::SavedGames:
                saved_games(f, nav);
                break;
            case PageTag::NewGame:
                new_game(f, nav);
                break;
            case PageTag::Story:
                story(f, nav);
                break;
            case PageTag::Journal:
                journal(f, nav);
                break;
            case PageTag::Credits:
                if (nav == Confirm || nav == Back)
                    f.action(
                        [](engine::World& w) { inputs::story_command(w, StoryKey::EndCredits); });
                break;
            case PageTag::Run:
                run_page(f, nav, list);
                break;
            case PageTag::CreditChoice:
                credit_choice(f, nav);
                break;
        }
    }
    // The row is read again after the loop, so Delete applies to the row this frame's moves ended
    // on. The bound leaves out the row that holds no save.
    const uint32_t row = f.now().row;
    if (page == PageTag::SavedGames && del && row < campaign::SAVE_SLOTS)
        f.action([slot = static_cast<uint8_t>(row)](engine::World& w) {
            delete_campaign_slot(w, slot);
        });
}

}  // namespace dunavrel_client::campaign_menu
