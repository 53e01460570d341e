// The server's replies to the community requests: pages, details, publications, updates,
// unpublications, votes, reports and the player's maps. A reply is applied only when its number
// is the one its kind's last request got.
#include <string>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"
#include "client/src/maps/community/play.hpp"
#include "client/src/maps/community/publish.hpp"

namespace dunavrel_client::community {
namespace {

namespace engine = dunavrel_engine;
using api::ApiFailure;
using api::ApiKind;
using api::ApiResult;
using engine::World;
using texts::MapsText;

std::string reply_text(texts::Language lang, MapsText key) {
    return std::string(texts::maps_text(lang, key));
}

// The share code the request of kinds 46-52 named.
std::string request_code(const api::ApiRequest& request) {
    return std::visit(
        [](const auto& k) -> std::string {
            // Decided at compile time for each request type: one with a code member gives it, one
            // without gives an empty string.
            if constexpr (requires { k.code; })
                return k.code;
            else
                return {};
        },
        request.value);
}

// An editor side without the document_open hook counts as having no document open, so the texts
// then go to the opened map's notice.
bool document_open(World& world) {
    const EditorSide& side = inputs::editor_side(world);
    if (side.document_open) return side.document_open(world);
    return false;
}

// A text shown: over the open document as a toast, else on the opened map.
void show_text(World& world, const std::string& text) {
    if (document_open(world)) return editor_toast(world, text);
    set_map_notice(world, text);
}

// The one failure kind for which apply_detail falls back on the map cache.
bool no_connection(const ApiFailure& failure) {
    return std::holds_alternative<ApiFailure::Transport>(failure.kind);
}
// True only for a refusal that carries NotFound; a failed connection says nothing about whether
// the map exists.
bool not_found(const ApiFailure& failure) {
    const auto* refused = std::get_if<ApiFailure::Rejected>(&failure.kind);
    return refused != nullptr && refused->error.error == api::ApiErrorCode::NotFound;
}
// Points into the failure itself, so the list can be used only while that failure lives; null for
// the other failure kinds.
const std::vector<api::LevelProblem>* problem_list(const ApiFailure& failure) {
    const auto* problems = std::get_if<ApiFailure::MapProblems>(&failure.kind);
    return problems != nullptr ? &problems->problems : nullptr;
}

// Takes the reply to the latest page request. The append flag that send_page stored belongs to
// that request, which is why the number is checked before the flag is read.
void apply_page(World& world, uint64_t id, const ApiResult& result, texts::Language lang) {
    auto s = community_state_mut(world);
    if (s.get().page_request != id) return;
    if (const auto* page = result.as<ApiResult::LevelsReply>()) {
        // A further page goes after the cards already held and keeps the selection; a fresh one
        // replaces them and selects its first card.
        if (s.get().append) {
            s->cards.insert(s->cards.end(), page->value.mapas.begin(), page->value.mapas.end());
        } else {
            s->cards = page->value.mapas;
            s->selected = 0;
        }
        s->page = page->value.pagina;
        s->pages = page->value.paginas;
        // The server's total is signed: a negative one becomes 0, since casting -1 would give the
        // largest 64-bit number.
        s->total = page->value.total > 0 ? static_cast<uint64_t>(page->value.total) : 0;
        s->page_status = PageStatus{PageState::Loaded, {}};
    } else if (const ApiFailure* failure = result.failure()) {
        s->page_status = PageStatus::failed(community_error_text(lang, *failure));
    } else {
        s->page_status = PageStatus::failed(reply_text(lang, MapsText::ServerRejected));
    }
    // Reached on success and failure alike, so the flag does not outlive the request it was set
    // for.
    s->append = false;
    // The empty check has to come first, because size() - 1 on an empty list would wrap to a huge
    // index.
    if (!s.get().cards.empty() && s.get().selected >= s.get().cards.size())
        s->selected = s.get().cards.size() - 1;
}

// Sorts a detail reply by its number. A prefetch only fills the store of details, while the opened
// map's own request also refreshes the map cache, the page and the notice. A reply that is
// neither, for instance because another map was opened meanwhile, is dropped.
void apply_detail(World& world, uint64_t id, const std::string& code, const ApiResult& result,
                  texts::Language lang) {
    const CommunityState& state = world.resource<CommunityState>();
    const auto* reply = result.as<ApiResult::LevelReply>();
    // The prefetch slot is freed on failure too, without a word to the player, and the opened map
    // stays as it is.
    if (state.prefetch && state.prefetch->second == id) {
        auto s = community_state_mut(world);
        s->prefetch.reset();
        if (reply != nullptr) remember_level_detail(s->details, code, reply->value);
        return;
    }
    if (!state.opened || state.opened->request != id) return;
    if (reply != nullptr) {
        const api::LevelDetail& detail = reply->value;
        // Only a map already in the cache is rewritten; looking at the page of another one adds
        // nothing here.
        if (const auto at = find_cached_map(inputs::map_cache(world).entries, code)) {
            if (auto entry = cache_entry_from_detail(world, detail)) {
                inputs::change_map_cache(world, [&](menu::MapCache& cache) {
                    // The entry of that code may hold an older key (the map was changed
                    // since): the fresh one takes its place, and what it knows carries over.
                    entry->code = cache.entries[*at].code;
                    entry->played = cache.entries[*at].played;
                    entry->ask = cache.entries[*at].ask;
                    (void)maps_cache::remember_cached_map(cache, std::move(*entry));
                });
            }
        }
        // Copied out of the block below, so that play_opened_map runs after the write access has
        // ended and with the detail already stored.
        bool autoplay = false;
        {
            auto s = community_state_mut(world);
            remember_level_detail(s->details, code, detail);
            OpenedMap& opened = *s->opened;
            opened.detail = detail;
            opened.status = PageStatus{PageState::Loaded, {}};
            opened.from_cache = 0;
            opened.notice.reset();
            autoplay = opened.autoplay != 0;
        }
        if (autoplay) play_opened_map(world);
        // The automated runs' sheet over the page: the rating question, or the report reasons.
        const std::optional<std::string> sheet = inputs::read_switch(world, "KOVARN_PAGE_SHEET");
        if (sheet == "rate")
            rate_opened_map(world);
        else if (sheet == "report")
            set_map_confirm(world, 1);
        return;
    }
    // Neither a level nor a failure means a reply of another type, which is shown as a refusal by
    // the server.
    const ApiFailure* failure = result.failure();
    if (failure == nullptr) {
        community_state_mut(world)->opened->status =
            PageStatus::failed(reply_text(lang, MapsText::ServerRejected));
        return;
    }
    // A search text can have the shape of a share code without naming a map. The page then closes
    // quietly and the search results stay, whereas a map opened in another way gets the error
    // text.
    if (not_found(*failure) && state.opened->from_search != 0) {
        community_state_mut(world)->opened.reset();
        return;
    }
    // Without a connection the page is filled from the map cache if it holds this code. from_cache
    // marks it until a later detail reply sets it back to 0.
    if (no_connection(*failure)) {
        if (const auto at = find_cached_map(inputs::map_cache(world).entries, code)) {
            api::LevelDetail cached =
                level_detail_from_cache(inputs::map_cache(world).entries[*at]);
            auto s = community_state_mut(world);
            s->opened->detail = std::move(cached);
            s->opened->status = PageStatus{PageState::Loaded, {}};
            s->opened->from_cache = 1;
            return;
        }
    }
    community_state_mut(world)->opened->status =
        PageStatus::failed(community_error_text(lang, *failure));
}

// Ends the sending state of the publish dialog and gives it the reason. When add_server_problems
// takes the server's problems, the message refers to that list and replaces the general error
// text.
void apply_publish_error(World& world, texts::Language lang, const ApiFailure& failure) {
    std::string text = community_error_text(lang, failure);
    if (const auto* problems = problem_list(failure);
        problems != nullptr && add_server_problems(world, lang, *problems))
        text = reply_text(lang, MapsText::ServerRejectedWithList);
    // The dialog is edited on a copy and put back whole; if it is no longer the publish dialog,
    // nothing is touched.
    const EditorDialog open = inputs::dialog(world);
    if (const auto* dialog = std::get_if<PublishDialog>(&open)) {
        PublishDialog next = *dialog;
        next.sending = false;
        next.message = std::move(text);
        inputs::set_dialog(world, std::move(next));
    }
}

void apply_published(World& world, uint64_t id, const ApiResult& result, texts::Language lang) {
    if (world.resource<CommunityState>().publish_request != id) return;
    if (const ApiFailure* failure = result.failure())
        return apply_publish_error(world, lang, *failure);
    const auto* published = result.as<ApiResult::PublishedReply>();
    const std::string code = published != nullptr ? published->value.codigo : std::string{};
    if (document_open(world)) {
        // The code is set before the draft is saved, so that the stored draft already carries it.
        const EditorSide& side = inputs::editor_side(world);
        if (side.set_document_code)
            side.set_document_code(world, code);
        else
            inputs::log_missing_editor(world, EDITOR_SET_DOCUMENT_CODE, "set_document_code");
        if (side.save_editor_draft)
            side.save_editor_draft(world);
        else
            inputs::log_missing_editor(world, EDITOR_SAVE_DRAFT, "save_editor_draft");
    }
    if (std::holds_alternative<PublishDialog>(inputs::dialog(world)))
        inputs::set_dialog(world, std::monostate{});
    // The player's list lacks the new map, so its earlier status is dropped.
    community_state_mut(world)->my_maps_status = PageStatus{};
    editor_toast(world, reply_text(lang, MapsText::PublishedCode) + " " + code);
}

void apply_updated(World& world, uint64_t id, const std::string& code, const ApiResult& result,
                   texts::Language lang) {
    if (world.resource<CommunityState>().update_request != id) return;
    if (const ApiFailure* failure = result.failure()) {
        // The problem list belongs to a document, so it is filled only while one is open; the
        // error text is shown either way.
        if (const auto* problems = problem_list(*failure);
            problems != nullptr && document_open(world))
            (void)add_server_problems(world, lang, *problems);
        return show_text(world, community_error_text(lang, *failure));
    }
    community_state_mut(world)->my_maps_status = PageStatus{};
    const std::string text = reply_text(lang, MapsText::MapUpdated);
    if (document_open(world)) return editor_toast(world, text);
    set_map_notice(world, text);
    if (!world.resource<CommunityState>().opened) return;
    // The opened map still shows the detail from before the update. Asking again and storing the
    // new number as its request is what lets apply_detail accept the answer.
    const uint64_t again = community_api_request(world, api::ApiRequest::GetLevel{code});
    auto s = community_state_mut(world);
    // Checked again because the send in between was handed the whole world.
    if (s.get().opened) s->opened->request = again;
}

void apply_unpublished(World& world, uint64_t id, const std::string& code, const ApiResult& result,
                       texts::Language lang) {
    if (world.resource<CommunityState>().unpublish_request != id) return;
    if (const ApiFailure* failure = result.failure()) {
        // A failure clears the unpublishing mark, but only if the map on show is still the one the
        // request named.
        if (auto s = community_state_mut(world); s.get().opened && s.get().opened->code == code)
            s->opened->unpublishing = 0;
        return set_map_notice(world, community_error_text(lang, *failure));
    }
    const EditorSide& side = inputs::editor_side(world);
    if (side.clear_draft_codes)
        side.clear_draft_codes(world, code);
    else
        inputs::log_missing_editor(world, EDITOR_CLEAR_DRAFT_CODES, "clear_draft_codes");
    // An open document with this code is given an empty one, by which the actions menu tells an
    // unpublished document from a published one.
    if (document_open(world) && side.document_code && side.document_code(world) == code &&
        side.set_document_code)
        side.set_document_code(world, std::string{});
    auto s = community_state_mut(world);
    std::erase_if(s->my_maps, [&](const api::MyLevel& m) { return m.card.codigo == code; });
    std::erase_if(s->cards, [&](const api::LevelCard& c) { return c.codigo == code; });
    // The removal can leave the selection past the end: with 5 cards, removing the last while
    // index 4 is selected moves it to 3. An empty list gives 0.
    if (s.get().selected >= s.get().cards.size())
        s->selected = s.get().cards.empty() ? 0 : s.get().cards.size() - 1;
    s->opened.reset();
}

// The rating module applies the vote to its question and the cache; the opened map of that code
// shows the detail the vote came back with.
void apply_vote(World& world, const std::string& code, const ApiResult& result,
                texts::Language lang) {
    const auto* reply = result.as<ApiResult::LevelReply>();
    if (reply == nullptr) return;
    const auto& opened = world.resource<CommunityState>().opened;
    // The share code decides here and not a request number, so a vote that returns after another
    // map was opened leaves that map's detail alone.
    if (!opened || opened->code != code) return;
    auto s = community_state_mut(world);
    s->opened->detail = reply->value;
    s->opened->notice = reply_text(lang, MapsText::ThanksForVoting);
}

void apply_report(World& world, uint64_t id, const ApiResult& result, texts::Language lang) {
    if (world.resource<CommunityState>().report_request != id) return;
    const ApiFailure* failure = result.failure();
    // Anything but a failure counts as sent.
    if (failure == nullptr) return set_map_notice(world, reply_text(lang, MapsText::ReportSent));
    const auto* problems = problem_list(*failure);
    if (problems != nullptr && !problems->empty() && problems->front().codigo == "ja_denunciou")
        return set_map_notice(world, reply_text(lang, MapsText::AlreadyReported));
    set_map_notice(world, community_error_text(lang, *failure));
}

// Success replaces the whole list; a failure changes only the status, so maps loaded earlier stay
// in the state.
void apply_my_maps(World& world, uint64_t id, const ApiResult& result, texts::Language lang) {
    auto s = community_state_mut(world);
    if (s.get().my_maps_request != id) return;
    if (const auto* mine = result.as<ApiResult::MyLevelsReply>()) {
        s->my_maps = mine->value.mapas;
        s->my_maps_status = PageStatus{PageState::Loaded, {}};
    } else if (const ApiFailure* failure = result.failure()) {
        s->my_maps_status = PageStatus::failed(community_error_text(lang, *failure));
    } else {
        s->my_maps_status = PageStatus::failed(reply_text(lang, MapsText::ServerRejected));
    }
}

}  // namespace

// Routes a reply by the kind of the request that caused it. The number is the one the request got
// when it was sent, which the handlers compare with the one they stored.
void apply_community_reply(World& world, uint64_t id, const api::ApiRequest& request,
                           const ApiResult& result) {
    const texts::Language lang = inputs::language(world);
    // Read from the request and not from the reply, so that a failure can be matched to its map as
    // well.
    const std::string code = request_code(request);
    switch (request.kind()) {
        case ApiKind::ListLevels:
            return apply_page(world, id, result, lang);
        case ApiKind::GetLevel:
            return apply_detail(world, id, code, result, lang);
        case ApiKind::PublishLevel:
            return apply_published(world, id, result, lang);
        case ApiKind::UpdateLevel:
            return apply_updated(world, id, code, result, lang);
        case ApiKind::DeleteLevel:
            return apply_unpublished(world, id, code, result, lang);
        // Success and failure are both ignored: no state here waits for this reply.
        case ApiKind::RecordLevelPlay:
            return;
        case ApiKind::VoteLevel:
            return apply_vote(world, code, result, lang);
        case ApiKind::ReportLevel:
            return apply_report(world, id, result, lang);
        case ApiKind::GetMyLevels:
            return apply_my_maps(world, id, result, lang);
        default:
            return;
    }
}

// Builds the detail that apply_detail shows without a connection. Fields not set here keep the
// defaults of LevelDetail, and played is reduced to yes or no, so 3 becomes true.
api::LevelDetail level_detail_from_cache(const menu::MapCacheEntry& entry) {
    api::LevelDetail d;
    d.card.codigo = entry.code;
    d.card.chave = entry.key;
    d.card.nome = entry.name;
    d.card.autor = entry.author;
    d.card.tipo = entry.kind;
    d.card.corpo = entry.body;
    d.estado = "public";
    d.ja_joguei = entry.played != 0;
    d.sou_autor = entry.mine;
    return d;
}

}  // namespace dunavrel_client::community
