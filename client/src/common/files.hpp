// Whole-file reading and writing for the client's data files: missing folders are created and
// a file is replaced through a temporary file and a rename, so a crash never leaves it torn.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace dunavrel_client::common::files {

// Who may read a written file: OwnerOnly (0600) for files that hold the account token.
enum class Access : uint8_t { Default, OwnerOnly };

struct FileError {
    std::filesystem::path path;
    std::string reason;  // the operating system's error text
};

enum class ReadFailure : uint8_t { Missing, Unreadable };

struct ReadError {
    ReadFailure kind = ReadFailure::Missing;
    std::string reason;
};

// Creates the folder and every missing folder above it.
[[nodiscard]] std::expected<void, FileError> ensure_directories(const std::filesystem::path& dir);

// Writes the whole file: a temporary file in the same folder, flushed to disk, renamed over
// the old one. The folder must exist. With OwnerOnly the file is created as 0600.
[[nodiscard]] std::expected<void, FileError> write_file_atomic(const std::filesystem::path& path,
                                                               std::string_view bytes,
                                                               Access access);

// Reads the whole file as bytes.
[[nodiscard]] std::expected<std::string, ReadError> read_file(const std::filesystem::path& path);

}  // namespace dunavrel_client::common::files
