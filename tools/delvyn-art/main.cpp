// delvyn-art: draws the built-in pictures of assets/art/manifest.json without the game.
//   delvyn-art check                  every manifest entry is sound and its icon exists
//   delvyn-art sheet OUT.png          one contact sheet of every picture, labelled
//   delvyn-art render OUTDIR          one PNG per picture
//   delvyn-art picture NAME OUT.png   one picture centred on a transparent square of --size
//                                     pixels (the desktop icon is made this way)
//   delvyn-art icons OUT.json         only the icons the manifest uses, for the data folder
// Options: --manifest FILE, --icons FILE (an icon set's icons.json; the data folder's by default,
// the icon package's for "icons"), --size PIXELS.
// Needs no display: SDL_image and SDL_ttf work without a video driver.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "assets/art/IconSubset.h"
#include "assets/art/PictureBook.h"
#include "assets/art/PictureComposer.h"
#include "frontend/art/SvgRasterizer.h"
#include "frontend/render/FontBook.h"
#include "platform/ShippedData.h"

namespace {

using namespace delvyn;

// Turns a command line into one of five jobs on the art manifest and reports through the exit
// status: 0 for success, 1 for a job that failed or found faults, 2 for a wrong command line.
// ParseOptions fills one Options value that the command functions only read. Cutting out icons
// works on JSON text alone and runs before SDL starts. The other commands share a PictureBook from
// LoadBook, and those that draw save their PixelCanvas through SavePng.
constexpr Color SHEET_BACKGROUND{0.09f, 0.09f, 0.11f, 1.0f};

struct Options {
    std::string command;
    std::string target;
    std::string picture;
    std::string manifest = PictureBook::DefaultManifestPath();
    std::string icons = PictureBook::DefaultIconSetPath();
    int size = 160;
};

constexpr const char* USAGE =
    "usage: delvyn-art check | sheet OUT.png | render OUTDIR | picture NAME OUT.png | icons OUT.json\n"
    "                  [--manifest FILE] [--icons FILE] [--size PIXELS]\n";

int Usage() {
    std::fputs(USAGE, stderr);
    return 2;
}

// Looks through the whole line before any parsing, so help wins even where ParseOptions would
// refuse the arguments.
bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

// Options may stand before, between or after the plain words: "sheet --size 64 out.png" leaves
// sheet and out.png as positional. The number of plain words must fit the command exactly.
bool ParseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option without its value, such as a trailing --size, matches none of the named cases
        // and is refused like an unknown one. Size is clamped to 16..1024: 5000 becomes 1024, and
        // a word that is no number is read as 0 and becomes 16.
        const bool hasValue = i + 1 < argc;
        if (arg == "--manifest" && hasValue) options.manifest = argv[++i];
        else if (arg == "--icons" && hasValue) options.icons = argv[++i];
        else if (arg == "--size" && hasValue) options.size = std::clamp(std::atoi(argv[++i]), 16, 1024);
        else if (arg.rfind("--", 0) == 0) return false;
        else positional.push_back(arg);
    }
    if (positional.empty()) return false;
    options.command = positional[0];
    if (options.command == "check") return positional.size() == 1;
    if (options.command == "sheet" || options.command == "render" || options.command == "icons") {
        if (positional.size() != 2) return false;
        options.target = positional[1];
        return true;
    }
    if (options.command == "picture") {
        if (positional.size() != 3) return false;
        options.picture = positional[1];
        options.target = positional[2];
        return true;
    }
    return false;
}

// An icon set that cannot be loaded ends the attempt, while manifest problems are only printed, so
// Check can still count them and the drawing commands can go on.
std::optional<PictureBook> LoadBook(const Options& options) {
    ArtManifest manifest = ArtManifest::Load(options.manifest);
    std::string error;
    auto icons = IconSet::Load(options.icons, error);
    if (!icons) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return std::nullopt;
    }
    for (const auto& problem : manifest.Problems())
        std::fprintf(stderr, "%s: %s\n", options.manifest.c_str(), problem.c_str());
    std::map<std::string, IconSet> sets;
    // std::move is only a cast here: the map entry builds its key before its value takes over the
    // set, so the prefix is read while the set is still whole.
    sets.emplace(icons->Prefix(), std::move(*icons));
    // Captures nothing, so the book can go on using it after this function returns. A failed
    // drawing prints its reason and hands the empty result on.
    return PictureBook(std::move(manifest), std::move(sets), [](const std::string& svg, int size) {
        std::string why;
        auto pixels = SvgRasterizer::Rasterize(svg, size, &why);
        if (!pixels) std::fprintf(stderr, "SVG not drawn: %s\n", why.c_str());
        return pixels;
    });
}

