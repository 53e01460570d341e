// The question's tags and rows, the lookups into the map cache, the answers and the vote they
// send, the vote's reply, and the two queued rating commands.
#include <algorithm>
#include <bit>
#include <utility>

#include "client/src/maps/rate/inputs.hpp"
#include "client/src/maps/rate/rate.hpp"

namespace dunavrel_client::rate {
namespace {

namespace engine = dunavrel_engine;
using engine::World;
using texts::MapsText;

// Seconds after opened_at during which an after-play question takes no answers; in_first_second
// compares against it.
constexpr float FIRST_SECOND = 1.0f;
// One low bit for each catalogue tag, so a bit past the end of MAP_TAGS is never added to a
// question.
constexpr uint16_t TAG_BITS = (1u << dunavrel_protocol::MAP_TAG_COUNT) - 1u;
// The dialog's tags row greys out at the same count with its own literal 3, so change both
// together.
constexpr int MAX_TAGS = 3;

// Folds only A to Z by adding 32 ('Q', 81, becomes 'q', 113), so the result does not depend on the
// locale and other bytes must match exactly.
bool ascii_equal(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() &&
           std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

uint8_t clamp_byte(uint8_t value, uint8_t low, uint8_t high) {
    return std::clamp(value, low, high);
}

// The value is a position in MAP_TAGS, capped at 15 to keep the shift inside the 16-bit mask.
// Removing a tag works even at the limit, while adding needs a free place: with tags 0b0111, value
// 1 gives 0b0101 and value 3 changes nothing.
void toggle_tag(RateQuestion& q, uint8_t value) {
    const uint16_t bit = static_cast<uint16_t>(1u << std::min<uint8_t>(value, 15));
    if ((q.tags & bit) != 0) {
        q.tags = static_cast<uint16_t>(q.tags & ~bit);
    } else if (std::popcount(q.tags) < MAX_TAGS && (bit & TAG_BITS) != 0) {
        q.tags = static_cast<uint16_t>(q.tags | bit);
    }
}

// Edits the caller's copy, which send_map_rating then stores. Without stars nothing goes out and
// the question only gains a notice. Once sending is set, send_map_rating refuses further answers
// until apply_vote_reply handles the reply.
void send_vote(World& world, RateQuestion& q) {
    if (q.stars == 0) {
        q.notice = std::string(texts::maps_text(inputs::language(world), MapsText::PickStars));
        return;
    }
    q.notice.reset();
    inputs::send_request(world, api::ApiRequest::VoteLevel{q.code, vote_body(q)});
    q.sending = true;
}

// Turning an after-play question down counts in the map's record, unless the vote could not
// reach the server.
void count_dismissal(World& world, const RateQuestion& q) {
    if (q.context != CONTEXT_AFTER_PLAY || q.unreachable) return;
    const auto found = find_cached_map_by_code(inputs::map_cache(world), q.code);
    if (!found) return;
    inputs::change_cache_entry(world, *found, [](menu::MapCacheEntry& entry) {
        // The sum is an int, so a full counter stays at 255 instead of wrapping to 0 in the cast.
        entry.ask.dismissed = static_cast<uint8_t>(std::min(entry.ask.dismissed + 1, 255));
        entry.ask.since = 0;
    });
}

}  // namespace

// Returns ascending positions in MAP_TAGS, not ids. A position is also the tag's bit in the
// question's mask and the value of a Tag answer, while the focused choice indexes this filtered
// list: if a kind fits tags 0, 2 and 5, choice 1 is tag 2.
std::vector<uint8_t> rating_tag_keys(std::string_view kind) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < dunavrel_protocol::MAP_TAGS.size(); ++i)
        if (inputs::tag_fits(dunavrel_protocol::MAP_TAGS[i].id, kind))
            out.push_back(static_cast<uint8_t>(i));
    return out;
}

// Adds the tag's position to TagMaze, so the tag texts in MapsText must be consecutive and in the
// order of MAP_TAGS.
std::string_view rating_tag_label(texts::Language lang, std::string_view key) {
    for (size_t i = 0; i < dunavrel_protocol::MAP_TAGS.size(); ++i)
        if (dunavrel_protocol::MAP_TAGS[i].id == key)
            return texts::maps_text(
                lang, static_cast<MapsText>(std::to_underlying(MapsText::TagMaze) + i));
    return "?";
}

// A count, not the last index; a row number outside the enum gives 0.
uint64_t row_choices(RateRow row, std::string_view kind) {
    switch (row) {
        case RateRow::Stars:
            return 5;
        case RateRow::Difficulty:
            return 4;
        case RateRow::Tags:
            return rating_tag_keys(kind).size();
        case RateRow::Buttons:
            return 2;
    }
    return 0;
}

std::optional<size_t> find_cached_map_by_key(const menu::MapCache& cache,
                                             const dunavrel_core::MapId& id) {
    const std::string hex = inputs::map_id_hex(id);
    for (size_t i = 0; i < cache.entries.size(); ++i)
        if (cache.entries[i].key == hex) return i;
    return std::nullopt;
}

