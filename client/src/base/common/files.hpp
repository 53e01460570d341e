// Whole-file reading and writing for the client's data files: missing folders are created and
// a file is replaced through a temporary file and a rename, so a crash never leaves it torn.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A data file that did not read is kept beside itself under this suffix before the next save
// replaces it; older copies, when kept, are numbered ".bad.1" (the newest) and up.
inline constexpr std::string_view BAD_COPY_SUFFIX = ".bad";

// "<path>.bad" for age 0, "<path>.bad.<age>" for the older copies.
[[nodiscard]] std::filesystem::path bad_copy_path(const std::filesystem::path& path,
                                                  std::size_t age = 0);

struct KeptCopy {
    std::expected<std::filesystem::path, FileError> copy;  // the copy's path, or why it failed
    std::vector<FileError> not_aged;                       // older copies that would not move
};

// Keeps the bytes of a file about to be replaced: `bytes` when they were read, else the file
// itself, copied a block at a time. Up to `older_copies` earlier copies move one age older
// first (the oldest goes). When the copy fails the file is held (hold_until_kept).
[[nodiscard]] KeptCopy keep_bad_copy(const std::filesystem::path& path,
                                     std::optional<std::string_view> bytes, Access access,
                                     std::size_t older_copies);

// Since a file's copy aside failed, the file is held: a write over it first keeps the copy
// (copying the file as it stands) and fails, leaving the file untouched, until a copy goes
// through. Process-wide; keep_bad_copy holds the file when its copy fails.
void hold_until_kept(const std::filesystem::path& path);
[[nodiscard]] bool held_until_kept(const std::filesystem::path& path);

// Removes from `folder` (not below it) the temporary files of the atomic writes,
// "<file>.tmp-<pid>-<n>", left by processes that are no longer running (a crash mid-write).
// Gives the paths it removed.
std::vector<std::filesystem::path> remove_stale_temporaries(const std::filesystem::path& folder);

// The end of the warning about a file kept aside: " (cópia guardada em <copy>)", or nothing when
// no copy was kept.
[[nodiscard]] std::string kept_copy_note(const std::optional<std::filesystem::path>& copy);

}  // namespace dunavrel_client::common::files
