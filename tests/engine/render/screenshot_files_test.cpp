// Writing a picture where something hostile already has the name: a clear error or a whole new
// picture, never a write through a link, a blocked write or a half-written file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/image.h"
#include "support/bounded.h"
#include "support/hostile_files.h"

using engine::Color;
using engine::Image;
using test::eHostileKind;

namespace {

// Pictures are saved over awkward targets, and both the outcome and what is left on disk are
// checked. Save runs the write under a bound, so that one which blocks is reported as a result and
// doesn't stall the run. The parameterised test plants one kind of file at the path, saves over it
// and expects either a complete picture or an untouched original. Two further tests cover a device
// that is always full and a disk that has run out of room.
struct ScreenshotCase {
    eHostileKind kind;
    bool replaced;  // a regular file there gives way to the picture; anything else is refused
};
// The test framework finds this by its name and parameter types, and prints the kind in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ScreenshotCase& c, std::ostream* os) { *os << test::NameOf(c.kind); }

// Reads in binary, so comparisons are byte for byte. A file that can't be opened gives an empty
// string.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The code is 1 for a saved picture, 0 for a refused one and test::kHung for a blocked write; the
// error text arrives as the report.
test::BoundedResult Save(const std::string& path) {
    return test::RunBounded([&](std::string& error) {
        return Image(8, 4, Color::white()).SavePng(path, &error) ? 1 : 0;
    });
}

class ScreenshotFiles : public ::testing::TestWithParam<ScreenshotCase> {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/varnholt-shots-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
    test::Victim victim;
};

TEST_P(ScreenshotFiles, AreReplacedWholeOrRefused) {
    std::string path = dir + "/shot.png";
    std::string why = test::Plant(GetParam().kind, path, victim);
    if (!why.empty()) GTEST_SKIP() << why;
    // symlink_status doesn't follow links, so a symbolic link is seen as a link and not as its
    // target.
    auto before = std::filesystem::symlink_status(path).type();
    test::BoundedResult result = Save(path);
    // Checked first, because opening a FIFO for writing can wait forever for a reader.
    ASSERT_NE(result.code, test::kHung) << "the write blocked";
    // A hard link shares its data with the victim, so writing in place would change the victim
    // too. Only a new file put under the name leaves it alone.
    EXPECT_TRUE(victim.untouched());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    if (GetParam().replaced) {
        EXPECT_EQ(result.code, 1) << result.report;
        Image loaded;
        EXPECT_TRUE(Image::LoadPng(path, loaded));
        // The width of 8 is that of the picture made in Save, so what loads is the new one.
        EXPECT_EQ(loaded.width(), 8);
    } else {
        EXPECT_EQ(result.code, 0);
        EXPECT_EQ(result.report, path + ": not a regular file");
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << "left as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScreenshotFiles,
                         ::testing::Values(ScreenshotCase{eHostileKind::SymbolicLink, false},
                                           ScreenshotCase{eHostileKind::HardLink, true},
                                           ScreenshotCase{eHostileKind::Fifo, false},
                                           ScreenshotCase{eHostileKind::Directory, false},
                                           ScreenshotCase{eHostileKind::Device, false},
                                           ScreenshotCase{eHostileKind::HugeSparseFile, true}),
                         [](const ::testing::TestParamInfo<ScreenshotCase>& info) {
                             // Parameterised test names may hold only letters, digits and
                             // underscores.
                             return test::CaseName(test::NameOf(info.param.kind));
                         });

TEST(ScreenshotFile, TheFullDeviceIsRefused) {
    // This device accepts being opened and fails on writing. The expected message is about the
    // file type, so the refusal must come before any data is written.
    test::BoundedResult result = Save("/dev/full");
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.report, "/dev/full: not a regular file");
    EXPECT_FALSE(std::filesystem::exists("/dev/full.tmp"));
}

TEST(ScreenshotFile, AFullDiskKeepsThePreviousPicture) {
    test::SmallDisk disk(64 << 10);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason();
    std::string path = disk.dir() + "/shot.png";
    // The first picture is 4 by 4 and black, the later one 8 by 4 and white, so their bytes can't
    // match by chance.
    ASSERT_TRUE(Image(4, 4, Color::black()).SavePng(path));
    std::string before = Contents(path);
    disk.Fill();
    test::BoundedResult result = Save(path);
    EXPECT_EQ(result.code, 0);
    // The system's own wording for a full disk must reach the caller.
    EXPECT_NE(result.report.find("No space left on device"), std::string::npos) << result.report;
    EXPECT_EQ(Contents(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
