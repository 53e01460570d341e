// Whole-file writes through a temporary file, private file modes, and reads.
#include "client/src/common/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "client/tests/support/temp_dir.hpp"

using namespace dunavrel_client::common::files;
using dunavrel_client::testing::TempDir;

namespace {

// Masks off the file-type bits of st_mode, leaving the nine permission bits to compare with an
// octal literal such as 0600. A failed stat is recorded without stopping the caller.
unsigned mode_of(const std::filesystem::path& p) {
    struct stat st{};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 0777;
}

}  // namespace

TEST(WriteFileAtomic, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    const auto path = dir.path() / "a.json";
    ASSERT_TRUE(write_file_atomic(path, "a much longer first version", Access::Default));
    // The second text is the shorter one, so a write that only overlaid the start of the old file
    // would leave its tail behind and fail the comparison.
    ASSERT_TRUE(write_file_atomic(path, "short", Access::Default));
    EXPECT_EQ(read_file(path).value(), "short");
    std::size_t entries = 0;
    // Counts whatever is in the folder: a temporary left beside a.json would make it 2.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(WriteFileAtomic, OwnerOnlyFilesAreCreatedPrivate) {
    TempDir dir;
    const auto path = dir.path() / "secret.json";
    // An older, world-readable file is replaced by a private one.
    ASSERT_TRUE(write_file_atomic(path, "old", Access::Default));
    ::chmod(path.c_str(), 0644);
    // The chmod above fixes the starting mode whatever the umask is, so 0600 afterwards must come
    // from this write and not from the file it replaces.
    ASSERT_TRUE(write_file_atomic(path, "new", Access::OwnerOnly));
    EXPECT_EQ(mode_of(path), 0600u);
}

TEST(WriteFileAtomic, MissingFolderIsAnErrorNamingThePath) {
    TempDir dir;
    const auto path = dir.path() / "no" / "such" / "a.json";
    const auto written = write_file_atomic(path, "x", Access::Default);
    ASSERT_FALSE(written.has_value());
    // The error names the path the caller passed, not that of a temporary file.
    EXPECT_EQ(written.error().path, path);
    EXPECT_FALSE(written.error().reason.empty());

    // Two levels are missing, so the parents have to be created as well as the last folder. The
    // same write then succeeds, which shows that the folder was the only obstacle.
    ASSERT_TRUE(ensure_directories(path.parent_path()));
    EXPECT_TRUE(write_file_atomic(path, "x", Access::Default));
}

TEST(EnsureDirectories, FailsWhereAFileStandsInTheWay) {
    TempDir dir;
    ASSERT_TRUE(write_file_atomic(dir.path() / "file", "x", Access::Default));
    EXPECT_FALSE(ensure_directories(dir.path() / "file" / "sub").has_value());
}

TEST(ReadFile, TellsMissingFromUnreadable) {
    TempDir dir;
    const auto missing = read_file(dir.path() / "none.json");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, ReadFailure::Missing);

    // A folder exists but has no bytes to read as a file, so it must not be reported as Missing.
    const auto folder = read_file(dir.path());
    ASSERT_FALSE(folder.has_value());
    EXPECT_EQ(folder.error().kind, ReadFailure::Unreadable);

    // The explicit length keeps the zero byte: built from the pointer alone, the string would end
    // after "a". The byte 0xFF is not valid UTF-8, so the round trip also shows that contents are
    // not treated as text.
    const std::string bytes("a\0b\xFF", 4);
    ASSERT_TRUE(write_file_atomic(dir.path() / "bin", bytes, Access::Default));
    EXPECT_EQ(read_file(dir.path() / "bin").value(), bytes);
}

TEST(ReadFile, RefusesAFileOverTheCapFromItsSize) {
    TempDir dir;
    const auto path = dir.path() / "huge.json";
    // The unnamed stream closes at the end of this statement, so the file exists with its two
    // bytes before it is resized.
    std::ofstream(path) << "{}";
    // Sparse: 50 MB that take no disk and would take 50 MB of memory if read.
    std::filesystem::resize_file(path, 50'000'000);
    const auto huge = read_file(path);
    ASSERT_FALSE(huge.has_value());
    EXPECT_EQ(huge.error().kind, ReadFailure::TooLarge);
    EXPECT_EQ(huge.error().reason, "50000000 bytes, over the limit of 1048576");

    // The limit is inclusive: a file of exactly the cap is read whole.
    std::filesystem::resize_file(path, dunavrel_core::data::DATA_FILE_MAX_BYTES);
    const auto at_cap = read_file(path);
    ASSERT_TRUE(at_cap.has_value());
    EXPECT_EQ(at_cap->size(), dunavrel_core::data::DATA_FILE_MAX_BYTES);
}

TEST(ReadFile, StopsAtTheCapWhenTheSizeTellsNothing) {
    // A device has no size and never ends.
    const auto endless = read_file("/dev/zero", 100'000);
    ASSERT_FALSE(endless.has_value());
    EXPECT_EQ(endless.error().kind, ReadFailure::TooLarge);
    // Unlike the message for a sized file, this one gives no total, since the reader knows only
    // that the cap was passed.
    EXPECT_EQ(endless.error().reason, "over the limit of 100000 bytes");
}

TEST(CopyFileAtomic, CopiesAnyLengthPrivatelyAndReportsAMissingSource) {
    TempDir dir;
    const auto from = dir.path() / "a.json";
    // 100,003 bytes with a distinct ending, so a copy that lost its last, partly filled block
    // would not compare equal.
    std::string bytes(100'000, 'x');
    bytes += "end";
    ASSERT_TRUE(write_file_atomic(from, bytes, Access::Default));
    const auto to = dir.path() / "a.json.bad";
    ASSERT_TRUE(copy_file_atomic(from, to, Access::OwnerOnly));
    EXPECT_EQ(read_file(to).value(), bytes);
    EXPECT_EQ(mode_of(to), 0600u);

    const auto missing = copy_file_atomic(dir.path() / "none", to, Access::OwnerOnly);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().path, dir.path() / "none");
    // A copy that fails for want of a source leaves the earlier destination as it was.
    EXPECT_EQ(read_file(to).value(), bytes);
}
