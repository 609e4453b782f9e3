/*
 * Walks the source once, byte by byte, collecting literal text in a pending buffer while a style
 * stack tracks which tags are open. When an applied tag alters the resulting style, the buffer is
 * flushed as a run in the old style before collecting goes on in the new one. Text that fails to
 * parse as a tag goes into the buffer like ordinary characters, so bad markup never stops the
 * parse. The base style sits beneath the stacks and shows through wherever nothing is open.
 */
#include "platform/scene/RichTextParser.h"

#include <charconv>
#include <optional>
#include <string>

namespace delvyn {

namespace {

// The whole text has to be a number: "12" parses, "12x" and an empty string give nullopt. The
// leading plus is removed by hand because std::from_chars doesn't accept one.
std::optional<float> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Strips one matching pair only, so "#FF0000" in quotes loses them while a lone or mismatched
// quote stays and makes the value fail later.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The style state while walking the source: one stack per tag kind.
class StyleStack {
public:
    explicit StyleStack(const TextStyle& b) : base(b) {}

    // Applies the tag between '<' and '>'; false when it is not a tag we understand.
    bool Apply(std::string_view tag, std::string& text) {
        if (tag == "br") {
            text.push_back('\n');
            return true;
        }
        if (tag == "b") return Open(boldDepth);
        if (tag == "i") return Open(italicDepth);
        if (tag == "/b") return Close(boldDepth);
        if (tag == "/i") return Close(italicDepth);
        // Closing tags report true even when their stack is empty; returning false would leave
        // them visible in the text.
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag == "/voffset") return Pop(voffsets);
        const size_t eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, eq);
        const std::string_view value = Unquote(tag.substr(eq + 1));
        if (name == "color") return PushColor(value);
        if (name == "size") return PushSize(value);
        if (name == "voffset") return PushOffset(value);
        return false;
    }

    // The innermost open tag wins for colour, size and offset. Bold and italic are depth counts
    // instead, and a base that is already bold stays bold whatever tags are closed.
    TextStyle Current() const {
        TextStyle style = base;
        if (!colors.empty()) style.color = colors.back();
        if (!sizes.empty()) style.size = sizes.back();
        if (!voffsets.empty()) style.voffset = voffsets.back();
        style.bold = base.bold || boldDepth > 0;
        style.italic = base.italic || italicDepth > 0;
        return style;
    }

private:
    static bool Open(int& depth) {
        ++depth;
        return true;
    }
    static bool Close(int& depth) {
        if (depth > 0) --depth;
        return true;
    }
    static bool Push(std::vector<float>& stack, float value) {
        stack.push_back(value);
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }
    // The '#' is checked here, before FromHex sees the value, so a colour name is refused and its
    // tag stays in the text.
    bool PushColor(std::string_view value) {
        if (value.empty() || value.front() != '#') return false;
        const auto color = Color::FromHex(value);
        if (!color) return false;
        colors.push_back(*color);
        return true;
    }
    bool PushSize(std::string_view value) {
        // Percentages and signed values build on the size in force where the tag opens, so they
        // compound: from a base of 36, 50% gives 18, and +4 nested inside it gives 22.
        const float current = Current().size;
        if (!value.empty() && value.back() == '%') {
            const auto percent = ParseNumber(value.substr(0, value.size() - 1));
            if (!percent) return false;
            return Push(sizes, current * *percent / 100.0f);
        }
        const auto number = ParseNumber(value);
        if (!number) return false;
        // Reading front() needs a non-empty value, which the successful ParseNumber above
        // guarantees.
        const bool relative = value.front() == '+' || value.front() == '-';
        return Push(sizes, relative ? current + *number : *number);
    }
    bool PushOffset(std::string_view value) {
        float scale = 1.0f;
        if (value.ends_with("em")) {
            // An em is fixed at the size in force when the tag opens: 0.5em at size 36 pushes 18,
            // and a size tag nested inside doesn't rescale it.
            scale = Current().size;
            value.remove_suffix(2);
        } else if (value.ends_with("px")) {
            value.remove_suffix(2);
        }
        const auto number = ParseNumber(value);
        if (!number) return false;
        return Push(voffsets, *number * scale);
    }

    TextStyle base;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<float> voffsets;
    int boldDepth = 0;
    int italicDepth = 0;
};

// Neighbouring runs of equal style are joined, so "a<b></b>b" ends as the single run "ab": the
// empty bold stretch adds nothing, and the final flush finds the plain run at the back.
void Flush(std::vector<TextRun>& runs, std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text += text;
    } else {
        runs.push_back({text, style});
    }
    text.clear();
}

}  // namespace

std::vector<TextRun> RichTextParser::Parse(std::string_view source, const TextStyle& base) {
    std::vector<TextRun> runs;
    StyleStack styles(base);
    TextStyle style = styles.Current();
    std::string pending;
    size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            const size_t close = source.find('>', i + 1);
            const size_t reopen = source.find('<', i + 1);
            // A second '<' before the next '>' means this one is literal. In "1 < 2 <b>x" the
            // first bracket is kept as text and the later one still opens a tag.
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
                const std::string_view tag = source.substr(i + 1, close - i - 1);
                std::string lineBreak;
                // Style changes end the run before them; a <br> only adds to it.
                const TextStyle before = style;
                if (styles.Apply(tag, lineBreak)) {
                    pending += lineBreak;
                    const TextStyle after = styles.Current();
                    if (!(after == before)) {
                        Flush(runs, pending, before);
                        style = after;
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // A refused tag also arrives here: only its '<' is copied, and the scan then moves through
        // the rest as plain characters.
        pending.push_back(source[i]);
        ++i;
    }
    Flush(runs, pending, style);
    return runs;
}

}  // namespace delvyn
