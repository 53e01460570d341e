// The community side's commands: the browse filter and its tail, the lists, the opened map, the
// test run's setup, the challenge's card and the publish dialog.
#include <algorithm>
#include <string>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"
#include "client/src/maps/community/play.hpp"
#include "client/src/maps/community/publish.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/compile.hpp"

namespace dunavrel_client::community {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::World;
using C = CommunityCommand;

// Removes the word's first occurrence or appends the word at the end, so the list keeps the order
// in which words were chosen.
void toggle_word(std::vector<std::string>& words, std::string_view word) {
    const auto at = std::ranges::find(words, word);
    if (at != words.end())
        words.erase(at);
    else
        words.emplace_back(word);
}

// The filter changed by `edit`, saved unless a preset stands in, and page 1 asked again.
template <class F>
void filter_tail(World& world, F&& edit) {
    // The edit works on a copy, so the stored filter stays untouched until set_if_neq can compare
    // the two.
    BrowseFilter filter = world.resource<CommunityState>().filter;
    edit(filter);
    community_state_mut(world).set_if_neq(&CommunityState::filter, filter);
    if (!world.resource<CommunityState>().preset_active) inputs::save_filter(world, filter);
    // Asked even when the edit changed nothing, so choosing the current order again still fetches
    // the page.
    request_community_page(world);
}

// Changes the dialog when it holds a `T`.
template <class T, class F>
void edit_dialog(World& world, F&& edit) {
    // Held by value: `held` points into this local copy, not into the world, so replacing the
    // dialog below cannot leave it dangling. With another dialog open, or none, the edit never
    // runs.
    const EditorDialog open = inputs::dialog(world);
    const auto* held = std::get_if<T>(&open);
    if (held == nullptr) return;
    T next = *held;
    edit(next);
    // An edit that ends where it began, such as a step stopped by its clamp (4 players plus 1 is 4
    // again), neither writes the dialog nor refreshes the view.
    if (next == *held) return;
    inputs::set_dialog(world, next);
    refresh_community_view(world);
}

// The opened map's text, once its detail came with it.
std::optional<std::string> opened_map_text(const World& world) {
    // Gives none both with no map open and while the opened map still waits for its detail; the
    // room commands then do nothing.
    const auto& opened = world.resource<CommunityState>().opened;
    if (!opened || !opened->detail) return std::nullopt;
    return opened->detail->card.corpo;
}

// Runs an editor operation that takes the world and a text, logging once when it is missing.
template <auto Member>
void run_editor_code_op(World& world, uint8_t op, std::string_view name, const std::string& text) {
    const auto& fn = inputs::editor_side(world).*Member;
    if (fn) {
        // `fn` refers to a member of the editor's operations, and the call receives the world as
        // mutable. Calling a copy keeps the callable alive even if the operation replaces that
        // member while it runs.
        auto copy = fn;
        copy(world, text);
        return;
    }
    inputs::log_missing_editor(world, op, name);
}

// Hands the opened map's detail to the editor, either as a copy (`copy` true) or for editing the
// map itself. Without a detail it returns before looking at the operation, so nothing is logged in
// that case.
void opened_detail_op(World& world, bool copy) {
    const auto& opened = world.resource<CommunityState>().opened;
    if (!opened || !opened->detail) return;
    // A copy, because the operation gets the mutable world and may change the opened map this
    // detail was read from.
    const api::LevelDetail detail = *opened->detail;
    const EditorSide& side = inputs::editor_side(world);
    const auto& fn = copy ? side.copy_map_to_editor : side.edit_map_in_editor;
    if (!fn) {
        inputs::log_missing_editor(world, copy ? EDITOR_COPY_MAP : EDITOR_EDIT_MAP,
                                   copy ? "copy_map_to_editor" : "edit_map_in_editor");
        return;
    }
    auto call = fn;
    call(world, detail);
}

// Takes an int so that a sum arrives before it is narrowed: 1 - 1 gives 0 and becomes 1, 4 + 1
// gives 5 and becomes 4. Narrowed first, a negative sum would wrap to a large byte and clamp to 4.
uint8_t clamp_players(int value) {
    return static_cast<uint8_t>(std::clamp(value, 1, 4));
}

void start_test(World& world) {
    const EditorSide& side = inputs::editor_side(world);
    if (!side.start_test_run) {
        inputs::log_missing_editor(world, EDITOR_START_TEST_RUN, "start_test_run");
        return;
    }
    // Copied before the call for the same reason as in run_editor_code_op: the run receives the
    // mutable world that holds the original.
    auto run = side.start_test_run;
    run(world);
}

// None can mean that the operation is not set or that it returned no document. A caller that wants
// to log the first case has to test the operation itself, as step_test_setup does.
std::optional<OpenDocument> document_of(const World& world) {
    const EditorSide& side = inputs::editor_side(world);
    if (!side.open_document) return std::nullopt;
    return side.open_document(world);
}

}  // namespace

