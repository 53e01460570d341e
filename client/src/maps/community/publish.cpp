// Publishing the open map and its new versions, unpublishing, reporting and rating an opened map,
// the checks before each request, the two-step confirmations and the sign-in gate.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"
#include "client/src/maps/community/publish.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/match/challenge_check.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::community {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::World;
using texts::MapsText;

// The report's reason number is an index into this array and the text goes to the server as it
// stands. Changing the order changes what every reason button sends, and translating a word
// changes what the server receives.
inline constexpr std::array<std::string_view, 4> REPORT_REASONS = {"ofensivo", "quebrado", "copia",
                                                                   "spam"};

std::string publish_text(const World& world, MapsText key) {
    return std::string(texts::maps_text(inputs::language(world), key));
}

// Nothing comes back both when the editor has no open document and when the app has no such
// operation; callers treat the two alike, and only the second is logged.
std::optional<OpenDocument> publish_document(World& world) {
    const EditorSide& side = inputs::editor_side(world);
    if (!side.open_document) {
        inputs::log_missing_editor(world, EDITOR_OPEN_DOCUMENT, "open_document");
        return std::nullopt;
    }
    return side.open_document(world);
}

void save_draft(World& world) {
    const EditorSide& side = inputs::editor_side(world);
    if (!side.save_editor_draft) {
        inputs::log_missing_editor(world, EDITOR_SAVE_DRAFT, "save_editor_draft");
        return;
    }
    // The operation is copied before the call because it receives the whole world, and so may
    // change the EditorSide that side refers to while it is still running.
    auto save = side.save_editor_draft;
    save(world);
}

bool is_challenge(const OpenDocument& document) {
    return document.doc.kind == core::CustomMapKind::Desafio;
}

// The state of a tape on a map document: a win of exactly that map, or not.
uint8_t tape_state_on(const core::CustomMapDoc& doc, const std::string& tape_text) {
    // Other kinds of map have no use for a tape, so they answer TAPE_NONE even when a tape is
    // present. For a challenge the cheap tests come first: the tape must read, then name this map,
    // and only then is the map built and the win checked.
    if (doc.kind != core::CustomMapKind::Desafio || tape_text.empty()) return TAPE_NONE;
    const std::expected<core::Tape, std::string> tape = core::check_tape(tape_text);
    if (!tape) return TAPE_STALE;
    const core::MapId id = core::custom_map_id(doc);
    // The id is worked out from the document as it is now, so a tape won before the map was
    // changed names another id and counts as stale.
    if (tape->mapa != id) return TAPE_STALE;
    auto map = core::build_custom_map(doc, core::campaign_catalog().enemies);
    if (!map) return TAPE_STALE;
    // check_challenge is given the map by its id in the set, so the built map must carry the same
    // id the tape names before it is added.
    map->id = id;
    core::CustomMapSet maps;
    (void)maps.add(std::move(*map));
    // The result is the ground for refusing the tape, so a value means stale and an empty result
    // means a true win.
    const auto refuted = core::check_challenge(core::program_campaign(), maps, id, tape_text, {});
    return refuted ? TAPE_STALE : TAPE_WON;
}

// Advice never keeps a map back; an error does.
bool has_error(const OpenDocument& document) {
    return std::ranges::any_of(document.problems,
                               [](const core::MapIssue& issue) { return !issue.warning; });
}

// The first check that keeps the document from being sent, as the text that says so.
std::optional<MapsText> failed_check(const OpenDocument& document) {
    // The order decides which message the player gets when several checks fail: map errors, then
    // the name, then the tape. The tape comes last because checking it may mean building the map
    // and going through the whole win.
    if (has_error(document)) return MapsText::FixBeforePublishing;
    if (!publish_name_fits(document.name)) return MapsText::NameLength;
    if (!is_challenge(document)) return std::nullopt;
    switch (draft_publish_state(document)) {
        case TAPE_NONE:
            return MapsText::ChallengeNeedsTape;
        case TAPE_STALE:
            return MapsText::ChallengeChanged;
        default:
            return std::nullopt;
    }
}

