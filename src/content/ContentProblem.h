#pragma once
// One thing wrong with a content document, at a JSON path such as "$.cards[3].Health".
#include <string>

namespace delvyn {

struct ContentProblem {
    std::string path;  // "$" for the document itself
    std::string message;

    // "$.cards[3].Health: expected a number, got string".
    std::string Text() const { return path + ": " + message; }

    bool operator==(const ContentProblem&) const = default;
};

}  // namespace delvyn
