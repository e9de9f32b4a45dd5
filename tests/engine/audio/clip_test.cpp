/*
 * Builds WAV files byte by byte in memory and checks how AudioClip decodes, refuses, loads and
 * shares them, then checks the queue that carries values between two threads. Put16 and Put32
 * write little-endian numbers for Wav, which wraps sample bytes in a complete file for the
 * decoding, refusal and sharing tests. The sharing test goes through a temporary file and depends
 * on its order: write, load twice, release, delete, load again. The Ogg test reads a stored tone
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/spsc_queue.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

using namespace engine;

namespace {

// Lowest byte first, as RIFF requires: 0x00000110 becomes 10 01 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// Lays out the RIFF header, a junk chunk, a 16-byte fmt chunk and then the data. Nothing is
// validated, so the refusal test can ask for impossible formats.
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits,
                         const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    // The RIFF size covers what follows the size field: WAVE, the fmt chunk, the data chunk, and
    // the junk chunk with its padding. Four data bytes give 4 + 24 + 12 + 10 = 50, in a file of 58
    // bytes.
    Put32(b, uint32_t(4 + 8 + 16 + 8 + data.size() + 8 + 2));
    for (char c : std::string("WAVE")) b.push_back(uint8_t(c));
    // An unknown chunk first, odd-sized, must be skipped with its pad byte.
    for (char c : std::string("junk")) b.push_back(uint8_t(c));
    // The stated size is 1 although two bytes follow, since the pad byte is not counted in a
    // chunk's size.
    Put32(b, 1);
    b.push_back(0);
    b.push_back(0);
    for (char c : std::string("fmt ")) b.push_back(uint8_t(c));
    Put32(b, 16);
    Put16(b, uint16_t(format));
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate * channels * bits / 8));
    Put16(b, uint16_t(channels * bits / 8));
    Put16(b, uint16_t(bits));
    for (char c : std::string("data")) b.push_back(uint8_t(c));
    Put32(b, uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioClipTest, DecodesWavSampleFormats) {
    float half = 0.5f;
    uint32_t halfBits;
    std::memcpy(&halfBits, &half, 4);
    struct Case {
        int format, channels, bits;
        std::vector<uint8_t> data;
        std::vector<float> expected;
    };
    // The bytes are little-endian. Eight-bit samples are unsigned around 0x80, so 0xC0 is (192 -
    // 128) / 128 = 0.5. The wider integers are signed: 0x4000 is 16384 / 32768 = 0.5.
    std::vector<Case> cases = {
        {1, 1, 8, {0x80, 0xC0, 0x00}, {0.f, 0.5f, -1.f}},
        {1, 1, 16, {0x00, 0x40, 0x00, 0x80}, {0.5f, -1.f}},
        {1, 2, 16, {0x00, 0x40, 0x00, 0xC0}, {0.5f, -0.5f}},
        {1, 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
        {3,
         1,
         32,
         {uint8_t(halfBits), uint8_t(halfBits >> 8), uint8_t(halfBits >> 16),
          uint8_t(halfBits >> 24)},
         {0.5f}},
    };
    for (auto& c : cases) {
        std::string error;
        auto clip =
            AudioClip::DecodeWav("t", Wav(c.format, c.channels, 22050, c.bits, c.data), error);
        ASSERT_TRUE(clip) << c.bits << " " << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), 22050);
        // A sample here spans all channels, so the stereo case has two expected values but a count
        // of one. The loop below compares the interleaved values.
        EXPECT_EQ(clip->samples(), int64_t(c.expected.size()) / c.channels);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ(clip->data()[i], c.expected[i]) << c.bits << " sample " << i;
    }
}

TEST(AudioClipTest, RefusesBadWavFiles) {
    std::vector<uint8_t> good = Wav(1, 1, 22050, 16, {0, 0, 0, 0});
    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // Thirty bytes end just after the fmt chunk's header: 12 for RIFF, 10 for junk and 8 for the
    // header. None of its 16 content bytes is left.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 30);
    std::vector<Case> cases = {
        {{}, "not a RIFF/WAVE file"},
        {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF/WAVE file"},
        {truncated, "short fmt chunk"},
        {Wav(1, 3, 22050, 16, {0, 0, 0, 0, 0, 0}), "unsupported channel count 3"},
        {Wav(1, 1, 10, 16, {0, 0}), "unsupported sample rate 10"},
        {Wav(2, 1, 22050, 4, {0, 0}), "unsupported sample format 2/4"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::DecodeWav("t", c.bytes, error));
        // The whole text is compared, so rewording a decoder message breaks this test.
        EXPECT_EQ(error, c.error);
    }
    // A data chunk that claims more than the file holds keeps what is there.
    std::vector<uint8_t> lying = good;
    // With four data bytes, the eighth byte from the end is the lowest byte of the data chunk's
    // size. It turns 4 into 255, while the file still holds two 16-bit samples.
    lying[lying.size() - 8] = 0xFF;
    std::string error;
    auto clip = AudioClip::DecodeWav("t", lying, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), 2);
}

TEST(AudioClipTest, LoadsOggVorbis) {
    auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "tone.ogg";
    auto clip = AudioClip::LoadFile(path.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.5, 0.01);
    double sum = 0;
    for (int64_t i = 0; i < clip->samples(); ++i) sum += double(clip->data()[i]) * clip->data()[i];
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354. The tolerance leaves room
    // for lossy compression.
    EXPECT_NEAR(std::sqrt(sum / double(clip->samples())), 0.5 / std::sqrt(2.0), 0.02);
}

TEST(AudioClipTest, FilesDecodeOnceAndAreShared) {
    auto path = test::TempPath("varnholt_clip_test", ".wav");
    auto bytes = Wav(1, 1, 8000, 16, {0, 0x40, 0, 0x40});
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The cache is shared by the whole process, so the test compares against the count at this
    // point and not against zero.
    size_t before = AudioClip::cachedCount();
    {
        auto a = AudioClip::LoadFile(path.string());
        auto b = AudioClip::LoadFile(path.string());
        ASSERT_TRUE(a);
        EXPECT_EQ(a.get(), b.get());
        // Two holders and no third: the cache itself does not keep the clip alive.
        EXPECT_EQ(a.use_count(), 2);
        EXPECT_EQ(AudioClip::cachedCount(), before + 1);
    }
    EXPECT_EQ(AudioClip::cachedCount(), before);  // released with its last holder
    std::filesystem::remove(path);

    test::LogCapture log;
    // The clip has left the cache and the file is gone, so this load has to go to disk and fail.
    EXPECT_FALSE(AudioClip::LoadFile(path.string()));
    EXPECT_TRUE(log.Contains("cannot open"));
}

TEST(SpscQueueTest, DeliversEverythingInOrderAcrossThreads) {
    // With 64 slots for 200000 values, the ring must wrap thousands of times.
    SpscQueue<uint64_t> queue(64);
    constexpr uint64_t kCount = 200000;
    std::thread consumer([&] {
        uint64_t expected = 0, v;
        while (expected < kCount) {
            if (queue.TryPop(v)) {
                ASSERT_EQ(v, expected);
                ++expected;
            } else {
                std::this_thread::yield();
            }
        }
    });
    // The counter advances after a successful push, so a refused value is tried again and none is
    // skipped.
    for (uint64_t i = 0; i < kCount;) {
        if (queue.TryPush(i))
            ++i;
        else
            std::this_thread::yield();
    }
    // The queue allows one consumer at a time, so this thread may pop only after the other has
    // finished.
    consumer.join();
    uint64_t v;
    EXPECT_FALSE(queue.TryPop(v));
}

TEST(SpscQueueTest, RefusesWhenFull) {
    SpscQueue<int> queue(3);  // rounded up to 4
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(queue.TryPush(i));
    EXPECT_FALSE(queue.TryPush(9));
    int v;
    EXPECT_TRUE(queue.TryPop(v));
    EXPECT_EQ(v, 0);
    // One pop frees one slot, which the value refused earlier can now take.
    EXPECT_TRUE(queue.TryPush(9));
}

}  // namespace
