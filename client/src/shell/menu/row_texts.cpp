// What a row shows: its texts in the player's language, its help line, its check state and the
// map it names; and the value steps of the mode and two settings.
#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "client/src/base/common/common.hpp"
#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/row_texts.hpp"
#include "client/src/shell/menu/row_words.hpp"
#include "client/src/shell/menu/rules.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
using K = MenuRowKind;
using texts::BaseText;
using texts::MapsText;
using texts::MenuText;
using texts::OnlineText;

// Copies the looked-up view into an owned string, because RowTexts is built from strings moved in
// through only() and with().
std::string base(Lang lang, BaseText key) {
    return std::string(texts::base_text(lang, key));
}
// Used for on/off rows, so a flag reads in the player's language rather than as a number.
std::string yes_no(Lang lang, bool on) {
    return base(lang, on ? BaseText::Yes : BaseText::No);
}
// Takes a key from any of the nine text tables, since each key type converts to RowText by itself,
// and copies the view said() returns.
std::string word(const RowText& text, Lang lang) {
    return std::string(said(text, lang));
}
// Settings are kept in steps of ten percent, so 7 gives "70%" and 0 gives "0%". The value is not
// capped here: a stored 12 would read "120%".
std::string percent(uint8_t steps) {
    return fmt::format("{}%", unsigned{steps} * 10);
}
// Leaves the value as nullopt, which differs from an empty string: the row has a label and no
// value at all.
RowTexts only(std::string label) {
    return RowTexts{std::move(label), std::nullopt};
}
RowTexts with(std::string label, std::string value) {
    return RowTexts{std::move(label), std::move(value)};
}

// The two comparisons turn any byte into an index of 0 to 2, so the three-word table is never
// overrun: size 1 gives 0, size 3 gives 1, size 9 gives 2.
std::string team_word(Lang lang, uint8_t size) {
    return word(TEAM_WORDS[size <= 1 ? 0 : size <= 3 ? 1 : 2], lang);
}

// Returns null when the player's index is outside the member list, an empty list included, so
// callers must test it. The pointer refers into room.members and must not outlive a change to that
// list.
const MemberView* own_member(const RoomView& room) {
    return room.you < room.members.size() ? &room.members[room.you] : nullptr;
}

// The stored rules of the setup's mode, if any.
const core::Rules* stored_rules(const session::MatchSetup& setup) {
    // Null means the mode has no entry of its own, and menu_row_toggle_state then falls back to a
    // default for each row. The pointer refers into setup.rules, so it is only for short use.
    const auto found = setup.rules.find(setup.mode);
    return found != setup.rules.end() ? &found->second : nullptr;
}

// The order of the tests matters: a community pick hides the mode's stored map, and Battle Royale
// must be settled before row_map_choice is asked, because that returns nothing for a Map row in
// this mode.
std::string map_row_value(Lang lang, const session::MatchSetup& setup, const Net& net,
                          const core::CustomMapSet& known_maps,
                          const custom_meta::CustomMeta& names) {
    if (setup.community_chosen) return word(MapsText::CommunityPick, lang);
    if (setup.mode == core::Mode::BattleRoyale) {
        const core::MapChoice br = br_custom_map_choice(setup.maps, known_maps);
        // Only a custom map has its own name here. Any other choice in Battle Royale reads as
        // generated, whatever is stored.
        if (br.tag == core::MapChoiceTag::Custom)
            return std::string(
                texts::map_display_name(lang, br, custom_meta::choice_name(names, br)));
        return word(MapsText::Generated, lang);
    }
    // Community picks and Battle Royale have already returned, so this reaches the mode's stored
    // map, with a custom one passed through playable_choice first.
    const auto choice = row_map_choice(K::Map, setup, net, known_maps).value_or(core::MapChoice{});
    return std::string(
        texts::map_display_name(lang, choice, custom_meta::choice_name(names, choice)));
}

