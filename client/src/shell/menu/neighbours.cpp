// The seam's calls: the installed operation, or nothing and the neutral answer.
#include "client/src/shell/menu/menu.hpp"

#include <string_view>
#include <utility>

namespace dunavrel_client::menu {
namespace {

// The installed operation; none in an app that leaves its module out (the program installs
// every one, which the seam test checks).
template <class F>
const F* operation(dunavrel_engine::World& world, F Neighbours::* member) {
    // A missing table stops the program here, so a null result can only mean that this one
    // operation is empty. The reference reaches into the resource itself and copies no
    // std::function.
    const F& fn = read_required<Neighbours>(world, "menu::Neighbours").*member;
    // An empty std::function converts to false, and calling one would throw
    // std::bad_function_call, so it becomes a null pointer. The pointer leads into the resource,
    // which is why each call looks it up afresh and does not store it.
    return fn ? &fn : nullptr;
}

}  // namespace

void enter_room(dunavrel_engine::World& world, uint8_t join) {
    // The qualified name picks the std::function member of the table, not the free function of the
    // same name around it. Most calls below follow this shape: look up, test, call, with the
    // operation given the same world.
    if (auto fn = operation(world, &Neighbours::enter_room)) (*fn)(world, join);
}
void send_to_server(dunavrel_engine::World& world, const dunavrel_protocol::ClientMsg& msg) {
    // This one does not go through the operation table: it writes the link resource directly, so a
    // missing link stops the program where a missing operation would be passed over.
    net::send_to_server(*write_required<Net>(world, "net::Net"), msg);
}
void send_menu_request(dunavrel_engine::World& world, const api::ApiRequest& request) {
    if (auto fn = operation(world, &Neighbours::send_menu_request)) (*fn)(world, request);
}
void request_sign_in_code(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::request_sign_in_code)) (*fn)(world);
}
void submit_signup(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::submit_signup)) (*fn)(world);
}
void verify_email_change(dunavrel_engine::World& world, const std::string& code) {
    if (auto fn = operation(world, &Neighbours::verify_email_change)) (*fn)(world, code);
}
void send_friend_request(dunavrel_engine::World& world, const std::string& nickname) {
    if (auto fn = operation(world, &Neighbours::send_friend_request)) (*fn)(world, nickname);
}
void set_pending_request(dunavrel_engine::World& world, const std::string& text, uint8_t kind) {
    if (auto fn = operation(world, &Neighbours::set_pending_request)) (*fn)(world, text, kind);
}
bool is_share_code(dunavrel_engine::World& world, std::string_view text) {
    auto fn = operation(world, &Neighbours::is_share_code);
    // The null test has to come first, since the short circuit keeps an empty operation from being
    // called. The world serves only the lookup; the operation judges the text alone.
    return fn != nullptr && (*fn)(text);
}
void request_community_page(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::request_community_page)) (*fn)(world);
}
void open_map_by_code(dunavrel_engine::World& world, const std::string& code) {
    if (auto fn = operation(world, &Neighbours::open_map_by_code)) (*fn)(world, code);
}
uint64_t shop_api_request(dunavrel_engine::World& world, const api::ApiRequest& request) {
    auto fn = operation(world, &Neighbours::shop_api_request);
    // Without the operation no request is started, and the caller gets handle 0.
    return fn != nullptr ? (*fn)(world, request) : 0;
}
void enter_editor(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::enter_editor)) (*fn)(world);
}
void refresh_community_tab(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::refresh_community_tab)) (*fn)(world);
}
void commit_map_text(dunavrel_engine::World& world, TextFieldKind kind, const std::string& value) {
    if (auto fn = operation(world, &Neighbours::commit_map_text)) (*fn)(world, kind, value);
}
std::string map_text(dunavrel_engine::World& world, TextFieldKind kind) {
    auto fn = operation(world, &Neighbours::map_text);
    // Returned by value, so the caller holds its own string whatever later happens to the
    // document.
    return fn != nullptr ? (*fn)(world, kind) : std::string();
}
void commit_community_search(dunavrel_engine::World& world, const std::string& text) {
    if (auto fn = operation(world, &Neighbours::commit_community_search)) (*fn)(world, text);
}
std::string community_search(dunavrel_engine::World& world) {
    auto fn = operation(world, &Neighbours::community_search);
    // The operation takes a const world and cannot change it through that argument, though the
    // lookup above asks for a mutable one.
    return fn != nullptr ? (*fn)(world) : std::string{};
}
void install_community_preset(dunavrel_engine::World& world, const settings::MapsView& preset) {
    if (auto fn = operation(world, &Neighbours::install_community_preset)) (*fn)(world, preset);
}
void load_screen_data(dunavrel_engine::World& world, uint64_t arg) {
    if (auto fn = operation(world, &Neighbours::load_screen_data)) (*fn)(world, arg);
}
void rebuild_menu_screen(dunavrel_engine::World& world) {
    // run_menu_screen calls this from a queued command; with no operation installed that command
    // builds nothing.
    if (auto fn = operation(world, &Neighbours::rebuild_menu_screen)) (*fn)(world);
}

