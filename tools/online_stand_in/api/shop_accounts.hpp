// The stand-in's shop, kept per account: the shop view (balances, owned and worn items), the
// diamond packs of the pack table, the season pass and what the campaign claims already paid.
// Each account starts from the seed's shop, pass and crates with its own balances.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace dunavrel_stand_in::api {

struct ShopAnswer {
    uint16_t status = 200;
    nlohmann::json body;
};

class ShopAccounts {
  public:
    // `replies` is the seed's "replies" object.
    explicit ShopAccounts(const nlohmann::json& replies) : replies_(replies) {}
    // Answers one of the shop's, the pack list's, the pass's, the claim's or the crates' calls
    // for the account `token` whose record is `account`; none for any other path.
    [[nodiscard]] std::optional<ShopAnswer> answer(std::string_view method, std::string_view path,
                                                   const std::string& token,
                                                   const nlohmann::json& account,
                                                   const nlohmann::json& body);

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
    std::map<std::string, State> accounts_;
};

}  // namespace dunavrel_stand_in::api
