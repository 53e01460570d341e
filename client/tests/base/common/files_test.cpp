// Whole-file writes through a temporary file, private file modes, and reads.
#include "client/src/base/common/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "client/tests/support/temp_dir.hpp"

using namespace dunavrel_client::common::files;
using dunavrel_client::testing::TempDir;

namespace {

unsigned file_mode_of(const std::filesystem::path& p) {
    // Zeroed first, so a failed stat reports mode 0 and not leftover memory.
    struct stat st{};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    // The mask drops the file type bits, so a private regular file compares as plain 0600.
    return st.st_mode & 0777;
}

}  // namespace

TEST(WriteFileAtomic, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    const auto path = dir.path() / "a.json";
    // The first version is the longer one on purpose: overwriting it in place without truncating
    // would leave its tail behind "short".
    ASSERT_TRUE(write_file_atomic(path, "a much longer first version", Access::Default));
    ASSERT_TRUE(write_file_atomic(path, "short", Access::Default));
    EXPECT_EQ(read_file(path).value(), "short");
    std::size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    // One entry means the temporary file was renamed onto the target and not left beside it.
    EXPECT_EQ(entries, 1u);
}

TEST(WriteFileAtomic, OwnerOnlyFilesAreCreatedPrivate) {
    TempDir dir;
    const auto path = dir.path() / "secret.json";
    // An older, world-readable file is replaced by a private one.
    ASSERT_TRUE(write_file_atomic(path, "old", Access::Default));
    ::chmod(path.c_str(), 0644);
    // The mode comes from this call's access, not from the 0644 file it replaces.
    ASSERT_TRUE(write_file_atomic(path, "new", Access::OwnerOnly));
    EXPECT_EQ(file_mode_of(path), 0600u);
}

TEST(WriteFileAtomic, MissingFolderIsAnErrorNamingThePath) {
    TempDir dir;
    const auto path = dir.path() / "no" / "such" / "a.json";
    const auto written = write_file_atomic(path, "x", Access::Default);
    ASSERT_FALSE(written.has_value());
    // The error carries the path the caller asked for, not the name of the temporary file.
    EXPECT_EQ(written.error().path, path);
    EXPECT_FALSE(written.error().reason.empty());

    // Both missing levels, "no" and "no/such", are created in one call, after which the same write
    // goes through.
    ASSERT_TRUE(ensure_directories(path.parent_path()));
    EXPECT_TRUE(write_file_atomic(path, "x", Access::Default));
}

TEST(EnsureDirectories, FailsWhereAFileStandsInTheWay) {
    TempDir dir;
    ASSERT_TRUE(write_file_atomic(dir.path() / "file", "x", Access::Default));
    // A regular file cannot serve as a parent folder, so this comes back as an error value and not
    // as an exception.
    EXPECT_FALSE(ensure_directories(dir.path() / "file" / "sub").has_value());
}

TEST(ReadFile, TellsMissingFromUnreadable) {
    TempDir dir;
    const auto missing = read_file(dir.path() / "none.json");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, ReadFailure::Missing);

    // A folder exists but has no bytes to read, so it must not pass for a missing file, which a
    // caller may treat as a normal first start.
    const auto folder = read_file(dir.path());
    ASSERT_FALSE(folder.has_value());
    EXPECT_EQ(folder.error().kind, ReadFailure::Unreadable);

    // The length is given because a plain C string would end at the zero byte and leave only "a".
    // The zero and the 0xFF also show that reading neither stops at nor converts such bytes.
    const std::string bytes("a\0b\xFF", 4);
    ASSERT_TRUE(write_file_atomic(dir.path() / "bin", bytes, Access::Default));
    EXPECT_EQ(read_file(dir.path() / "bin").value(), bytes);
}

TEST(ReadFile, RefusesAFileOverTheCapFromItsSize) {
    TempDir dir;
    const auto path = dir.path() / "huge.json";
    std::ofstream(path) << "{}";
    // Sparse: 50 MB that take no disk and would take 50 MB of memory if read.
    std::filesystem::resize_file(path, 50'000'000);
    const auto huge = read_file(path);
    ASSERT_FALSE(huge.has_value());
    EXPECT_EQ(huge.error().kind, ReadFailure::TooLarge);
    // The reason names the full size, which is known before any byte is read.
    EXPECT_EQ(huge.error().reason, "50000000 bytes, over the limit of 1048576");

    // The cap itself is allowed: a file of exactly DATA_FILE_MAX_BYTES is read whole.
    std::filesystem::resize_file(path, dunavrel_core::data::DATA_FILE_MAX_BYTES);
    const auto at_cap = read_file(path);
    ASSERT_TRUE(at_cap.has_value());
    EXPECT_EQ(at_cap->size(), dunavrel_core::data::DATA_FILE_MAX_BYTES);
}

