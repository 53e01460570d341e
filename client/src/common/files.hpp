// Whole-file reading and writing for the client's data files: missing folders are created and
// a file is replaced through a temporary file and a rename, so a crash never leaves it torn.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/src/data/file_limits.hpp"

namespace dunavrel_client::common::files {

// Who may read a written file: OwnerOnly (0600) for files that hold the account token.
enum class Access : uint8_t { Default, OwnerOnly };

struct FileError {
    std::filesystem::path path;
    std::string reason;  // the operating system's error text
};

enum class ReadFailure : uint8_t { Missing, Unreadable, TooLarge };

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

// Copies the file `from` over `to` the same way, a block at a time, whatever its size.
[[nodiscard]] std::expected<void, FileError> copy_file_atomic(const std::filesystem::path& from,
                                                              const std::filesystem::path& to,
                                                              Access access);

// Reads the whole file as bytes. A file over `max_bytes` is refused as TooLarge: from its size
// before anything is read, or once more than that has come (a file that grows, a device).
[[nodiscard]] std::expected<std::string, ReadError> read_file(
    const std::filesystem::path& path,
    std::size_t max_bytes = dunavrel_core::data::DATA_FILE_MAX_BYTES);

}  // namespace dunavrel_client::common::files