// slot names the member of CommunityState that keeps the request's number, so updates, removals
// and reports share this code. A newer request of the same kind overwrites the number of the one
// before.
void send_opened_request(World& world, api::ApiRequest request, uint64_t CommunityState::* slot) {
    const uint64_t id = community_api_request(world, std::move(request));
    community_state_mut(world).set_if_neq(slot, id);
}

}  // namespace

uint8_t draft_publish_state(const OpenDocument& document) {
    return tape_state_on(document.doc, document.tape);
}

bool publish_name_fits(std::string_view name) {
    const std::string trimmed = trimmed_ascii(name);
    // Characters are counted, not bytes, after the outer blanks are gone: "Łódź" has 4 although it
    // takes 7 bytes, and " ab " has 2 and is refused. Both ends of the range, 3 and 32, are
    // allowed.
    const size_t chars = core::utf8_scalar_count(trimmed);
    return chars >= 3 && chars <= 32;
}

// Builds the request from the document and the dialog's choices, trimming the name just as
// publish_name_fits does, so the text that was measured is the text that is sent. It checks
// nothing itself; publish_map runs failed_check first.
api::LevelSubmission publish_body(const OpenDocument& document, const PublishDialog& dialog) {
    api::LevelSubmission body;
    body.corpo = core::write_custom_map(document.doc);
    body.nome = trimmed_ascii(document.name);
    body.descricao = trimmed_ascii(document.description);
    // A difficulty of 0 means none was chosen, and the field is then left unset.
    if (dialog.difficulty != 0) body.dificuldade = dialog.difficulty;
    const std::string_view kind = core::custom_map_kind_name(document.doc.kind);
    for (size_t i = 0; i < inputs::map_tag_count(); ++i) {
        // Bit i stands for the tag map_tag_key(i): a tags value of 5 picks tags 0 and 2. A picked
        // tag that does not fit the map's kind is dropped without a message.
        if ((dialog.tags & (1u << i)) == 0) continue;
        const std::string_view key = inputs::map_tag_key(i);
        if (inputs::tag_fits_kind(key, kind)) body.etiquetas.emplace_back(key);
    }
    if (is_challenge(document) && !document.tape.empty()) body.fita = document.tape;
    if (!document.base_code.empty()) body.baseado_em = document.base_code;
    return body;
}

void open_publish_dialog(World& world) {
    if (!is_signed_in(world)) {
        go_to_sign_in(world);
        return;
    }
    const std::optional<OpenDocument> document = publish_document(world);
    if (!document || document->view_only) return;
    // A document that has a code is already published, so it goes straight to a new version and
    // the dialog, which is for first publications, stays closed.
    if (!document->code.empty()) {
        update_published_map(world);
        return;
    }
    inputs::set_dialog(world, PublishDialog{});
    refresh_community_view(world);
}

void publish_map(World& world) {
    const EditorDialog open = inputs::dialog(world);
    const auto* dialog = std::get_if<PublishDialog>(&open);
    // The sending flag set further down is what stops a second press from publishing the map
    // twice.
    if (dialog == nullptr || dialog->sending) return;
    const PublishDialog held = *dialog;
    const std::optional<OpenDocument> document = publish_document(world);
    // A failed check ends this without a message, whereas update_published_map shows a toast with
    // the reason.
    if (!document || failed_check(*document)) return;
    api::LevelSubmission body = publish_body(*document, held);
    // The draft is saved before the request goes out, so the author's work is kept whatever the
    // server answers.
    save_draft(world);
    const uint64_t id =
        community_api_request(world, api::ApiRequest::PublishLevel{std::move(body)});
    community_state_mut(world)->publish_request = id;
    // The dialog goes on with its choices, without the old message, while the map is sent.
    PublishDialog sending;
    sending.sending = true;
    sending.tags = held.tags;
    sending.difficulty = held.difficulty;
    inputs::set_dialog(world, sending);
    refresh_community_view(world);
}

