// Entering the editor, the starter maps' generators, and the start switches of automated runs:
// a sample document with its dialog, tool, sample creatures and victory tape, or the hub with
// sample drafts.
#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::World;

// Names for the samples, taken in order and repeated with `i % 12`, so sample 12 is "Encruzilhada"
// again. The first name also goes to the sample document.
constexpr std::array<std::string_view, 12> SAMPLE_NAMES = {
    "Encruzilhada", "Mina velha",  "Labirinto",      "Caldeirão", "Ponte de gelo", "Fornalha",
    "Trilhos",      "Gruta funda", "Grande garimpo", "Xadrez",    "Esteiras",      "Poço escuro"};
// Styles handed in turn to the challenge samples, which sit at i = 1, 4, 7, 10 and so on: `(i / 3)
// % 4` gives those four the values 1, 3, 6 and 7, and i = 13 starts again at 1.
constexpr std::array<uint8_t, 4> SAMPLE_THEMES = {1, 3, 6, 7};
// A fixed base instead of the clock, so repeated runs give the samples the same save times.
constexpr uint64_t SAMPLE_FIRST_SAVED = 1762560000;
constexpr uint64_t SAMPLE_DAY = 86400;
constexpr uint64_t DEFAULT_SEED = 42;
// Used both when no size is asked for and as the side of the blank map that `royale_map` falls
// back to.
constexpr int32_t DEFAULT_ROYALE_SIDE = 31;
// Bounds the loop in `hold_right_tape`: a map that is neither won nor lost would otherwise keep
// the start waiting forever.
constexpr uint32_t TAPE_STEP_LIMIT = 60000;
constexpr uint8_t INPUT_RIGHT = 8;
// Cell k is painted with creature kind 4 * k when the enemy table reaches that far; see
// `place_sample_actors`.
constexpr std::array<CellXY, 4> SAMPLE_ACTOR_CELLS = {{{7, 5}, {9, 7}, {5, 9}, {11, 3}}};
// The survival objective's place among the challenge objectives.
constexpr uint8_t OBJECTIVE_SURVIVE = 4;

std::optional<std::string> read(const World& world, std::string_view name) {
    return inputs::read_switch(world, name);
}

bool present(const World& world, std::string_view name) {
    return read(world, name).has_value();
}

