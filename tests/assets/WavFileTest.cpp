/*
 * Checks the WAVE encoder byte by byte at fixed offsets, then feeds encoded bytes to the header
 * reader, and last gives that reader input it must refuse. The first test decodes the numbers with
 * its own helper, so a mistake shared by encoder and reader would still show.
 */
#include <gtest/gtest.h>

#include "assets/audio/WavFile.h"

namespace delvyn {
namespace {

// Byte i is shifted left by 8 * i, so the bytes FF 7F give 0xFF | 0x7F00 = 0x7FFF. The index is
// unchecked: at + bytes must stay within b, which is why the size is asserted before the first
// call.
uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

TEST(WavFileTest, WritesACanonicalMonoPcmHeader) {
    const auto bytes = WavFile::Encode({0, 1, -1, 32767, -32768}, 22050);
    ASSERT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(Little(bytes, 4, 4), 36u + 10u);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Little(bytes, 16, 4), 16u);  // format chunk size
    EXPECT_EQ(Little(bytes, 20, 2), 1u);   // PCM
    EXPECT_EQ(Little(bytes, 22, 2), 1u);   // mono
    EXPECT_EQ(Little(bytes, 24, 4), 22050u);
    EXPECT_EQ(Little(bytes, 28, 4), 44100u);  // bytes a second
    EXPECT_EQ(Little(bytes, 32, 2), 2u);      // bytes a frame
    EXPECT_EQ(Little(bytes, 34, 2), 16u);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(Little(bytes, 40, 4), 10u);
    // Samples little-endian, two's complement.
    EXPECT_EQ(Little(bytes, 44, 2), 0u);
    EXPECT_EQ(Little(bytes, 46, 2), 1u);
    EXPECT_EQ(Little(bytes, 48, 2), 0xFFFFu);
    EXPECT_EQ(Little(bytes, 50, 2), 0x7FFFu);
    EXPECT_EQ(Little(bytes, 52, 2), 0x8000u);
}

TEST(WavFileTest, ReadsItsOwnHeaderBack) {
    // 11025 samples at 22050 a second make the half second expected below.
    const auto info = WavFile::ReadInfo(WavFile::Encode(std::vector<int16_t>(11025, 0), 22050));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->Frames(), 11025u);
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
    EXPECT_EQ(info->dataOffset, WavFile::HEADER_BYTES);
}

TEST(WavFileTest, RefusesWhatIsNotAWholePcmWave) {
    auto good = WavFile::Encode(std::vector<int16_t>(100, 7), 8000);
    auto truncated = good;
    // 100 samples need 44 + 200 bytes; this cut keeps the header whole while its data size still
    // promises 200.
    truncated.resize(100);
    auto notPcm = good;
    notPcm[20] = 3;  // IEEE float
    const std::vector<uint8_t> cases[] = {{}, {'R', 'I', 'F', 'F'}, truncated, notPcm, std::vector<uint8_t>(64, 0)};
    for (const auto& bytes : cases) EXPECT_FALSE(WavFile::ReadInfo(bytes));
}

}  // namespace
}  // namespace delvyn
