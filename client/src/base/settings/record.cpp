// Defaults of the settings record, the conversion of controls to and from their stored form,
// and the option screens' steppers and key binding.
#include "client/src/base/settings/record.hpp"

#include <algorithm>

#include "core/src/state/check.hpp"

namespace dunavrel_client::settings {

namespace {

using K = KeyCode;

// One row per local player, with keys in slot order: for the first player Space is Bomb, E is
// Detonate, Escape is Pause and Q is Taunt. No key stands in two rows, so four players can share
// one keyboard from the start. Keep that when changing a key. A row with too few keys would still
// compile, and its missing slots would hold the zero KeyCode instead of being unbound.
constexpr std::array<std::array<KeyCode, KEY_SLOTS>, LOCAL_PLAYERS> DEFAULT_KEYS = {{
    {K::KeyW, K::KeyS, K::KeyA, K::KeyD, K::Space, K::KeyE, K::Escape, K::KeyQ},
    {K::ArrowUp, K::ArrowDown, K::ArrowLeft, K::ArrowRight, K::Enter, K::ShiftRight, K::Backspace,
     K::ControlRight},
    {K::KeyI, K::KeyK, K::KeyJ, K::KeyL, K::KeyO, K::KeyU, K::KeyP, K::KeyY},
    {K::Numpad8, K::Numpad5, K::Numpad4, K::Numpad6, K::Numpad0, K::NumpadDecimal, K::NumpadAdd,
     K::NumpadSubtract},
}};

// (index + step) modulo n, never negative.
int wrap(int index, int step, int n) {
    // C++ gives the remainder the sign of the dividend, so a step back from 0 is negative after
    // the first %. Adding n lifts it into range and the second % brings the other results back
    // below n. With n = 3, index 0 and step -1 give -1, then 2; index 2 and step +1 give 0, then
    // 3, then 0. n must be positive.
    return ((index + step) % n + n) % n;
}

// Changes only the letters A to Z and does not depend on the process locale. Other bytes, such as
// those of accented letters, pass through as they are.
char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// Sets the fields one by one on a local record. A value changed here also changes how a settings
// file without that field plays.
Rules default_rules() {
    Rules r;
    r.wins_to_match = 3;
    r.time_secs = 90;
    r.sudden_death = true;
    r.respawn_secs = 3;
    r.items = Items::Normal;
    r.curses = true;
    r.items_off = 0;
    r.arsenal = false;
    r.hide_score_at_end = false;
    r.slots = 32;
    r.team_size = 1;
    r.bot_level = BotLevel::Normal;
    return r;
}

// Sets only the keys and the gamepad index. The pad buttons come from the initialisers of
// PlayerControls, so the four players start with the same button layout.
std::array<PlayerControls, LOCAL_PLAYERS> default_controls() {
    std::array<PlayerControls, LOCAL_PLAYERS> out{};
    for (std::size_t p = 0; p < LOCAL_PLAYERS; ++p) {
        // The table holds plain key codes and the record holds optionals, so the keys are copied
        // one at a time and each slot ends up bound.
        for (std::size_t s = 0; s < KEY_SLOTS; ++s) out[p].keys[s] = DEFAULT_KEYS[p][s];
        // Player p takes the pad at index p, so the first player gets index 0 and the fourth gets
        // index 3.
        out[p].gamepad = static_cast<uint8_t>(p);
    }
    return out;
}

// Only one locale decides. It is the first non-empty entry of LANGUAGE, or else the first
// non-empty variable of the three below. Later preferences are not tried when that one is neither
// Portuguese nor Spanish: "fr:es" gives En.
Language language_from_locale(const dunavrel_core::env::Environment& env) {
    std::string first;
    if (const auto list = env.raw("LANGUAGE")) {
        std::string_view rest = *list;
        // LANGUAGE is a colon-separated list, and empty entries are skipped: ":pt_BR:en" yields an
        // empty entry first and then "pt_BR", which ends the loop.
        while (first.empty() && !rest.empty()) {
            // Without a further colon, find gives npos. The cap at the size makes the last entry
            // run to the end of the list.
            const std::size_t colon = std::min(rest.find(':'), rest.size());
            first = std::string(rest.substr(0, colon));
            // Steps over the entry and its colon. The last entry has no colon, and removing more
            // than the view holds would be undefined behaviour, hence the cap.
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
    }
    // Runs from the strongest variable to the weakest. One that is set but empty leaves `first`
    // empty, so the next is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!first.empty()) break;
        if (const auto value = env.raw(name)) first = *value;
    }
    for (char& c : first) c = ascii_lower(c);
    // Compares only the leading two letters after lowering, so region and encoding do not matter:
    // "PT_BR.UTF-8" becomes "pt_br.utf-8" and gives Pt, while "C" falls through to En.
    if (first.size() >= 2 && first.starts_with("pt")) return Language::Pt;
    if (first.size() >= 2 && first.starts_with("es")) return Language::Es;
    return Language::En;
}

// Only the language and the controls are worked out here; the rest keeps the initialisers of
// Settings. The rules and maps start empty, with no entry for any mode.
Settings default_settings(const dunavrel_core::env::Environment& env) {
    Settings s;
    s.lang = language_from_locale(env);
    s.players = default_controls();
    return s;
}

Settings default_settings() {
    return default_settings(dunavrel_core::env::Environment::process());
}

// Writes one entry per slot, even for an unbound key, because the position in the list is what
// ties an entry to its action when it is read back.
StoredControls stored_controls_from(const PlayerControls& controls) {
    StoredControls out;
    for (const auto& key : controls.keys) {
        // An unbound slot and a key without a row in the name table are both stored as none, so
        // the second kind comes back unbound.
        const KeyName* row = key ? find_key_name(*key) : nullptr;
        out.keys.push_back(row ? std::optional<std::string>(row->stored) : std::nullopt);
    }
    for (const GamepadButton button : controls.pad) {
        // Pad entries have no form for "unbound", so a button without a stored name is written as
        // South.
        out.pad.emplace_back(pad_button_stored_name(button).value_or("South"));
    }
    out.gamepad = controls.gamepad;
    return out;
}

// Starts from a default PlayerControls, with no key bound and the default pad buttons, and lays
// the stored entries over it. A damaged or short list therefore still gives a usable record.
PlayerControls player_controls_from_stored(const StoredControls& stored) {
    PlayerControls out;
    // Bounded by both sizes: entries beyond the last slot are ignored, and slots beyond the end of
    // a short list stay unbound.
    for (std::size_t i = 0; i < stored.keys.size() && i < KEY_SLOTS; ++i) {
        if (stored.keys[i]) out.keys[i] = key_from_stored_name(*stored.keys[i]);
    }
    for (std::size_t i = 0; i < stored.pad.size() && i < PAD_SLOTS; ++i) {
        // An unknown button name keeps the default of its own slot, for example East in slot 1,
        // rather than leaving the action without a button.
        if (const auto button = pad_button_from_stored_name(stored.pad[i])) out.pad[i] = *button;
    }
    out.gamepad = stored.gamepad;
    return out;
}

// Takes the number of languages from the texts module, so a language added there joins the cycle
// without a change here.
Language cycle_language(Language value, int step) {
    return static_cast<Language>(
        wrap(static_cast<int>(value), step, static_cast<int>(texts::LANGUAGE_COUNT)));
}

// The 3 is the number of EffectsLevel values and must grow with the enumeration. Minimal (0)
// stepped by -1 gives High (2).
EffectsLevel cycle_tri_setting(EffectsLevel value, int step) {
    return static_cast<EffectsLevel>(wrap(static_cast<int>(value), step, 3));
}

// The values run from High (0) down to Low (2), so +1 lowers the resolution. From an absent
// preset, +1 gives Medium and -1 gives Low. The result is a definite preset, so stepping cannot
// return the setting to absent.
ResolutionPreset cycle_resolution(std::optional<ResolutionPreset> value, int step) {
    const int index = static_cast<int>(value.value_or(ResolutionPreset::High));
    return static_cast<ResolutionPreset>(wrap(index, step, 3));
}

// Levels 0 to 10 are eleven values, hence 11: 10 stepped by +1 gives 0, and 0 stepped by -1 gives
// 10. A value above 10 is brought into range as well: 200 stepped by +1 gives 201 modulo 11, which
// is 3.
uint8_t cycle_level(uint8_t value, int step) {
    return static_cast<uint8_t>(wrap(value, step, 11));
}

void clear_binding_conflicts(Settings& settings, std::size_t player, std::size_t slot,
                             KeyCode key) {
    // Both indices are checked before the first slot is touched, so a bad call cannot leave other
    // players with keys removed.
    DUNAVREL_CHECK(player < LOCAL_PLAYERS, "player index out of range");
    DUNAVREL_CHECK(slot < KEY_SLOTS, "key slot out of range");
    for (PlayerControls& controls : settings.players) {
        for (auto& bound : controls.keys) {
            // An unbound slot does not compare equal to a key, so it is passed over. The slot that
            // loses its key stays empty and is not given the other one in exchange: binding Space
            // to player 1's Detonate leaves player 0's default Bomb slot unbound.
            if (bound == key) bound.reset();
        }
    }
    // Must come after the loop, which also visits this slot and would remove the new binding. The
    // key that was here before is simply replaced.
    settings.players[player].keys[slot] = key;
}

}  // namespace dunavrel_client::settings
