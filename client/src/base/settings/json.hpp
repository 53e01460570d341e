// settings.json: the record written as one pretty-printed JSON object in a fixed key order,
// and read back strictly.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/record.hpp"

namespace dunavrel_client::settings {

// Two-space indentation, keys in the order of the field table, no final newline. Never fails.
[[nodiscard]] std::string write_settings_json(const Settings& settings);

// The whole text or an error; never a partial record. Keys the text leaves out take the
// values of `defaults`, except that an absent "controls_version" reads as 0.
[[nodiscard]] std::expected<Settings, common::json::ReadError> read_settings_json(
    std::string_view text, const Settings& defaults);
[[nodiscard]] std::expected<Settings, common::json::ReadError> read_settings_json(
    std::string_view text);

// A record read field by field: every top-level field that reads keeps its value; one that
// does not (a wrong type, an unknown name, a number out of range, a second copy of a key) keeps
// the value it had before the read and is named in `bad`, with the reader's error.
struct RepairedSettings {
    struct BadField {
        std::string key;
        std::string error;  // "invalid type: … at line 3 column 12"; string contents left out
        friend bool operator==(const BadField&, const BadField&) = default;
    };
    Settings settings;
    std::vector<BadField> bad;
};
// Refuses only a text that is no JSON object at all; starts from `defaults` as the strict
// reader does.
[[nodiscard]] std::expected<RepairedSettings, common::json::ReadError> read_settings_json_repairing(
    std::string_view text, const Settings& defaults);

}  // namespace dunavrel_client::settings
