/*
 * Packs and unpacks files in a temporary folder and checks the bytes, the files left on disk and
 * the reasons given for refusals. A single file becomes a gzip stream, while a folder becomes a
 * zip archive that unpacks to the same tree. Bad arguments are checked by the text of the
 * exception they raise, and missing files by its type.
 */
#include <zip.h>

#include "engine/platform/Files.h"
#include "services/support/Archiver.h"
#include "support/EngineTest.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;
using Pellimore::Support::DirectoryInfo;
using Pellimore::Support::FileInfo;

class ArchiverTest : public Test {
protected:
    // The name may contain folders, such as tree/deep/b.txt; none are created here, so
    // WriteAtomically has to do it. The check is an EXPECT because a fatal assertion cannot be
    // used in a function that returns a value.
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder.Path() / name;
        EXPECT_TRUE(Files::WriteAtomically(path, bytes));
        return path;
    }

    // Returns the exception's text, or "no failure" when nothing was thrown, so a missing refusal
    // shows up as a plain mismatch.
    static std::string MessageOf(const std::function<void()>& misuse) {
        try {
            misuse();
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "no failure";
    }

    // GoogleTest builds a new fixture for each test, so no files pass from one to another.
    TemporaryFolder folder;
};

TEST_F(ArchiverTest, AFileIsGzippedUnderAZipName) {
    // 5003 bytes, nearly all the same letter, have to shrink below 200, which proves real
    // compression.
    const fs::path log = Write("Log.txt", std::string(5000, 'a') + "end");
    const fs::path packed = folder.Path() / "log.zip";
    Archiver::Compress(log, packed, false);
    const std::string bytes = Files::Read(packed).value();
    EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << "a gzip member";
    EXPECT_LT(bytes.size(), 200u);
    EXPECT_EQ(Archiver::Gunzip(bytes), std::string(5000, 'a') + "end");

    // The last argument allows overwriting. With false, an existing destination is an error and
    // keeps its bytes.
    EXPECT_THAT(MessageOf([&] { Archiver::Compress(log, packed, false); }), HasSubstr("already exists"));
    EXPECT_EQ(Files::Read(packed), bytes) << "kept";
    // A source that is already a zip, or is hidden, is skipped without an exception. The existing
    // destination survives even though overwriting is allowed.
    Archiver::Compress(Write("other.zip", "x"), packed, true);
    Archiver::Compress(Write(".hidden", "x"), packed, true);
    EXPECT_EQ(Files::Read(packed), bytes) << "passed over before anything was deleted";
}

TEST_F(ArchiverTest, AFolderRoundTripsThroughAnArchive) {
    Write("tree/a.txt", "alpha");
    Write("tree/deep/b.txt", "beta");
    const fs::path archive = folder.Path() / "tree.zip";
    Archiver::Compress(folder.Path() / "tree", archive, true);
    Archiver::Decompress(archive, folder.Path() / "out");
    // Entries are named relative to the packed folder, so a.txt lands directly in out and not in
    // out/tree.
    EXPECT_EQ(Files::Read(folder.Path() / "out/a.txt"), "alpha");
    EXPECT_EQ(Files::Read(folder.Path() / "out/deep/b.txt"), "beta");
}

TEST_F(ArchiverTest, AnEntryMayNotLeaveTheDestination) {
    // The archive is made with libzip directly, which lets the test choose an entry name that
    // climbs out of the folder.
    const fs::path archive = folder.Path() / "evil.zip";
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE, &error);
    ASSERT_NE(zip, nullptr);
    // libzip does not copy this buffer and reads it only in zip_close, so it must live until then.
    // The size passed below leaves out the terminating zero.
    static const char Payload[] = "gotcha";
    zip_file_add(zip, "../escaped.txt", zip_source_buffer(zip, Payload, sizeof Payload - 1, 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
    EXPECT_THAT(MessageOf([&] { Archiver::Decompress(archive, folder.Path() / "out"); }),
                HasSubstr("\"../escaped.txt\" lies outside the destination"));
    // This is where out/../escaped.txt would have landed.
    EXPECT_FALSE(fs::exists(folder.Path() / "escaped.txt"));
}

// The table stores calls without running them; MessageOf makes each one later. The cast on nullptr
// picks the overload that takes a directory.
TEST_F(ArchiverTest, MisuseIsRefusedWithItsReason) {
    const fs::path file = Write("a.txt", "a");
    const FileInfo fileInfo{file};
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Archiver::Compress("", "x.zip", true); }, "Source path is null or empty."},
        {[&] { Archiver::Compress(file, "", true); }, "Destination path is null or empty."},
        {[&] { Archiver::Compress(file, folder.Path() / "x.gz", true); },
         "Destination path is not valid. You need to specify the name of a zip file, instead."},
        {[&] { Archiver::Compress(static_cast<const DirectoryInfo*>(nullptr), &fileInfo, true); },
         "Source directory is null."},
        {[&] { Archiver::Decompress("", "out"); }, "Source file path is null or empty."},
        {[&] { Archiver::Decompress(file, ""); }, "Destination path is null or empty."},
        {[&] { Archiver::Decompress(folder.Path(), "out"); },
         "Source is a directory. You need to specify the name of a zip file, instead."},
        {[&] { Archiver::Decompress(file, file); },
         "Destination is not a directory. You need to specify the name of a directory, instead."},
        {[&] { Archiver::Decompress(&fileInfo, nullptr); }, "Destination directory is null."},
    };
    for (const auto& [misuse, message] : cases) EXPECT_EQ(MessageOf(misuse), message);
    // Well-formed paths to files that do not exist pass the argument checks and fail with a file
    // system error instead.
    EXPECT_THROW(Archiver::Decompress(folder.Path() / "none.zip", folder.Path() / "out"), fs::filesystem_error);
    EXPECT_THROW(Archiver::Compress(folder.Path() / "none.txt", folder.Path() / "n.zip", true), fs::filesystem_error);
}

}  // namespace