void update_published_map(World& world) {
    if (!is_signed_in(world)) {
        go_to_sign_in(world);
        return;
    }
    const std::optional<OpenDocument> document = publish_document(world);
    // A document never published has no address to send a new version to.
    if (!document || document->code.empty()) return;
    // Unlike the first publication, no dialog is open here, so the reason is told in a toast.
    if (const auto failed = failed_check(*document)) {
        editor_toast(world, publish_text(world, *failed));
        return;
    }
    save_draft(world);
    std::optional<std::string> tape;
    // For a challenge failed_check has already made sure that the tape is a win of this map. For
    // other kinds the field stays unset, even if the document holds a tape.
    if (is_challenge(*document)) tape = document->tape;
    send_map_update(world, document->code, core::write_custom_map(document->doc),
                    trimmed_ascii(document->name), trimmed_ascii(document->description),
                    std::move(tape));
    editor_toast(world, publish_text(world, MapsText::SendingDots));
}

// Sends a new version of the map on screen from the player's own draft of it, without opening that
// draft in the editor. The draft is found by the published code, and without one the player is
// told to update from the editor.
void update_map_from_draft(World& world) {
    const auto& opened = world.resource<CommunityState>().opened;
    if (!opened) return;
    // Copied because opened refers into the world's state, which the calls below may change.
    const std::string code = opened->code;
    const EditorSide& side = inputs::editor_side(world);
    std::optional<DraftText> draft;
    if (side.find_published_draft)
        draft = side.find_published_draft(world, code);
    else
        inputs::log_missing_editor(world, EDITOR_FIND_PUBLISHED_DRAFT, "find_published_draft");
    if (!draft) {
        set_map_notice(world, publish_text(world, MapsText::UpdateFromEditor));
        return;
    }
    // A challenge goes out only with a win of exactly the draft's map; a text that does not read
    // is the server's to refuse.
    if (auto doc = core::read_custom_map(draft->body);
        doc && doc->kind == core::CustomMapKind::Desafio &&
        tape_state_on(*doc, draft->tape) != TAPE_WON) {
        set_map_notice(world, publish_text(world, MapsText::ChallengeChanged));
        return;
    }
    std::optional<std::string> tape;
    if (!draft->tape.empty()) tape = draft->tape;
    send_map_update(world, code, draft->body, draft->name, draft->description, std::move(tape));
    set_map_notice(world, publish_text(world, MapsText::SendingDots));
}

void send_map_update(World& world, const std::string& code, const std::string& text,
                     const std::string& name, const std::string& description,
                     std::optional<std::string> tape) {
    api::LevelChanges changes;
    changes.corpo = text;
    changes.nome = name;
    changes.descricao = description;
    changes.fita = std::move(tape);
    send_opened_request(world, api::ApiRequest::UpdateLevel{code, std::move(changes)},
                        &CommunityState::update_request);
}

// The first press sets the confirmation and returns, and the second, with CONFIRM_UNPUBLISH in
// place, sends the removal. set_map_confirm with any other value takes the player back to the
// first step.
void unpublish_map(World& world) {
    const auto& opened = world.resource<CommunityState>().opened;
    // A second press queued in the frame of the first asks nothing more of the server.
    if (!opened || opened->unpublishing != 0) return;
    if (opened->confirm != CONFIRM_UNPUBLISH) {
        set_map_confirm(world, CONFIRM_UNPUBLISH);
        return;
    }
    const std::string code = opened->code;
    send_opened_request(world, api::ApiRequest::DeleteLevel{code},
                        &CommunityState::unpublish_request);
    // Set before the confirmation is cleared, because set_map_confirm refreshes the view and the
    // view should already find the removal under way.
    community_state_mut(world)->opened->unpublishing = 1;
    set_map_confirm(world, CONFIRM_NONE);
}

