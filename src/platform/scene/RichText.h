#pragma once
// The text part of a node: a label whose text may carry style tags (see RichTextParser). Runs and
// lines are worked out when first asked for after a change and kept, so drawing a label every
// frame costs nothing.
#include <string>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/TextLayout.h"
#include "platform/scene/TextMeasurer.h"
#include "platform/scene/TextRun.h"

namespace delvyn {

class Node;

enum class TextAlign { Left, Center, Right };

class RichText {
public:
    static constexpr float DEFAULT_FONT_SIZE = 36.0f;

    explicit RichText(const Node* owner = nullptr, std::string text = {});

    void SetText(std::string value);
    const std::string& Text() const { return text; }
    // The text with its tags taken out.
    std::string PlainText() const;

    void SetFontSize(float size);
    float FontSize() const { return fontSize; }
    void SetColor(Color value);
    Color GetColor() const { return color; }
    void SetAlign(TextAlign value) { align = value; }
    TextAlign Align() const { return align; }
    // Lines wrap at this width; 0 never wraps.
    void SetWrapWidth(float width);
    float WrapWidth() const { return wrapWidth; }

    const std::vector<TextRun>& Runs() const;
    // Laid out with the owner's scene measurer (the fixed-advance one when it has none).
    const TextLayout& Layout() const;
    const TextLayout& Layout(const TextMeasurer& measurer) const;
    // The width and height the text needs (its widest line; all its lines).
    float PreferredWidth() const { return Layout().width; }
    float PreferredHeight() const { return Layout().height; }

    const TextMeasurer& Measurer() const;

private:
    void Changed();

    const Node* owner;
    std::string text;
    float fontSize = DEFAULT_FONT_SIZE;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    float wrapWidth = 0.0f;

    mutable std::vector<TextRun> runs;
    mutable bool runsValid = false;
    mutable TextLayout layout;
    mutable const TextMeasurer* layoutMeasurer = nullptr;
};

}  // namespace delvyn
