// Playing and viewing community maps: a map's text checked and registered for play, play started
// the way its kind asks, the map cache and the map names kept, and a map opened in the editor.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"
#include "client/src/maps/community/play.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/state/map_id_text.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::community {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using core::Mode;
using engine::World;
using texts::MapsText;

// The main menu's new-match screen, and the row its focus lands on (the touch layout has one
// row fewer above it).
constexpr uint64_t NEW_MATCH_SCREEN = 1;
constexpr uint64_t PLAY_ROW = 5;
constexpr uint64_t PLAY_ROW_TOUCH = 4;

std::string play_text(texts::Language lang, MapsText key) {
    return std::string(texts::maps_text(lang, key));
}

// Folds only A to Z, whatever the locale, and compares other bytes as they are. "Ana" equals
// "ANA", but names that differ in the case of an accented letter stay different, as do texts of
// different lengths.
bool same_ascii_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

// While no nickname is known, no map counts as the player's own by its author.
bool mine_by_author(const World& world, std::string_view author) {
    const std::optional<std::string> nick = inputs::account_nick(world);
    return nick && same_ascii_ignoring_case(*nick, author);
}

// Each kind has its own condition: a `Br` map must allow battle royale, a `Desafio` must carry a
// level, and an `Arena` must allow at least one of the modes `allowed_local_modes` lists.
bool playable(const core::CustomMap& map) {
    switch (map.kind) {
        case core::CustomMapKind::Br:
            return core::custom_map_allows_mode(map, Mode::BattleRoyale);
        case core::CustomMapKind::Desafio:
            return map.level.has_value();
        case core::CustomMapKind::Arena:
            return !allowed_local_modes(map).empty();
    }
    // Reached only when the kind holds a value outside the three cases, and such a map is refused.
    return false;
}

void remember_map_name(World& world, const core::MapId& id, const std::string& name) {
    inputs::set_map_name(world, id, name);
}

// Starts no match. It puts the map into the match setup and leaves the player on the new-match
// screen, focused on the play row.
void start_arena_setup(World& world, const core::MapId& id) {
    const core::CustomMap* map = inputs::known_map(world, id);
    const std::vector<Mode> modes =
        map != nullptr ? allowed_local_modes(*map) : std::vector<Mode>{};
    {
        auto setup = menu::write_required<session::MatchSetup>(world, "session::MatchSetup");
        session::MatchSetup next = setup.get();
        // The player's current mode is kept when the map allows it. With Deathmatch set and a map
        // allowing Classic and Paint, the setup moves to Classic.
        next.mode = arena_play_mode(next.mode, modes);
        next.community_chosen = false;
        core::MapChoice choice;
        // When the map is unknown or does not allow the mode, `choice` keeps its defaults, so the
        // setup never pairs a custom map with a mode it lacks.
        if (map != nullptr && core::custom_map_allows_mode(*map, next.mode)) {
            choice.tag = core::MapChoiceTag::Custom;
            choice.custom = id;
        }
        // Only the slot of the chosen mode is overwritten; the maps picked for the other modes
        // stay.
        next.maps[next.mode] = choice;
        setup.set_if_neq(std::move(next));
    }
    {
        const bool touch = inputs::touch_layout(world);
        auto state = menu::write_required<menu::MenuState>(world, "menu::MenuState");
        menu::MenuState next = state.get();
        // The history is rebuilt with the root screen as its one entry, so going back leads there
        // and not to the screens the player came through.
        next.history.clear();
        next.history.push_back(menu::ScreenMark{menu::MenuScreen{0, 0}, 0});
        next.screen = menu::MenuScreen{NEW_MATCH_SCREEN, 0};
        next.focus = touch ? PLAY_ROW_TOUCH : PLAY_ROW;
        state.set_if_neq(std::move(next));
    }
    inputs::request_state(world, common::AppState::Menu);
}

