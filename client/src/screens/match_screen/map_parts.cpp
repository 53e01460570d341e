// What the map section shows of the chosen entry: the entry itself, the dots, the preview's
// title and lines, the card's accent, the arena picture's key and the feature legend.
#include <algorithm>
#include <array>
#include <string>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/match_screen/parts.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace core = dunavrel_core;
using core::LayoutKind;
using core::MapChoiceTag;
using texts::SetupText;

// The neutral accent for a choice with no arena colour to lend: the random choice, a custom map
// that is not held, and a theme that belongs to no arena.
LinearColor grey_violet() {
    return LinearColor::srgb(150 / 255.0f, 144 / 255.0f, 170 / 255.0f);
}

// The side of the generated battle-royale mine for the field.
uint32_t generated_side(uint8_t slots) {
    // Each bound is the first count of the next size: 8 slots give a side of 31, 9 give 45, 24
    // give 55, and 25 or more give 63.
    if (slots < 9) return 31;
    if (slots < 17) return 45;
    if (slots < 25) return 55;
    return 63;
}

// The pointer is borrowed from the built-in table or from the map found in `known_maps`, so use it
// before that set changes. Null means there is no layout to read, which map_feature_icons turns
// into an empty list.
const core::Layout* layout_of(const core::MapChoice& choice, const core::CustomMapSet& known_maps) {
    switch (choice.tag) {
        case MapChoiceTag::Fixed: {
            // An index past the table gives null instead of a read out of bounds.
            const auto i = static_cast<std::size_t>(choice.builtin);
            return i < core::ARENA_COUNT ? &core::builtin_arenas()[i].layout : nullptr;
        }
        case MapChoiceTag::Random:
            return nullptr;
        case MapChoiceTag::Custom: {
            const core::CustomMap* map = known_maps.find(choice.custom);
            return map != nullptr ? &map->layout : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

// Copies the pattern from left to right and puts the next value in place of each "{}". A "{}" met
// after the values run out stays as text, and values without a place are dropped: "{} x {}" with
// 45 and 45 gives "45 x 45".
std::string fill_numbers(std::string_view pattern, std::initializer_list<int64_t> values) {
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character substr returns just that one, so the comparison fails there
        // without reading past the end.
        if (pattern.substr(i, 2) == "{}" && next != values.end()) {
            out += std::to_string(*next++);
            // Together with the loop's own increment this passes both braces.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The entry made for an index past the end holds only a default choice, so test `community` before
// reading its choice, as preview_text and card_accent do.
menu::MapListEntry shown_map_entry(const menu::MapList& list, std::size_t index) {
    if (index < list.size()) return list[index];
    return menu::MapListEntry{core::MapChoice{}, true};
}

std::vector<DotLook> map_dots(const menu::MapList& list, std::size_t index) {
    // Past the end the community entry, always last, is the current one.
    const std::size_t current = std::min(index, list.empty() ? 0 : list.size() - 1);
    std::vector<DotLook> dots;
    dots.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The current entry is tested first, so it shows as current even when it is a custom map
        // or the community entry. Fixed and random choices share the Map look.
        if (i == current)
            dots.push_back(DotLook::Current);
        else if (list[i].community)
            dots.push_back(DotLook::Community);
        else if (list[i].choice.tag == MapChoiceTag::Custom)
            dots.push_back(DotLook::Custom);
        else
            dots.push_back(DotLook::Map);
    }
    return dots;
}

// The order of the cases matters: the community entry has no map to name, and battle royale
// replaces the name of a fixed or random choice, so both return before the title and line are
// taken from the choice itself.
PreviewText preview_text(Lang lang, Mode mode, const menu::MapListEntry& entry, uint8_t slots,
                         bool touch, const custom_meta::CustomMeta& names) {
    const auto text = [&](SetupText key) { return std::string(texts::setup_text(lang, key)); };
    const LinearColor muted = colours::muted();
    PreviewText p;
    if (entry.community) {
        p.title = text(SetupText::Community);
        p.lines.push_back(
            {text(touch ? SetupText::TapCommunity : SetupText::EnterCommunity), muted});
        return p;
    }
    const core::MapChoice& choice = entry.choice;
    if (mode == Mode::BattleRoyale) {
        if (choice.tag == MapChoiceTag::Custom) {
            p.title = std::string(
                texts::map_display_name(lang, choice, custom_meta::choice_name(names, choice)));
            p.lines.push_back({text(SetupText::BrCommunityMap), muted});
        } else {
            const auto side = static_cast<int64_t>(generated_side(slots));
            p.title = text(SetupText::Generated);
            p.lines.push_back({text(SetupText::NewMapEveryMatch), muted});
            // Both places of the pattern take the same number, as the mine is square: 20 slots
            // give 55 and 55.
            p.lines.push_back(
                {fill_numbers(texts::setup_text(lang, SetupText::MineSize), {side, side}),
                 mode_accent(Mode::BattleRoyale)});
        }
        return p;
    }
    p.title =
        std::string(texts::map_display_name(lang, choice, custom_meta::choice_name(names, choice)));
    switch (choice.tag) {
        case MapChoiceTag::Fixed:
            p.lines.push_back({std::string(texts::arena_line(lang, choice.builtin)), muted});
            break;
        case MapChoiceTag::Random:
            p.lines.push_back({text(SetupText::RandomLine), muted});
            break;
        case MapChoiceTag::Custom:
            p.lines.push_back({text(SetupText::PlayerMapLine), muted});
            break;
    }
    return p;
}

LinearColor card_accent(Mode mode, const menu::MapListEntry& entry,
                        const core::CustomMapSet& known_maps) {
    if (entry.community) return LinearColor::srgb(0.5f, 0.9f, 1.0f);
    const core::MapChoice& choice = entry.choice;
    // A battle-royale match generates its mine unless a custom map is chosen, so a fixed arena's
    // own accent would mislead here.
    if (mode == Mode::BattleRoyale && choice.tag != MapChoiceTag::Custom)
        return mode_accent(Mode::BattleRoyale);
    switch (choice.tag) {
        case MapChoiceTag::Fixed:
            return arena_accent(choice.builtin);
        case MapChoiceTag::Random:
            return grey_violet();
        case MapChoiceTag::Custom:
            // Leaves the switch for the theme lookup below; the other tags have returned by then.
            break;
    }
    const core::CustomMap* map = known_maps.find(choice.custom);
    if (map == nullptr) return grey_violet();
    const auto theme = static_cast<core::TrickKind>(map->theme);
    if (theme == core::TrickKind::None) return arena_accent(core::ArenaIndex::Galeria);
    // This theme has a colour of its own, so it is caught before the arena lookup.
    if (theme == core::TrickKind::Coracao)
        return LinearColor::srgb(160 / 255.0f, 132 / 255.0f, 190 / 255.0f);
    // A theme without an arena comes back as NO_TRICK and must not reach arena_accent, whose
    // fallback for unknown values is the first arena's colour.
    const core::ArenaIndex arena = core::arena_of_trick(theme);
    return arena != core::NO_TRICK ? arena_accent(arena) : grey_violet();
}

// Reads the battle-royale rules whatever mode is current, and rounds odd sizes down: 0 and 1 give
// 1, 2 and 3 give 2, anything above gives 4.
uint8_t stored_team_size(const session::MatchSetup& options) {
    const auto found = options.rules.find(Mode::BattleRoyale);
    if (found == options.rules.end()) return 1;
    const uint8_t t = found->second.team_size;
    if (t <= 1) return 1;
    if (t <= 3) return 2;
    return 4;
}

// Requests are compared field by field, so a field that does not change the picture must keep its
// default; otherwise one picture would be kept under several keys.
ArenaPictureRequest arena_picture_request(const settings::Settings& settings,
                                          const session::MatchSetup& options,
                                          const menu::MapListEntry& entry,
                                          const core::CustomMapSet& known_maps) {
    ArenaPictureRequest r;
    const core::MapChoice& choice = entry.choice;
    r.effects = static_cast<uint8_t>(settings.effects);
    // The random picture depends on the effects setting alone here. Returning before the skin,
    // mode and player counts are filled in keeps its key the same when those change.
    if (choice.tag == MapChoiceTag::Random) {
        r.source = 1;
        return r;
    }
    // Without a matching skin row both fields keep their defaults, so `worn_skin` tells row 0 from
    // no skin.
    if (const auto row = inputs::row_of_kind(settings.looks.skin, inputs::SKIN_KIND)) {
        r.worn_skin = true;
        r.skin_index = *row;
    }
    const bool custom = choice.tag == MapChoiceTag::Custom;
    r.source = custom ? 2 : 0;
    // A custom map fills all the bytes with its id, a built-in one puts its index in the first and
    // leaves the rest zero. `source` keeps the two from being confused.
    if (custom)
        r.map = choice.custom.bytes;
    else
        r.map[0] = static_cast<uint8_t>(choice.builtin);
    if (options.mode == Mode::BattleRoyale) {
        // The chosen arena plays no part in a generated mine, so its index is cleared and the
        // built-in choices share one key.
        if (!custom) r.map[0] = 0;
        r.mode = static_cast<uint8_t>(Mode::BattleRoyale);
        r.humans = 1;
        const uint8_t slots = menu::mode_slots(options, known_maps);
        // The player takes one slot and bots the rest, so 20 slots give 19 bots. The test keeps 0
        // slots from turning into 255 bots.
        r.bots = slots > 0 ? static_cast<uint8_t>(slots - 1) : 0;
        r.team_size = stored_team_size(options);
    } else {
        r.mode = static_cast<uint8_t>(options.mode);
        r.humans = options.humans;
        r.bots = options.bots;
        r.team_size = 1;
    }
    return r;
}

FeatureTheme feature_theme(uint8_t theme) {
    if (theme == 0 || theme > 9) return {inputs::TRACK, inputs::VENT, inputs::CRATE};
    // Themes count from 1 here, so theme 3 lies two steps past the first themed rail. Theme 0 has
    // returned above; it would wrap in this subtraction.
    const uint64_t rail = inputs::THEMED_RAIL + inputs::THEMED_RAIL_STEP * (theme - 1u);
    return {rail, rail + inputs::THEMED_VENT_AFTER_RAIL,
            inputs::THEMED_CRATE + inputs::THEMED_CRATE_STEP * (theme - 1u)};
}

// Marks which kinds occur in the layout, then lists them in the order of the add calls below, so
// the legend does not depend on where the cells lie.
std::vector<FeatureEntry> map_feature_icons(const core::MapChoice& choice,
                                            const core::CustomMapSet& known_maps) {
    const core::Layout* layout = layout_of(choice, known_maps);
    if (layout == nullptr) return {};
    // A built-in arena's theme is its index; a custom map's is its style byte plus one (its
    // galeria style, 255, and anything unknown fall back to theme 0).
    unsigned theme = static_cast<unsigned>(choice.builtin);
    if (choice.tag == MapChoiceTag::Custom) {
        const core::CustomMap* map = known_maps.find(choice.custom);
        theme = map != nullptr ? map->theme + 1u : 0u;
    }
    // The range is tested on the wide number before it is narrowed to a byte. Style byte 2 gives
    // theme 3, while 255 gives 256 and so theme 0.
    const FeatureTheme sprites = feature_theme(theme > 9 ? 0 : static_cast<uint8_t>(theme));
    // Indexed by the kind's number, so LAYOUT_KIND_COUNT must cover every LayoutKind a cell can
    // hold.
    std::array<bool, core::LAYOUT_KIND_COUNT> present{};
    for (const core::LayoutCell& cell : layout->cells)
        present[static_cast<std::size_t>(cell.kind)] = true;
    const auto has = [&](LayoutKind k) { return present[static_cast<std::size_t>(k)]; };
    std::vector<FeatureEntry> out;
    const auto add = [&](LayoutKind k, uint64_t sprite, uint32_t code) {
        if (has(k)) out.push_back({sprite, code});
    };
    add(LayoutKind::Barrel, inputs::BARREL, U'o');
    add(LayoutKind::Crystal, inputs::CRYSTAL, U'/');
    add(LayoutKind::Belt, inputs::BELT, U'>');
    add(LayoutKind::Lever, inputs::LEVER, U'L');
    add(LayoutKind::Prop, inputs::PROP, U'E');
    add(LayoutKind::Station, inputs::CART, CARTS_CODE);
    add(LayoutKind::Water, inputs::WATER, U'~');
    add(LayoutKind::Vent, sprites.vent, U'n');
    add(LayoutKind::Cage, inputs::CAGE, U'A');
    // A station stands for its line: the rails show alone only without one.
    if (!has(LayoutKind::Station)) add(LayoutKind::Rail, sprites.rail, U'=');
    add(LayoutKind::Random, sprites.random_cells, CRATES_CODE);
    return out;
}

std::vector<FeatureEntry> legend_entries(Mode mode, const menu::MapListEntry& entry,
                                         bool show_legend, bool centred,
                                         const core::CustomMapSet& known_maps) {
    if (!show_legend || entry.community || mode == Mode::BattleRoyale) return {};
    std::vector<FeatureEntry> entries = map_feature_icons(entry.choice, known_maps);
    // Matched by code because the crate sprite differs from theme to theme.
    if (centred)
        std::erase_if(entries, [](const FeatureEntry& e) { return e.code == CRATES_CODE; });
    return entries;
}

}  // namespace dunavrel_client::match_screen
