// The campaign data files compiled into the program from campanha/, in ascending name order.
#pragma once

#include <span>
#include <string_view>

namespace dunavrel_core::data {

struct BuiltinFile {
    std::string_view name;  // path under campanha/, folders separated by "/"
    std::string_view text;
};

// Defined by the source generated at build time from the files listed in campaign_files.cmake.
[[nodiscard]] std::span<const BuiltinFile> builtin_campaign_files();

}  // namespace dunavrel_core::data