// A battle-royale match on a custom map, started at once.
void start_br_map_match(World& world, const core::MapId& id) {
    auto setup = menu::write_required<session::MatchSetup>(world, "session::MatchSetup");
    session::MatchSetup next = setup.get();
    next.mode = Mode::BattleRoyale;
    next.community_chosen = false;
    // With the tag `Custom` the map is named by `id`; the arena index only fills its field.
    next.maps[Mode::BattleRoyale] =
        core::MapChoice{core::MapChoiceTag::Custom, core::ArenaIndex::Galeria, id};
    setup.set_if_neq(std::move(next));
    inputs::request_state(world, common::AppState::InMatch);
}

// None means either that no draft has this id or that the editor has not filled the operation;
// only the second is logged.
std::optional<DraftText> find_draft(World& world, uint64_t id) {
    const EditorSide& side = inputs::editor_side(world);
    if (side.find_draft) return side.find_draft(world, id);
    inputs::log_missing_editor(world, EDITOR_FIND_DRAFT, "find_draft");
    return std::nullopt;
}

// Everything beyond the card keeps its default, so such a record knows nothing of the player's
// vote or authorship.
api::LevelDetail detail_of_card(const api::LevelCard& card) {
    api::LevelDetail d;
    d.card = card;
    return d;
}

}  // namespace

void editor_toast(World& world, const std::string& text) {
    const EditorSide& side = inputs::editor_side(world);
    if (side.editor_toast) {
        // A copy: the toast may change the side it came from.
        const auto toast = side.editor_toast;
        return toast(world, text, TOAST_SECS);
    }
    inputs::log_missing_editor(world, EDITOR_TOAST, "editor_toast");
    inputs::community_log()->info("{}", text);
}

// The order of this list matters, because `arena_play_mode` falls back to the first entry. Battle
// royale is left out since `play_community_map` starts it by a path of its own.
std::vector<Mode> allowed_local_modes(const core::CustomMap& map) {
    std::vector<Mode> modes;
    for (const Mode m : {Mode::Classic, Mode::Deathmatch, Mode::GoldRush, Mode::Paint})
        if (core::custom_map_allows_mode(map, m)) modes.push_back(m);
    return modes;
}

Mode arena_play_mode(Mode current, std::span<const Mode> allowed) {
    // With nothing allowed the current mode comes back unchanged, which also keeps `front()` from
    // being called on an empty span.
    if (allowed.empty() || std::ranges::find(allowed, current) != allowed.end()) return current;
    return allowed.front();
}

std::expected<core::MapId, std::string> load_playable_map(World& world, texts::Language lang,
                                                          std::string_view text) {
    const auto refused = [&] { return std::unexpected(play_text(lang, MapsText::MapNotPlayable)); };
    std::optional<core::CustomMap> map = net::build_server_map(text);
    // Checked before registering, so a map that cannot be played takes none of the limited places
    // for maps from the server.
    if (!map || !playable(*map)) return refused();
    // Read now because the map is moved into the registry on the next step.
    const core::MapId id = map->id;
    if (inputs::register_checked_map(world, std::move(*map)) == nullptr) {
        inputs::community_log()->warn(
            "a community map was refused: the maps from the server are "
            "already as many as the game keeps");
        return refused();
    }
    return id;
}

// Expects a map already registered, as `load_playable_map` does, and does nothing for an unknown
// one. The kind decides the rest: a challenge waits on its play card, battle royale starts at
// once, and an arena goes to the match setup.
void play_community_map(World& world, const core::MapId& id) {
    const core::CustomMap* map = inputs::known_map(world, id);
    if (map == nullptr) return;
    switch (map->kind) {
        case core::CustomMapKind::Desafio:
            // The card opens with one player on normal difficulty; the match itself starts later,
            // from `start_challenge_play`.
            inputs::set_dialog(world, ChallengePlayCard{id, 1, 1});
            refresh_community_view(world);
            return;
        case core::CustomMapKind::Br:
            inputs::close_dialog(world);
            start_br_map_match(world, id);
            return;
        case core::CustomMapKind::Arena:
            start_arena_setup(world, id);
            return;
    }
}