int Check(PictureBook& book, const Options& options) {
    const auto missing = book.MissingIcons();
    for (const auto& line : missing) std::fprintf(stderr, "missing icon: %s\n", line.c_str());
    const size_t problems = book.Manifest().Problems().size();
    std::printf("%zu pictures, %zu missing icons, %zu manifest problems (%s)\n", book.Manifest().Pictures().size(),
                missing.size(), problems, options.manifest.c_str());
    // An empty manifest fails too, so finding nothing to check does not pass as finding no faults.
    return missing.empty() && problems == 0 && !book.Manifest().Pictures().empty() ? 0 : 1;
}

bool SavePng(const PixelCanvas& canvas, const std::string& path) {
    SDL_Surface* surface = SvgRasterizer::ToSurface(canvas);
    // A null surface skips the save and counts as a failure. SDL_FreeSurface accepts null, so both
    // outcomes share the same cleanup.
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "%s: cannot be written (%s)\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

int Render(PictureBook& book, const Options& options) {
    std::error_code ec;
    // The error is not looked at: if the folder cannot be made, the saves fail with their own
    // messages and the count falls short, which gives status 1.
    std::filesystem::create_directories(options.target, ec);
    int written = 0;
    for (const auto& [name, look] : book.Manifest().Pictures()) {
        int width = 0, height = 0;
        book.PreferredSize(name, options.size, width, height);
        if (SavePng(book.Picture(name, width, height), options.target + "/" + name + ".png")) ++written;
    }
    std::printf("%d pictures written to %s\n", written, options.target.c_str());
    return written == static_cast<int>(book.Manifest().Pictures().size()) ? 0 : 1;
}

int Picture(PictureBook& book, const Options& options) {
    if (!book.Has(options.picture)) {
        std::fprintf(stderr, "the manifest has no picture %s\n", options.picture.c_str());
        return 1;
    }
    int width = 0, height = 0;
    book.PreferredSize(options.picture, options.size, width, height);
    if (height > options.size) {  // a tall card is shrunk to fit the square
        // Multiplies before dividing to keep whole-number precision, and uses the old height
        // before replacing it. With size 160, a 160x240 picture becomes 160 * 160 / 240 = 106 wide
        // and 160 high, drawn 27 pixels from the left.
        width = width * options.size / height;
        height = options.size;
    }
    PixelCanvas square(options.size, options.size);
    square.Draw(book.Picture(options.picture, width, height), (options.size - width) / 2, (options.size - height) / 2);
    const bool saved = SavePng(square, options.target);
    // The book's reports are read only after the picture was drawn. A file showing a placeholder
    // is still written, but the status is 1.
    return saved && book.Reported().empty() ? 0 : 1;  // a placeholder is no picture
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return static_cast<bool>(in);
}

// Writes beside the target first, so that a build stopped half-way never leaves half a file.
bool WriteFile(const std::string& path, const std::string& text) {
    // Lies in the target's folder, so the rename need not cross file systems.
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out write errors such as a full disk while the old target is still
        // untouched. The end of the block then closes the stream before the rename.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    return !ec;
}

int Icons(const Options& options) {
    const ArtManifest manifest = ArtManifest::Load(options.manifest);
    for (const auto& problem : manifest.Problems())
        std::fprintf(stderr, "%s: %s\n", options.manifest.c_str(), problem.c_str());
    std::string text, error;
    if (!ReadFile(options.icons, text)) {
        std::fprintf(stderr, "%s cannot be read (run npm ci, or scripts/install-deps.sh)\n", options.icons.c_str());
        return 1;
    }
    // The same text serves twice: parsed here for the prefix that UsedBy needs, then cut down by
    // Extract.
    auto set = IconSet::Parse(text, error);
    if (!set) {
        std::fprintf(stderr, "%s: %s\n", options.icons.c_str(), error.c_str());
        return 1;
    }
    const std::set<std::string> names = IconSubset::UsedBy(manifest, set->Prefix());
    auto subset = IconSubset::Extract(text, names, error);
    if (!subset) {
        std::fprintf(stderr, "%s: %s\n", options.icons.c_str(), error.c_str());
        return 1;
    }
    if (!WriteFile(options.target, *subset)) {
        std::fprintf(stderr, "%s cannot be written\n", options.target.c_str());
        return 1;
    }
    std::printf("%zu icons of %zu (%zu bytes) written to %s\n", names.size(), set->Size(), subset->size(),
                options.target.c_str());
    // The subset is already written at this point; manifest problems still give 1 so that a
    // calling script notices them.
    return manifest.Problems().empty() ? 0 : 1;
}

// Draws `text` centred under a tile; silently skipped when the font is not there.
void DrawLabel(PixelCanvas& sheet, TTF_Font* font, const std::string& text, int centerX, int top, int maxWidth) {
    if (!font) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{200, 200, 210, 255});
    if (!rendered) return;
    PixelCanvas label = SvgRasterizer::FromSurface(rendered);
    SDL_FreeSurface(rendered);
    if (label.Width() > maxWidth) {
        // Keeps the left part: at the default size a label 200 pixels wide is cut to its first 168
        // and then centred like the others.
        PixelCanvas clipped(maxWidth, label.Height());
        clipped.Draw(label, 0, 0);
        label = clipped;
    }
    sheet.Draw(label, centerX - label.Width() / 2, top);
}

