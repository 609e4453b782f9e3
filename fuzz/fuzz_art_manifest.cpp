// Feeds arbitrary bytes to the art manifest reader. Nothing may crash; every entry that loads can
// be looked up by its name and composed (frame alone, at a small size, as the icon is rasterised
// elsewhere).
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/art/ArtManifest.h"
#include "assets/art/PictureComposer.h"

namespace {

constexpr int PICTURE_SIZE = 24;
constexpr size_t COMPOSED_AT_MOST = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const delvyn::ArtManifest manifest = delvyn::ArtManifest::Parse(text);
    size_t composed = 0;
    for (const auto& [name, look] : manifest.Pictures()) {
        if (manifest.Find(name) != &look) __builtin_trap();
        if (composed++ >= COMPOSED_AT_MOST) continue;
        int width = 0;
        int height = 0;
        delvyn::PictureComposer::PreferredSize(look.frame, PICTURE_SIZE, width, height);
        delvyn::PictureComposer::Compose(look, delvyn::PixelCanvas(), width, height);
    }
    return 0;
}
