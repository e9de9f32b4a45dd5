/*
 * Exercises an append-only file of text lines that is kept within a byte bound by moving its older
 * lines to a second file. Each test appends through a LineOutbox on a fresh path and then reads
 * the files back, through ReadLines or the file system, so the checks are on what reached the
 * disk. Besides rotation, they cover refused lines, a torn last line, targets that are not regular
 * files, and clearing.
 */
#include "engine/system/line_outbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_path.h"

namespace {
namespace fs = std::filesystem;

class LineOutboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ::test::TestTempPath("varnholt_outbox_");
        // Whatever is left under this path is removed first, since old lines would be read back as
        // if the test had written them.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "records.jsonl").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<std::string> Lines(const std::string& file) {
        std::vector<std::string> lines;
        // This local hides the member of the same name, so reading never overwrites the error of
        // an Append.
        std::string error;
        EXPECT_TRUE(engine::LineOutbox::ReadLines(file, 1 << 20, lines, error)) << error;
        return lines;
    }
    fs::path dir;
    std::string path;
    std::string error;
};

TEST_F(LineOutboxTest, AFullOutboxRotatesAndNeverPassesItsBound) {
    // A line with its newline takes 14 bytes for one digit and 15 for two, so six two-digit lines
    // (90 bytes) fit and a seventh would make 105. That is why at least 100 / 15 = 6 lines must
    // survive.
    constexpr size_t kBound = 100;
    engine::LineOutbox outbox(path, kBound);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(outbox.Append("line " + std::to_string(i) + " ......", error)) << error;
        ASSERT_LE(fs::file_size(path), kBound);
        if (fs::exists(outbox.rotatedPath()))
            ASSERT_LE(fs::file_size(outbox.rotatedPath()), kBound);
    }
    // The newest lines are in the file, the ones just before them in its older part.
    std::vector<std::string> kept = Lines(outbox.rotatedPath());
    ASSERT_FALSE(kept.empty());
    for (const std::string& line : Lines(path)) kept.push_back(line);
    ASSERT_GE(kept.size(), kBound / 15);
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], "line " + std::to_string(40 - kept.size() + i) + " ......");
}

TEST_F(LineOutboxTest, RefusesWhatWouldBreakALine) {
    engine::LineOutbox outbox(path, 32);
    EXPECT_FALSE(outbox.Append("two\nlines", error));
    // 40 bytes can never fit a bound of 32, so rotating would not help.
    EXPECT_FALSE(outbox.Append(std::string(40, 'x'), error));
    EXPECT_TRUE(outbox.Append("fits", error));
    EXPECT_EQ(Lines(path), std::vector<std::string>{"fits"});
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LineOutboxTest, ATornLastLineIsSkippedAndCutOffBeforeTheNextLine) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(path) << "whole\n{\"cut\": sho";
    EXPECT_EQ(Lines(path), std::vector<std::string>{"whole"});
    engine::LineOutbox outbox(path, 1024);
    // Without the cut, "next" would be glued to the torn text and both would be lost as one bad
    // line.
    ASSERT_TRUE(outbox.Append("next", error)) << error;
    EXPECT_EQ(Lines(path), (std::vector<std::string>{"whole", "next"}));
}

TEST_F(LineOutboxTest, WritesOnlyRegularFiles) {
    std::string target = (dir / "elsewhere").string();
    std::ofstream(target) << "kept\n";
    fs::create_symlink(target, path);
    engine::LineOutbox linked(path, 1024);
    EXPECT_FALSE(linked.Append("line", error));
    // The file behind the link must be left as it was.
    EXPECT_EQ(Lines(target), std::vector<std::string>{"kept"});

    std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    engine::LineOutbox piped(fifo, 1024);
    EXPECT_FALSE(piped.Append("line", error));  // refused at once, never waits for a reader
}

TEST_F(LineOutboxTest, ClearRemovesBothParts) {
    // "first line" takes 11 bytes with its newline and "second line" 12. Together they pass 16, so
    // the second append rotates.
    engine::LineOutbox outbox(path, 16);
    ASSERT_TRUE(outbox.Append("first line", error));
    ASSERT_TRUE(outbox.Append("second line", error));
    ASSERT_TRUE(fs::exists(outbox.rotatedPath()));
    ASSERT_TRUE(outbox.Clear(error)) << error;
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(outbox.rotatedPath()));
    ASSERT_TRUE(outbox.Append("again", error));
    EXPECT_EQ(Lines(path), std::vector<std::string>{"again"});
}

}  // namespace
