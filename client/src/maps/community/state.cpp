// The community state, the browse filter and its query, the page requests and the view's fields.
#include <algorithm>
#include <string>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"

namespace dunavrel_client::community {
namespace {

namespace engine = dunavrel_engine;
using engine::World;

bool one_of(std::string_view value, std::span<const std::string_view> keys) {
    return std::ranges::find(keys, value) != keys.end();
}

// No items give no value, so build_levels_query leaves that filter unset and sends no empty text.
// The numbers 2 and 5 give 2,5.
template <class T>
std::optional<std::string> joined_list(const std::vector<T>& items) {
    if (items.empty()) return std::nullopt;
    std::string out;
    for (const T& item : items) {
        if (!out.empty()) out += ',';
        if constexpr (std::is_same_v<T, std::string>)
            out += item;
        else
            out += std::to_string(item);
    }
    return out;
}

// Stores the number the request got, which apply_page compares with each reply, so sending again
// makes an earlier page's reply stale. The append flag waits in the state for that reply.
void send_page(World& world, uint32_t page, bool append) {
    const CommunityState& state = world.resource<CommunityState>();
    api::LevelQuery query =
        build_levels_query(state.filter, state.search, page, is_signed_in(world));
    const uint64_t id = community_api_request(world, api::ApiRequest::ListLevels{std::move(query)});
    auto s = community_state_mut(world);
    s->page_request = id;
    s->page_status = PageStatus{PageState::Loading, {}};
    s->append = append;
}

// Without the hook the hub counts as being on tab 0, the one that browses pages.
uint8_t hub_tab(World& world) {
    const EditorSide& side = inputs::editor_side(world);
    if (side.hub_tab) return side.hub_tab(world);
    inputs::log_missing_editor(world, EDITOR_HUB_TAB, "hub_tab");
    return 0;
}

}  // namespace

engine::Mut<CommunityState> community_state_mut(World& world) {
    return menu::write_required<CommunityState>(world, "community::CommunityState");
}

BrowseFilter default_community_filter() {
    return BrowseFilter{};
}

// Only the order and the period are checked; a key missing from its list becomes the first one
// there.
void normalize_browse_filter(BrowseFilter& filter) {
    if (!one_of(filter.order, ORDER_KEYS)) filter.order = ORDER_KEYS[0];
    if (!one_of(filter.period, PERIOD_KEYS)) filter.period = PERIOD_KEYS[0];
}

// Leaves out what would not apply. Signed out, the order dos_amigos falls back to the first order
// and the unplayed filter is dropped; the period goes along only with mais_jogados.
api::LevelQuery build_levels_query(const BrowseFilter& filter, std::string_view search,
                                   uint32_t page, bool signed_in) {
    api::LevelQuery q;
    const std::string order =
        filter.order == "dos_amigos" && !signed_in ? std::string(ORDER_KEYS[0]) : filter.order;
    if (order == "mais_jogados") q.period = filter.period;
    q.order = order;
    q.kind = filter.kind;
    q.modes = filter.mode;
    q.difficulty = joined_list(filter.difficulty);
    q.tags = joined_list(filter.tags);
    q.tricks = joined_list(filter.tricks);
    if (std::string text = trimmed_ascii(search); !text.empty()) q.search = std::move(text);
    q.slots = filter.slots;
    q.stars = filter.stars;
    q.page = page;
    if (filter.symmetric) q.symmetric = true;
    if (filter.unplayed && signed_in) q.unplayed = true;
    return q;
}

uint64_t community_api_request(World& world, api::ApiRequest request) {
    return inputs::send_request(world, std::move(request));
}

bool is_signed_in(const World& world) {
    return inputs::settings_of(world).account_token.has_value();
}

void request_community_page(World& world) {
    send_page(world, 1, false);
    inputs::reset_scroll(world);
    refresh_community_view(world);
}

// Stops at the last page and while a page is loading, so quick repeated calls send one request.
// The page number moves only when the reply arrives: if page 3 fails, the next call asks for page
// 3 again.
void request_next_page(World& world) {
    const CommunityState& state = world.resource<CommunityState>();
    if (state.page >= state.pages || state.page_status.is(PageState::Loading)) return;
    send_page(world, state.page + 1, true);
    refresh_community_view(world);
}

void request_my_maps(World& world) {
    const uint64_t id = community_api_request(world, api::ApiRequest::GetMyLevels{});
    auto s = community_state_mut(world);
    s->my_maps_request = id;
    s->my_maps_status = PageStatus{PageState::Loading, {}};
    refresh_community_view(world);
}

void select_page_map(World& world, uint64_t index) {
    const float now = inputs::frame_secs(world);
    {
        auto s = community_state_mut(world);
        // With no cards size() - 1 would wrap, hence the separate 0. Index 9 on a list of 4 cards
        // selects 3.
        const uint64_t last = s.get().cards.empty() ? 0 : s.get().cards.size() - 1;
        s->selected = std::min(index, last);
        s->selected_at = now;
    }
    refresh_community_view(world);
}

// Reads the inputs before taking the state for writing. The revision rises on each call, even when
// none of the fields changed.
void refresh_community_view(World& world) {
    const bool signed_in = is_signed_in(world);
    std::optional<rate::RateQuestion> prompt;
    // A question asked right after a play is kept out of this prompt.
    if (const auto& q = inputs::rate_question(world); q && q->context != rate::CONTEXT_AFTER_PLAY)
        prompt = q;
    const bool host = inputs::room_host(world);
    auto s = community_state_mut(world);
    s->signed_in = signed_in;
    s->rate_prompt = std::move(prompt);
    s->room_host = host;
    ++s->view_revision;
}

// Tab 0 loads its page only if none was loaded or the last try failed, so coming back keeps the
// cards. Tab 1 asks again each time, unless signed out or already loading.
void refresh_community_tab(World& world) {
    switch (hub_tab(world)) {
        case 0: {
            const PageStatus& status = world.resource<CommunityState>().page_status;
            if (status.is(PageState::NotLoaded) || status.is(PageState::Failed))
                request_community_page(world);
            break;
        }
        case 1:
            if (is_signed_in(world) &&
                !world.resource<CommunityState>().my_maps_status.is(PageState::Loading))
                request_my_maps(world);
            break;
        default:
            break;
    }
    refresh_community_view(world);
}

// Ends a preset by bringing back the settings' filter. Without an active preset it does nothing,
// so the loaded page survives.
void apply_community_filter(World& world) {
    if (!world.resource<CommunityState>().preset_active) return;
    BrowseFilter saved = inputs::settings_of(world).maps_view;
    normalize_browse_filter(saved);
    auto s = community_state_mut(world);
    s->filter = std::move(saved);
    s->preset_active = false;
    s->page_status = PageStatus{};
}

void install_filter_preset(World& world, BrowseFilter preset) {
    normalize_browse_filter(preset);
    {
        auto s = community_state_mut(world);
        s->filter = std::move(preset);
        // This mark is what makes apply_community_filter return to the saved filter; the settings
        // themselves are not written here.
        s->preset_active = true;
        s->page_status = PageStatus{};
    }
    close_community_map(world);
}

// The search runs for any text, and one shaped like a share code also opens that map. from_search
// then tells apply_detail to close the page quietly if the server knows no such map.
void commit_community_search(World& world, std::string_view text) {
    std::string search = trimmed_ascii(text);
    community_state_mut(world)->search = search;
    request_community_page(world);
    if (!is_share_code(search)) return;
    if (!open_map_by_code(world, search)) return;
    auto s = community_state_mut(world);
    if (s.get().opened) s->opened->from_search = 1;
}

void sync_browse_filter(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    // Normalised on a copy, so the settings keep their keys as saved while the state gets known
    // ones.
    BrowseFilter saved = inputs::settings_of(world).maps_view;
    normalize_browse_filter(saved);
    community_state_mut(world).set_if_neq(&CommunityState::filter, std::move(saved));
}

}  // namespace dunavrel_client::community
