// The online HUD's texts, notices and touch placement as values.
#include "client/src/online/online_hud/readouts.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace dunavrel_client::online_hud {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::render::LinearColor;
using inputs::NoticeKind;
using inputs::OnlineHudText;

std::string ping_text(std::optional<uint32_t> ping) {
    // Only a missing value empties the readout; a measured ping of 0 is still formatted.
    if (!ping) return {};
    return fmt::format(fmt::runtime(inputs::text(inputs::Language::En, OnlineHudText::Ping)),
                       *ping);
}

std::string_view reconnect_text(inputs::Language lang) {
    return inputs::text(lang, OnlineHudText::Reconnecting);
}

std::string notice_text(inputs::Language lang, const inputs::RoomNotice& notice) {
    // Dropped is the starting value, so a kind that is neither Back nor Left reads as a drop.
    OnlineHudText key = OnlineHudText::Dropped;
    if (notice.kind == NoticeKind::Back) key = OnlineHudText::Back;
    if (notice.kind == NoticeKind::Left) key = OnlineHudText::Left;
    return fmt::format(fmt::runtime(inputs::text(lang, key)), notice.name);
}

LinearColor notice_colour(NoticeKind kind) {
    switch (kind) {
        case NoticeKind::Back:
            return LinearColor::srgb(0.55f, 0.95f, 0.6f);
        case NoticeKind::Left:
            return LinearColor::srgb(0.85f, 0.82f, 0.9f);
        case NoticeKind::Dropped:
            break;
    }
    return LinearColor::srgb(1.0f, 0.6f, 0.45f);
}

bool expire_notices(std::vector<inputs::RoomNotice>& notices, float now) {
    // A notice stamped 10.0 stays at 13.9 and goes at 14.0.
    return std::erase_if(
               notices, [&](const inputs::RoomNotice& n) { return now - n.at >= NOTICE_LIFE; }) > 0;
}

std::span<const inputs::RoomNotice> shown_notices(std::span<const inputs::RoomNotice> notices) {
    // Taking the smaller count keeps last() within the span, where a larger one would be
    // undefined; of five notices, those at places 2 to 4 come back.
    return notices.last(std::min(notices.size(), NOTICES_SHOWN));
}

TouchPlace touch_place(const hud::ArenaEdges& arena) {
    // A picture with its left edge at 100 and its top at 40 gives 102, 46 and 66.
    return {arena.left + 2.0f, arena.top + 6.0f, arena.top + 26.0f};
}

bool same_length(ui::Val a, ui::Val b) {
    if (a == b) return true;
    // An auto length does not count as zero, even if its stored value is 0.
    const auto zero = [](ui::Val v) { return !v.is_auto() && v.value == 0.0f; };
    return zero(a) && zero(b);
}

}  // namespace dunavrel_client::online_hud
