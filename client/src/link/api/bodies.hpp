// The request bodies of the HTTP API, one record each, written byte for byte by the client's
// own writer (compact, keys in declaration order, `null` for none) and read back by the reply
// reader's rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/json_writer.hpp"
#include "client/src/link/api/levels.hpp"
#include "client/src/link/api/progress.hpp"
#include "client/src/link/api/value_io.hpp"
#include "core/src/campaign/campaign_run.hpp"

namespace dunavrel_client::api {

// The slot a cosmetic is worn in.
enum class CosmeticKind : uint8_t { Skin = 0, Dynamite, Celebration, Frame, Emote, Tombstone };
using CampaignEnding = dunavrel_core::Ending;

template <>
struct EnumNames<CosmeticKind> {
    static constexpr std::array<std::string_view, 6> names = {"skin",  "dynamite", "celebration",
                                                              "frame", "emote",    "tombstone"};
};

template <>
struct EnumNames<CampaignEnding> {
    static constexpr std::array<std::string_view, 2> names = {"ouro", "verdadeiro"};
};

// Signing in and the account.
struct CodeRequest {
    std::string email;
    std::string lang;  // "pt", "en" or "es"
    friend bool operator==(const CodeRequest&, const CodeRequest&) = default;
};
struct VerifyRequest {
    std::string email;
    std::string code;
    friend bool operator==(const VerifyRequest&, const VerifyRequest&) = default;
};
struct SignupRequest {
    std::string ticket;  // of the sign-in's NeedNick answer
    std::string nick;
    std::optional<uint16_t> birth_year;
    friend bool operator==(const SignupRequest&, const SignupRequest&) = default;
};
struct BirthYearRequest {
    uint16_t year = 0;
    friend bool operator==(const BirthYearRequest&, const BirthYearRequest&) = default;
};
struct NickRequest {
    std::string nick;
    friend bool operator==(const NickRequest&, const NickRequest&) = default;
};
struct EmailRequest {
    std::string email;
    friend bool operator==(const EmailRequest&, const EmailRequest&) = default;
};
struct LogoutRequest {
    bool all_devices = false;
    friend bool operator==(const LogoutRequest&, const LogoutRequest&) = default;
};
struct DeleteAccountRequest {
    std::string code;  // the confirmation code
    friend bool operator==(const DeleteAccountRequest&, const DeleteAccountRequest&) = default;
};

// The shop.
struct BuyRequest {
    std::string skin;  // the cosmetic's key
    Currency currency = Currency::Coins;
    uint32_t price = 0;
    friend bool operator==(const BuyRequest&, const BuyRequest&) = default;
};
struct GiftRequest {
    std::string skin;
    int64_t to = 0;  // the friend's account id
    uint32_t price = 0;
    friend bool operator==(const GiftRequest&, const GiftRequest&) = default;
};
// `race` is left out of the body when none.
struct EquipRequest {
    std::optional<std::string> skin;
    CosmeticKind kind = CosmeticKind::Skin;
    std::optional<Race> race;
    friend bool operator==(const EquipRequest&, const EquipRequest&) = default;
};
struct ExchangeRequest {
    uint32_t diamonds = 0;
    friend bool operator==(const ExchangeRequest&, const ExchangeRequest&) = default;
};
struct CheckoutRequest {
    std::string pack;  // the pack's key
    friend bool operator==(const CheckoutRequest&, const CheckoutRequest&) = default;
};

// Clans.
struct CreateClanRequest {
    std::string name;
    uint8_t icon = 0;
    uint8_t color = 0;
    friend bool operator==(const CreateClanRequest&, const CreateClanRequest&) = default;
};
struct ClanSettingsRequest {
    std::optional<bool> open;
    std::optional<int64_t> owner;
    friend bool operator==(const ClanSettingsRequest&, const ClanSettingsRequest&) = default;
};

// Progression.
struct TrophyClaimRequest {
    int32_t trophies = 0;  // the milestone's
    TrophyScope scope = TrophyScope::Permanent;
    friend bool operator==(const TrophyClaimRequest&, const TrophyClaimRequest&) = default;
};
struct ClaimedNode {
    std::string node;  // a campaign node's id
    bool sample = false;
    friend bool operator==(const ClaimedNode&, const ClaimedNode&) = default;
};
struct CampaignClaimRequest {
    std::vector<ClaimedNode> nodes;
    std::vector<CampaignEnding> endings;
    friend bool operator==(const CampaignClaimRequest&, const CampaignClaimRequest&) = default;
};

// Community levels (the vote's body is `VoteRequest`).
struct PublishLevelRequest {
    std::string corpo;  // the map text
    std::string nome;
    std::string descricao;
    std::optional<int32_t> dificuldade;
    std::vector<std::string> etiquetas;
    std::optional<std::string> fita;        // the victory tape
    std::optional<std::string> baseado_em;  // the code of the level it derives from
    friend bool operator==(const PublishLevelRequest&, const PublishLevelRequest&) = default;
};
// Every key is written; a value the update leaves unchanged is none.
struct UpdateLevelRequest {
    std::optional<std::string> corpo;
    std::optional<std::string> nome;
    std::optional<std::string> descricao;
    std::optional<int32_t> dificuldade;
    std::optional<std::vector<std::string>> etiquetas;
    std::optional<std::string> fita;
    friend bool operator==(const UpdateLevelRequest&, const UpdateLevelRequest&) = default;
};
struct PlayResultRequest {
    std::string resultado;
    uint32_t segundos = 0;
    friend bool operator==(const PlayResultRequest&, const PlayResultRequest&) = default;
};
struct ReportRequest {
    std::string motivo;
    friend bool operator==(const ReportRequest&, const ReportRequest&) = default;
};

// Declares a body record's reader and its writer `write_body`, which gives the body's bytes.
#define DUNAVREL_API_BODY(T)                                 \
    DUNAVREL_API_READER(T);                                  \
    template <>                                              \
    struct ValueOut<T> {                                     \
        static void write(std::string& out, const T& value); \
    };                                                       \
    [[nodiscard]] std::string write_body(const T& body)

DUNAVREL_API_BODY(CodeRequest);
DUNAVREL_API_BODY(VerifyRequest);
DUNAVREL_API_BODY(SignupRequest);
DUNAVREL_API_BODY(BirthYearRequest);
DUNAVREL_API_BODY(NickRequest);
DUNAVREL_API_BODY(EmailRequest);
DUNAVREL_API_BODY(LogoutRequest);
DUNAVREL_API_BODY(DeleteAccountRequest);
DUNAVREL_API_BODY(BuyRequest);
DUNAVREL_API_BODY(GiftRequest);
DUNAVREL_API_BODY(EquipRequest);
DUNAVREL_API_BODY(ExchangeRequest);
DUNAVREL_API_BODY(CheckoutRequest);
DUNAVREL_API_BODY(CreateClanRequest);
DUNAVREL_API_BODY(ClanSettingsRequest);
DUNAVREL_API_BODY(TrophyClaimRequest);
DUNAVREL_API_BODY(ClaimedNode);
DUNAVREL_API_BODY(CampaignClaimRequest);
DUNAVREL_API_BODY(PublishLevelRequest);
DUNAVREL_API_BODY(UpdateLevelRequest);
DUNAVREL_API_BODY(PlayResultRequest);
DUNAVREL_API_BODY(ReportRequest);

// The vote's body: its reader is the level records'.
template <>
struct ValueOut<VoteRequest> {
    static void write(std::string& out, const VoteRequest& value);
};
[[nodiscard]] std::string write_body(const VoteRequest& body);

}  // namespace dunavrel_client::api
