/*
 * Flattens the styled runs into a list of code points with their advances, then scans it once,
 * deciding where lines end. Each finished range of glyphs goes to a line builder, which regroups
 * it into runs and adds up the line and layout sizes. Glyphs refer back to the runs by index and
 * byte range, so the runs must stay unchanged while a layout is being built.
 */
#include "platform/scene/TextLayouter.h"

#include <algorithm>
#include <string_view>

namespace delvyn {

namespace {

struct Glyph {
    size_t run;
    size_t begin;  // byte range in the run's text
    size_t length;
    float advance;
    bool space;
    bool newline;
};

// The top bits of a UTF-8 lead byte give the length of its sequence: 0xE2 starts with 1110, so 3
// bytes.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts on its own
}

std::vector<Glyph> Split(const std::vector<TextRun>& runs, const TextMeasurer& measurer) {
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        for (size_t i = 0; i < text.size();) {
            // The clamp keeps a sequence cut short at the end of a run from reaching past its
            // text.
            const size_t length = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
            const char ch = text[i];
            const bool newline = ch == '\n';
            // Each code point is measured alone, so a line's width is a plain sum of advances,
            // with no kerning between neighbours.
            const float advance = newline ? 0.0f
                                          : measurer.Width(std::string_view(text).substr(i, length), runs[r].style.size,
                                                           runs[r].style.bold);
            glyphs.push_back({r, i, length, advance, ch == ' ' || ch == '\t', newline});
            i += length;
        }
    }
    return glyphs;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& r, const std::vector<Glyph>& g, float base, const TextMeasurer& m)
        : runs(r), glyphs(g), baseSize(base), measurer(m) {}

    // Adds glyphs [from, to) as one line.
    void Emit(size_t from, size_t to) {
        TextLine line;
        float tallest = 0.0f;
        for (size_t i = from; i < to; ++i) {
            const Glyph& glyph = glyphs[i];
            if (glyph.newline) continue;
            const TextRun& run = runs[glyph.run];
            // A run that crosses a line break is split, its style copied to both lines. The empty
            // check is needed because lastRun still holds the value from the previous line.
            if (line.runs.empty() || lastRun != glyph.run) {
                line.runs.push_back({std::string(), run.style});
                lastRun = glyph.run;
            }
            line.runs.back().text.append(run.text, glyph.begin, glyph.length);
            line.width += glyph.advance;
            tallest = std::max(tallest, run.style.size);
        }
        // The tallest size on the line sets its height. An empty line has none, so the base size
        // keeps a blank line from collapsing.
        line.height = measurer.LineHeight(tallest > 0.0f ? tallest : baseSize);
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
    }

    TextLayout Take() { return std::move(layout); }

private:
    const std::vector<TextRun>& runs;
    const std::vector<Glyph>& glyphs;
    float baseSize;
    const TextMeasurer& measurer;
    TextLayout layout;
    size_t lastRun = 0;
};

}  // namespace

TextLayout TextLayouter::Layout(const std::vector<TextRun>& runs, float wrapWidth, float baseFontSize,
                                const TextMeasurer& measurer) {
    const std::vector<Glyph> glyphs = Split(runs, measurer);
    LineBuilder builder(runs, glyphs, baseFontSize, measurer);
    size_t lineStart = 0;
    float lineWidth = 0.0f;
    size_t lastSpace = SIZE_MAX;  // the latest break opportunity on this line
    auto widthOf = [&](size_t from, size_t to) {
        float w = 0.0f;
        for (size_t i = from; i < to; ++i) w += glyphs[i].advance;
        return w;
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (glyph.newline) {
            builder.Emit(lineStart, i);
            lineStart = i + 1;
            lineWidth = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces never trigger a wrap themselves, and a line must hold at least one glyph before
        // it can overflow, so a glyph wider than the wrap width still gets placed.
        const bool overflows = wrapWidth > 0.0f && !glyph.space && i > lineStart && lineWidth + glyph.advance > wrapWidth;
        if (overflows) {
            if (lastSpace != SIZE_MAX) {
                // With advances of 10 and a width of 40, "aa bb" overflows at its last letter:
                // "aa" is emitted, the next line starts after the space, and the carried "b" gives
                // it a width of 10.
                size_t end = lastSpace;
                while (end > lineStart && glyphs[end - 1].space) --end;
                builder.Emit(lineStart, end);
                lineStart = lastSpace + 1;
            } else {
                builder.Emit(lineStart, i);
                lineStart = i;
            }
            // The old break now lies before lineStart; keeping it would make the next overflow cut
            // at a place already emitted.
            lastSpace = SIZE_MAX;
            lineWidth = widthOf(lineStart, i);
            if (i > lineStart && lineWidth + glyph.advance > wrapWidth) {
                // The word carried over is itself too long: break it here.
                builder.Emit(lineStart, i);
                lineStart = i;
                lineWidth = 0.0f;
            }
        }
        if (glyph.space) lastSpace = i;
        lineWidth += glyph.advance;
    }
    // Runs unconditionally, so empty input gives one blank line and text ending in a newline gets
    // a blank last line.
    builder.Emit(lineStart, glyphs.size());
    return builder.Take();
}

}  // namespace delvyn