// Serves both binding tables: device 0 reads the keyboard keys, any other number the gamepad
// buttons. The row carries the player in value and the action in sub.
std::string key_or_capture(Lang lang, const MenuRow& row, const settings::Settings& s,
                           const std::optional<BindingCapture>& capture, uint8_t device) {
    // The player index is used on s.players below without a clamp, so it is checked first, while
    // the action index is clamped where it is read.
    DUNAVREL_ENGINE_CHECK(row.value < settings::LOCAL_PLAYERS, "a binding row of player {}",
                          row.value);
    // Device, player and action must all match, so the ellipsis marks just the binding being
    // captured and the other rows keep showing their stored keys.
    if (capture && capture->device == device && capture->player == row.value &&
        capture->action == row.sub)
        return "…";
    const settings::PlayerControls& controls = s.players[row.value];
    // An action past the end reads the last entry: sub 9 shows key 7 here, and button 3 in the
    // gamepad branch below. The row labels in menu_row_texts are clamped to the same limits, so
    // label and binding stay paired.
    if (device == 0) return binding_label(lang, controls.keys[std::min<std::size_t>(row.sub, 7)]);
    return std::string(menu::gamepad_button_name(controls.pad[std::min<std::size_t>(row.sub, 3)]));
}

// The words of a three-way setting's values, 0 first; none for another row.
std::optional<std::array<BaseText, 3>> choice_words(MenuRowKind kind) {
    // The order of the words within each array is the contract: choice_of casts the setting to a
    // byte and uses it as the index, so reordering either the words or the enum shows the wrong
    // word.
    switch (kind) {
        case K::VisualEffects:
            return std::array{BaseText::EffectsMinimal, BaseText::EffectsLight,
                              BaseText::EffectsFull};
        case K::OthersTaunts:
            return std::array{BaseText::TauntsAll, BaseText::TauntsFriendsOnly,
                              BaseText::TauntsNone};
        case K::Resolution:
            return std::array{BaseText::ResolutionHigh, BaseText::ResolutionMedium,
                              BaseText::ResolutionLow};
        default:
            return std::nullopt;
    }
}

// The current value of a three-way setting's row: 0, 1, or 2 for any other byte.
uint8_t choice_of(const MenuRow& row, const settings::Settings& s) {
    // A row of another kind matches none of the tests and stays 0, so a caller that needs to tell
    // it apart must ask choice_words first.
    uint8_t value = 0;
    if (row.kind == K::VisualEffects) value = static_cast<uint8_t>(s.effects);
    if (row.kind == K::OthersTaunts) value = static_cast<uint8_t>(s.emotes_from);
    // A resolution that was never set counts as High, so the row still has a current value to
    // show.
    if (row.kind == K::Resolution)
        value = static_cast<uint8_t>(s.resolution.value_or(settings::ResolutionPreset::High));
    // The cap keeps the result a valid index into three words: a stored byte of 7 is treated as 2.
    return std::min<uint8_t>(value, 2);
}

// Dereferences choice_words without a test, so it may only be called for the three kinds listed
// there. The switch in menu_row_texts keeps to that.
std::string choice_word(Lang lang, const MenuRow& row, const settings::Settings& s) {
    return base(lang, (*choice_words(row.kind))[choice_of(row, s)]);
}

}  // namespace

std::optional<RowChoices> menu_row_choices(const MenuRow& row, const settings::Settings& s,
                                           Lang lang) {
    // Nothing is returned for a row that is not a three-way setting, which is how a caller tells
    // the kinds apart.
    const auto words = choice_words(row.kind);
    if (!words) return std::nullopt;
    RowChoices out;
    for (std::size_t i = 0; i < 3; ++i) out.texts[i] = base(lang, (*words)[i]);
    // Uses the same index as choice_word, so the marked choice and the value shown by
    // menu_row_texts agree.
    out.current = choice_of(row, s);
    return out;
}

std::string_view mode_name(Lang lang, core::Mode mode) {
    // The byte is clamped to the last of six names, so an unknown mode 9 shows the name at index 5
    // instead of reading past the table.
    return said(MODE_NAMES[std::min<std::size_t>(static_cast<std::size_t>(mode), 5)], lang);
}

std::string_view sound_test_name(Lang lang, uint64_t entry) {
    return texts::sound_test_entry_name(lang, entry);
}

