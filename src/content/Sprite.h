#pragma once
// A built-in picture: one of the pictures that ship with the application, known by its name (the
// names of assets/art/manifest.json). Content never brings pictures of its own; its paths name
// these.
#include <string>

namespace delvyn {

struct Sprite {
    std::string name;

    bool operator==(const Sprite&) const = default;
};

}  // namespace delvyn