// A signed 32-bit decimal with an optional sign; nothing else.
std::optional<int32_t> parse_signed(std::string_view text) {
    // `std::from_chars` takes a minus sign but no plus, so one plus is removed by hand: "+31" is
    // read as "31", while "++31" is refused on the next line.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.starts_with('+')) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error covers text without digits and values outside 32 bits, and
    // the end pointer covers trailing characters, as in "31x".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Unlike `parse_signed`, a leading plus is refused here. The decimal separator is a dot under any
// locale, because `std::from_chars` ignores the locale.
std::optional<float> parse_float(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The number is later cast to `CustomMapKind`, so it has to follow that enum's values. An unset
// switch compares unequal to both names and gives 0, as does an unknown word.
uint8_t kind_switch(const World& world) {
    const auto value = read(world, "KOVARN_EDITOR_KIND");
    if (value == "desafio") return 1;
    if (value == "br") return 2;
    return 0;
}

// Falls back to tab 1, the one that `sample_hub` fills with sample drafts when the player has
// none.
uint8_t tab_switch(const World& world) {
    const auto value = read(world, "KOVARN_EDITOR_TAB");
    if (value == "explorar") return 0;
    if (value == "criar") return 2;
    return 1;
}

EditorModal modal_switch(const World& world) {
    const auto value = read(world, "KOVARN_EDITOR_MODAL");
    if (value == "menu") return dialog::ActionsMenu{};
    if (value == "problemas") return dialog::Problems{};
    if (value == "propriedades") return dialog::Properties{};
    if (value == "testar") return dialog::TestRun{0, 3, 1};
    if (value == "publicar") return dialog::Publish{};
    return dialog::None{};
}

// None means "leave the document's tool as it is", for an unset switch as well as an unknown word.
std::optional<EditorTool> tool_switch(const World& world) {
    const auto value = read(world, "KOVARN_EDITOR_TOOL");
    if (value == "borracha") return EditorTool::Eraser;
    if (value == "retangulo") return EditorTool::Rect;
    if (value == "selecao") return EditorTool::Select;
    return std::nullopt;
}

// Gives a usable map in any case: when the generator refuses the side, the result is a blank
// template of 31 x 31, not of the side asked for, and the log has a warning.
core::CustomMapDoc royale_map(int32_t side, uint64_t seed) {
    if (auto made = core::new_battle_royale_custom_map(side, seed)) return std::move(*made);
    inputs::drafts_log()->warn("o gerador não fez o mapa de battle royale de lado {}", side);
    return core::new_custom_map_template(core::CustomMapKind::Br, DEFAULT_ROYALE_SIDE,
                                         DEFAULT_ROYALE_SIDE);
}

// The map text of the body switch, read under the drafts' size cap; none (with one warning)
// when it cannot be read or does not parse.
std::optional<core::CustomMapDoc> body_switch_map(const World& world) {
    const auto path = read(world, "KOVARN_EDITOR_BODY");
    if (!path) return std::nullopt;
    const auto bytes = common::files::read_file(*path, DRAFT_BODY_MAX_BYTES);
    if (!bytes) {
        inputs::drafts_log()->warn("mapa de KOVARN_EDITOR_BODY não lido ({}): {}", *path,
                                   bytes.error().reason);
        return std::nullopt;
    }
    auto map = core::read_custom_map(*bytes);
    if (!map) {
        inputs::drafts_log()->warn("mapa de KOVARN_EDITOR_BODY inválido ({}): {}", *path,
                                   map.error().message);
        return std::nullopt;
    }
    // Moved explicitly, since returning `*map` would copy the whole document out of the result.
    return std::move(*map);
}

// Builds the map in layers, and the order decides which switch wins: first a generated, built-in
// or blank map, then the theme, then the body text, which replaces everything before it. With a
// valid body the theme switch therefore has no effect, and the map's kind may differ from `kind`.
core::CustomMapDoc sample_document_map(const World& world, uint8_t kind,
                                       std::optional<int32_t> size) {
    core::CustomMapDoc map;
    if (kind == 2) {
        const uint64_t seed = inputs::unsigned_switch(world, "KOVARN_SEED").value_or(DEFAULT_SEED);
        map = royale_map(size.value_or(DEFAULT_ROYALE_SIDE), seed);
    } else {
        const auto arena_name = read(world, "KOVARN_AUTOSHOT_MAP");
        // The named arena counts for kind 0 alone. For kind 1, or a name that is not found, the
        // blank template of the kind is used.
        const auto arena =
            kind == 0 && arena_name ? core::builtin_map_by_name(*arena_name) : std::nullopt;
        map = arena ? core::custom_map_from_builtin(*arena)
                    : core::new_custom_map_template(static_cast<core::CustomMapKind>(kind),
                                                    core::ARENA_WIDTH, core::ARENA_HEIGHT);
    }
    if (const auto theme = read(world, "KOVARN_EDITOR_THEME")) {
        const uint8_t tema = core::theme_by_name(*theme);
        // An unknown theme name leaves the theme that the map was made with.
        if (tema != core::THEME_UNKNOWN) map.tema = tema;
    }
    if (auto body = body_switch_map(world)) map = std::move(*body);
    return map;
}

// Drops what was tied to the layer being left (unfinished edit, paste, selection, overlay, pending
// item) before work goes on in the other. It does not check whether the layer really changes, so
// callers test `actor_layer` first.
void switch_layer(EditorDocument& doc, bool on) {
    cancel_pending_edit(doc);
    doc.paste_mode = false;
    doc.selection.reset();
    replace_editor_overlay(doc, Overlay{});
    doc.actor_layer = on;
    doc.pending_item.reset();
    // The range test rests on the declaration order of `EditorTool`: whatever stands from Fill to
    // Select is replaced by the brush on the actor layer. `sample_document` uses the same range,
    // so a tool inserted between them is affected in both places.
    if (on && doc.tool >= EditorTool::Fill && doc.tool <= EditorTool::Select)
        doc.tool = EditorTool::Brush;
    ++doc.paint_revision;
}

// Puts the creatures down through the editor's own tool and stroke functions instead of writing to
// the map. Needs an open document, which it dereferences unchecked; `sample_document` tests for
// one first.
void place_sample_actors(World& world) {
    EditorDocument& doc = *world.resource_mut<Editor>()->doc;
    if (!doc.actor_layer) switch_layer(doc, true);
    const auto* enemies = inputs::enemy_table();
    for (size_t k = 0; k < SAMPLE_ACTOR_CELLS.size(); ++k) {
        // Takes kinds 0, 4, 8 and 12 while the table is long enough. With 10 enemies the last
        // test, 10 > 12, fails, so `actor_kind` stays at 8 and the fourth cell repeats the third
        // kind.
        if (enemies != nullptr && enemies->size() > 4 * k) {
            doc.actor_kind = 4 * k;
            if (doc.tool != EditorTool::Brush) doc.tool = EditorTool::Brush;
        }
        (void)apply_editor_tool_at(doc, SAMPLE_ACTOR_CELLS[k], false);
        // Closes the stroke at each cell, so the scattered cells are not joined into one drag.
        finish_editor_stroke(doc);
    }
    apply_challenge_action(doc, ChallengeAction{ChallengeTag::SetMinPlayers, 2});
    if (doc.actor_layer) switch_layer(doc, false);
    if (read(world, "KOVARN_EDITOR_OBJ") == "sobreviver") {
        apply_challenge_action(doc, ChallengeAction{ChallengeTag::SetObjective, OBJECTIVE_SURVIVE});
        apply_challenge_action(doc, ChallengeAction{ChallengeTag::AddWave});
    }
    // The actor layer was switched off above, so the run ends on it just when the switch asks for
    // it.
    if (read(world, "KOVARN_EDITOR_LAYER") == "atores") {
        enter_actor_layer(doc);
    } else if (doc.actor_layer) {
        switch_layer(doc, false);
    }
}

// The text of a tape in which one player wins the map by holding right; empty when the map
// does not build, has no level, or is not won that way within the step limit.
std::string hold_right_tape(const core::CustomMapDoc& doc) {
    // An error value passed to the build in place of a catalogue that did not load; static, so it
    // is made once and can be bound by reference.
    static const core::ChallengeEnemies NO_CATALOGUE =
        std::unexpected(std::string("no campaign catalogue"));
    const auto& catalogue = core::campaign_catalog().enemies;
    auto built = core::build_custom_map(doc, catalogue ? catalogue : NO_CATALOGUE);
    if (!built || !built->level) return {};
    // Copied before `*built` is moved into the shared map, after which its fields can no longer be
    // relied on.
    const core::MapId id = built->id;
    // The game holds the map it plays; the tape names it by its identity.
    const auto map = std::make_shared<const core::CustomMap>(std::move(*built));
    const core::CampaignHandle campaign = inputs::campaign();
    if (!campaign) return {};
    // Made just to learn the starting lives, which the tape has to carry.
    const core::CampaignRun run =
        core::new_campaign_run(*campaign, core::Difficulty::Normal, false, 1);
    core::Tape tape;
    // The header fields are filled before `tape_game`, because the game is set up from the tape
    // itself; a field set later would not reach the game being played.
    tape.mapa = id;
    tape.conteudo = map->level->text_hash;
    tape.semente = map->level->semente;
    tape.pessoas = 1;
    tape.dificuldade = 1;
    tape.vidas = run.lives;
    auto game = core::tape_game(campaign, tape, map);
    if (!game) return {};
    // The outcome is looked at before stepping, so a tape holds exactly the inputs that led to the
    // win: if the 120th step wins, the next pass sees it and returns a tape of 120 inputs.
    for (uint32_t step = 0; step < TAPE_STEP_LIMIT; ++step) {
        const auto* level = std::get_if<core::LevelState>(&game->mode_state);
        if (level == nullptr || level->outcome == core::LevelOutcome::Failed) return {};
        if (level->outcome == core::LevelOutcome::Won) return core::tape_text(tape);
        // Nothing is held during the countdown, but those steps are still recorded as 0. Skipping
        // them would shift later inputs to earlier steps of the tape.
        const uint8_t input = game->phase.tag == core::MatchPhaseTag::Countdown ? 0 : INPUT_RIGHT;
        if (!game->players.empty()) game->players[0].input = input;
        core::step_match(*game);
        // Nobody reads the events here, so they are dropped after each step instead of piling up
        // over thousands of steps.
        game->events.clear();
        // Must be the same byte the player was given above, or the tape would describe another
        // game. The other three places stay 0, as the tape has one player.
        core::push_tape_input(tape, {input, 0, 0, 0});
    }
    return {};
}

// The tape is worked out from the map as it stands, then stored even when empty. The publish state
// is derived last because it is computed from the document, tape included.
void record_victory_tape(World& world) {
    const std::string text = hold_right_tape(world.resource<Editor>().doc->map);
    EditorDocument& doc = *world.resource_mut<Editor>()->doc;
    doc.tape = text;
    doc.tape_state = draft_publish_state(doc);
}

// Opens a new draft and applies the switches to it in a fixed order: dialog, view and tool, sample
// content, publishing, test run. When no document is open after the first call, the document steps
// are skipped, while the dialog, publish and start switches still act.
void sample_document(World& world, uint8_t kind, std::optional<int32_t> size) {
    create_editor_draft(world, std::string(SAMPLE_NAMES[0]), "",
                        sample_document_map(world, kind, size));
    world.resource_mut<Editor>()->modal = modal_switch(world);
    if (world.resource<Editor>().doc) {
        {
            EditorDocument& doc = *world.resource_mut<Editor>()->doc;
            if (const auto zoom = read(world, "KOVARN_EDITOR_ZOOM"))
                if (const auto z = parse_float(*zoom)) doc.zoom = *z;
            if (const auto tool = tool_switch(world)) {
                const bool shape = *tool >= EditorTool::Fill && *tool <= EditorTool::Select;
                const bool layer = doc.actor_layer && doc.map.kind == core::CustomMapKind::Desafio;
                // A tool from Fill to Select is not taken up on the actor layer of a challenge
                // map, in keeping with `switch_layer`, which turns those tools into the brush.
                if (!(shape && layer) && *tool != doc.tool) {
                    // Changing tool abandons the unfinished edit, the paste and the overlay, but
                    // keeps the selection, unlike a change of layer.
                    cancel_pending_edit(doc);
                    doc.paste_mode = false;
                    replace_editor_overlay(doc, Overlay{});
                    doc.tool = *tool;
                }
            }
            if (present(world, "KOVARN_EDITOR_MIRROR")) doc.symmetry = 3;
        }
        if (std::holds_alternative<dialog::Properties>(world.resource<Editor>().modal))
            (void)new_crate_sample(*world.resource_mut<Editor>()->doc);
        // Asked of the document and not of `kind`, since the body switch may have loaded a map of
        // another kind.
        const bool challenge =
            world.resource<Editor>().doc->map.kind == core::CustomMapKind::Desafio;
        // Tape and sample creatures exclude each other: the tape names the map by identity and
        // content hash, and creatures painted afterwards would change the map it was won on.
        if (present(world, "KOVARN_EDITOR_WON")) {
            if (challenge) record_victory_tape(world);
        } else if (challenge && !present(world, "KOVARN_EDITOR_BARE")) {
            place_sample_actors(world);
        }
    }
    // Comes after the tape or the creatures are in place, so the command meets the finished
    // document.
    if (present(world, "KOVARN_EDITOR_PUBLISH")) {
        community::CommunityAction publish;
        publish.tag = community::CommunityCommand::Publish;
        community::community_action(world, publish);
    }
    if (present(world, "KOVARN_EDITOR_START")) {
        // The test run is opened before the hook is called. Without a registered hook, the switch
        // goes no further than this action.
        apply_editor_action(world, EditorAction::of(ActionCode::OpenTestRun));
        if (const auto* hooks = world.get_resource<TestRunHooks>(); hooks && hooks->start)
            hooks->start(world);
    }
}

// Ids start at 1 and save times rise by one day each. For i = 2: id 3, "Labirinto", saved at
// 1762560000 + 2 * 86400 = 1762732800.
Draft sample_draft(uint64_t i, core::CustomMapDoc map) {
    return Draft{i + 1,
                 std::string(SAMPLE_NAMES[i % SAMPLE_NAMES.size()]),
                 "",
                 core::write_custom_map(map),
                 SAMPLE_FIRST_SAVED + SAMPLE_DAY * i,
                 {},
                 {},
                 {}};
}

void sample_drafts(World& world) {
    std::vector<Draft> samples;
    // A count of 0 is a valid answer and leaves the list empty; the three fixed samples below are
    // for an unset count.
    if (const auto count = inputs::unsigned_switch(world, "KOVARN_EDITOR_DRAFTS")) {
        // Past the limit a sample would only be refused.
        const uint64_t made = std::min<uint64_t>(*count, DRAFT_LIMIT);
        for (uint64_t i = 0; i < made; ++i) {
            core::CustomMapDoc map;
            // The kinds alternate. Of seven samples, 0, 3 and 6 are built-in arenas 0, 1 and 2,
            // samples 1 and 4 are challenges, and 2 and 5 are battle royales.
            switch (i % 3) {
                case 0:
                    map = core::custom_map_from_builtin(
                        static_cast<core::ArenaIndex>((i / 3) % core::ARENA_COUNT));
                    break;
                case 1:
                    map = core::new_custom_map_template(core::CustomMapKind::Desafio,
                                                        core::WIDE_ARENA_WIDTH, core::ARENA_HEIGHT);
                    map.tema = SAMPLE_THEMES[(i / 3) % SAMPLE_THEMES.size()];
                    break;
                default:
                    // The index is the seed, so the royale samples are generated from different
                    // seeds yet come out the same on each run.
                    map = royale_map(DEFAULT_ROYALE_SIDE, i);
                    break;
            }
            samples.push_back(sample_draft(i, std::move(map)));
        }
    } else {
        samples.push_back(
            sample_draft(0, core::new_custom_map_template(core::CustomMapKind::Arena,
                                                          core::ARENA_WIDTH, core::ARENA_HEIGHT)));
        samples.push_back(
            sample_draft(1, core::new_custom_map_template(core::CustomMapKind::Br, 31, 31)));
        samples.push_back(
            sample_draft(2, core::new_custom_map_template(core::CustomMapKind::Desafio,
                                                          core::ARENA_WIDTH, core::ARENA_HEIGHT)));
        // The table would call the royale sample "Mina velha" and the challenge "Labirinto"; the
        // two names are exchanged here.
        samples[1].name = "Labirinto";
        samples[2].name = "Mina velha";
    }
    // The resource may not exist yet, and the mutable access below needs it.
    if (!world.contains_resource<Drafts>()) world.insert_resource(Drafts{});
    auto drafts = world.resource_mut<Drafts>();
    for (Draft& d : samples) (void)store_draft(*drafts, std::move(d));
}

// Applies the hub's switches in order: community list, opened map, filters, sample drafts, delete
// question, play. The samples come before the last two, which refer to drafts. They are made just
// for tab 1 with no drafts, so they do not mix with the player's own.
void sample_hub(World& world) {
    inputs::refresh_community_tab(world);
    if (const auto code = read(world, "KOVARN_MAP"); code && inputs::has_community(world))
        (void)community::open_map_by_code(world, *code);
    if (present(world, "KOVARN_EDITOR_FILTERS")) inputs::open_community_filters(world);
    const auto* drafts = world.get_resource<Drafts>();
    if (world.resource<Editor>().hub_tab == 1 && (drafts == nullptr || drafts->list.empty()))
        sample_drafts(world);
    if (present(world, "KOVARN_EDITOR_DELETE")) {
        // Looked up again, since `sample_drafts` may have created the resource after `drafts` was
        // read as null.
        const auto* list = world.get_resource<Drafts>();
        world.resource_mut<Editor>()->confirm_delete = list != nullptr && !list->list.empty()
                                                           ? std::optional(list->list.front().id)
                                                           : std::nullopt;
    }
    if (const auto play = inputs::unsigned_switch(world, "KOVARN_EDITOR_PLAY")) {
        world.resource_mut<Editor>()->hub_tab = 1;
        community::CommunityAction action;
        action.tag = community::CommunityCommand::PlayDraft;
        action.n = *play;
        community::community_action(world, action);
    }
}

}  // namespace

// Brings the editor to its hub from any earlier state: keeps unsaved work, clears the open
// document, dialog and delete question, then asks for the editor state.
void enter_editor(World& world) {
    {
        // A document left open with changes is kept before it goes.
        const Editor& editor = world.resource<Editor>();
        // Equal revisions mean nothing changed since the last save, so no write is made; a
        // read-only document is not saved either.
        if (editor.doc && !editor.doc->read_only &&
            editor.doc->edit_revision != editor.saved_revision)
            save_editor_draft(world);
    }
    // Read after the save above, so a document just stored counts as a draft when the tab is
    // chosen: 1 with drafts, 2 without.
    const auto* drafts = world.get_resource<Drafts>();
    const bool none = drafts == nullptr || drafts->list.empty();
    {
        Editor& editor = *world.resource_mut<Editor>();
        editor.editing = false;
        editor.hub_tab = none ? 2 : 1;
        editor.modal = dialog::None{};
        editor.doc.reset();
        editor.confirm_delete.reset();
        editor.from_campaign = false;
    }
    inputs::reset_community_hub(world);
    inputs::request_state(world, common::AppState::Editor);
}

void enter_editor_from_campaign(World& world) {
    enter_editor(world);
    // Set after `enter_editor`, which clears the flag.
    world.resource_mut<Editor>()->from_campaign = true;
}

void apply_editor_env_options(World& world, bool document_mode) {
    // Comes first because it resets the tab and the dialog; called later, it would undo the
    // switches applied below.
    enter_editor(world);
    const uint8_t kind = kind_switch(world);
    {
        Editor& editor = *world.resource_mut<Editor>();
        editor.hub_tab = tab_switch(world);
        editor.new_kind = kind;
    }
    const auto size_text = read(world, "KOVARN_EDITOR_SIZE");
    // Text that is not a whole 32-bit number counts as no size at all.
    const std::optional<int32_t> size = size_text ? parse_signed(*size_text) : std::nullopt;
    if (kind == 2) {
        Editor& editor = *world.resource_mut<Editor>();
        editor.new_base = 3;
        editor.new_seed = inputs::unsigned_switch(world, "KOVARN_SEED").value_or(DEFAULT_SEED);
        if (size) {
            const auto sizes = new_map_sizes(core::CustomMapKind::Br);
            const auto found = std::ranges::find(sizes, *size, [](const auto& s) { return s[0]; });
            // The new-map form keeps an index into the list of sizes, not the side itself. A side
            // missing from the list leaves the form's choice alone, yet is still passed to the
            // generator in document mode.
            if (found != sizes.end())
                editor.new_size = static_cast<uint64_t>(found - sizes.begin());
        }
    }
    if (document_mode) {
        // Other kinds are built at fixed arena dimensions, so a size is handed on for battle
        // royale alone.
        sample_document(world, kind, kind == 2 ? size : std::nullopt);
    } else {
        sample_hub(world);
    }
}

}  // namespace dunavrel_client::editor