// Returns the text to show when the map cannot be played, and none on success. The map is loaded
// before the cache or the names are touched, so a refused map leaves no trace in either.
std::optional<std::string> play_level_record(World& world, const api::LevelDetail& record,
                                             bool mine, bool voted) {
    const texts::Language lang = inputs::language(world);
    const api::LevelCard& card = record.card;
    // This test also covers the dereference further down, since `cache_entry_from_detail` returns
    // none only for a card without text.
    if (!card.corpo) return play_text(lang, MapsText::MapIncomplete);
    const auto loaded = load_playable_map(world, lang, *card.corpo);
    if (!loaded) return loaded.error();
    const core::MapId id = *loaded;
    // Kept under the key of the text as it was read here, whatever the record says.
    menu::MapCacheEntry entry = *cache_entry_from_detail(world, record);
    entry.key = core::custom_map_id_hex(id);
    entry.played = inputs::unix_secs();
    entry.mine = mine || mine_by_author(world, card.autor);
    inputs::change_map_cache(world, [&](menu::MapCache& cache) {
        // The vote is marked only when the entry was stored, and relies on a stored entry being at
        // the front of the cache. A false `voted` does not clear a mark that is already there.
        if (maps_cache::remember_cached_map_by_key(cache, std::move(entry)) && voted)
            cache.entries.front().ask.voted = true;
    });
    remember_map_name(world, id, card.nome);
    play_community_map(world, id);
    return std::nullopt;
}

// Prefers the stored detail over the list's card, as it also tells authorship and vote. If the
// chosen record has no map text, the map is opened by its code and played once the detail arrives.
void play_list_map(World& world, const api::LevelCard& card) {
    const CommunityState& state = world.resource<CommunityState>();
    api::LevelDetail record;
    bool mine = false;
    bool voted = false;
    if (const auto found = state.details.find(card.codigo); found != state.details.end()) {
        // A copy, because playing can refresh the community state that `found` points into.
        record = found->second;
        mine = record.sou_autor;
        voted = record.seu_voto.has_value();
    } else {
        record = detail_of_card(card);
    }
    if (record.card.corpo) {
        if (auto error = play_level_record(world, record, mine, voted)) editor_toast(world, *error);
        return;
    }
    if (!open_map_by_code(world, card.codigo)) return;
    auto s = community_state_mut(world);
    // Set after `open_map_by_code`, since opening is what fills `opened`.
    if (s.get().opened) s->opened->autoplay = 1;
}

void play_opened_map(World& world) {
    const auto& opened = world.resource<CommunityState>().opened;
    if (!opened || !opened->detail || !opened->status.is(PageState::Loaded)) return;
    // Copied because `opened` refers into the community state, which playing a challenge
    // refreshes.
    const api::LevelDetail detail = *opened->detail;
    if (auto error =
            play_level_record(world, detail, detail.sou_autor, detail.seu_voto.has_value()))
        set_map_notice(world, std::move(*error));
}

void play_draft(World& world, uint64_t draft_id) {
    const std::optional<DraftText> draft = find_draft(world, draft_id);
    if (!draft) return;
    const texts::Language lang = inputs::language(world);
    const auto loaded = load_playable_map(world, lang, draft->body);
    // The reason from `load_playable_map` is replaced, because the player can repair a draft. A
    // played draft is given its name but no map cache entry.
    if (!loaded) return editor_toast(world, play_text(lang, MapsText::FixBeforePlaying));
    remember_map_name(world, *loaded, draft->name);
    play_community_map(world, *loaded);
}

void start_challenge_play(World& world) {
    const EditorDialog dialog = inputs::dialog(world);
    const auto* card = std::get_if<ChallengePlayCard>(&dialog);
    if (card == nullptr) return;
    // The dialog is closed before the match starts. `card` stays valid because it points into the
    // local copy, not into the editor's dialog.
    inputs::set_dialog(world, std::monostate{});
    const EditorSide& side = inputs::editor_side(world);
    if (!side.start_map_match)
        return inputs::log_missing_editor(world, EDITOR_START_MAP_MATCH, "start_map_match");
    // The values are forced into range whatever the dialog held: 0 players becomes 1, 7 becomes 4,
    // and difficulty 5 becomes 2.
    side.start_map_match(world, card->map, std::clamp<uint8_t>(card->players, 1, 4),
                         std::min<uint8_t>(card->difficulty, 2));
}

