#pragma once
// The shared motion for animator states, by name: presentation code registers a clip (or a
// factory that builds one for the node being animated) under a trigger's name, optionally scoped
// by a clip set ("card/flip" before "flip"). Owned by the Scene; animators look clips up when
// they enter a state.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/AnimationClip.h"

namespace delvyn {

class Node;

class ClipLibrary {
public:
    using Factory = std::function<AnimationClip(const Node& node)>;

    void Register(std::string name, Factory factory);
    void Register(std::string name, AnimationClip clip);
    void Unregister(std::string_view name);
    bool Has(std::string_view name) const;
    void Clear() { factories.clear(); }

    // The clip for `state`, looking first under "clipSet/state" when a clip set is given.
    std::optional<AnimationClip> Build(std::string_view clipSet, std::string_view state, const Node& node) const;

private:
    const Factory* FindFactory(std::string_view name) const;

    std::unordered_map<std::string, Factory> factories;
};

}  // namespace delvyn