void report_map(World& world, uint64_t reason) {
    const auto& opened = world.resource<CommunityState>().opened;
    // Only the open report dialog reports, so a reason pressed twice is sent once.
    if (!opened || opened->confirm != CONFIRM_REPORT || reason >= REPORT_REASONS.size()) return;
    const std::string code = opened->code;
    send_opened_request(world,
                        api::ApiRequest::ReportLevel{code, std::string(REPORT_REASONS[reason])},
                        &CommunityState::report_request);
    // Closing the dialog's state is what makes a second press fail the test above.
    set_map_confirm(world, CONFIRM_NONE);
}

void set_map_confirm(World& world, uint8_t value) {
    {
        // The inner block lets go of the state before refresh_community_view takes the world.
        // Setting the value already held returns early and so skips the refresh.
        auto s = community_state_mut(world);
        if (!s.get().opened) return;
        if (s.get().opened->confirm == value) return;
        s->opened->confirm = value;
    }
    refresh_community_view(world);
}

// The checks run from the general to the particular: signed in, detail loaded, not the player's
// own map, already played. The question then starts from the player's earlier vote, if there is
// one, so it can be changed instead of entered anew.
void rate_opened_map(World& world) {
    if (!is_signed_in(world)) {
        require_sign_in_notice(world);
        return;
    }
    const auto& opened = world.resource<CommunityState>().opened;
    if (!opened || !opened->detail) return;
    const api::LevelDetail& detail = *opened->detail;
    if (detail.sou_autor) {
        set_map_notice(world, publish_text(world, MapsText::NoVoteOnOwnMap));
        return;
    }
    if (!detail.ja_joguei) {
        set_map_notice(world, publish_text(world, MapsText::OnlyPlayersVote));
        return;
    }
    rate::RateQuestion question;
    question.code = detail.card.codigo;
    question.name = detail.card.nome;
    question.kind = detail.card.tipo;
    question.opened_at = inputs::frame_secs(world);
    question.context = rate::CONTEXT_COMMUNITY;
    if (const auto& vote = detail.seu_voto) {
        // Clamped before the cast to 8 bits, which would otherwise wrap: 260 becomes 5 here, not
        // 4, and -1 becomes 0, not 255.
        question.stars = static_cast<uint8_t>(std::clamp(vote->estrelas, 0, 5));
        // A vote without a difficulty becomes 0, which publish_body also reads as none chosen.
        question.difficulty = static_cast<uint8_t>(std::clamp(vote->dificuldade.value_or(0), 0, 4));
        // Turns the vote's tag names back into bits, numbered as in publish_body. A name that is
        // not among the known tags is passed over. The bits are kept in 16, so a tag with an index
        // above 15 would be lost.
        for (size_t i = 0; i < inputs::map_tag_count(); ++i) {
            if (std::ranges::find(vote->etiquetas, inputs::map_tag_key(i)) != vote->etiquetas.end())
                question.tags = static_cast<uint16_t>(question.tags | (1u << i));
        }
    }
    menu::write_required<rate::Rate>(world, "rate::Rate")->question = std::move(question);
    refresh_community_view(world);
}

void require_sign_in_notice(World& world) {
    const std::string text = publish_text(world, MapsText::SignInToDoThat);
    const EditorSide& side = inputs::editor_side(world);
    // Asked separately because the message must reach the player somewhere: the toast alone will
    // do if a document is open and the app has toasts. In every other case the text is also set as
    // the map's notice.
    const bool toast_built = static_cast<bool>(side.editor_toast);
    editor_toast(world, text);
    const bool document = side.document_open && side.document_open(world);
    if (!document || !toast_built) set_map_notice(world, text);
}

void go_to_sign_in(World& world) {
    const EditorSide& side = inputs::editor_side(world);
    // Saved first, since the Menu state requested below takes the player out of the editor. With
    // no document open there is nothing to save.
    if (side.document_open && side.document_open(world)) save_draft(world);
    inputs::open_sign_in_screen(world);
    inputs::request_state(world, common::AppState::Menu);
}

}  // namespace dunavrel_client::community
