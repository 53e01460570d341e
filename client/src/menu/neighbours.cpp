// The seam's calls: the installed operation, or a line logged once and the neutral answer.
#include "client/src/menu/menu.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::menu {
namespace {

// Forwards menu calls to operations that other modules install in the Neighbours resource, so the
// menu can call them without depending on those modules. Each wrapper except send_to_server asks
// operation() for its function and, if one is installed, runs it with the caller's arguments. If
// none is installed, the first call logs a line and the wrapper gives a neutral answer: nothing,
// false, 0 or an empty string. This array supplies the name in that line and is indexed by
// NeighbourOp, so its order has to follow the enum's.
constexpr std::array<std::string_view, NEIGHBOUR_OP_COUNT> OP_NAMES = {
    "enter_room",
    "send_menu_request",
    "request_sign_in_code",
    "submit_signup",
    "verify_email_change",
    "send_friend_request",
    "set_pending_request",
    "is_share_code",
    "request_community_page",
    "open_map_by_code",
    "shop_api_request",
    "enter_editor",
    "refresh_community_tab",
    "load_screen_data",
    "rebuild_menu_screen",
    "run_options_input",
    "start_pad_relay",
    "cheer_menu_hero",
    "step_menu_hero",
    "open_text_input",
    "leave_room",
    "clear_online_errors",
    "send_room_settings",
    "shop_menu_action",
    "friend_row_action",
    "clan_menu_action",
    "commit_community_search",
    "community_search",
    "install_community_preset",
    "commit_map_text",
    "map_text",
};

// The installed operation, or none after logging (once per operation) that it is not built.
template <class F>
const F* operation(dunavrel_engine::World& world, F Neighbours::* member, NeighbourOp op) {
    // Write access is needed although most calls only read, because a missing operation records
    // its log bit in the same resource.
    auto seam = write_required<Neighbours>(world, "menu::Neighbours");
    const F& fn = seam.get().*member;
    // This refers to the function inside the resource, not to a copy, so the returned pointer is
    // good only while that entry stays in place. The wrappers call through it at once and don't
    // keep it.
    if (fn) return &fn;
    // One bit per operation: value 3 gives 1 << 3 = 8. A 32-bit mask has room for values 0 to 31,
    // and a shift of 32 or more would be undefined, so a longer enum needs a wider mask.
    const uint32_t bit = 1u << std::to_underlying(op);
    if ((seam.get().unbuilt_logged & bit) == 0) {
        // Set before logging, so a wrapper that is called every frame writes its line once and
        // then stays silent.
        seam.bypass().unbuilt_logged |= bit;
        dunavrel_engine::logger("dunavrel_client::menu")
            ->info("{}: its module is not built yet; nothing done",
                   OP_NAMES[std::to_underlying(op)]);
    }
    return nullptr;
}

}  // namespace

// The pattern for the wrappers that return nothing: a null pointer skips the call, so without an
// installed operation the caller simply carries on, and join is dropped.
void enter_room(dunavrel_engine::World& world, uint8_t join) {
    if (auto fn = operation(world, &Neighbours::enter_room, NeighbourOp::EnterRoom))
        (*fn)(world, join);
}
// Doesn't use the Neighbours table: the message goes straight to the Net resource, so there is no
// installed operation to look up and no log line of this kind.
void send_to_server(dunavrel_engine::World& world, const dunavrel_protocol::ClientMsg& msg) {
    net::send_to_server(*write_required<Net>(world, "net::Net"), msg);
}
void send_menu_request(dunavrel_engine::World& world, const api::ApiRequest& request) {
    if (auto fn = operation(world, &Neighbours::send_menu_request, NeighbourOp::SendMenuRequest))
        (*fn)(world, request);
}
void request_sign_in_code(dunavrel_engine::World& world) {
    if (auto fn =
            operation(world, &Neighbours::request_sign_in_code, NeighbourOp::RequestSignInCode))
        (*fn)(world);
}
void submit_signup(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::submit_signup, NeighbourOp::SubmitSignup))
        (*fn)(world);
}
void verify_email_change(dunavrel_engine::World& world, const std::string& code) {
    if (auto fn =
            operation(world, &Neighbours::verify_email_change, NeighbourOp::VerifyEmailChange))
        (*fn)(world, code);
}
void send_friend_request(dunavrel_engine::World& world, const std::string& nickname) {
    if (auto fn =
            operation(world, &Neighbours::send_friend_request, NeighbourOp::SendFriendRequest))
        (*fn)(world, nickname);
}
void set_pending_request(dunavrel_engine::World& world, const std::string& text, uint8_t kind) {
    if (auto fn =
            operation(world, &Neighbours::set_pending_request, NeighbourOp::SetPendingRequest))
        (*fn)(world, text, kind);
}
// The world is used only to find the operation and log its absence; the check itself receives just
// the text. With nothing installed, every text counts as not being a share code.
bool is_share_code(dunavrel_engine::World& world, std::string_view text) {
    auto fn = operation(world, &Neighbours::is_share_code, NeighbourOp::IsShareCode);
    return fn != nullptr && (*fn)(text);
}
void request_community_page(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::request_community_page,
                            NeighbourOp::RequestCommunityPage))
        (*fn)(world);
}
void open_map_by_code(dunavrel_engine::World& world, const std::string& code) {
    if (auto fn = operation(world, &Neighbours::open_map_by_code, NeighbourOp::OpenMapByCode))
        (*fn)(world, code);
}
// Returns the operation's number unchanged. 0 is the answer when nothing is installed, and no
// request is made from here in that case.
uint64_t shop_api_request(dunavrel_engine::World& world, const api::ApiRequest& request) {
    auto fn = operation(world, &Neighbours::shop_api_request, NeighbourOp::ShopApiRequest);
    return fn != nullptr ? (*fn)(world, request) : 0;
}
void enter_editor(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::enter_editor, NeighbourOp::EnterEditor))
        (*fn)(world);
}
void refresh_community_tab(dunavrel_engine::World& world) {
    if (auto fn =
            operation(world, &Neighbours::refresh_community_tab, NeighbourOp::RefreshCommunityTab))
        (*fn)(world);
}
void commit_map_text(dunavrel_engine::World& world, TextFieldKind kind, const std::string& value) {
    if (auto fn = operation(world, &Neighbours::commit_map_text, NeighbourOp::CommitMapText))
        (*fn)(world, kind, value);
}
// The reading side of commit_map_text, using the same TextFieldKind to say which field is meant.
// The two are installed separately, so one can be present without the other; a missing reader
// gives an empty string.
std::string map_text(dunavrel_engine::World& world, TextFieldKind kind) {
    auto fn = operation(world, &Neighbours::map_text, NeighbourOp::MapText);
    return fn != nullptr ? (*fn)(world, kind) : std::string();
}
void commit_community_search(dunavrel_engine::World& world, const std::string& text) {
    if (auto fn = operation(world, &Neighbours::commit_community_search,
                            NeighbourOp::CommitCommunitySearch))
        (*fn)(world, text);
}
// Reads back the search text that commit_community_search hands over. An empty string can mean an
// empty search or no installed operation.
std::string community_search(dunavrel_engine::World& world) {
    auto fn = operation(world, &Neighbours::community_search, NeighbourOp::CommunitySearch);
    return fn != nullptr ? (*fn)(world) : std::string{};
}
void install_community_preset(dunavrel_engine::World& world, const settings::MapsView& preset) {
    if (auto fn = operation(world, &Neighbours::install_community_preset,
                            NeighbourOp::InstallCommunityPreset))
        (*fn)(world, preset);
}
void load_screen_data(dunavrel_engine::World& world, uint64_t arg) {
    if (auto fn = operation(world, &Neighbours::load_screen_data, NeighbourOp::LoadScreenData))
        (*fn)(world, arg);
}
void rebuild_menu_screen(dunavrel_engine::World& world) {
    if (auto fn =
            operation(world, &Neighbours::rebuild_menu_screen, NeighbourOp::RebuildMenuScreen))
        (*fn)(world);
}

