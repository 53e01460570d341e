// Whole-file reads and atomic whole-file writes over POSIX calls.
#include "client/src/base/common/files.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

namespace dunavrel_client::common::files {

namespace {

// Replaces files by filling a temporary beside the target, flushing it and renaming it over the
// target, so a failure before the rename leaves the old file as it was. Errors come back as values
// with the system's message. The one shared state is a locked set of held paths: keep_bad_copy
// adds a file whose copy aside failed, and write_file_atomic will not replace it until a copy
// succeeds or the file is gone. The names open_temp makes carry the process id, which
// remove_stale_temporaries reads back to find leftovers of ended processes.
std::string os_error(int err) {
    return std::system_category().message(err);
}

// Closes the descriptor and removes the temporary file unless the write went through.
struct TempFile {
    // -1 means there is no descriptor to close; commit_temp sets it back before closing the file
    // itself.
    int fd = -1;
    std::filesystem::path path;
    bool keep = false;
    ~TempFile() {
        if (fd >= 0) ::close(fd);
        if (!keep && !path.empty()) ::unlink(path.c_str());
    }
};

bool write_all(int fd, std::string_view bytes, int& err) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered: if 10000 of 16384 go through, the loop offers
        // the other 6384.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // Interrupted before anything was written, so the same bytes are offered again.
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The files whose copy aside failed, by the path as the savers name it.
struct Held {
    std::mutex lock;
    // Compared as written: a relative and an absolute path to one file are two entries.
    std::set<std::filesystem::path> paths;
};

Held& held() {
    // Built on first use and shared by the whole process; the language makes that first
    // construction thread-safe.
    static Held h;
    return h;
}

void release_hold(const std::filesystem::path& path) {
    Held& h = held();
    const std::lock_guard guard(h.lock);
    h.paths.erase(path);
}

}  // namespace

void hold_until_kept(const std::filesystem::path& path) {
    Held& h = held();
    const std::lock_guard guard(h.lock);
    h.paths.insert(path);
}

bool held_until_kept(const std::filesystem::path& path) {
    Held& h = held();
    const std::lock_guard guard(h.lock);
    return h.paths.contains(path);
}

std::expected<void, FileError> ensure_directories(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return std::unexpected(FileError{dir, ec.message()});
    return {};
}

namespace {

// Creates the temporary file beside `path` that the atomic writes fill.
std::expected<void, FileError> open_temp(const std::filesystem::path& path, Access access,
                                         TempFile& temp) {
    // The umask still takes bits away: 0666 under umask 022 gives 0644. OwnerOnly applies from
    // creation, so the content is not open to others even while it is being written.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses a name that exists, so a stale temporary or a planted link is never used,
    // and a second writer of the same file moves on to the next name.
    for (int attempt = 0; attempt < 16 && temp.fd < 0; ++attempt) {
        temp.path = path;
        // The same folder as the target, because a rename cannot cross file systems.
        // temporary_owner parses this exact form, so the two must change together.
        temp.path += fmt::format(".tmp-{}-{}", ::getpid(), attempt);
        temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temp.fd < 0 && errno != EEXIST) {
            const int err = errno;
            // The name was not created by this call; an empty path keeps the destructor from
            // unlinking it. The same holds below, when all sixteen names are taken.
            temp.path.clear();
            return std::unexpected(FileError{path, os_error(err)});
        }
    }
    if (temp.fd < 0) {
        temp.path.clear();
        return std::unexpected(FileError{path, os_error(EEXIST)});
    }
    return {};
}

// Flushes the filled temporary file to disk and renames it over `path`.
std::expected<void, FileError> commit_temp(const std::filesystem::path& path, TempFile& temp) {
    // Flushed before the rename, or a crash could leave the final name on a file whose data never
    // reached the disk.
    if (::fsync(temp.fd) != 0) return std::unexpected(FileError{path, os_error(errno)});
    const int fd = temp.fd;
    // Given up before the close, even a failing one, so the destructor does not close the number
    // again after another thread may have been given it.
    temp.fd = -1;
    if (::close(fd) != 0) return std::unexpected(FileError{path, os_error(errno)});
    if (::rename(temp.path.c_str(), path.c_str()) != 0) {
        return std::unexpected(FileError{path, os_error(errno)});
    }
    // The temporary name no longer exists after the rename, so there is nothing left to remove.
    temp.keep = true;
    return {};
}

}  // namespace

std::expected<void, FileError> write_file_atomic(const std::filesystem::path& path,
                                                 std::string_view bytes, Access access) {
    if (held_until_kept(path)) {
        // The file did not read and its copy aside failed: it is replaced only once its bytes
        // are kept. A file gone meanwhile has nothing left to keep.
        std::error_code ec;
        // When the check itself fails the file counts as present, so the copy is still tried
        // before anything is replaced.
        if (std::filesystem::exists(path, ec) || ec) {
            const auto kept = copy_file_atomic(path, bad_copy_path(path), access);
            if (!kept)
                return std::unexpected(
                    FileError{path, fmt::format("not replaced, as its copy aside still fails: {}",
                                                kept.error().reason)});
        }
        release_hold(path);
    }
    // From here every early return runs the destructor, which removes the temporary and leaves the
    // target untouched.
    TempFile temp;
    if (auto opened = open_temp(path, access, temp); !opened) return opened;
    int err = 0;
    if (!write_all(temp.fd, bytes, err)) return std::unexpected(FileError{path, os_error(err)});
    return commit_temp(path, temp);
}

