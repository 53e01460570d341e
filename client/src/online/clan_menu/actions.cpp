// Performing a clan row: the create form, the search and its results, the player's own join
// requests, and the own clan's open or closed setting, join requests, members and leaving.
#include <cstddef>
#include <utility>

#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/clan_menu/inputs.hpp"

namespace dunavrel_client::clan_menu {

namespace {

using dunavrel_engine::World;

// The next of `choices` values one step on, wrapping at either end.
uint8_t stepped_choice(uint8_t value, int8_t step, std::size_t choices) {
    // Choices must be above zero, because both remainders divide by it.
    const int count = static_cast<int>(choices);
    // Going back adds count - 1 instead of taking 1 away, which keeps the sum from going below
    // zero. With 5 choices, 0 stepped back gives (0 + 4) % 5 = 4, and 4 stepped on gives 5 % 5 =
    // 0. The inner remainder first brings a stored value past the end into range. A step of 0
    // would count as forward, so callers sort it out before.
    const int next = (static_cast<int>(value % count) + (step < 0 ? count - 1 : 1)) % count;
    return static_cast<uint8_t>(next);
}

// Waits for the second press of the row, remembering where the focus stood.
bool arm(World& world, ClanRow row, uint64_t index) {
    // The focus is stored with the row because disarm_left_clan_row compares it with the live
    // focus on later updates; without a menu state it is stored as 0.
    const menu::MenuState* state = inputs::menu_state(world);
    const online_ui::ClanArmed armed{static_cast<uint64_t>(row), index,
                                     state != nullptr ? state->focus : 0};
    auto online = inputs::online_ui_mut(world);
    // There is one armed slot, so arming a row replaces whichever row was armed before. The slot
    // is written only when the value differs.
    if (online.get().clan_armed != armed) online->clan_armed = armed;
    return true;
}

}  // namespace

bool clan_menu_action(World& world, ClanRow row, uint64_t index, int8_t step, bool enter) {
    const online_ui::OnlineUi& online = inputs::online_ui(world);
    const api::ClanView* clan = clan_view(online);
    // Read once, before anything below can change the record, so the armed state is the one that
    // stood when the press came.
    const bool armed = row_armed(online, row, index);
    const bool busy = online.clan_pending;
    // A request while another is in flight is dropped: nothing sent, and the press not handled.
    auto launch = [&](api::ApiRequest request) {
        if (busy) return false;
        inputs::clan_api_request(world, std::move(request));
        return true;
    };
    auto open_field = [&](menu::TextFieldKind kind) {
        inputs::open_text_input(world, kind);
        return true;
    };

    switch (row) {
        case ClanRow::NameField:
            // Left and Right stop at the first test and count as not handled; only Enter opens the
            // field.
            return enter && open_field(menu::TextFieldKind::ClanName);
        case ClanRow::SearchField:
            return enter && open_field(menu::TextFieldKind::ClanSearch);
        case ClanRow::Emblem:
        case ClanRow::Colour: {
            // Enter moves to the next choice like Right does. A call with neither Enter nor a step
            // returns before the record is opened for writing.
            const int8_t s = enter ? int8_t{1} : step;
            if (s == 0) return false;
            auto writable = inputs::online_ui_mut(world);
            const bool emblem = row == ClanRow::Emblem;
            uint8_t& value = emblem ? writable->clan_icon : writable->clan_color;
            value = stepped_choice(value, s,
                                   emblem ? texts::CLAN_EMBLEM_COUNT : texts::CLAN_COLOUR_COUNT);
            return true;
        }
        case ClanRow::Create: {
            if (!enter) return false;
            const std::optional<std::string> name = inputs::valid_clan_name(online.clan_name);
            // A name that fails the rule sends nothing: the press opens the name field instead and
            // counts as handled.
            if (!name) return open_field(menu::TextFieldKind::ClanName);
            return launch(api::ApiRequest::CreateClan{*name, online.clan_icon, online.clan_color});
        }
        case ClanRow::SearchResult:
            // The index comes from a menu row, so it is checked against the present results before
            // it is used.
            if (!enter || index >= online.clan_search_results.size()) return false;
            return launch(api::ApiRequest::JoinClan{online.clan_search_results[index].id});
        case ClanRow::MyRequest:
            if (!enter || !online.my_clan || index >= online.my_clan->requests.size()) return false;
            return launch(api::ApiRequest::CancelClanRequest{online.my_clan->requests[index].id});
        case ClanRow::Joining:
            // Enter, Left and Right all do the same here, since the setting has two states. The
            // request asks for the opposite of the state now shown; clan->open itself is not
            // changed here.
            if (clan == nullptr || (!enter && step == 0)) return false;
            return launch(api::ApiRequest::SetClanOpen{!clan->open});
        case ClanRow::JoinRequest: {
            if (clan == nullptr || index >= clan->requests.size()) return false;
            const int64_t id = clan->requests[index].id;
            if (enter) return launch(api::ApiRequest::AcceptClanMember{id});
            // Refusing uses the same request as removing a member, with the asker's id. Right
            // falls through to false.
            if (step < 0) return launch(api::ApiRequest::RemoveClanMember{id});
            return false;
        }
        case ClanRow::Member: {
            // The bounds test stands before members[index] is read below, and the row acts for the
            // clan's owner alone.
            if (!enter || clan == nullptr || index >= clan->members.size() || !owns_clan(online))
                return false;
            const int64_t id = clan->members[index].id;
            // The owner's own row cannot be armed or removed; the Leave row is a separate action.
            if (id == clan->owner) return false;
            if (armed) return launch(api::ApiRequest::RemoveClanMember{id});
            return arm(world, row, index);
        }
        case ClanRow::Leave:
            if (!enter) return false;
            // The first press arms the row and the second sends the request. If another request is
            // in flight, the second press is dropped.
            if (armed) return launch(api::ApiRequest::LeaveClan{});
            return arm(world, row, index);
        // These rows only show something, so they do nothing when pressed. They are listed in
        // place of a default so that a compiler can warn about a new kind left out of the switch.
        case ClanRow::Loading:
        case ClanRow::Cooldown:
        case ClanRow::Header:
        case ClanRow::WeeklyGoal:
        case ClanRow::Tier:
            break;
    }
    return false;
}

void disarm_left_clan_row(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const online_ui::OnlineUi* online = world.get_resource<online_ui::OnlineUi>();
    // With nothing armed the system stops here, which is the usual case on an update.
    if (online == nullptr || !online->clan_armed) return;
    const menu::MenuState* state = inputs::menu_state(world);
    // A missing menu state counts as having left. A row armed at focus 7 stays armed while the
    // focus is 7 on the clan screen; moving to 8 clears it, so the next press there has to arm
    // again.
    const bool still_there =
        state != nullptr &&
        state->screen.kind == menu::screen_number(menu::ScreenKind::ClanScreen) &&
        state->focus == online->clan_armed->focus;
    if (!still_there) inputs::online_ui_mut(world)->clan_armed.reset();
}

}  // namespace dunavrel_client::clan_menu