std::optional<size_t> find_cached_map_by_code(const menu::MapCache& cache, std::string_view code) {
    // Without this check an empty code would match the first entry that has no code.
    if (code.empty()) return std::nullopt;
    for (size_t i = 0; i < cache.entries.size(); ++i)
        if (ascii_equal(cache.entries[i].code, code)) return i;
    return std::nullopt;
}

// A difficulty of 0 means none was picked and leaves the field unset. Walking the kind's own tags
// drops any set bit that does not fit the kind.
api::VoteRequest vote_body(const RateQuestion& q) {
    api::VoteRequest body;
    body.estrelas = q.stars;
    if (q.difficulty != 0) body.dificuldade = q.difficulty;
    for (const uint8_t index : rating_tag_keys(q.kind))
        if ((q.tags & (1u << index)) != 0)
            body.etiquetas.emplace_back(dunavrel_protocol::MAP_TAGS[index].id);
    return body;
}

float rating_clock(const World& world) {
    return inputs::frame_secs(world);
}

// Opened at 12.0, an after-play question still ignores input at 12.9 and takes it from 13.0. A
// community question never waits.
bool in_first_second(const World& world, const RateQuestion& q) {
    return q.context == CONTEXT_AFTER_PLAY && rating_clock(world) - q.opened_at < FIRST_SECOND;
}

// Presses and queued answers both end here, so these checks hold for every input, Dismiss
// included: nothing is accepted while a vote is under way.
void send_map_rating(World& world, uint8_t action, uint8_t value) {
    const Rate& rate = world.resource<Rate>();
    if (!rate.question || rate.question->sending || in_first_second(world, *rate.question)) return;
    RateQuestion q = *rate.question;
    switch (static_cast<RateAction>(action)) {
        case RateAction::Stars:
            q.stars = clamp_byte(value, 1, 5);
            break;
        case RateAction::Difficulty:
            // Picking the current difficulty again clears it: 2 on 2 gives 0. Stars have no such
            // toggle.
            q.difficulty = value == q.difficulty ? 0 : clamp_byte(value, 1, 4);
            break;
        case RateAction::Tag:
            toggle_tag(q, value);
            break;
        case RateAction::Send:
            send_vote(world, q);
            break;
        case RateAction::Dismiss:
            count_dismissal(world, q);
            world.resource_mut<Rate>()->question.reset();
            inputs::refresh_community_view(world);
            // Returns before the write below, which would put the copied question back.
            return;
        default:
            return;
    }
    world.resource_mut<Rate>().set_if_neq(Rate{std::move(q)});
    inputs::refresh_community_view(world);
}

// Tests through the read-only access first, so Rate is not touched when there is no question.
// Unlike the Dismiss answer, this leaves the map's record alone.
void dismiss_rate_prompt(World& world) {
    if (world.resource<Rate>().question) world.resource_mut<Rate>()->question.reset();
}

void close_rate_question(World& world) {
    dismiss_rate_prompt(world);
}

// The reply may come after its question was closed or replaced, so the codes are compared before
// the question is touched. A failure keeps the question and its picks for another try; a success
// closes it.
void apply_vote_reply(World& world, const api::ApiEvent& event) {
    const auto* vote = event.request.as<api::ApiRequest::VoteLevel>();
    if (vote == nullptr) return;
    const Rate& rate = world.resource<Rate>();
    const bool same = rate.question && ascii_equal(rate.question->code, vote->code);
    if (const api::ApiFailure* failure = event.result.failure()) {
        if (!same) return;
        RateQuestion q = *rate.question;
        q.sending = false;
        q.notice = inputs::failure_text(world, *failure);
        // Remembered so that turning the question down later is not counted against the map; a
        // failure of another kind clears it again.
        q.unreachable = std::holds_alternative<api::ApiFailure::Transport>(failure->kind);
        world.resource_mut<Rate>().set_if_neq(Rate{std::move(q)});
        inputs::refresh_community_view(world);
        return;
    }
    if (same) world.resource_mut<Rate>()->question.reset();
    // Runs even when the question is gone, because the vote itself was accepted.
    if (const auto found = find_cached_map_by_code(inputs::map_cache(world), vote->code))
        inputs::change_cache_entry(world, *found,
                                   [](menu::MapCacheEntry& entry) { entry.ask.voted = true; });
    inputs::refresh_community_view(world);
}

void queue_rate_answer(engine::Commands commands, uint8_t action, uint8_t value) {
    commands.add([action, value](World& world) {
        send_map_rating(world, action, value);
        world.flush();
    });
}

void queue_rate_dismiss(engine::Commands commands) {
    queue_rate_answer(commands, std::to_underlying(RateAction::Dismiss), 0);
}

}  // namespace dunavrel_client::rate