// Fixed texts are tried first, then the switch computes the rest from settings, match setup, room
// or online state. A kind found in neither gives "?".
RowTexts menu_row_texts(const MenuRow& row, const settings::Settings& s,
                        const session::MatchSetup& setup,
                        const std::optional<BindingCapture>& capture, const RowContext& ctx) {
    const Lang lang = s.lang;
    // These are the rules resolved for the current mode, so rule rows have values even without a
    // stored entry. menu_row_toggle_state reads the stored entry directly and brings its own
    // defaults.
    const core::Rules rules = session::rules_for_mode(setup, setup.mode);
    // Null outside a room, so each room row below needs its own fallback.
    const RoomView* room = ctx.net.rules.room ? &*ctx.net.rules.room : nullptr;
    const uint64_t screen = ctx.screen;
    // A kind listed in FIXED_ROW_TEXTS returns here, so adding it there makes any case for it in
    // the switch unreachable.
    for (const KindText& fixed : FIXED_ROW_TEXTS)
        if (fixed.kind == row.kind) return only(word(fixed.text, lang));
    switch (row.kind) {
        case K::Ranked:
            // Signed out, the row keeps its label and gains a value that tells the player so.
            return ctx.signed_in ? only(word(OnlineText::Ranked, lang))
                                 : with(word(OnlineText::Ranked, lang),
                                        word(texts::ListText::RankedSignedOut, lang));
        case K::ShareInvite: {
            // While a toast is active it takes the place of the label, and the plain label comes
            // back once shown_toast gives nothing for the current time. The toast's number is cast
            // straight to a MenuText key, so it depends on that enum's order.
            if (const auto toast = shown_toast(ctx.online, ctx.now))
                return only(
                    std::string(texts::menu_text(lang, static_cast<texts::MenuText>(*toast))));
            return only(word(MenuText::ShareInvitation, lang));
        }
        case K::RoomSearch:
            return only(
                word(room && room->searching ? MenuText::CancelSearch : MenuText::FindRankedMatch,
                     lang));
        case K::LeaveRoom:
            // Leaving a ranked room is labelled with its cost. Without a room, or in an unranked
            // one, the ordinary text is used.
            return only(room && room->ranked ? word(OnlineText::LeaveCountsAsAbandoning, lang)
                                             : base(lang, BaseText::LeaveRoom));
        case K::Race:
            return only(
                word(RACE_NAMES[std::min<std::size_t>(static_cast<std::size_t>(s.looks.race), 3)],
                     lang));
        case K::Crates:
            return only(fmt::format("Crates ({})", crate_count(ctx.online)));
        case K::Milestone:
            return only(fmt::format("Milestone #{}", row.value));
        case K::Section:
            return only(word(SECTIONS[std::min<std::size_t>(row.sub, 6)], lang));
        case K::PlayerControls:
            // Players are counted from 0 inside and from 1 on screen: value 0 reads as player 1,
            // while the colour is looked up with the uncounted 0.
            return only(fmt::format("{} ({})",
                                    texts::player_word(lang, static_cast<uint32_t>(row.value + 1)),
                                    texts::slot_colour_name(lang, row.value)));
        case K::Track:
            return only(std::string(sound_test_name(lang, row.value)));
        case K::NameField:
            return with(base(lang, BaseText::YourName),
                        text_field_display(ctx.text_edit, ctx.online, TextFieldKind::PlayerName, s,
                                           screen));
        case K::Account: {
            // The nick of a loaded account wins, then the welcome text, and the ellipsis stays
            // only while neither is there.
            std::string name = "…";
            if (ctx.online.account)
                name = ctx.online.account->nick;
            else if (ctx.net.welcome_text)
                name = *ctx.net.welcome_text;
            return with(word(OnlineText::Account, lang), inputs::ellipsize(name, 26, false));
        }
        case K::RoomCodeField:
            return with(
                base(lang, BaseText::JoinWithCode),
                text_field_display(ctx.text_edit, ctx.online, TextFieldKind::RoomCode, s, screen));
        case K::ServerField:
            return with(base(lang, BaseText::Server),
                        text_field_display(ctx.text_edit, ctx.online, TextFieldKind::ServerAddress,
                                           s, screen));
        case K::RoomMode: {
            std::string value = std::string(mode_name(lang, core::Mode::Classic));
            // The challenge test comes before the mode, because a challenge map replaces the
            // mode's name. Without a room the value stays Classic.
            if (room && is_challenge_choice(room->settings.map, *ctx.known_maps))
                value = word(MapsText::CommunityChallenge, lang);
            else if (room)
                value = std::string(mode_name(lang, room->settings.mode));
            return with(base(lang, BaseText::Mode), std::move(value));
        }
        case K::RoomMap: {
            // The host's label also takes the local room_map_pick into account. Other members fall
            // through and see only the map in the room's settings.
            if (room && room->host == room->you)
                return with(base(lang, BaseText::Map),
                            room_map_label(lang, ctx.online.room_map_pick, room->settings,
                                           *ctx.known_maps, *ctx.map_names));
            const auto choice = row_map_choice(K::RoomMap, setup, ctx.net, *ctx.known_maps)
                                    .value_or(core::MapChoice{});
            return with(base(lang, BaseText::Map),
                        std::string(texts::map_display_name(
                            lang, choice, custom_meta::choice_name(*ctx.map_names, choice))));
        }
        case K::RoomBots:
            return with(base(lang, BaseText::BotsInEmptySlots),
                        yes_no(lang, !room || room->settings.bots));
        case K::RoomSlots: {
            std::string value = "32";
            if (room) {
                value = std::to_string(room->settings.rules.slots);
                // With a custom map the count gets a suffix saying the map sets it, for example "8
                // (...)" for 8 slots.
                if (room->settings.map.tag == core::MapChoiceTag::Custom)
                    value += fmt::format(" ({})", texts::maps_text(lang, MapsText::SetByMap));
            }
            return with(base(lang, BaseText::Slots), std::move(value));
        }
        case K::RoomTeams:
            return with(
                word(MenuText::Teams, lang),
                room ? team_word(lang, room->settings.rules.team_size) : word(TEAM_WORDS[0], lang));
        case K::RoomTeamChoice: {
            const MemberView* me = room ? own_member(*room) : nullptr;
            // Teams are stored from 0, so team 2 shows "3". No room, no member entry and no
            // assigned team all show "1".
            const unsigned team = me && me->team ? unsigned{*me->team} + 1 : 1;
            return with(word(MenuText::YourTeam, lang), std::to_string(team));
        }
        case K::Ready: {
            const MemberView* me = room ? own_member(*room) : nullptr;
            return with(base(lang, BaseText::Ready), yes_no(lang, me != nullptr && me->ready));
        }
        case K::Mode:
            return with(base(lang, BaseText::Mode), std::string(mode_name(lang, setup.mode)));
        case K::Map:
            return with(base(lang, BaseText::Map),
                        map_row_value(lang, setup, ctx.net, *ctx.known_maps, *ctx.map_names));
        case K::Players:
            return with(base(lang, BaseText::Players), std::to_string(setup.humans));
        case K::Bots:
            return with(base(lang, BaseText::BotsCpu), std::to_string(setup.bots));
        case K::Slots:
            // Battle Royale takes its count from mode_slots, which also looks at the known maps,
            // and the other modes from the rules.
            return with(base(lang, BaseText::Slots),
                        std::to_string(setup.mode == core::Mode::BattleRoyale
                                           ? mode_slots(setup, *ctx.known_maps)
                                           : rules.slots));
        case K::Teams:
            return with(word(MenuText::Teams, lang), team_word(lang, rules.team_size));
        case K::BotLevel:
            return with(
                word(MenuText::BotLevel, lang),
                word(
                    BOT_LEVELS[std::min<std::size_t>(static_cast<std::size_t>(rules.bot_level), 3)],
                    lang));
        case K::WinsToMatch:
            return with(base(lang, BaseText::WinsToMatch), std::to_string(rules.wins_to_match));
        case K::RoundTime:
            return with(base(lang, BaseText::Time), common::clock_text(rules.time_secs));
        case K::SuddenDeath:
            return with(base(lang, BaseText::SuddenDeath), yes_no(lang, rules.sudden_death));
        case K::Respawn:
            return with(base(lang, BaseText::RespawnAfter),
                        fmt::format("{} s", rules.respawn_secs));
        case K::ItemAmount:
            return with(
                base(lang, BaseText::Items),
                word(ITEM_AMOUNTS[std::min<std::size_t>(static_cast<std::size_t>(rules.items), 3)],
                     lang));
        case K::ItemPreset:
            // The state is worked out from the rules and the mode, then capped at 2, the last of
            // the three preset words.
            return with(
                base(lang, BaseText::WhichItems),
                word(ITEM_PRESETS[std::min<uint8_t>(core::mode_items_state(rules, setup.mode), 2)],
                     lang));
        case K::Item: {
            // Curses have a flag of their own. Other items use one bit each in items_off, where a
            // set bit means off: sub 5 tests mask 32, and the row reads yes when that bit is
            // clear. The remainder keeps the shift below 32.
            const bool on = row.sub == static_cast<uint8_t>(core::ItemKind::Curse)
                                ? rules.curses
                                : (rules.items_off & (core::ItemSet{1} << (row.sub % 32))) == 0;
            const auto kind = static_cast<core::ItemKind>(std::min<uint8_t>(row.sub, 18));
            return with(std::string(texts::item_name(lang, kind)), yes_no(lang, on));
        }
        case K::Arsenal:
            return with(base(lang, BaseText::Arsenal), yes_no(lang, rules.arsenal));
        case K::HideScore:
            return with(base(lang, BaseText::HideScoreAtEnd),
                        yes_no(lang, rules.hide_score_at_end));
        case K::Language:
            return with(base(lang, BaseText::Language), word(texts::ListText::LanguageName, lang));
        case K::MusicVolume:
            return with(base(lang, BaseText::Music), percent(s.music_volume));
        case K::SfxVolume:
            return with(base(lang, BaseText::SoundEffects), percent(s.sfx_volume));
        case K::ScreenShake:
            return with(base(lang, BaseText::ScreenShake), percent(s.shake));
        case K::Flashes:
            return with(base(lang, BaseText::Flashes), yes_no(lang, s.flashes));
        case K::VisualEffects:
            return with(base(lang, BaseText::VisualEffects), choice_word(lang, row, s));
        case K::OthersTaunts:
            return with(base(lang, BaseText::OthersTaunts), choice_word(lang, row, s));
        case K::Resolution:
            return with(base(lang, BaseText::Resolution), choice_word(lang, row, s));
        case K::PlayerGamepad: {
            DUNAVREL_ENGINE_CHECK(row.value < settings::LOCAL_PLAYERS, "a gamepad row of player {}",
                                  row.value);
            // The flag travels with the number because 0 is a real gamepad index: without it, an
            // unassigned player would look the same as one on gamepad 0.
            const auto& pad = s.players[row.value].gamepad;
            return with(base(lang, BaseText::Gamepad),
                        gamepad_label(pad.has_value(), pad.value_or(0), lang));
        }
        case K::KeyBinding:
            return with(std::string(texts::action_name(lang, std::min<uint8_t>(row.sub, 7))),
                        key_or_capture(lang, row, s, capture, 0));
        case K::PadBinding:
            return with(texts::control_hint_label(lang, std::min<uint8_t>(row.sub, 3)),
                        key_or_capture(lang, row, s, capture, 1));
        case K::OnlineOption:
            return inputs::account_row_texts(row, s, ctx.text_edit, ctx.net, ctx.online, screen);
        case K::ClanOption:
        case K::FriendEntry:
        case K::ShopOption:
            return inputs::outside_row_texts(row, ctx, lang);
        default:
            break;
    }
    return only("?");
}

