// The online HUD's nodes, the four systems that keep them in step, and the plugin.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/online/online_hud/inputs.hpp"
#include "client/src/online/online_hud/online_hud.hpp"
#include "client/src/online/online_hud/readouts.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::online_hud {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::Entity;
using engine::Mut;
using engine::World;
using engine::render::LinearColor;
using engine::transform::Visibility;

// The banner's layer is above the one shared by the ping and the notice list, so the banner is
// drawn over them where they overlap.
constexpr int32_t HUD_LAYER = 6;
constexpr int32_t BANNER_LAYER = 9;
constexpr float PING_SIZE = 6.0f;
constexpr float ROW_TEXT_SIZE = 7.0f;
constexpr float BANNER_TEXT_SIZE = 12.0f;

LinearColor panel_colour(float alpha) {
    return LinearColor::srgb(0.04f, 0.02f, 0.07f, alpha);
}

ui::Text text(std::string value, float size, LinearColor colour,
              std::optional<ui::TextShadow> shadow) {
    ui::Text t;
    t.text = std::move(value);
    t.size = size;
    t.color = colour;
    t.shadow = shadow;
    return t;
}

// Each of the three HUD roots carries this, so leaving the match despawns them together with their
// children and the next online match starts with new nodes.
engine::DespawnOnExit<common::AppState> in_match_only() {
    return {common::AppState::InMatch};
}

// Both the row and its text ignore picking, so a notice never takes a click or touch meant for
// what lies beneath it.
void spawn_row(ChildCommands& list, const inputs::RoomNotice& notice, inputs::Language lang,
               bool large) {
    ui::Node row;
    row.flex_direction = ui::FlexDirection::Row;
    row.padding = {ui::Val::px(4.0f), ui::Val::px(4.0f), ui::Val::px(1.0f), ui::Val::px(1.0f)};
    list.spawn(row, ui::BackgroundColor{panel_colour(0.7f)}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& r) {
            r.spawn(ui::Node{},
                    text(notice_text(lang, notice), inputs::scaled_size(ROW_TEXT_SIZE, large),
                         notice_colour(notice.kind), inputs::text_shadow()),
                    ui::Pickable::ignore());
        });
}

// Checked once, on entering the match state, so session::Match must already be marked online by
// then or no HUD is spawned for that match.
bool online_match_entered(engine::SystemCtx& ctx) {
    return inputs::online_match(ctx.world());
}

}  // namespace

void spawn_online_hud(engine::SystemCtx& ctx) {
    // Read once: a change of the flag during the match leaves the readout as it is.
    const bool large = inputs::large_text(ctx.world());
    engine::Commands commands = ctx.commands();

    ui::Node ping;
    ping.position_type = ui::PositionType::Absolute;
    ping.top = ui::Val::px(2.0f);
    ping.right = ui::Val::px(4.0f);
    // The text starts empty and is filled by update_ping_text. The corner set above is only the
    // starting place; under touch controls update_notice_list moves the node.
    commands.spawn(ping, PingText{},
                   text("", inputs::scaled_size(PING_SIZE, large),
                        LinearColor::srgb(0.8f, 0.78f, 0.86f, 0.8f), std::nullopt),
                   ui::GlobalZIndex{HUD_LAYER}, ui::Pickable::ignore(), in_match_only());

    ui::Node list;
    list.position_type = ui::PositionType::Absolute;
    list.top = ui::Val::px(40.0f);
    // Full width together with centred items keeps each row in the middle of the screen whatever
    // the length of its text.
    list.width = ui::Val::percent(100.0f);
    list.flex_direction = ui::FlexDirection::Column;
    list.row_gap = ui::Val::px(2.0f);
    list.align_items = ui::AlignItems::Center;
    commands.spawn(list, NoticeList{}, ui::GlobalZIndex{HUD_LAYER}, ui::Pickable::ignore(),
                   in_match_only());

    ui::Node banner;
    banner.position_type = ui::PositionType::Absolute;
    banner.top = ui::Val::percent(44.0f);
    banner.width = ui::Val::percent(100.0f);
    banner.padding.top = ui::Val::px(6.0f);
    banner.padding.bottom = ui::Val::px(6.0f);
    banner.justify_content = ui::JustifyContent::Center;
    // Spawned hidden and kept for the whole match; update_reconnect_banner only switches its
    // visibility.
    commands
        .spawn(banner, ReconnectBanner{}, ui::BackgroundColor{panel_colour(0.8f)},
               Visibility::Hidden, ui::GlobalZIndex{BANNER_LAYER}, ui::Pickable::ignore(),
               in_match_only())
        .with_children([&](ChildCommands& b) {
            // This label must stay the banner's first child, because update_reconnect_banner finds
            // it as child 0. Its size does not follow the large-text flag. The colour is given as
            // bytes over 255, so 214 becomes about 0.84 and 82 about 0.32.
            b.spawn(ui::Node{},
                    text("", BANNER_TEXT_SIZE, LinearColor::srgb(1.0f, 214.0f / 255, 82.0f / 255),
                         inputs::text_shadow()),
                    ui::Pickable::ignore());
        });
}

