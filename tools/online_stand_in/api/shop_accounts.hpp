// The stand-in's shop, kept per account: the shop view (balances, owned and worn items), the
// diamond packs of the pack table, the season pass and what the campaign claims already paid.
// Each account starts from the seed's shop, pass and crates with its own balances. A checkout
// makes an order whose payment page is the stand-in's own address (no money moves); a gift
// lands in the friend's owned list.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "tools/online_stand_in/api/http_parts.hpp"

namespace dunavrel_stand_in::api {

class ShopAccounts {
  public:
    // `replies` is the seed's "replies" object, `accounts` its "accounts" list.
    explicit ShopAccounts(const nlohmann::json& replies,
                          const nlohmann::json& accounts = nlohmann::json::array())
        : replies_(replies), accounts_seed_(accounts) {}
    // Answers one of the shop's, the pack list's, the checkout's, the pass's, the claim's or the
    // crates' calls for the account `token` whose record is `account`, the call having come to
    // `host` (its Host header, "host:port"); none for any other path.
    [[nodiscard]] std::optional<BookAnswer> answer(std::string_view method, std::string_view path,
                                                   const std::string& token,
                                                   const nlohmann::json& account,
                                                   const nlohmann::json& body,
                                                   std::string_view host = "127.0.0.1");
    // From now on every checkout answers with `url` as its payment page; none goes back to the
    // stand-in's own "https://<host>/pagar/<order>".
    void script_checkout_url(std::optional<std::string> url) { checkout_url_ = std::move(url); }
    // Sets the balances of the account `token` (record `account`), as a test arranges them.
    void set_balance(const std::string& token, const nlohmann::json& account, int64_t coins,
                     int64_t diamonds);

    // The account's balances and worn looks as its shop holds them.
    void overlay_account(const std::string& token, nlohmann::json& account);

  private:
    struct State {
        nlohmann::json view;
        nlohmann::json pass;
        nlohmann::json crates;
        std::map<std::string, bool> paid_nodes;  // node -> its sample paid too
        bool paid_ending[2] = {false, false};
    };
    State& state_of(const std::string& token, const nlohmann::json& account);
    nlohmann::json replies_;
    nlohmann::json accounts_seed_;
    std::map<std::string, State> accounts_;
    std::optional<std::string> checkout_url_;
    uint64_t orders_ = 0;
};

}  // namespace dunavrel_stand_in::api