TEST(ReadFile, StopsAtTheCapWhenTheSizeTellsNothing) {
    // A device has no size and never ends.
    const auto endless = read_file("/dev/zero", 100'000);
    // The size check cannot stop this read, so the reader has to count bytes as they arrive;
    // without that it would never return. The reason gives just the limit, since there is no total
    // to report.
    ASSERT_FALSE(endless.has_value());
    EXPECT_EQ(endless.error().kind, ReadFailure::TooLarge);
    EXPECT_EQ(endless.error().reason, "over the limit of 100000 bytes");
}

TEST(CopyFileAtomic, CopiesAnyLengthPrivatelyAndReportsAMissingSource) {
    TempDir dir;
    const auto from = dir.path() / "a.json";
    // The file is 100,003 bytes, more than one 64 KiB block, and its distinct ending shows that
    // the last partial block is copied too.
    std::string bytes(100'000, 'x');
    bytes += "end";
    ASSERT_TRUE(write_file_atomic(from, bytes, Access::Default));
    const auto to = dir.path() / "a.json.bad";
    ASSERT_TRUE(copy_file_atomic(from, to, Access::OwnerOnly));
    EXPECT_EQ(read_file(to).value(), bytes);
    EXPECT_EQ(file_mode_of(to), 0600u);

    // The error names the source, and the earlier copy at the target is left as it was.
    const auto missing = copy_file_atomic(dir.path() / "none", to, Access::OwnerOnly);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().path, dir.path() / "none");
    EXPECT_EQ(read_file(to).value(), bytes);
}

// A copy aside that fails (a full disk; here a folder standing where the copy goes, so its
// rename fails) leaves the file it was to keep in place: no write replaces it until a copy of
// it goes through, and then the write does.
TEST(KeepBadCopy, AFailedCopyHoldsTheFileUntilACopyGoesThrough) {
    TempDir dir;
    const auto path = dir.path() / "campaign.json";
    ASSERT_TRUE(write_file_atomic(path, "not json", Access::Default));
    const auto copy = bad_copy_path(path);
    // The folder is not empty, so it cannot be swept aside by removing a single entry either.
    std::filesystem::create_directories(copy / "inside");
    const KeptCopy kept = keep_bad_copy(path, std::nullopt, Access::Default, 0);
    ASSERT_FALSE(kept.copy.has_value());
    EXPECT_TRUE(held_until_kept(path));
    // Two attempts show that a refused write does not lift the hold: the second one is refused as
    // well and the content is still untouched.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto refused = write_file_atomic(path, "{}", Access::Default);
        ASSERT_FALSE(refused.has_value());
        EXPECT_NE(refused.error().reason.find("not replaced"), std::string::npos)
            << refused.error().reason;
        EXPECT_EQ(read_file(path).value(), "not json");
    }
    std::filesystem::remove_all(copy);
    // Nothing else is called after the folder is gone, so this write itself makes the overdue
    // copy, and it does so before replacing the file. In the other order the copy would hold "{}"
    // and the bad content would be lost.
    ASSERT_TRUE(write_file_atomic(path, "{}", Access::Default));
    EXPECT_EQ(read_file(copy).value(), "not json");
    EXPECT_EQ(read_file(path).value(), "{}");
    EXPECT_FALSE(held_until_kept(path));
    // A copy that goes through holds nothing.
    ASSERT_TRUE(keep_bad_copy(path, std::string_view("kept"), Access::Default, 0).copy);
    EXPECT_FALSE(held_until_kept(path));
}

// Only "<file>.tmp-<pid>-<n>" files of processes that no longer run go; this process's own,
// a running process's, other names and folders stay.
TEST(RemoveStaleTemporaries, RemovesOnlyTheTemporariesOfDeadProcesses) {
    TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program.
    if (child == 0) ::_exit(0);
    // Until it is waited for, an ended child still occupies its process id and would look like a
    // running process.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string own = std::to_string(::getpid());
    const std::vector<std::string> stale = {"settings.json.tmp-" + dead + "-0",
                                            "campaign.json.tmp-" + dead + "-3"};
    // In order: no suffix at all, this process's own id, process 1 (running, though often not open
    // to signals from a normal user), no counter, an empty counter, a letter before the id, no
    // file name before the suffix, and a letter after the counter.
    const std::vector<std::string> kept = {
        "settings.json",       "editor.json.tmp-" + own + "-0", "mapas.json.tmp-1-0",
        "notes.tmp-" + dead,   "notes.tmp-" + dead + "-",       "notes.tmp-x" + dead + "-0",
        ".tmp-" + dead + "-0", "notes.tmp-" + dead + "-0a"};
    for (const auto& name : stale)
        ASSERT_TRUE(write_file_atomic(dir.path() / name, "", Access::Default));
    for (const auto& name : kept)
        ASSERT_TRUE(write_file_atomic(dir.path() / name, "", Access::Default));
    // The name matches the pattern in full, so only its being a folder keeps it.
    std::filesystem::create_directories(dir.path() / ("mapas.tmp-" + dead + "-0"));
    std::vector<std::filesystem::path> removed = remove_stale_temporaries(dir.path());
    // Directory iteration has no fixed order. Sorted, campaign comes before settings, hence
    // stale[1] first below.
    std::ranges::sort(removed);
    EXPECT_EQ(removed,
              (std::vector<std::filesystem::path>{dir.path() / stale[1], dir.path() / stale[0]}));
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ("mapas.tmp-" + dead + "-0")));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(remove_stale_temporaries(dir.path() / "none").empty());
}