// Takes the system context instead of a World because the operation needs the context itself; the
// world inside it serves only for the lookup.
void run_options_input(dunavrel_engine::SystemCtx& ctx) {
    if (auto fn =
            operation(ctx.world(), &Neighbours::run_options_input, NeighbourOp::RunOptionsInput))
        (*fn)(ctx);
}
// Both ways of failing return false with a reason in error. An installed operation gets error by
// reference and its result is passed on as it is; otherwise the text is written here.
bool start_pad_relay(dunavrel_engine::World& world, const std::string& url, std::string& error) {
    if (auto fn = operation(world, &Neighbours::start_pad_relay, NeighbourOp::StartPadRelay))
        return (*fn)(world, url, error);
    error = "the phone-pad relay is not built yet";
    return false;
}
void cheer_menu_hero(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::cheer_menu_hero, NeighbourOp::CheerMenuHero))
        (*fn)(world);
}
void step_menu_hero(dunavrel_engine::World& world, int32_t step) {
    if (auto fn = operation(world, &Neighbours::step_menu_hero, NeighbourOp::StepMenuHero))
        (*fn)(world, step);
}

// True means that an operation was there and has been called with the field and the follow-up
// step, not that the player has typed or confirmed anything. On false, then has not been passed
// on, so the caller can't wait for it.
bool ask_text_input(dunavrel_engine::World& world, TextFieldKind kind, AfterCommit then) {
    if (auto fn = operation(world, &Neighbours::open_text_input, NeighbourOp::OpenTextInput)) {
        (*fn)(world, kind, then);
        return true;
    }
    return false;
}

void leave_room(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::leave_room, NeighbourOp::LeaveRoom)) (*fn)(world);
}
void clear_online_errors(dunavrel_engine::World& world) {
    if (auto fn =
            operation(world, &Neighbours::clear_online_errors, NeighbourOp::ClearOnlineErrors))
        (*fn)(world);
}
void send_room_settings(dunavrel_engine::World& world, const RoomSettings& settings) {
    if (auto fn = operation(world, &Neighbours::send_room_settings, NeighbourOp::SendRoomSettings))
        (*fn)(world, settings);
}

// False is also the answer when nothing is installed, so the caller sees the same result as from
// an operation that returned false. The friend and clan wrappers below follow the same rule.
bool shop_menu_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                      bool confirm) {
    if (auto fn = operation(world, &Neighbours::shop_menu_action, NeighbourOp::ShopMenuAction))
        return (*fn)(world, row, step, confirm);
    return false;
}

bool friend_row_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                       bool confirm) {
    auto fn = operation(world, &Neighbours::friend_row_action, NeighbourOp::FriendRowAction);
    return fn != nullptr && (*fn)(world, row, step, confirm);
}

// Differs from the shop and friend wrappers in its last flag, enter, which is passed on unchanged
// like the row and the step.
bool clan_menu_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step, bool enter) {
    auto fn = operation(world, &Neighbours::clan_menu_action, NeighbourOp::ClanMenuAction);
    return fn != nullptr && (*fn)(world, row, step, enter);
}

}  // namespace dunavrel_client::menu
