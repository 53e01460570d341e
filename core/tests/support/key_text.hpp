// Data-file texts for the reader tests: a record's keys with some of them changed.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dunavrel_core::testing {

// One `key = value` line per key; a change given a value sets the key (or adds it at the end),
// a change given none leaves it out.
using KeyChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

inline std::string key_text(const std::vector<std::pair<std::string, std::string>>& keys,
                            const KeyChanges& changes) {
    std::vector<std::pair<std::string, std::optional<std::string>>> lines(keys.begin(), keys.end());
    for (const auto& [key, value] : changes) {
        bool found = false;
        for (auto& entry : lines) {
            if (entry.first == key) {
                entry.second = value;
                found = true;
            }
        }
        if (!found) lines.emplace_back(key, value);
    }
    std::string text;
    for (const auto& [key, value] : lines) {
        if (value) text += key + " = " + *value + "\n";
    }
    return text;
}

}  // namespace dunavrel_core::testing
