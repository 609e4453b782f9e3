/*
 * Holds a marked-up text with its style and turns it into runs and a layout only when asked.
 * Parsing and layout are cached separately: runsValid guards the runs, and layoutMeasurer names
 * the measurer the layout was built with. Setters that change a value only invalidate; the next
 * const read rebuilds.
 */
#include "platform/scene/RichText.h"

#include "platform/scene/FixedAdvanceMeasurer.h"
#include "platform/scene/Node.h"
#include "platform/scene/RichTextParser.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextLayouter.h"

namespace delvyn {

RichText::RichText(const Node* o, std::string t) : owner(o), text(std::move(t)) {}

void RichText::Changed() {
    runsValid = false;
    // Null matches no measurer's address, so the next Layout call rebuilds.
    layoutMeasurer = nullptr;
}

void RichText::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Changed();
}

void RichText::SetFontSize(float size) {
    if (size == fontSize) return;
    fontSize = size;
    Changed();
}

void RichText::SetColor(Color value) {
    if (value == color) return;
    color = value;
    Changed();
}

void RichText::SetWrapWidth(float width) {
    if (width == wrapWidth) return;
    wrapWidth = width;
    // Wrapping does not affect parsing, so the runs stay valid.
    layoutMeasurer = nullptr;
}

const std::vector<TextRun>& RichText::Runs() const {
    if (!runsValid) {
        TextStyle base;
        base.color = color;
        base.size = fontSize;
        runs = RichTextParser::Parse(text, base);
        runsValid = true;
    }
    return runs;
}

std::string RichText::PlainText() const {
    std::string plain;
    for (const TextRun& run : Runs()) plain += run.text;
    return plain;
}

const TextMeasurer& RichText::Measurer() const {
    const Scene* scene = owner ? owner->GetScene() : nullptr;
    if (scene) return scene->Measurer();
    return FixedAdvanceMeasurer::Default();
}

const TextLayout& RichText::Layout() const { return Layout(Measurer()); }

const TextLayout& RichText::Layout(const TextMeasurer& measurer) const {
    const std::vector<TextRun>& parsed = Runs();
    // A different measurer, such as after a move to another scene, forces a new layout. The
    // returned reference shows the latest one built.
    if (layoutMeasurer != &measurer) {
        layout = TextLayouter::Layout(parsed, wrapWidth, fontSize, measurer);
        layoutMeasurer = &measurer;
    }
    return layout;
}

}  // namespace delvyn
