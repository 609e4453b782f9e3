#pragma once
// The RIFF/WAVE container for 16-bit mono PCM clips: written by delvyn-audio, and read back
// (header only) where a clip's length is needed without decoding it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace delvyn {

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;
    size_t dataOffset = 0;

    uint32_t Frames() const { return channels > 0 && bitsPerSample > 0 ? dataBytes / (channels * bitsPerSample / 8) : 0; }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

class WavFile {
public:
    static constexpr size_t HEADER_BYTES = 44;

    static std::vector<uint8_t> Encode(const std::vector<int16_t>& samples, int sampleRate);
    // The format of a PCM WAVE file, or none when the bytes are not one (or are cut short).
    static std::optional<WavInfo> ReadInfo(const std::vector<uint8_t>& bytes);
    static bool Write(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace delvyn