// Gives the largest whole cell size at which the map fits both ways, with 8 pixels kept free on
// each axis. A 1008 by 608 canvas and a 40 by 30 map give 25 and 20, so the cell is 20. The lower
// limit of 2 wins over fitting, so a very large map can exceed the canvas.
int32_t fit_cell_size(std::array<float, 2> canvas, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return 2;
    const float fit = std::min((canvas[0] - 8.0f) / static_cast<float>(width),
                               (canvas[1] - 8.0f) / static_cast<float>(height));
    return std::clamp(static_cast<int32_t>(std::floor(fit)), 2, 64);
}

void view_map_in_editor(World& world) {
    const auto& opened = world.resource<CommunityState>().opened;
    if (!opened || !opened->detail || !opened->status.is(PageState::Loaded)) return;
    const api::LevelDetail detail = *opened->detail;
    const texts::Language lang = inputs::language(world);
    std::optional<core::CustomMapDoc> doc;
    // The text is only read into a document here. Viewing registers no map, unlike playing, so it
    // uses up no place among the maps from the server.
    if (detail.card.corpo) doc = net::read_server_map(*detail.card.corpo);
    if (!doc) return set_map_notice(world, play_text(lang, MapsText::MapIncomplete));
    const EditorSide& side = inputs::editor_side(world);
    if (!side.view_document)
        return inputs::log_missing_editor(world, EDITOR_VIEW_DOCUMENT, "view_document");
    // Without the `canvas_size` operation the canvas stays 0 by 0, the fit comes out negative, and
    // the cell size falls to its minimum of 2.
    std::array<float, 2> canvas{};
    if (side.canvas_size) canvas = side.canvas_size(world);
    ViewedMap view;
    view.name = detail.card.nome;
    view.description = detail.descricao;
    view.cell = fit_cell_size(canvas, doc->width, doc->height);
    // Taken in cells, so an odd size gives a half: a width of 41 centres on 20.5. This and the
    // cell size must be computed before `doc` is moved away.
    view.centre = {static_cast<float>(doc->width) / 2.0f, static_cast<float>(doc->height) / 2.0f};
    view.doc = std::move(*doc);
    side.view_document(world, std::move(view));
}

// None when the card carries no map text, as there would be nothing to play from the cache. The
// key is the one the card states; `play_level_record` replaces it with the key of the text it
// read.
std::optional<menu::MapCacheEntry> cache_entry_from_detail(const World& world,
                                                           const api::LevelDetail& detail) {
    const api::LevelCard& card = detail.card;
    if (!card.corpo) return std::nullopt;
    menu::MapCacheEntry entry(card.chave, 0);
    entry.code = card.codigo;
    entry.name = card.nome;
    entry.author = card.autor;
    entry.kind = card.tipo;
    entry.body = *card.corpo;
    entry.mine = detail.sou_autor || mine_by_author(world, card.autor);
    return entry;
}

std::optional<size_t> find_cached_map(std::span<const menu::MapCacheEntry> entries,
                                      std::string_view code) {
    // An entry may have an empty code, and an empty search would match the first of those, so it
    // is refused up front.
    if (code.empty()) return std::nullopt;
    for (size_t i = 0; i < entries.size(); ++i)
        if (same_ascii_ignoring_case(entries[i].code, code)) return i;
    return std::nullopt;
}

void remember_level_detail(std::map<std::string, api::LevelDetail>& details,
                           const std::string& code, api::LevelDetail detail) {
    // A newer detail replaces the older one under the same code. Lookups such as the one in
    // `play_list_map` match the key exactly, letter case included.
    details.insert_or_assign(code, std::move(detail));
}

}  // namespace dunavrel_client::community
