// The tables several setup blocks share: the modes' accents and icons, the arenas' accents, the
// slot and team colours, and the legend's labels.
#include <array>
#include <string>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"

namespace dunavrel_client::match_screen {
namespace {

struct ModeLook {
    LinearColor accent;
    uint64_t icon;
};

// By mode byte 0-5; the campaign's accent is its own entry, equal to classic's today.
const std::array<ModeLook, 6>& mode_looks() {
    static const std::array<ModeLook, 6> looks = {{
        {LinearColor::srgb(0.92f, 0.36f, 0.30f), inputs::MODE_ICONS + 0},
        {LinearColor::srgb(0.70f, 0.48f, 0.94f), inputs::MODE_ICONS + 1},
        {LinearColor::srgb(0.98f, 0.78f, 0.32f), inputs::MODE_ICONS + 2},
        {LinearColor::srgb(0.96f, 0.46f, 0.76f), inputs::MODE_ICONS + 3},
        {LinearColor::srgb(0.32f, 0.80f, 0.86f), inputs::MODE_ICONS + 4},
        {LinearColor::srgb(0.92f, 0.36f, 0.30f), inputs::CAMPAIGN_ICON},
    }};
    return looks;
}

const ModeLook& look_of(Mode mode) {
    const auto i = static_cast<std::size_t>(mode);
    return mode_looks()[i < mode_looks().size() ? i : 0];
}

// By arena index, as byte triples.
constexpr std::array<std::array<uint8_t, 3>, dunavrel_core::ARENA_COUNT> ARENA_ACCENTS = {{
    {150, 144, 170},
    {154, 143, 166},
    {151, 139, 195},
    {143, 148, 168},
    {155, 145, 149},
    {153, 145, 155},
    {137, 147, 190},
    {172, 126, 205},
    {125, 156, 173},
}};

}  // namespace

LinearColor mode_accent(Mode mode) {
    return look_of(mode).accent;
}

uint64_t mode_icon(Mode mode) {
    return look_of(mode).icon;
}

LinearColor arena_accent(dunavrel_core::ArenaIndex arena) {
    const auto i = static_cast<std::size_t>(arena);
    const auto& c = ARENA_ACCENTS[i < ARENA_ACCENTS.size() ? i : 0];
    return LinearColor::srgb(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
}

LinearColor slot_colour(uint32_t slot) {
    return team_colour(slot % 4);
}

LinearColor team_colour(uint32_t team) {
    const auto& c = inputs::PLAYER_COLOURS[team % inputs::PLAYER_COLOURS.size()];
    return LinearColor::srgb(c[0], c[1], c[2]);
}

std::string legend_label(Lang lang, uint32_t code) {
    if (code == CARTS_CODE)
        return std::string(texts::setup_text(lang, texts::SetupText::LegendCarts));
    if (code == CRATES_CODE)
        return std::string(texts::setup_text(lang, texts::SetupText::LegendCrates));
    const std::string_view name =
        dunavrel_core::legend_char_name(static_cast<uint8_t>(lang), static_cast<char32_t>(code));
    // The palette tells the cage groups and crystal slants apart; the legend names the feature.
    if (code == U'A' || code == U'/') return std::string(name.substr(0, name.find(' ')));
    return std::string(name);
}

}  // namespace dunavrel_client::match_screen
