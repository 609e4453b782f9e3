/*
 * Turns the argument list into an AppOptions in one pass from left to right, and holds the help
 * text for the same options. An option that takes a value pulls the next argument out of the list,
 * and the numeric ones go through small parsers that accept a value only when the whole text was
 * read. The first problem ends the pass: the error sentence is filled in and the options read so
 * far are dropped. An option given twice keeps its later value.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace delvyn {

namespace {

// from_chars stops at the first character it cannot use, so `end` must reach the end of the text:
// "12" passes, "12abc" does not. The target is unsigned, so "-5" is refused as well, and a number
// too large for 64 bits comes back as an error code.
bool ParseSeed(const std::string& text, uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        // stod would read "5s" as 5 and ignore the rest; `used` is then 1 of 2 characters and the
        // text is refused.
        out = std::stod(text, &used);
        return used == text.size() && out >= 0.0;
    } catch (...) {
        // stod throws when the text holds no number or one that does not fit a double; both become
        // an ordinary refusal.
        return false;
    }
}

// Whole megabytes, from 1 to 4096.
bool ParseMegabytes(const std::string& text, int& out) {
    // The range is checked last, when `out` already holds the number: 5000 is stored and then
    // refused. Parse returns no options in that case, so the value goes no further.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 1 && out <= 4096;
}

}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the option's value, so that the loop does not meet it again as an
        // option; `arg` still refers to the option itself. When nothing follows, the error is
        // already set and the caller only has to return.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs " + what + ".";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--automation") {
            options.automation = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--seed") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            uint64_t seed = 0;
            if (!ParseSeed(*v, seed)) {
                error = "--seed needs a whole number, not \"" + *v + "\".";
                return std::nullopt;
            }
            // Assigned only when the option is given, so `--seed 0` stays different from no seed.
            options.seed = seed;
        } else if (arg == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            options.dataDir = *v;
        } else if (arg == "--data") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            options.shippedDataDir = *v;
        } else if (arg == "--backend") {
            const std::string* v = value("a URL");
            if (!v) return std::nullopt;
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a starts-with test.
            if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
                error = "--backend needs an http:// or https:// URL, not \"" + *v + "\".";
                return std::nullopt;
            }
            options.backend = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            options.screenshot = *v;
        } else if (arg == "--after") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            if (!ParseSeconds(*v, options.screenshotAfter)) {
                error = "--after needs a number of seconds, not \"" + *v + "\".";
                return std::nullopt;
            }
        } else if (arg == "--texture-budget") {
            const std::string* v = value("a number of megabytes");
            if (!v) return std::nullopt;
            if (!ParseMegabytes(*v, options.textureBudgetMb)) {
                error = "--texture-budget needs whole megabytes from 1 to 4096, not \"" + *v + "\".";
                return std::nullopt;
            }
        } else {
            error = "Unknown option \"" + arg + "\". Try --help.";
            return std::nullopt;
        }
    }
    // Checked after the loop, when both flags are known, so the two may come in either order.
    if (options.automation && !options.headless) {
        error = "--automation works only with --headless.";
        return std::nullopt;
    }
    return options;
}

// Written by hand beside Parse: a new option needs a branch there and a line here, and the 32 has
// to follow DEFAULT_TEXTURE_BUDGET_MB.
std::string AppOptions::Usage() {
    return "Usage: delvyn [options]\n"
           "  --headless          run without a window\n"
           "  --automation        with --headless: JSON commands on stdin, one answer per line on stdout\n"
           "  --seed N            seed the random generator\n"
           "  --data DIR          read the game's content, pictures, sounds and fonts from DIR\n"
           "                      (default: share/delvyn beside the program)\n"
           "  --data-dir DIR      keep settings, profile and the embedded server's data in DIR\n"
           "  --backend URL       use this backend instead of the embedded one\n"
           "  --screenshot FILE   save a picture of the screen to FILE (PNG) and quit\n"
           "  --after SECONDS     with --screenshot: play this long first\n"
           "  --texture-budget MB keep at most this many MB of pictures ready between frames (default 32)\n"
           "  --help              show this text\n";
}

}  // namespace delvyn