// An index past the kinds clears the kind, which leaves the tags, mode and tricks as they were.
// The slot choice is dropped on every call, even when the same kind is chosen again.
void change_filter_kind(BrowseFilter& filter, uint64_t n) {
    filter.kind = n < KIND_KEYS.size() ? std::optional<std::string>(KIND_KEYS[n]) : std::nullopt;
    filter.slots.reset();
    if (!filter.kind) return;
    const std::string kind = *filter.kind;
    // Tags chosen under the previous kind would otherwise stay in the query although they do not
    // fit the new one.
    std::erase_if(filter.tags,
                  [&](const std::string& tag) { return !inputs::tag_fits_kind(tag, kind); });
    // These two kinds carry no mode, trick or symmetry filter, so values left from another kind
    // are cleared here and cannot narrow the results.
    if (kind == "desafio" || kind == "br") {
        filter.mode.reset();
        filter.tricks.clear();
        filter.symmetric = false;
    }
}

void step_test_setup(World& world, int8_t a, int8_t b) {
    const std::optional<OpenDocument> document = document_of(world);
    if (!document) {
        // Only a missing operation is logged; an editor that simply has no document open ends the
        // step silently.
        if (!inputs::editor_side(world).open_document)
            inputs::log_missing_editor(world, EDITOR_OPEN_DOCUMENT, "open_document");
        return;
    }
    const bool challenge = document->doc.kind == core::CustomMapKind::Desafio;
    // Stays 0 when the document does not build into a map. The mode is then left alone, which also
    // keeps the remainder below from dividing by zero, while the bots can still be stepped.
    size_t modes = 0;
    if (auto map = core::build_custom_map(document->doc, core::campaign_catalog().enemies))
        modes = allowed_local_modes(*map).size();
    edit_dialog<TestRunSetup>(world, [&](TestRunSetup& setup) {
        // A challenge steps only its players by `b` and ignores `a`; the mode and bots keep their
        // values.
        if (challenge) {
            setup.players = clamp_players(setup.players + b);
            return;
        }
        if (modes > 0) {
            const auto count = static_cast<int64_t>(modes);
            // The remainder keeps the sign of the left side, so a step back from the first mode
            // needs the correction below: with 3 modes, choice 0 and `a` = -1, -1 % 3 is -1, and
            // adding 3 gives 2, the last mode. Forward, 2 + 1 = 3 gives 0.
            int64_t next = (static_cast<int64_t>(setup.mode_choice) + a) % count;
            if (next < 0) next += count;
            setup.mode_choice = static_cast<uint8_t>(next);
        }
        // Bots stop at the ends instead of wrapping: 3 + 1 stays 3 and 1 - 1 stays 1.
        setup.bots = static_cast<uint8_t>(std::clamp(setup.bots + b, 1, 3));
    });
}

