// settings.json: the record written as one pretty-printed JSON object in a fixed key order,
// and read back strictly.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "client/src/common/common.hpp"
#include "client/src/settings/record.hpp"

namespace dunavrel_client::settings {

// Two-space indentation, keys in the order of the field table, no final newline. Never fails.
[[nodiscard]] std::string write_settings_json(const Settings& settings);

// The whole text or an error; never a partial record. Keys the text leaves out take the
// values of `defaults`, except that an absent "controls_version" reads as 0.
[[nodiscard]] std::expected<Settings, common::json::ReadError> read_settings_json(
    std::string_view text, const Settings& defaults);
[[nodiscard]] std::expected<Settings, common::json::ReadError> read_settings_json(
    std::string_view text);

}  // namespace dunavrel_client::settings
