// The QR decoder the tests read pictures back with: zbarimg of the Debian package zbar-tools,
// found on the PATH, its output taken as raw bytes.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace dunavrel_client::testing {

// The path of zbarimg, empty when it is not installed.
inline std::filesystem::path zbarimg_path() {
    const char* path = std::getenv("PATH");
    const std::string dirs = path != nullptr ? path : "/usr/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate =
            std::filesystem::path(dirs.substr(start, end - start)) / "zbarimg";
        if (std::filesystem::exists(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

inline constexpr const char* ZBARIMG_MISSING =
    "zbarimg is missing: install the Debian package zbar-tools (scripts/install-deps)";

// The bytes of the symbol zbarimg finds in the picture file; none when it finds none.
inline std::optional<std::string> zbar_read(const std::filesystem::path& zbarimg,
                                            const std::filesystem::path& file) {
    const std::string command =
        zbarimg.string() + " --raw -q -Sbinary '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    std::array<char, 512> buffer{};
    size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), got);
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

}  // namespace dunavrel_client::testing