std::expected<void, FileError> copy_file_atomic(const std::filesystem::path& from,
                                                const std::filesystem::path& to, Access access) {
    // Opened before any temporary is made, so a missing source leaves nothing behind.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return std::unexpected(FileError{from, os_error(errno)});
    // A lambda, so that each of its returns still passes the close of the source below.
    const auto copied = [&]() -> std::expected<void, FileError> {
        TempFile temp;
        if (auto opened = open_temp(to, access, temp); !opened) return opened;
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                return std::unexpected(FileError{from, os_error(errno)});
            }
            int err = 0;
            if (!write_all(temp.fd, std::string_view(buffer, static_cast<std::size_t>(n)), err))
                return std::unexpected(FileError{to, os_error(err)});
        }
        return commit_temp(to, temp);
    }();
    ::close(in);
    return copied;
}

std::expected<std::string, ReadError> read_file(const std::filesystem::path& path,
                                                std::size_t max_bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR means a part of the path is not a folder, so the file cannot exist either. Other
        // failures, such as denied access, count as unreadable.
        const bool missing = err == ENOENT || err == ENOTDIR;
        const ReadFailure kind = missing ? ReadFailure::Missing : ReadFailure::Unreadable;
        return std::unexpected(ReadError{kind, os_error(err)});
    }
    const auto too_large = [&](std::string reason) {
        ::close(fd);
        return std::unexpected(ReadError{ReadFailure::TooLarge, std::move(reason)});
    };
    // The size first, so that a huge file costs nothing to refuse.
    struct stat st{};
    // Only an early refusal: a failed fstat or a size of 0, as files under /proc report, goes on
    // to the reading loop.
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<uintmax_t>(st.st_size) > max_bytes)
        return too_large(fmt::format("{} bytes, over the limit of {}", st.st_size, max_bytes));
    std::string out;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, as close may change errno.
            const int err = errno;
            ::close(fd);
            return std::unexpected(ReadError{ReadFailure::Unreadable, os_error(err)});
        }
        out.append(buffer, static_cast<std::size_t>(n));
        // Checked again while reading, since the file can grow after fstat. The text passes the
        // limit by at most one buffer, and a file of exactly max_bytes is accepted.
        if (out.size() > max_bytes)
            return too_large(fmt::format("over the limit of {} bytes", max_bytes));
    }
    ::close(fd);
    return out;
}

std::filesystem::path bad_copy_path(const std::filesystem::path& path, std::size_t age) {
    std::filesystem::path copy = path;
    copy += BAD_COPY_SUFFIX;
    // Age 0, the newest copy, has no number; age 2 ends in ".2".
    if (age > 0) copy += fmt::format(".{}", age);
    return copy;
}

KeptCopy keep_bad_copy(const std::filesystem::path& path, std::optional<std::string_view> bytes,
                       Access access, std::size_t older_copies) {
    KeptCopy out{std::filesystem::path(), {}};
    // Renames keep each copy's mode.
    for (std::size_t age = older_copies; age > 0; --age) {
        std::error_code ec;
        const auto from = bad_copy_path(path, age - 1);
        if (!std::filesystem::exists(from, ec)) continue;
        // Runs from the oldest down, so each copy moves to a name just vacated, and the oldest is
        // overwritten. With two older copies ".1" becomes ".2", then the unnumbered one becomes
        // ".1".
        std::filesystem::rename(from, bad_copy_path(path, age), ec);
        if (ec) out.not_aged.push_back({from, ec.message()});
    }
    const std::filesystem::path copy = bad_copy_path(path);
    // Bytes the caller already has are written out; without them the file is copied from disk.
    const auto kept =
        bytes ? write_file_atomic(copy, *bytes, access) : copy_file_atomic(path, copy, access);
    if (kept) {
        out.copy = copy;
        release_hold(path);
    } else {
        out.copy = std::unexpected(kept.error());
        // The next write_file_atomic to this path then tries the copy again before replacing the
        // file.
        hold_until_kept(path);
    }
    return out;
}

namespace {

// The pid of "<file>.tmp-<pid>-<n>", or none for any other name.
std::optional<pid_t> temporary_owner(std::string_view name) {
    // The last mark counts, so the file's own name may contain one: "a.json.tmp-4242-0" gives
    // 4242. The 5 below is the length of the mark.
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view rest = name.substr(mark + 5);
    const size_t dash = rest.find('-');
    // Both numbers must be non-empty, because the digit test below is also true for an empty text.
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
    const auto digits = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view pid_text = rest.substr(0, dash);
    if (!digits(pid_text) || !digits(rest.substr(dash + 1))) return std::nullopt;
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid);
    // Also refuses a number too large for pid_t, and 0, with which kill would ask about the
    // caller's own process group.
    if (ec != std::errc() || end != pid_text.data() + pid_text.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

bool running(pid_t pid) {
    // EPERM: a process of another user has that number, so it runs.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::vector<std::filesystem::path> remove_stale_temporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return removed;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const auto owner = temporary_owner(it->path().filename().native());
        // The temporary of a running process may still be being written, also by another thread of
        // this one. If an ended process's number is in use again, its leftover stays until a later
        // call.
        if (!owner || *owner == ::getpid() || running(*owner)) continue;
        std::error_code kind_ec;
        // Looks at the entry itself and not at a link's target, so links and folders are passed
        // over.
        if (it->symlink_status(kind_ec).type() != std::filesystem::file_type::regular) continue;
        if (::unlink(it->path().c_str()) == 0) removed.push_back(it->path());
    }
    return removed;
}

// Brings its own leading space, so it can follow a message directly; without a copy it adds
// nothing.
std::string kept_copy_note(const std::optional<std::filesystem::path>& copy) {
    return copy ? fmt::format(" (cópia guardada em {})", copy->string()) : std::string();
}

}  // namespace dunavrel_client::common::files