// Runs one command, reading only the payload fields that its tag uses. Filter commands go through
// filter_tail, which stores the filter and asks for page 1; dialog commands go through edit_dialog
// and have no effect unless their own dialog is open. List indexes are checked against the current
// lists, since a list may have changed after the command was made.
void community_action(World& world, const CommunityAction& action) {
    const uint64_t n = action.n;
    const uint8_t v = action.v;
    switch (action.tag) {
        case C::SetOrder:
            filter_tail(world, [&](BrowseFilter& f) {
                // An index past the keys takes the last one. SetKind and SetMode differ: there an
                // index past the end means no choice.
                f.order = ORDER_KEYS[std::min<uint64_t>(n, ORDER_KEYS.size() - 1)];
            });
            return;
        case C::SetPeriod:
            filter_tail(world, [&](BrowseFilter& f) {
                f.period = PERIOD_KEYS[std::min<uint64_t>(n, PERIOD_KEYS.size() - 1)];
            });
            return;
        case C::ToggleFilters:
            // Opening the filter panel changes no filter, so this skips filter_tail: nothing is
            // saved and no page is requested.
            community_state_mut(world)->filters_open =
                !world.resource<CommunityState>().filters_open;
            refresh_community_view(world);
            return;
        case C::SetKind:
            filter_tail(world, [&](BrowseFilter& f) { change_filter_kind(f, n); });
            return;
        case C::SetMode:
            filter_tail(world, [&](BrowseFilter& f) {
                f.mode =
                    n < MODE_KEYS.size() ? std::optional<std::string>(MODE_KEYS[n]) : std::nullopt;
            });
            return;
        case C::ToggleDifficulty:
            filter_tail(world, [&](BrowseFilter& f) {
                const auto at = std::ranges::find(f.difficulty, static_cast<int32_t>(v));
                if (at != f.difficulty.end())
                    f.difficulty.erase(at);
                else
                    f.difficulty.push_back(v);
            });
            return;
        case C::ToggleTag:
            filter_tail(world, [&](BrowseFilter& f) {
                toggle_word(f.tags, inputs::map_tag_key(static_cast<size_t>(
                                        std::min<uint64_t>(n, inputs::map_tag_count() - 1))));
            });
            return;
        case C::ToggleTrick:
            filter_tail(world, [&](BrowseFilter& f) {
                toggle_word(f.tricks, TRICK_KEYS[std::min<uint64_t>(n, TRICK_KEYS.size() - 1)]);
            });
            return;
        case C::ToggleSymmetric:
            filter_tail(world, [](BrowseFilter& f) { f.symmetric = !f.symmetric; });
            return;
        case C::ChooseSlots:
            filter_tail(world, [&](BrowseFilter& f) {
                // Choosing the current value again clears it: with 3 set, another 3 leaves no slot
                // filter, while a 4 replaces it. An empty choice never equals `v`, so the first
                // press sets it. The stars below work the same way.
                if (f.slots == v)
                    f.slots.reset();
                else
                    f.slots = v;
            });
            return;
        case C::ChooseStars:
            filter_tail(world, [&](BrowseFilter& f) {
                if (f.stars == v)
                    f.stars.reset();
                else
                    f.stars = v;
            });
            return;
        case C::ToggleUnplayed:
            filter_tail(world, [](BrowseFilter& f) { f.unplayed = !f.unplayed; });
            return;
        case C::ClearFilters:
            filter_tail(world, [](BrowseFilter& f) {
                // Starts from the default filter and carries over order and period, so clearing
                // changes what is filtered but not how the list is sorted.
                BrowseFilter cleared = default_community_filter();
                cleared.order = f.order;
                cleared.period = f.period;
                f = std::move(cleared);
            });
            return;
        case C::EditSearch:
            inputs::open_search_field(world, world.resource<CommunityState>().search);
            return;
        case C::ClearSearch:
            // The search is kept apart from the filter, so this does not go through filter_tail,
            // and the saved filter is not written.
            community_state_mut(world).set_if_neq(&CommunityState::search, std::string{});
            request_community_page(world);
            return;
        case C::NextPage:
            request_next_page(world);
            return;
        case C::Reload: {
            const EditorSide& side = inputs::editor_side(world);
            // Without the operation the tab counts as 0, so a reload falls back to the community
            // page; only tab 1 reloads the player's own maps.
            const uint8_t tab = side.hub_tab ? side.hub_tab(world) : 0;
            if (tab == 1)
                request_my_maps(world);
            else
                request_community_page(world);
            return;
        }
        case C::OpenCard: {
            const auto& cards = world.resource<CommunityState>().cards;
            // `cards` refers into the community state, which opening a map writes to, so the code
            // is passed as its own string. The result is ignored: a card without a usable code
            // opens nothing.
            if (n < cards.size()) (void)open_map_by_code(world, std::string(cards[n].codigo));
            return;
        }
        case C::SelectOrOpenCard: {
            const CommunityState& state = world.resource<CommunityState>();
            // The first press on a card selects it and the second opens it: with card 2 selected,
            // index 2 opens it, while index 3 moves the selection and plays the sound. The size
            // test keeps a selection left over from a longer list from being opened.
            if (n == state.selected && n < state.cards.size()) {
                community_action(world, {.tag = C::OpenCard, .n = n});
                return;
            }
            select_page_map(world, n);
            inputs::play_sfx(world, inputs::SOUND_CHANGE);
            return;
        }
        case C::SelectCard:
            // Unlike SelectOrOpenCard, this plays no sound and never opens, and repeating the
            // selected index does nothing.
            if (n != world.resource<CommunityState>().selected) select_page_map(world, n);
            return;
        case C::PlayCard: {
            const auto& cards = world.resource<CommunityState>().cards;
            // Passes a copy of the card, so the call does not depend on the list staying unchanged
            // while it runs.
            if (n < cards.size()) play_list_map(world, api::LevelCard(cards[n]));
            return;
        }
        case C::OpenMyMap: {
            const auto& mine = world.resource<CommunityState>().my_maps;
            if (n < mine.size()) (void)open_map_by_code(world, std::string(mine[n].card.codigo));
            return;
        }
        case C::PlayMyMap: {
            const auto& mine = world.resource<CommunityState>().my_maps;
            if (n < mine.size()) play_list_map(world, api::LevelCard(mine[n].card));
            return;
        }
        case C::PlayDraft:
            play_draft(world, n);
            return;
        case C::ViewInEditor:
            view_map_in_editor(world);
            return;
        case C::PlayOpened:
            play_opened_map(world);
            return;
        case C::SendToRoom:
            if (auto map = opened_map_text(world))
                run_editor_code_op<&EditorSide::send_room_custom_map>(world, EDITOR_SEND_ROOM_MAP,
                                                                      "send_room_custom_map", *map);
            return;
        case C::PickForRoom:
            if (auto map = opened_map_text(world))
                run_editor_code_op<&EditorSide::pick_room_custom_map>(world, EDITOR_PICK_ROOM_MAP,
                                                                      "pick_room_custom_map", *map);
            return;
        case C::CopyLink:
            copy_share_link(world);
            return;
        case C::RateOpened:
            rate_opened_map(world);
            return;
        case C::AskReport:
            // The sign-in check comes before the confirmation, so a signed-out player gets the
            // notice and not the report question.
            if (is_signed_in(world))
                set_map_confirm(world, CONFIRM_REPORT);
            else
                require_sign_in_notice(world);
            return;
        case C::Report:
            report_map(world, n);
            return;
        case C::CancelConfirm:
            // One command serves both questions: it resets the confirmation and also dismisses the
            // rating prompt, whichever of them was showing.
            set_map_confirm(world, CONFIRM_NONE);
            inputs::dismiss_rate_prompt(world);
            return;
        case C::EditInEditor:
            opened_detail_op(world, false);
            return;
        case C::CopyToEditor:
            opened_detail_op(world, true);
            return;
        case C::OpenBasedOn: {
            const auto& opened = world.resource<CommunityState>().opened;
            // The source map is known only from the detail, so this does nothing before the detail
            // arrives or when the map is based on no other.
            if (!opened || !opened->detail || !opened->detail->baseado_em) return;
            (void)open_map_by_code(world, std::string(opened->detail->baseado_em->codigo));
            return;
        }
        case C::UpdateFromDraft:
            update_map_from_draft(world);
            return;
        case C::Unpublish:
            unpublish_map(world);
            return;
        case C::SetTestMode:
            edit_dialog<TestRunSetup>(world, [&](TestRunSetup& s) { s.mode_choice = v; });
            return;
        case C::SetTestBots:
            edit_dialog<TestRunSetup>(world, [&](TestRunSetup& s) { s.bots = v; });
            return;
        case C::StepTestSetup:
            step_test_setup(world, action.a, action.b);
            return;
        case C::StartTestRun:
            start_test(world);
            return;
        case C::SetTestPlayers:
            edit_dialog<TestRunSetup>(world,
                                      [&](TestRunSetup& s) { s.players = clamp_players(v); });
            return;
        case C::SetChallengePlayers:
            edit_dialog<ChallengePlayCard>(
                world, [&](ChallengePlayCard& c) { c.players = clamp_players(v); });
            return;
        case C::SetChallengeDifficulty:
            // Capped at 2, the same upper end StepChallengeCard uses; `v` is unsigned, so no lower
            // bound is needed.
            edit_dialog<ChallengePlayCard>(
                world, [&](ChallengePlayCard& c) { c.difficulty = std::min<uint8_t>(v, 2); });
            return;
        case C::PlayChallenge:
            start_challenge_play(world);
            return;
        case C::StepChallengeCard:
            edit_dialog<ChallengePlayCard>(world, [&](ChallengePlayCard& c) {
                // The sums are computed as int, so 0 - 1 is -1 and clamps to 0 instead of wrapping
                // to 255. Difficulty and players are clamped separately, so one may stop at its
                // end while the other still moves.
                c.difficulty = static_cast<uint8_t>(std::clamp(c.difficulty + action.a, 0, 2));
                c.players = clamp_players(c.players + action.b);
            });
            return;
        case C::OpenPublish:
            open_publish_dialog(world);
            return;
        case C::SetPublishDifficulty:
            edit_dialog<PublishDialog>(world, [&](PublishDialog& d) {
                // Choosing the current difficulty again takes it back to 0, the unset value.
                d.difficulty = d.difficulty == v ? uint8_t{0} : v;
            });
            return;
        case C::TogglePublishTag:
            edit_dialog<PublishDialog>(world, [&](PublishDialog& d) {
                // The tags are one bit each in 16 bits: `n` = 4 gives the mask 16. Capping `n` at
                // 15 keeps the bit inside the mask.
                const auto bit = static_cast<uint16_t>(1u << std::min<uint64_t>(n, 15));
                // Removal is tested before the count, so a chosen tag can still be taken off when
                // three are set. A fourth tag is ignored, and edit_dialog then finds no change to
                // store.
                if ((d.tags & bit) != 0)
                    d.tags = static_cast<uint16_t>(d.tags & ~bit);
                else if (std::popcount(d.tags) < 3)
                    d.tags = static_cast<uint16_t>(d.tags | bit);
            });
            return;
        case C::Publish:
            publish_map(world);
            return;
        case C::UpdatePublished:
            update_published_map(world);
            return;
        case C::GoToSignIn:
            go_to_sign_in(world);
            return;
    }
}

}  // namespace dunavrel_client::community
