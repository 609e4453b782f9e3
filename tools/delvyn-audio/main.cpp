// delvyn-audio: synthesises the game's sound effects and music from the recipes in assets/audio/.
//   delvyn-audio build OUTDIR [--recipes DIR]   write every clip and OUTDIR/index.json
//   delvyn-audio check [--recipes DIR]          read the recipes and report every problem
//   delvyn-audio list [--recipes DIR]           the clip names the recipes make
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/audio/AudioAssetBuilder.h"
#include "assets/audio/ClipNames.h"
#include "assets/audio/MusicRenderer.h"
#include "assets/audio/RecipeParser.h"

namespace {

using namespace delvyn;

// The status 2 marks a malformed command line, while 1 is kept for recipes that do not read and
// builds that fail, so a calling script can tell them apart.
int Usage() {
    std::fputs(
        "usage: delvyn-audio build OUTDIR [--recipes DIR]\n"
        "       delvyn-audio check [--recipes DIR]\n"
        "       delvyn-audio list [--recipes DIR]\n",
        stderr);
    return 2;
}

// Fills the book or prints what the parser gathered, one problem per line and then the count, all
// to stderr. After false the book must not be used, and main stops there.
bool LoadRecipes(const std::string& dir, RecipeBook& book) {
    RecipeParser parser;
    if (parser.LoadFolder(dir, book)) return true;
    for (const auto& error : parser.Errors()) std::fprintf(stderr, "%s\n", error.c_str());
    std::fprintf(stderr, "%zu problem(s) in the recipes\n", parser.Errors().size());
    return false;
}

int Build(const RecipeBook& book, const std::string& outDir) {
    const auto started = std::chrono::steady_clock::now();
    const auto result = AudioAssetBuilder::Build(book, outDir);
    // Errors are printed whatever result.ok says, and the summary line follows even a failed
    // build, so only the exit status tells whether the build succeeded.
    for (const auto& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // MB here are decimal: 2,500,000 bytes print as 2.5 MB.
    std::printf("%zu effect clips, %zu music tracks, %.1f MB in %s (%.1f s)\n", result.index.sfx.size(),
                result.index.music.size(), static_cast<double>(result.totalBytes) / 1e6, outDir.c_str(), seconds);
    return result.ok ? 0 : 1;
}

int List(const RecipeBook& book) {
    for (const auto& recipe : book.sounds) {
        // One recipe can yield several clips, so the names come from ClipNames and not from the
        // recipe itself.
        for (const auto& clip : ClipNames::For(recipe)) std::printf("sfx   %s\n", clip.name.c_str());
    }
    for (const auto& recipe : book.music)
        std::printf("music %s (%.1f s)\n", recipe.name.c_str(), MusicRenderer::Seconds(recipe));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string recipes = std::string(DELVYN_SOURCE_DIR) + "/assets/audio";
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        // Taking the value advances i past it. When --recipes is the last argument this test
        // fails, and the next branch answers with the usage text.
        if (args[i] == "--recipes" && i + 1 < args.size()) recipes = args[++i];
        else if (args[i].rfind("--", 0) == 0) return Usage();
        else positional.push_back(args[i]);
    }
    // Must come before positional[0] is read.
    if (positional.empty()) return Usage();
    const std::string& command = positional[0];
    if ((command == "build" && positional.size() != 2) || (command != "build" && positional.size() != 1)) return Usage();
    if (command != "build" && command != "check" && command != "list") return Usage();

    RecipeBook book;
    // Every command needs recipes that read without a problem, so check has nothing left to do but
    // print the counts.
    if (!LoadRecipes(recipes, book)) return 1;
    if (command == "check") {
        std::printf("%zu sounds and %zu music tracks read from %s\n", book.sounds.size(), book.music.size(),
                    recipes.c_str());
        return 0;
    }
    if (command == "list") return List(book);
    return Build(book, positional[1]);
}
