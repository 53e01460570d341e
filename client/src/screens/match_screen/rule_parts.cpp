// What the rules page decides before it draws: an item tile's state, the detail line, the hint
// bar's text, the no-clock note; and the one-line rule summary of the picker and the lobby.
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/match_screen/parts.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace core = dunavrel_core;
using K = menu::MenuRowKind;
using texts::SetupText;

// Works out the wording and on/off states for the setup pages as plain values, leaving the
// spawning of nodes to the callers. The tile look and the detail line both ask item_on whether an
// item is in play, so the two agree. setup_hint_text can in turn borrow the detail line, and
// rule_value_text builds its summary from a mode and a rule set alone. Nothing here changes the
// rules or the rows; results are returned by value.
constexpr uint8_t CURSES = static_cast<uint8_t>(core::ItemKind::Curse);

// Without stored rules every item counts as on. Curses follow their own flag and skip the mask;
// for other kinds a set bit in items_off means off, so a mask of 0 leaves them on. The modulo
// keeps the shift below 32: kind 5 tests bit 5.
bool item_on(const SetupPageContext& ctx, uint8_t kind) {
    if (!ctx.has_stored_rules()) return true;
    const core::Rules rules = ctx.rules();
    if (kind == CURSES) return rules.curses;
    return (rules.items_off & (core::ItemSet{1} << (kind % 32))) == 0;
}

}  // namespace

std::string spaced(std::string_view two_lines) {
    std::string out(two_lines);
    for (char& c : out)
        if (c == '\n') c = ' ';
    return out;
}

ItemTileLook item_tile_look(const SetupPageContext& ctx, uint8_t kind, uint64_t index) {
    ItemTileLook look;
    look.on = item_on(ctx, kind);
    look.focused = ctx.focused(index);
    look.strike = !look.on;
    look.pressable = !ctx.rules_locked;
    return look;
}

// A focused item row gives state 1 (on) or 0 (off) with both lines filled. Any other focus gives
// state 2, a prompt with only text set, or nothing when the rules are locked and there is nothing
// to press. Check state before using name_line.
std::optional<DetailText> item_toggle_detail_text(const SetupPageContext& ctx) {
    if (ctx.focus < ctx.rows.size() && ctx.rows[ctx.focus].kind == K::Item) {
        const uint8_t kind = ctx.rows[ctx.focus].sub;
        const bool on = item_on(ctx, kind);
        const auto item = static_cast<core::ItemKind>(kind % core::ITEM_KIND_COUNT);
        DetailText d;
        d.state = on ? 1 : 0;
        d.name_line =
            std::string(texts::item_name(ctx.lang, item))
                .append(" · ")
                .append(texts::setup_text(ctx.lang, on ? SetupText::ItemOn : SetupText::ItemOff));
        d.description = std::string(menu::menu_row_hint(ctx.rows[ctx.focus], ctx.lang));
        d.text = d.name_line + ": " + d.description;
        return d;
    }
    if (ctx.rules_locked) return std::nullopt;
    DetailText d;
    d.state = 2;
    d.text = std::string(
        texts::setup_text(ctx.lang, ctx.touch_layout ? SetupText::TapItem : SetupText::ClickItem));
    return d;
}

std::optional<std::string> setup_hint_text(const SetupPageContext& ctx) {
    if (ctx.focus >= ctx.rows.size()) return std::nullopt;
    const MenuRow& row = ctx.rows[ctx.focus];
    if (row.kind == K::Mode) return spaced(texts::mode_description(ctx.lang, ctx.options.mode));
    if (ctx.screen_kind == menu::screen_number(menu::ScreenKind::RulesScreen)) {
        // Must stay the exact opposite of the test before spawn_detail in spawn_item_toggles, or
        // the detail would appear twice or nowhere.
        if (!(ctx.touch_layout && ctx.width >= 400.0f)) return std::nullopt;
        const auto detail = item_toggle_detail_text(ctx);
        if (!detail) return std::nullopt;
        return detail->text;
    }
    const std::string_view hint = menu::menu_row_hint(row, ctx.lang);
    if (hint.empty()) return std::nullopt;
    return std::string(hint);
}

// The numbers are values of MenuRowKind and must follow that enum. An empty list, or one whose
// only rule row is BotLevel, returns true.
bool shows_no_clock_note(std::span<const MenuRow> rows) {
    for (const MenuRow& row : rows) {
        const auto k = static_cast<uint8_t>(row.kind);
        const bool rule = k == 42 || k == 44 || k == 45 || k == 46 || k == 47 || k == 52;
        if (rule && row.kind != K::BotLevel) return false;
    }
    return true;
}

std::string rule_value_text(Lang lang, Mode mode, const core::Rules& rules) {
    const auto word = [lang](SetupText key) { return texts::setup_text(lang, key); };
    std::vector<std::string> parts;
    if (mode == Mode::Classic) {
        parts.push_back(
            std::to_string(rules.wins_to_match) + " " +
            std::string(word(rules.wins_to_match == 1 ? SetupText::Win : SetupText::Wins)));
    }
    if (mode != Mode::BattleRoyale) parts.push_back(common::clock_text(rules.time_secs));
    if (dunavrel_core::mode_traits(mode).respawns)
        parts.push_back(fill_numbers(word(SetupText::BackIn), {rules.respawn_secs}));
    const auto level = static_cast<uint8_t>(rules.items);
    // Level 3 and anything above it read as "many".
    const SetupText amount = level == 0   ? SetupText::ItemsNone
                             : level == 1 ? SetupText::ItemsFew
                             : level == 2 ? SetupText::ItemsNormal
                                          : SetupText::ItemsMany;
    parts.push_back(std::string(word(SetupText::ItemsLabel)) + " " + std::string(word(amount)));
    if (rules.arsenal) parts.push_back(std::string(word(SetupText::Arsenal)));
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += " · ";
        out += part;
    }
    return out;
}

}  // namespace dunavrel_client::match_screen