int Sheet(PictureBook& book, const Options& options) {
    const auto& pictures = book.Manifest().Pictures();
    if (pictures.empty()) {
        std::fprintf(stderr, "the manifest has no pictures\n");
        return 1;
    }
    // Group by frame so similar pictures sit together.
    std::vector<const PictureLook*> order;
    // Sets the order of the groups. A frame not named here gets no tile, so a new PictureFrame
    // value has to be added to this list.
    for (PictureFrame frame : {PictureFrame::Card, PictureFrame::Face, PictureFrame::Border, PictureFrame::Backdrop,
                               PictureFrame::Plate, PictureFrame::Bar, PictureFrame::Round, PictureFrame::None}) {
        for (const auto& [name, look] : pictures) {
            if (look.frame == frame) order.push_back(&look);
        }
    }
    const int gap = 12;
    const int labelHeight = 16;
    int cardWidth = 0, cardHeight = 0;
    PictureComposer::PreferredSize(PictureFrame::Card, options.size, cardWidth, cardHeight);
    const int cellWidth = options.size + gap;
    const int cellHeight = cardHeight + labelHeight + gap;
    // Gives more columns than rows for larger sets: 30 pictures make sqrt(48) = 6.9, so 7 columns
    // and 5 rows. From 91 pictures on the cap of 12 takes hold, and the lower bound of 1 keeps the
    // divisions by columns from meeting zero.
    const int columns = std::max(1, std::min(12, static_cast<int>(std::ceil(std::sqrt(order.size() * 1.6)))));
    const int rows = static_cast<int>((order.size() + columns - 1) / columns);
    // Each cell carries its gap on the right and below, so one more is added for the left and top
    // edges.
    PixelCanvas sheet(columns * cellWidth + gap, rows * cellHeight + gap);
    sheet.Fill([](float, float) { return -1.0f; }, SHEET_BACKGROUND,
               {0, 0, static_cast<float>(sheet.Width()), static_cast<float>(sheet.Height())});
    TTF_Font* font = TTF_OpenFont(ShippedData::Path(std::string("fonts/") + FontBook::BOLD_FILE).c_str(), 10);
    for (size_t i = 0; i < order.size(); ++i) {
        // At the default size with 7 columns, i = 9 falls in column 2 of row 1, so x = 12 + 2 *
        // 172 = 356.
        const int x = gap + static_cast<int>(i % columns) * cellWidth;
        const int y = gap + static_cast<int>(i / columns) * cellHeight;
        int width = 0, height = 0;
        book.PreferredSize(order[i]->name, options.size, width, height);
        if (height > cardHeight) {  // tall backdrops are shrunk into the cell
            width = width * cardHeight / height;
            height = cardHeight;
        }
        sheet.Draw(book.Picture(order[i]->name, width, height), x + (options.size - width) / 2,
                   y + (cardHeight - height) / 2);
        // A label may be wider than its tile but stays 4 pixels narrower than the cell, so labels
        // side by side do not touch.
        DrawLabel(sheet, font, order[i]->name, x + options.size / 2, y + cardHeight + 2, cellWidth - 4);
    }
    if (font) TTF_CloseFont(font);
    if (!SavePng(sheet, options.target)) return 1;
    std::printf("%zu pictures on %s (%dx%d)\n", order.size(), options.target.c_str(), sheet.Width(), sheet.Height());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        std::fputs(USAGE, stdout);
        std::fputs(
            "  check          every manifest entry is sound and its icon exists\n"
            "  sheet OUT.png  one labelled contact sheet of every picture\n"
            "  render OUTDIR  one PNG per picture\n"
            "  picture NAME OUT.png  one picture centred on a square of --size pixels\n"
            "  icons OUT.json the icons the manifest uses, cut out of --icons (the icon package)\n",
            stdout);
        return 0;
    }
    Options options;
    if (!ParseOptions(argc, argv, options)) return Usage();
    if (options.command == "icons") return Icons(options);
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    auto book = LoadBook(options);
    // Stays 1 when the book could not be loaded, and the shutdown calls below still run.
    int status = 1;
    if (book) {
        // Render can be the fallback because ParseOptions lets only five commands through and
        // icons has already returned.
        if (options.command == "check") status = Check(*book, options);
        else if (options.command == "sheet") status = Sheet(*book, options);
        else if (options.command == "picture") status = Picture(*book, options);
        else status = Render(*book, options);
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
