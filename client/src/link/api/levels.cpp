// The fields of the community level records, and the detail and own-level records that read
// their card from the keys they set aside.
#include "client/src/link/api/levels.hpp"

#include "client/src/link/api/bodies.hpp"

namespace dunavrel_client::api {

namespace {

// Tables tie JSON keys to record members, and the readers below are driven by them. Most records
// are read straight from their table. A detail or an own level mixes its keys with a card's in one
// flat object, so it is read in two steps: its own members are filled as they arrive while the
// others are buffered, then the card is read from that buffer. Both steps share one reader, whose
// first failure is the one kept.
constexpr FieldSpec LEVEL_CARD[] = {
    field<&LevelCard::codigo>("codigo"),
    field<&LevelCard::nome>("nome"),
    field<&LevelCard::autor>("autor"),
    field<&LevelCard::chave>("chave"),
    field<&LevelCard::tipo>("tipo"),
    field<&LevelCard::modos>("modos"),
    field<&LevelCard::truques>("truques"),
    field<&LevelCard::simetrico>("simetrico"),
    field<&LevelCard::vagas>("vagas"),
    field<&LevelCard::estrelas_soma>("estrelas_soma"),
    field<&LevelCard::estrelas_n>("estrelas_n"),
    field<&LevelCard::dificuldade>("dificuldade", Need::ObjectOnly),
    field<&LevelCard::dificuldade_do_criador>("dificuldade_do_criador"),
    field<&LevelCard::etiquetas>("etiquetas"),
    field<&LevelCard::jogadores>("jogadores"),
    field<&LevelCard::jogadores_semana>("jogadores_semana"),
    field<&LevelCard::partidas>("partidas"),
    field<&LevelCard::vitorias>("vitorias"),
    field<&LevelCard::destaque>("destaque"),
    field<&LevelCard::publicado>("publicado"),
    field<&LevelCard::atualizado>("atualizado"),
    field<&LevelCard::corpo>("corpo", Need::Defaulted),
    field<&LevelCard::preview>("preview", Need::Defaulted),
};
constexpr RecordSpec LEVEL_CARD_SPEC{"struct LevelCard", LEVEL_CARD};

constexpr FieldSpec LEVEL_PAGE[] = {
    field<&LevelPage::mapas>("mapas"),
    field<&LevelPage::pagina>("pagina"),
    field<&LevelPage::total>("total"),
    field<&LevelPage::paginas>("paginas"),
};

// Also the order in which the body is written. No field sets `OmitNone`, so a vote of 4 with
// nothing else gives `{"estrelas":4,"dificuldade":null,"etiquetas":[]}`.
constexpr FieldSpec VOTE_REQUEST[] = {
    body_field<&VoteRequest::estrelas>("estrelas"),
    body_field<&VoteRequest::dificuldade>("dificuldade", Need::Defaulted),
    body_field<&VoteRequest::etiquetas>("etiquetas", Need::Defaulted),
};

constexpr FieldSpec LEVEL_REF[] = {
    field<&LevelRef::codigo>("codigo"),
    field<&LevelRef::nome>("nome"),
};

// `card` has no entry because no key holds it as a nested object. A key listed both here and in
// the card's table would be taken here and never reach the card.
constexpr FieldSpec LEVEL_DETAIL_OWN[] = {
    field<&LevelDetail::descricao>("descricao"),
    field<&LevelDetail::etiquetas_sugeridas>("etiquetas_sugeridas"),
    field<&LevelDetail::ja_joguei>("ja_joguei"),
    field<&LevelDetail::sou_autor>("sou_autor"),
    field<&LevelDetail::estado>("estado"),
    field<&LevelDetail::dificuldade_sugerida>("dificuldade_sugerida", Need::Defaulted),
    field<&LevelDetail::seu_voto>("seu_voto", Need::Defaulted),
    field<&LevelDetail::baseado_em>("baseado_em", Need::Defaulted),
};
constexpr RecordSpec LEVEL_DETAIL_SPEC{"struct LevelDetail", LEVEL_DETAIL_OWN};

constexpr FieldSpec MY_LEVEL_OWN[] = {
    field<&MyLevel::estado>("estado"),
    field<&MyLevel::denuncias>("denuncias"),
};
constexpr RecordSpec MY_LEVEL_SPEC{"struct MyLevel", MY_LEVEL_OWN};

constexpr FieldSpec MY_LEVELS[] = {
    field<&MyLevels::mapas>("mapas"),
};

constexpr FieldSpec LEVEL_PROBLEM[] = {
    field<&LevelProblem::codigo>("codigo"),
    field<&LevelProblem::em>("em", Need::Defaulted),
    field<&LevelProblem::aviso>("aviso", Need::Defaulted),
};

constexpr FieldSpec PUBLISHED[] = {
    field<&Published::codigo>("codigo"),
    field<&Published::avisos>("avisos", Need::Defaulted),
};

constexpr FieldSpec LEVEL_PROBLEMS[] = {
    field<&LevelProblems::problemas>("problemas"),
};

// An object of the record's own keys with the card's keys beside them; every other key is set
// aside with the card's and dropped when the card is read.
bool read_with_card(JsonReader& r, void* record, const RecordSpec& own, LevelCard& card) {
    // `read_object` steps over the first byte without looking at it, so the opening brace must be
    // confirmed here. The peek skips leading whitespace but leaves the brace unread.
    if (r.peek_value() != '{') return r.invalid_type(own.expecting);
    ObjectFill fill(record, own);
    std::vector<Buffered> aside;
    const bool read = r.read_object([&](std::string_view key, std::size_t key_end) {
        bool known = false;
        if (!fill.member(r, key, key_end, known)) return false;
        return known || buffer_member(r, key, key_end, aside);
    });
    // Stops before the missing-key checks: the object was not read to its end, and the reader
    // already holds the failure.
    if (!read) return false;
    // Just past the closing brace. Taken before the buffered values are read again, so both steps
    // get the same end offset.
    const std::size_t end = r.pos();
    // The record's own fields are finished first; the card is read only if that succeeds, so a
    // failure there is reported ahead of one in the card.
    return fill.finish(r, end) && read_buffered_level_card(r, aside, end, card);
}

}  // namespace

DUNAVREL_API_BODY_RECORD(VoteRequest, VOTE_REQUEST)

bool read_buffered_level_card(JsonReader& r, std::span<const Buffered> members, std::size_t end,
                              LevelCard& out) {
    // `r` must be the reader that set the members aside, since buffered values are read again in
    // place from its body.
    return read_buffered_object(r, &out, LEVEL_CARD_SPEC, members, end);
}

bool ValueIo<LevelCard>::read(JsonReader& r, LevelCard& out) {
    return read_record(r, &out, LEVEL_CARD_SPEC);
}

// `out` is passed twice, as the untyped record for its own fields and as the card inside it, so
// the spec must be the one built for this type.
bool ValueIo<LevelDetail>::read(JsonReader& r, LevelDetail& out) {
    return read_with_card(r, &out, LEVEL_DETAIL_SPEC, out.card);
}

bool ValueIo<MyLevel>::read(JsonReader& r, MyLevel& out) {
    return read_with_card(r, &out, MY_LEVEL_SPEC, out.card);
}

DUNAVREL_API_RECORD(LevelPage, LEVEL_PAGE)
DUNAVREL_API_RECORD(LevelRef, LEVEL_REF)
DUNAVREL_API_RECORD(MyLevels, MY_LEVELS)
DUNAVREL_API_RECORD(LevelProblem, LEVEL_PROBLEM)
DUNAVREL_API_RECORD(Published, PUBLISHED)
DUNAVREL_API_RECORD(LevelProblems, LEVEL_PROBLEMS)

}  // namespace dunavrel_client::api
