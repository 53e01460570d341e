// The keys of every request body, in the order they are written.
#include "client/src/link/api/bodies.hpp"

namespace dunavrel_client::api {

namespace {

// Maps the members of the request records to their JSON keys, one table of FieldSpec entries per
// record, and ties each table to its record in the DUNAVREL_API_BODY_RECORD lines at the end.
// Those lines answer the reader and writer declarations that DUNAVREL_API_BODY makes in the
// header. The order of a table is the order of the keys in the body, so moving an entry changes
// the bytes sent. Need::Defaulted stands on the std::optional members and on no others. A new body
// needs its struct and declaration in the header and its table and record line here.
constexpr FieldSpec CODE_REQUEST[] = {
    body_field<&CodeRequest::email>("email"),
    body_field<&CodeRequest::lang>("lang"),
};
constexpr FieldSpec VERIFY_REQUEST[] = {
    body_field<&VerifyRequest::email>("email"),
    body_field<&VerifyRequest::code>("code"),
};
// Without a birth year the key is still written: ticket "t" and nick "n" give
// {"ticket":"t","nick":"n","birth_year":null}.
constexpr FieldSpec SIGNUP_REQUEST[] = {
    body_field<&SignupRequest::ticket>("ticket"),
    body_field<&SignupRequest::nick>("nick"),
    body_field<&SignupRequest::birth_year>("birth_year", Need::Defaulted),
};
constexpr FieldSpec BIRTH_YEAR_REQUEST[] = {
    body_field<&BirthYearRequest::year>("year"),
};
constexpr FieldSpec NICK_REQUEST[] = {
    body_field<&NickRequest::nick>("nick"),
};
constexpr FieldSpec EMAIL_REQUEST[] = {
    body_field<&EmailRequest::email>("email"),
};
constexpr FieldSpec LOGOUT_REQUEST[] = {
    body_field<&LogoutRequest::all_devices>("all_devices"),
};
constexpr FieldSpec DELETE_ACCOUNT_REQUEST[] = {
    body_field<&DeleteAccountRequest::code>("code"),
};
constexpr FieldSpec BUY_REQUEST[] = {
    body_field<&BuyRequest::skin>("skin"),
    body_field<&BuyRequest::currency>("currency"),
    body_field<&BuyRequest::price>("price"),
};
constexpr FieldSpec GIFT_REQUEST[] = {
    body_field<&GiftRequest::skin>("skin"),
    body_field<&GiftRequest::to>("to"),
    body_field<&GiftRequest::price>("price"),
};
// The second template argument, true, is what leaves race out when it is none, and no other entry
// here sets it. With no skin, kind Skin and no race the body is {"skin":null,"kind":"skin"}: skin
// keeps its null while race has no key at all.
constexpr FieldSpec EQUIP_REQUEST[] = {
    body_field<&EquipRequest::skin>("skin", Need::Defaulted),
    body_field<&EquipRequest::kind>("kind"),
    body_field<&EquipRequest::race, true>("race", Need::Defaulted),
};
constexpr FieldSpec EXCHANGE_REQUEST[] = {
    body_field<&ExchangeRequest::diamonds>("diamonds"),
};
constexpr FieldSpec CHECKOUT_REQUEST[] = {
    body_field<&CheckoutRequest::pack>("pack"),
};
constexpr FieldSpec CREATE_CLAN_REQUEST[] = {
    body_field<&CreateClanRequest::name>("name"),
    body_field<&CreateClanRequest::icon>("icon"),
    body_field<&CreateClanRequest::color>("color"),
};
// Each setting may be none on its own: open true with no owner gives {"open":true,"owner":null}.
constexpr FieldSpec CLAN_SETTINGS_REQUEST[] = {
    body_field<&ClanSettingsRequest::open>("open", Need::Defaulted),
    body_field<&ClanSettingsRequest::owner>("owner", Need::Defaulted),
};
constexpr FieldSpec TROPHY_CLAIM_REQUEST[] = {
    body_field<&TrophyClaimRequest::trophies>("trophies"),
    body_field<&TrophyClaimRequest::scope>("scope"),
};
// An element of the nodes list below, not a whole body of its own, but it needs its own table and
// record line for the list to be written.
constexpr FieldSpec CLAIMED_NODE[] = {
    body_field<&ClaimedNode::node>("node"),
    body_field<&ClaimedNode::sample>("sample"),
};
// One sampled node "a" and the first ending give
// {"nodes":[{"node":"a","sample":true}],"endings":["ouro"]}.
constexpr FieldSpec CAMPAIGN_CLAIM_REQUEST[] = {
    body_field<&CampaignClaimRequest::nodes>("nodes"),
    body_field<&CampaignClaimRequest::endings>("endings"),
};
constexpr FieldSpec PUBLISH_LEVEL_REQUEST[] = {
    body_field<&PublishLevelRequest::corpo>("corpo"),
    body_field<&PublishLevelRequest::nome>("nome"),
    body_field<&PublishLevelRequest::descricao>("descricao"),
    body_field<&PublishLevelRequest::dificuldade>("dificuldade", Need::Defaulted),
    body_field<&PublishLevelRequest::etiquetas>("etiquetas"),
    body_field<&PublishLevelRequest::fita>("fita", Need::Defaulted),
    body_field<&PublishLevelRequest::baseado_em>("baseado_em", Need::Defaulted),
};
// All six members are optional, so null and an empty value say different things: etiquetas none is
// written null and leaves the tags as they are, while an empty list is written [] as a value of
// its own.
constexpr FieldSpec UPDATE_LEVEL_REQUEST[] = {
    body_field<&UpdateLevelRequest::corpo>("corpo", Need::Defaulted),
    body_field<&UpdateLevelRequest::nome>("nome", Need::Defaulted),
    body_field<&UpdateLevelRequest::descricao>("descricao", Need::Defaulted),
    body_field<&UpdateLevelRequest::dificuldade>("dificuldade", Need::Defaulted),
    body_field<&UpdateLevelRequest::etiquetas>("etiquetas", Need::Defaulted),
    body_field<&UpdateLevelRequest::fita>("fita", Need::Defaulted),
};
constexpr FieldSpec PLAY_RESULT_REQUEST[] = {
    body_field<&PlayResultRequest::resultado>("resultado"),
    body_field<&PlayResultRequest::segundos>("segundos"),
};
constexpr FieldSpec REPORT_REQUEST[] = {
    body_field<&ReportRequest::motivo>("motivo"),
};

}  // namespace

// The tables sit in the unnamed namespace above, so these lines must stay in this file and after
// them. VoteRequest has no line here, since its reader belongs to the level records.
DUNAVREL_API_BODY_RECORD(CodeRequest, CODE_REQUEST)
DUNAVREL_API_BODY_RECORD(VerifyRequest, VERIFY_REQUEST)
DUNAVREL_API_BODY_RECORD(SignupRequest, SIGNUP_REQUEST)
DUNAVREL_API_BODY_RECORD(BirthYearRequest, BIRTH_YEAR_REQUEST)
DUNAVREL_API_BODY_RECORD(NickRequest, NICK_REQUEST)
DUNAVREL_API_BODY_RECORD(EmailRequest, EMAIL_REQUEST)
DUNAVREL_API_BODY_RECORD(LogoutRequest, LOGOUT_REQUEST)
DUNAVREL_API_BODY_RECORD(DeleteAccountRequest, DELETE_ACCOUNT_REQUEST)
DUNAVREL_API_BODY_RECORD(BuyRequest, BUY_REQUEST)
DUNAVREL_API_BODY_RECORD(GiftRequest, GIFT_REQUEST)
DUNAVREL_API_BODY_RECORD(EquipRequest, EQUIP_REQUEST)
DUNAVREL_API_BODY_RECORD(ExchangeRequest, EXCHANGE_REQUEST)
DUNAVREL_API_BODY_RECORD(CheckoutRequest, CHECKOUT_REQUEST)
DUNAVREL_API_BODY_RECORD(CreateClanRequest, CREATE_CLAN_REQUEST)
DUNAVREL_API_BODY_RECORD(ClanSettingsRequest, CLAN_SETTINGS_REQUEST)
DUNAVREL_API_BODY_RECORD(TrophyClaimRequest, TROPHY_CLAIM_REQUEST)
DUNAVREL_API_BODY_RECORD(ClaimedNode, CLAIMED_NODE)
DUNAVREL_API_BODY_RECORD(CampaignClaimRequest, CAMPAIGN_CLAIM_REQUEST)
DUNAVREL_API_BODY_RECORD(PublishLevelRequest, PUBLISH_LEVEL_REQUEST)
DUNAVREL_API_BODY_RECORD(UpdateLevelRequest, UPDATE_LEVEL_REQUEST)
DUNAVREL_API_BODY_RECORD(PlayResultRequest, PLAY_RESULT_REQUEST)
DUNAVREL_API_BODY_RECORD(ReportRequest, REPORT_REQUEST)

}  // namespace dunavrel_client::api
