/*
 * Checks that pixels survive a trip through a PNG file and that a blit stays within its target.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_path.h"

using engine::Color;
using engine::Image;

namespace {
TEST(Image, PngRoundTripKeepsSizeAndPixels) {
    Image image(5, 3, Color::FromBytes(10, 20, 30, 255));
    // A half-transparent last pixel shows that alpha is stored and that it does not alter the
    // colour bytes.
    image.SetPixel(4, 2, Color::FromBytes(200, 100, 50, 128));
    auto path = test::TempPath("varnholt_image_test", ".png");
    ASSERT_TRUE(image.SavePng(path.string()));
    Image loaded;
    ASSERT_TRUE(Image::LoadPng(path.string(), loaded));
    std::filesystem::remove(path);
    EXPECT_EQ(loaded.width(), 5);
    EXPECT_EQ(loaded.height(), 3);
    EXPECT_EQ(loaded.pixels(), image.pixels());
    EXPECT_FALSE(Image::LoadPng("/no/such/file.png", loaded));
    // A failed load empties the image it was given, here one still holding the 5 by 3 picture.
    EXPECT_TRUE(loaded.empty());
}

TEST(Image, BlitIsClippedToTheTarget) {
    Image target(4, 4, Color::black());
    Image stamp(3, 3, Color::white());
    // The stamp would cover x 2 to 4 and y -1 to 1; clipped to the 4 by 4 target, that leaves x 2
    // to 3 and y 0 to 1.
    target.Blit(stamp, 2, -1);
    EXPECT_TRUE(target.GetPixel(2, 0) == Color::white());
    EXPECT_TRUE(target.GetPixel(3, 1) == Color::white());
    EXPECT_TRUE(target.GetPixel(1, 0) == Color::black());
    EXPECT_TRUE(target.GetPixel(2, 2) == Color::black());
}
}  // namespace
