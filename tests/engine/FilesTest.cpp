/*
 * Checks how files are looked up, written and tidied, each test in a temporary folder of its own.
 * writeFile goes by way of a draft in the target's folder, so the tests make it fail, kill it
 * halfway and plant leftovers. They then compare the target's content and the names in the folder,
 * which shows both a damaged target and a draft that should be gone.
 */
#include <algorithm>
#include <array>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Context.h"
#include "engine/Files.h"
#include "engine/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Everything in the folder, by name.
std::vector<std::string> namesIn(const Path& folder) {
    std::vector<std::string> names;
    // The iterator promises no order, so several names have to be sorted before they are compared.
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

TEST(FilesTest, ANameIsFoundAlongTheSearchPathsAsTheyAreNow) {
    const Context context;
    const TemporaryFolder bundle;
    Files& files = Files::getInstance();
    files.setBundlePath(bundle.path());
    files.setSearchPaths({"update", "res"});
    const Path shipped = bundle.path() / "res/a.png";
    const Path updated = bundle.path() / "update/a.png";
    ASSERT_TRUE(fs::create_directories(shipped.parent_path()));
    ASSERT_TRUE(fs::create_directories(updated.parent_path()));

    // This miss must not be remembered: the same name is found once the file is written.
    EXPECT_EQ(files.resolve("a.png"), std::nullopt);
    ASSERT_TRUE(writeFile(shipped, "shipped"));
    EXPECT_EQ(files.resolve("a.png"), shipped);
    // Paths are compared part by part, so the "." must be gone from the result: res/./a.png would
    // not equal res/a.png.
    EXPECT_EQ(files.resolve("./a.png"), shipped);
    // A written file may come before the one found so far; a removed one is looked for again.
    ASSERT_TRUE(writeFile(updated, "updated"));
    EXPECT_EQ(files.resolve("a.png"), updated);
    // This removal does not go through Files, yet the next resolve must notice it and fall back to
    // res.
    fs::remove(updated);
    EXPECT_EQ(files.resolve("a.png"), shipped);
    files.setSearchPaths({"res", "update"});
    ASSERT_TRUE(writeFile(updated, "updated"));
    EXPECT_EQ(files.resolve("a.png"), shipped);
    files.setSearchPaths({"update", "res"});
    EXPECT_EQ(files.resolve("a.png"), updated);
}

TEST(FilesTest, AWriteReplacesWhateverIsThereOrFailsAndLeavesNoDraft) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "saved";
    struct Damage {
        const char* name;
        Path target;
        std::function<bool()> make;
        std::optional<std::string> read;
        bool writes = true;
    };
    const Damage damages[] = {
        {"missing", file, [] { return true; }, std::nullopt},
        {"empty", file, [&] { return writeFile(file, ""); }, ""},
        {"a folder", file, [&] { return fs::create_directories(file / "inside"); }, std::nullopt,
         false},
        {"a file as its folder", file / "saved", [&] { return writeFile(file, "x"); }, std::nullopt,
         false},
    };
    for (const auto& [name, target, make, read, writes] : damages) {
        // A case may leave a folder with content under this name, so the whole tree goes before
        // the next one.
        fs::remove_all(file);
        ASSERT_TRUE(make()) << name;
        EXPECT_EQ(readFile(target), read) << name;
        EXPECT_EQ(writeFile(target, "new"), writes) << name;
        // A failed write must leave things as they were, so the second read gives what the first
        // one gave.
        EXPECT_EQ(readFile(target), writes ? std::optional<std::string>("new") : read) << name;
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"saved"}) << name;
    }
}

TEST(FilesTest, OnlyTheDraftsOfTheNamedFilesAreRemoved) {
    const TemporaryFolder folder;
    // A draft is a listed name, then ".draft-" and exactly six letters or digits. Each of these
    // misses that: Ab3d has four, Ab3dE9x seven, Ab-dE9 a hyphen, and report.draft-review has the
    // right ending, but report is not listed.
    const std::vector<std::string> kept{"u.bin",
                                        "u.bin.Ab3dE9",
                                        "u.bin.backup",
                                        "u.bin.draft-Ab3d",
                                        "u.bin.draft-Ab3dE9x",
                                        "u.bin.draft-Ab-dE9",
                                        "xu.bin.draft-Ab3dE9",
                                        "report.draft-review",
                                        "notes.txt.draft-Ab3dE9",
                                        ".draft-Ab3dE9"};
    for (const auto& name : kept) ASSERT_TRUE(writeFile(folder.path() / name, "x"));
    ASSERT_TRUE(writeFile(folder.path() / "u.bin.draft-Ab3dE9", "draft"));
    ASSERT_TRUE(writeFile(folder.path() / "music.bin.draft-000000", "draft"));
    ASSERT_TRUE(fs::create_directories(folder.path() / "update"));
    ASSERT_TRUE(writeFile(folder.path() / "update" / "u.bin.draft-Ab3dE9", "x"));
    // "folder" and "link00" have six letters or digits, so both names fit a draft of music.bin;
    // they stay because one is a folder and the other a link.
    ASSERT_TRUE(fs::create_directory(folder.path() / "music.bin.draft-folder"));
    fs::create_symlink(folder.path() / "u.bin", folder.path() / "music.bin.draft-link00");

    constexpr std::array<std::string_view, 2> files{"u.bin", "music.bin"};
    removeDrafts(folder.path(), files);

    auto names = namesIn(folder.path());
    std::ranges::sort(names);
    auto expected = kept;
    expected.insert(expected.end(), {"music.bin.draft-folder", "music.bin.draft-link00", "update"});
    std::ranges::sort(expected);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(namesIn(folder.path() / "update"), std::vector<std::string>{"u.bin.draft-Ab3dE9"});
}

TEST(FilesTest, AWriteKilledHalfWayLeavesTheOldFileWhole) {
    // The child of the death test shares the folder, so it is forked, not started afresh.
    GTEST_FLAG_SET(death_test_style, "fast");
    const TemporaryFolder folder;
    const Path file = folder.path() / "saved";
    ASSERT_TRUE(writeFile(file, "old"));

    // The draft is killed as soon as it has some of the new content.
    const auto killHalfWay = [&] {
        // This thread never returns; it ends only with the process.
        const std::jthread killer([&] {
            for (;;) {
                for (const auto& entry : fs::directory_iterator(folder.path())) {
                    std::error_code gone;
                    if (entry.path() != file && entry.file_size(gone) > 0)
                        ::kill(::getpid(), SIGKILL);
                }
            }
        });
        (void)writeFile(file, std::string(std::size_t{64} << 20, 'n'));
        // Reached only if all 64 MiB were written before the kill; status 0 then fails the test.
        // _Exit also skips the destructor of killer, which would wait for ever to join it.
        std::_Exit(0);
    };
    // The child ends without running destructors, so its folder is left as it was for the parent
    // to look at.
    EXPECT_EXIT(killHalfWay(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(namesIn(folder.path()).size(), 2);  // And the draft, which nothing reads.
    // A draft left behind must not hinder the next write.
    EXPECT_TRUE(writeFile(file, "new"));
    EXPECT_EQ(readFile(file), "new");
}

}  // namespace
}  // namespace engine
