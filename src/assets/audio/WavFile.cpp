/*
 * Builds and parses WAVE files in memory, with Write as the separate step that puts bytes on disk.
 * Encode emits a fixed 44-byte header followed by the samples, while ReadInfo walks the chunks one
 * by one, so it also accepts files with other chunks in between. Numbers are put together byte by
 * byte, which makes the result independent of the machine's byte order.
 */
#include "assets/audio/WavFile.h"

#include <cstring>
#include <fstream>

namespace delvyn {

namespace {

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

// Does no bounds check: callers make sure that at + bytes lies within the input.
uint32_t GetLittle(const std::vector<uint8_t>& in, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return value;
}

bool TagAt(const std::vector<uint8_t>& in, size_t at, const char* tag) {
    return at + 4 <= in.size() && std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<uint8_t> WavFile::Encode(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(HEADER_BYTES + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36: 100 samples make 200
    // data bytes and a size of 236.
    PutLittle(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittle(out, 16, 4);  // format chunk size
    PutLittle(out, 1, 2);   // PCM
    PutLittle(out, 1, 2);   // mono
    PutLittle(out, static_cast<uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes a second
    PutLittle(out, 2, 2);                                      // bytes a frame
    PutLittle(out, 16, 2);                                     // bits a sample
    PutTag(out, "data");
    PutLittle(out, dataBytes, 4);
    for (int16_t s : samples) PutLittle(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::optional<WavInfo> WavFile::ReadInfo(const std::vector<uint8_t>& bytes) {
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = GetLittle(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (TagAt(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size() || GetLittle(bytes, body, 2) != 1) return std::nullopt;
            info.channels = static_cast<int>(GetLittle(bytes, body + 2, 2));
            info.sampleRate = static_cast<int>(GetLittle(bytes, body + 4, 4));
            info.bitsPerSample = static_cast<int>(GetLittle(bytes, body + 14, 2));
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            // The format chunk has to come before the data, since the data cannot be interpreted
            // without it.
            if (!haveFormat || body + size > bytes.size()) return std::nullopt;
            info.dataBytes = size;
            info.dataOffset = body;
            return info;
        }
        // Chunks are padded to an even length that their size does not count: a chunk at 12 with
        // size 5 has its body at 20 and the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

bool WavFile::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream failed, so the write does nothing and the
    // result is false.
    return static_cast<bool>(out);
}

}  // namespace delvyn