void run_options_input(dunavrel_engine::SystemCtx& ctx) {
    // The operation receives the whole system context, while the table is found through the
    // context's world.
    if (auto fn = operation(ctx.world(), &Neighbours::run_options_input)) (*fn)(ctx);
}
bool start_pad_relay(dunavrel_engine::World& world, const std::string& url, std::string& error) {
    // When the operation is installed, both the result and the error text are its own, and the
    // lines below are not reached.
    if (auto fn = operation(world, &Neighbours::start_pad_relay)) return (*fn)(world, url, error);
    // The text is written only on this path, so a caller that shows the error after a false result
    // has something to show even without the module.
    error = "the phone-pad relay is not installed";
    return false;
}
void cheer_menu_hero(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::cheer_menu_hero)) (*fn)(world);
}
void step_menu_hero(dunavrel_engine::World& world, int32_t step) {
    if (auto fn = operation(world, &Neighbours::step_menu_hero)) (*fn)(world, step);
}

bool ask_text_input(dunavrel_engine::World& world, TextFieldKind kind, AfterCommit then) {
    if (auto fn = operation(world, &Neighbours::open_text_input)) {
        (*fn)(world, kind, then);
        // True says that the operation was called. It returns void, so whether a field really
        // opened is not reported here.
        return true;
    }
    return false;
}

void apply_room_map_choice(dunavrel_engine::World& world, int8_t step, bool confirm) {
    // Step and confirm go through unchanged and unchecked; keeping to the steps named in the
    // header is up to the caller and the operation.
    if (auto fn = operation(world, &Neighbours::apply_room_map_choice)) (*fn)(world, step, confirm);
}
void leave_room(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::leave_room)) (*fn)(world);
}
void clear_online_errors(dunavrel_engine::World& world) {
    if (auto fn = operation(world, &Neighbours::clear_online_errors)) (*fn)(world);
}
void send_room_settings(dunavrel_engine::World& world, const RoomSettings& settings) {
    if (auto fn = operation(world, &Neighbours::send_room_settings)) (*fn)(world, settings);
}

bool shop_menu_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                      bool confirm) {
    // The operation's own answer is passed on, so a false result covers both a row that was not
    // acted on and an app without the shop.
    if (auto fn = operation(world, &Neighbours::shop_menu_action))
        return (*fn)(world, row, step, confirm);
    return false;
}

bool friend_row_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                       bool confirm) {
    auto fn = operation(world, &Neighbours::friend_row_action);
    return fn != nullptr && (*fn)(world, row, step, confirm);
}

bool clan_menu_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step, bool enter) {
    auto fn = operation(world, &Neighbours::clan_menu_action);
    // As above, false has two meanings: nothing installed, or the operation declined the row.
    return fn != nullptr && (*fn)(world, row, step, enter);
}

}  // namespace dunavrel_client::menu
