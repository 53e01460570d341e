// The JSON bodies of the requests, compact, keys in the server's order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/api/request.hpp"

namespace dunavrel_client::api::body {

// Turns the arguments of each API call into the JSON text to send, one function per kind of body.
// The functions keep no state between calls and return a string the caller owns, so the views
// passed in need to live only until the call returns. They check no contents: lengths, ranges and
// formats go out as given.
[[nodiscard]] std::string code_request(std::string_view email, Language lang);
[[nodiscard]] std::string verify_request(std::string_view email, std::string_view code);
[[nodiscard]] std::string signup_request(std::string_view ticket, std::string_view nick,
                                         uint16_t birth_year);
[[nodiscard]] std::string birth_year_request(uint16_t year);
[[nodiscard]] std::string nick_request(std::string_view nick);
[[nodiscard]] std::string email_request(std::string_view email);
[[nodiscard]] std::string logout_request(bool all_devices);
[[nodiscard]] std::string delete_account_request(std::string_view code);
[[nodiscard]] std::string buy_request(std::string_view item, Currency currency, uint32_t price);
[[nodiscard]] std::string gift_request(std::string_view item, int64_t to, uint32_t price);
// An empty item is sent as null, but an empty race leaves its key out altogether.
[[nodiscard]] std::string equip_request(const std::optional<std::string>& item, ItemKind kind,
                                        std::optional<Race> race);
[[nodiscard]] std::string exchange_request(uint32_t diamonds);
[[nodiscard]] std::string checkout_request(std::string_view pack);
[[nodiscard]] std::string create_clan_request(std::string_view name, uint8_t icon, uint8_t color);
// An empty open is sent as null, not left out.
[[nodiscard]] std::string clan_settings_request(std::optional<bool> open);
[[nodiscard]] std::string trophy_claim_request(int32_t trophies, bool seasonal);
// Nodes and endings keep the order they have in the claim, and duplicates are not removed.
[[nodiscard]] std::string campaign_claim_request(const CampaignClaim& claim);
[[nodiscard]] std::string publish_level_request(const LevelSubmission& level);
[[nodiscard]] std::string update_level_request(const LevelChanges& changes);
[[nodiscard]] std::string play_result_request(const LevelPlay& play);
[[nodiscard]] std::string vote_request(const LevelVote& vote);
[[nodiscard]] std::string report_request(std::string_view reason);

}  // namespace dunavrel_client::api::body