// An empty view means the row has no help line. Items and online options are settled before the
// table, because their hint depends on sub or value and not on the kind alone.
std::string_view menu_row_hint(const MenuRow& row, Lang lang) {
    if (row.kind == K::Item) return texts::item_hint(lang, static_cast<core::ItemKind>(row.sub));
    if (row.kind == K::OnlineOption) {
        if (row.value == 8) return texts::menu_text(lang, MenuText::HintRankedModes);
        // Value 9 is the same option whose switch menu_row_toggle_state reads from
        // ranked_choice.any, so the two must keep the same number.
        if (row.value == 9) return texts::menu_text(lang, MenuText::HintAnyMode);
        if (row.value == 11) return texts::menu_text(lang, MenuText::SquadsCardHint);
        return {};
    }
    for (const KindText& hint : ROW_HINTS)
        if (hint.kind == row.kind) return said(hint.text, lang);
    return {};
}

// Has three answers: on, off, or not a toggle for rows that hold no switch. A new on/off row needs
// a case here as well as in menu_row_texts, or it counts as no toggle.
uint8_t menu_row_toggle_state(const MenuRow& row, bool flashes, const session::MatchSetup& setup,
                              const Net& net, const OnlineUi& online) {
    const core::Rules* rules = stored_rules(setup);
    const RoomView* room = net.rules.room ? &*net.rules.room : nullptr;
    auto bit = [](bool on) { return on ? TOGGLE_ON : TOGGLE_OFF; };
    switch (row.kind) {
        case K::OnlineOption:
            return row.value == 9 ? bit(online.ranked_choice.any) : NOT_A_TOGGLE;
        case K::RoomBots:
            // Without a room this is on, matching the "yes" that menu_row_texts shows for the same
            // row.
            return room ? bit(room->settings.bots) : TOGGLE_ON;
        case K::Ready: {
            const MemberView* me = room ? own_member(*room) : nullptr;
            return bit(me != nullptr && me->ready);
        }
        case K::SuddenDeath:
            // With no stored rules, sudden death and items count as on and the arsenal as off.
            return rules ? bit(rules->sudden_death) : TOGGLE_ON;
        case K::Item:
            if (!rules) return TOGGLE_ON;
            if (row.sub == static_cast<uint8_t>(core::ItemKind::Curse)) return bit(rules->curses);
            // The same inverted bit test as in menu_row_texts: a set bit in items_off means the
            // item is off. Both must change together.
            return bit((rules->items_off & (core::ItemSet{1} << (row.sub % 32))) == 0);
        case K::Arsenal:
            return rules ? bit(rules->arsenal) : TOGGLE_OFF;
        case K::HideScore:
            // The fallback depends on the mode: without stored rules the score is hidden only in
            // Paint.
            return rules ? bit(rules->hide_score_at_end) : bit(setup.mode == core::Mode::Paint);
        case K::Flashes:
            return bit(flashes);
        default:
            return NOT_A_TOGGLE;
    }
}

