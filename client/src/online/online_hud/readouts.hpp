// What the online HUD shows, as values: the readout's and the banner's texts, the notices'
// lines, colours, lifetime and choice, and the placement against the arena under touch controls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/online/online_hud/inputs.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::online_hud {

// "87 ms"; empty while no ping is measured.
[[nodiscard]] std::string ping_text(std::optional<uint32_t> ping);
// "Reconnecting…" in English, "Reconectando…" in the other languages.
[[nodiscard]] std::string_view reconnect_text(inputs::Language lang);

// The member's name exactly as the notice holds it, then the kind's words.
[[nodiscard]] std::string notice_text(inputs::Language lang, const inputs::RoomNotice& notice);
[[nodiscard]] dunavrel_engine::render::LinearColor notice_colour(inputs::NoticeKind kind);
// Removes the notices `NOTICE_LIFE` seconds old or older, keeping the others in order; whether
// any went.
bool expire_notices(std::vector<inputs::RoomNotice>& notices, float now);
// The newest `NOTICES_SHOWN` notices (all when fewer), oldest of them first.
[[nodiscard]] std::span<const inputs::RoomNotice> shown_notices(
    std::span<const inputs::RoomNotice> notices);

// Where the readout and the list stand under touch controls, in UI pixels: 2 right of and 6
// below the arena picture's top-left corner, the list's top 26 below the picture's top.
struct TouchPlace {
    float ping_left = 0.0f;
    float ping_top = 0.0f;
    float list_top = 0.0f;
    friend bool operator==(const TouchPlace&, const TouchPlace&) = default;
};
[[nodiscard]] TouchPlace touch_place(const hud::ArenaEdges& arena);

// Two lengths are the same as the UI layer lays them out: equal values of one unit, or both
// zero whatever their units.
[[nodiscard]] bool same_length(dunavrel_engine::ui::Val a, dunavrel_engine::ui::Val b);

}  // namespace dunavrel_client::online_hud
