// The hub's palette and the colour helpers its files share.
#pragma once

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor::hub {

// The names the hub's builders share.
namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;
using texts::MapsText;
using CC = community::CommunityCommand;

// A node placed at rectangle `r` of its parent.
inline dunavrel_engine::ui::Node absolute(const Rect& r) {
    dunavrel_engine::ui::Node n;
    n.position_type = dunavrel_engine::ui::PositionType::Absolute;
    n.left = dunavrel_engine::ui::Val::px(r.left);
    n.top = dunavrel_engine::ui::Val::px(r.top);
    n.width = dunavrel_engine::ui::Val::px(r.width());
    n.height = dunavrel_engine::ui::Val::px(r.height());
    return n;
}

namespace palette {
using dunavrel_engine::render::LinearColor;
inline LinearColor panel() {
    return LinearColor::srgb_u8(22, 30, 48);
}
inline LinearColor light() {
    return LinearColor::srgb_u8(236, 242, 252);
}
inline LinearColor muted() {
    return LinearColor::srgb_u8(168, 182, 210);
}
inline LinearColor amber() {
    return LinearColor::srgb_u8(255, 212, 76);
}
inline LinearColor warning() {
    return LinearColor::srgb_u8(255, 128, 102);
}
inline LinearColor failure() {
    return LinearColor::srgb(1.0f, 0.5f, 0.4f);
}
}  // namespace palette

// The editor icons more than one of the hub's files show.
inline constexpr uint8_t ICON_COPY = 17;
inline constexpr uint8_t ICON_DELETE = 23;
inline constexpr uint8_t ICON_PLAY = 25;
inline constexpr uint8_t ICON_CREATE = 27;
inline constexpr uint8_t ICON_CLOSE = 32;
inline constexpr uint8_t ICON_SEARCH = 39;
inline constexpr uint8_t ICON_FILTER = 40;
inline constexpr uint8_t ICON_REPORT = 41;

// A text of the maps table in the build's language.
inline std::string_view maps(const HubContext& ctx, texts::MapsText key) {
    return inputs::maps(ctx.lang, key);
}
// The community's state the build reads; an empty one without it.
inline const community::CommunityState& community_of(const HubContext& ctx) {
    static const community::CommunityState none;
    return ctx.community != nullptr ? *ctx.community : none;
}

// The actions the hub's controls carry.
inline EditorAction act(ActionCode code, uint8_t small = 0, uint64_t first = 0,
                        uint64_t second = 0) {
    EditorAction a;
    a.code = std::to_underlying(code);
    a.small = small;
    a.first = first;
    a.second = second;
    return a;
}
inline EditorAction community_act(community::CommunityCommand tag, uint64_t n = 0, uint8_t v = 0) {
    EditorAction a;
    a.code = std::to_underlying(ActionCode::Community);
    a.community.tag = tag;
    a.community.n = n;
    a.community.v = v;
    return a;
}
inline EditorAction no_action() {
    return EditorAction{};
}

using inputs::mix_srgb;
using inputs::with_alpha;

}  // namespace dunavrel_client::editor::hub