void update_ping_text(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    auto query = world.query<const PingText, ui::Text>();
    auto first = query.begin();
    if (first == query.end()) return;
    auto [e, marker, shown] = *first;
    std::string wanted = ping_text(inputs::ping(world));
    // Compares through get() and writes only on a difference, so an unchanged ping does not mark
    // the text as changed every frame.
    if (shown.get().text != wanted) shown->text = std::move(wanted);
}

void update_reconnect_banner(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    std::optional<Entity> label;
    {
        auto query = world.query<const ReconnectBanner, Visibility>();
        auto first = query.begin();
        if (first == query.end()) return;
        auto [e, marker, visibility] = *first;
        const bool reconnecting = inputs::link_state(world) == inputs::LINK_RECONNECTING;
        // Inherited shows the banner, since it has no parent that could hide it. set_if_neq leaves
        // the component untouched while the link state stays the same.
        visibility.set_if_neq(reconnecting ? Visibility::Inherited : Visibility::Hidden);
        const auto* children = world.get<engine::Children>(e);
        if (children != nullptr && !children->empty()) label = (*children)[0];
    }
    // The label is updated even while the banner is hidden, so the text is already in the current
    // language when the link starts to reconnect.
    if (!label) return;
    auto shown = world.get_mut<ui::Text>(*label);
    if (!shown) return;
    const std::string_view wanted = reconnect_text(inputs::language(world));
    if (shown.get().text != wanted) shown->text = std::string(wanted);
}

// Rebuilds all rows whenever the notices change, one of them expires or the list is new, and does
// nothing on other frames. Without exactly one list, as in a match that is not online, it returns
// before any notice is expired.
void push_online_notices(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    std::optional<Entity> list;
    std::size_t lists = 0;
    world.query<const NoticeList>().each([&](Entity e, const NoticeList&) {
        list = e;
        ++lists;
    });
    if (lists != 1) return;
    auto notices = world.get_resource_mut<inputs::OnlineNotices>();
    if (!notices) return;
    // A list spawned since the last run has no rows yet: it shows what stands now.
    bool changed = ctx.resource_changed<inputs::OnlineNotices>() ||
                   !world.query<const NoticeList>().added<NoticeList>().empty();
    // Expiry runs every frame, so it goes through bypass() to avoid flagging the resource as
    // changed each time. The change is marked only when something expired, and `changed` is set by
    // hand because the resource's flag was read earlier.
    if (expire_notices(notices.bypass().notices, inputs::real_secs(world))) {
        notices.mark_changed();
        changed = true;
    }
    if (!changed) return;

    // The old rows go and the new ones come in the same flush, so the list never shows both.
    engine::Commands commands = ctx.commands();
    if (const auto* rows = world.get<engine::Children>(*list))
        for (const Entity row : *rows) commands.entity(row).despawn();
    // Language and text size are read at each rebuild, but a change of either does not cause one;
    // rows on screen keep theirs until the notices next change.
    const inputs::Language lang = inputs::language(world);
    const bool large = inputs::large_text(world);
    // This is a view, not a copy, so the notices must not be altered until the rows have been
    // built from it.
    const std::span<const inputs::RoomNotice> shown = shown_notices(notices.get().notices);
    // Tested only after the old rows are queued for removal, so that the last notice to expire
    // also disappears from the screen.
    if (shown.empty()) return;
    commands.entity(*list).with_children([&](ChildCommands& l) {
        for (const inputs::RoomNotice& notice : shown) spawn_row(l, notice, lang, large);
    });
}

// Acts only under touch controls; in other modes the nodes stay where they were last placed.
void update_notice_list(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    if (!inputs::touch_mode(world)) return;
    const TouchPlace place = touch_place(inputs::touch_arena(world));
    {
        auto query = world.query<const PingText, ui::Node>().without<NoticeList>();
        auto first = query.begin();
        if (first != query.end()) {
            auto [e, marker, node] = *first;
            const ui::Val left = ui::Val::px(place.ping_left);
            const ui::Val top = ui::Val::px(place.ping_top);
            // On the first touch run left is still unset, so both offsets are written; later runs
            // write only when the arena's place has changed.
            if (!same_length(node.get().left, left) || !same_length(node.get().top, top)) {
                node->left = left;
                node->top = top;
                // The node was spawned with a right offset. Keeping it beside a left one would tie
                // the node to both sides, so it is released.
                node->right = ui::Val::automatic();
            }
        }
    }
    auto query = world.query<const NoticeList, ui::Node>().without<PingText>();
    auto first = query.begin();
    if (first == query.end()) return;
    auto [e, marker, node] = *first;
    const ui::Val top = ui::Val::px(place.list_top);
    // Only the top moves, from the 40 px set at spawn; the full width already centres the rows.
    if (!same_length(node.get().top, top)) node->top = top;
}

void plugin(engine::App& app) {
    using engine::system;
    app.add_systems(engine::on_enter(common::AppState::InMatch),
                    system<&spawn_online_hud>().run_if(&online_match_entered));
    // These also run in matches that are not online, where no HUD was spawned; each system then
    // finds no node of its own and returns.
    app.add_systems(engine::Update,
                    engine::group(system<&update_ping_text>(), system<&update_reconnect_banner>(),
                                  system<&push_online_notices>(), system<&update_notice_list>())
                        .run_if(engine::in_state(common::AppState::InMatch)));
}

}  // namespace dunavrel_client::online_hud