// Nothing is returned for a kind that names no map and for the Map row in Battle Royale. A default
// MapChoice is a different answer: the row has a map, but no usable specific one.
std::optional<core::MapChoice> row_map_choice(MenuRowKind kind, const session::MatchSetup& setup,
                                              const Net& net,
                                              const core::CustomMapSet& known_maps) {
    if (kind == K::RoomMap) {
        if (!net.rules.room) return core::MapChoice{};
        const RoomSettings& room = net.rules.room->settings;
        core::MapChoice map = room.map;
        // The room may name a custom map this client does not know, and the default choice then
        // stands in for it.
        if (map.tag == core::MapChoiceTag::Custom && known_maps.find(map.custom) == nullptr)
            return core::MapChoice{};
        // A fixed map does not apply to a Battle Royale room, so it gives way to the default
        // choice too.
        if (map.tag == core::MapChoiceTag::Fixed && room.mode == core::Mode::BattleRoyale)
            return core::MapChoice{};
        return map;
    }
    if (kind == K::Map) {
        // A community pick counts as Random whatever map is stored for the mode, and the stored
        // one is left untouched.
        if (setup.community_chosen) {
            core::MapChoice random;
            random.tag = core::MapChoiceTag::Random;
            return random;
        }
        if (setup.mode == core::Mode::BattleRoyale) return std::nullopt;
        const auto found = setup.maps.find(setup.mode);
        const core::MapChoice stored =
            found != setup.maps.end() ? found->second : core::MapChoice{};
        // Only custom maps are passed through playable_choice with the mode and the known maps.
        // Other choices are returned as stored.
        if (stored.tag == core::MapChoiceTag::Custom)
            return playable_choice(stored, setup.mode, known_maps);
        return stored;
    }
    return std::nullopt;
}

// Steps through modes 0 to 4 and wraps both ways. Adding 5 after the first remainder handles
// negative steps: mode 0 with step -1 gives -1, then 4. A mode of 5 or more is outside the cycle
// and goes to Classic whatever the step.
core::Mode cycle_play_mode(core::Mode mode, int step) {
    const int m = static_cast<int>(mode);
    if (m >= 5) return core::Mode::Classic;
    return static_cast<core::Mode>(((m + step) % 5 + 5) % 5);
}

// Bytes above 1 count as 2 before stepping, as choice_of shows them, so the step starts from the
// value on screen: 7 with step 1 gives 0, and 0 with step -1 gives 2.
uint8_t cycle_emotes_from(uint8_t value, int step) {
    const int v = value <= 1 ? value : 2;
    return static_cast<uint8_t>(((v + step) % 3 + 3) % 3);
}

}  // namespace dunavrel_client::menu
