// The map rating: the one open question that asks the player to rate a community map (stars, an
// optional difficulty and up to three tags), raised after a match on a cached community map or
// by the community screen; its input, the overlay that shows it over a match's results, the
// answers and the vote they send, the vote's reply, and the lookups into the map cache.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/system.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::editor::icons {
struct Icons;
}

namespace dunavrel_client::rate {

// Where a question was raised, and so who shows it and drives it.
inline constexpr uint8_t CONTEXT_COMMUNITY = 0;   // the community screen of the editor hub
inline constexpr uint8_t CONTEXT_AFTER_PLAY = 1;  // over the results of a finished match

// The rows of the dialog, top to bottom.
enum class RateRow : uint8_t { Stars = 0, Difficulty, Tags, Buttons };

// The answers `send_map_rating` takes; each carries one value byte.
enum class RateAction : uint8_t { Stars = 0, Difficulty, Tag, Send, Dismiss };

struct RateQuestion {
    std::string code;  // the map's share code
    std::string name;  // only drawn, never parsed
    std::string kind;  // "arena", "desafio" or "br": the tags it offers
    std::optional<std::string> notice;
    uint64_t row = 0;
    uint64_t choice = 0;
    float opened_at = 0.0f;  // the frame clock's seconds when it was raised
    uint16_t tags = 0;       // bit i: catalogue tag i chosen; only the 14 low bits, at most 3
    bool sending = false;
    uint8_t context = CONTEXT_COMMUNITY;
    bool unreachable = false;  // the last vote did not reach the server
    uint8_t stars = 0;         // 1-5; 0 none yet
    uint8_t difficulty = 0;    // 1-4; 0 none
    friend bool operator==(const RateQuestion&, const RateQuestion&) = default;
};

// A resource: the open question, at most one; a new one replaces it whole.
struct Rate {
    std::optional<RateQuestion> question;
    friend bool operator==(const Rate&, const Rate&) = default;
};

// Marks the root of the overlay over a match's results.
struct QuestionOverlay {};

// Seams the community module writes: the community screen's redraw of its copy of the question
// (nothing runs while it is absent), and whether the last community call got no answer at all
// (the question is not asked offline).
struct RefreshCommunityView {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
struct CommunityOffline {
    bool on = false;
};

// ---- Tags.

// The catalogue indices of the tags a map kind offers, in catalogue order; none for a kind
// other than "arena", "desafio" and "br".
[[nodiscard]] std::vector<uint8_t> rating_tag_keys(std::string_view kind);
// The tag's label; "?" for a key outside the catalogue.
[[nodiscard]] std::string_view rating_tag_label(texts::Language lang, std::string_view key);
// The choices of a row of a question of that kind: 5 stars, 4 difficulties, its tags, 2 buttons.
[[nodiscard]] uint64_t row_choices(RateRow row, std::string_view kind);

// ---- The map cache.

// The first entry whose key is the map id's 32 hexadecimal digits; none on a miss. Looking
// marks nothing: only a real change of an entry marks the cache changed.
[[nodiscard]] std::optional<size_t> find_cached_map_by_key(const menu::MapCache& cache,
                                                           const dunavrel_core::MapId& id);
// The first entry whose share code equals `code`, ASCII case ignored; none for an empty code.
[[nodiscard]] std::optional<size_t> find_cached_map_by_code(const menu::MapCache& cache,
                                                            std::string_view code);

// ---- The answers.

// The vote's body: the stars, the difficulty (none for 0) and the chosen tags' keys in the order
// of the kind's list (tags outside it are never sent).
[[nodiscard]] api::VoteRequest vote_body(const RateQuestion& question);
// One answer to the open question: stars, difficulty, a tag on or off, send the vote, or turn the
// question down (an after-play one not answered for lack of connection counts in the cache).
// Nothing while the vote is out or in an after-play question's first second.
void send_map_rating(dunavrel_engine::World& world, uint8_t action, uint8_t value);
// Removes the question, the cache untouched.
void dismiss_rate_prompt(dunavrel_engine::World& world);
// The community screen leaves the map: the question goes.
void close_rate_question(dunavrel_engine::World& world);
// The frame clock's seconds, which a question's first second counts from.
[[nodiscard]] float rating_clock(const dunavrel_engine::World& world);
// An after-play question in its first second takes no key and no answer yet.
[[nodiscard]] bool in_first_second(const dunavrel_engine::World& world, const RateQuestion& q);
// The vote's reply: on success the question of that code goes and the cache entry is voted; a
// failure ends the sending with its text, and marks a vote that never reached the server.
void apply_vote_reply(dunavrel_engine::World& world, const api::ApiEvent& event);

// The two queued rating commands: an answer (action and value), and the dismissal on back.
void queue_rate_answer(dunavrel_engine::Commands commands, uint8_t action, uint8_t value);
void queue_rate_dismiss(dunavrel_engine::Commands commands);

// ---- Raising the question after a match.

// Whether the question is due for an entry's record after a match of that mode and length.
[[nodiscard]] bool rating_due(const menu::MapAsk& ask, dunavrel_core::Mode mode, uint32_t ticks,
                              bool victory);
// The match's end as the play report words it: "vitoria", "derrota" or "empate".
[[nodiscard]] std::string_view play_outcome(const dunavrel_engine::World& world, bool online);
// The results' commands after a finished match: the local one reports the play of a cached map
// with a share code and asks when due; the online one asks for a room's custom map.
void after_local_map_match(dunavrel_engine::World& world);
void after_online_map_match(dunavrel_engine::World& world);

// ---- Input and the overlay.

// One frame of keys, pads and phone-pad navigation for a question of `context`.
void handle_rate_input(dunavrel_engine::World& world, dunavrel_engine::Commands commands,
                       uint8_t context);
void rate_input_after_play(dunavrel_engine::SystemCtx& ctx);
void rate_input_in_editor(dunavrel_engine::SystemCtx& ctx);

// What the dialog is built with.
struct DialogLook {
    ui_kit::Kit kit;
    const editor::icons::Icons* icons = nullptr;  // the stars' pictures; the atlas star without
    texts::Language lang = texts::Language::En;
    bool show_focus = true;
    float width = 300.0f;
    float star_size = 15.0f;
};
// The dialog's column under `parent`: title, stars, difficulty, tags, notice, buttons. The
// buttons queue the rating commands.
void build_rate_dialog(dunavrel_engine::ChildCommands& parent, const DialogLook& look,
                       const RateQuestion& question);
// Update, in the match state: the overlay rebuilt only when the question or the input device
// changed.
void show_rate_dialog(dunavrel_engine::SystemCtx& ctx);
// PreUpdate: the input's and the results' facts that an after-play question shows.
void publish_rate_facts(dunavrel_engine::SystemCtx& ctx);

// Inserts `Rate`, declares the community refresh's seam, fills the results' rating operations and
// registers the input, overlay, facts and vote-reply systems.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::rate
