/*
 * Keeps clip factories by name and builds a clip for a state on request, the scoped name taking
 * precedence over the plain one.
 */
#include "platform/scene/ClipLibrary.h"

namespace delvyn {

void ClipLibrary::Register(std::string name, Factory factory) { factories[std::move(name)] = std::move(factory); }

void ClipLibrary::Register(std::string name, AnimationClip clip) {
    // The fixed clip is wrapped in a factory that returns a copy, so Build needs only one path.
    Register(std::move(name), [clip = std::move(clip)](const Node&) { return clip; });
}

void ClipLibrary::Unregister(std::string_view name) {
    if (auto it = factories.find(std::string(name)); it != factories.end()) factories.erase(it);
}

bool ClipLibrary::Has(std::string_view name) const { return FindFactory(name) != nullptr; }

const ClipLibrary::Factory* ClipLibrary::FindFactory(std::string_view name) const {
    const auto it = factories.find(std::string(name));
    // An empty function counts as missing, so Build can fall back to the plain name and never
    // calls it.
    return it == factories.end() || !it->second ? nullptr : &it->second;
}

std::optional<AnimationClip> ClipLibrary::Build(std::string_view clipSet, std::string_view state, const Node& node) const {
    const Factory* factory = nullptr;
    if (!clipSet.empty()) {
        std::string scoped(clipSet);
        scoped += '/';
        scoped += state;
        factory = FindFactory(scoped);
    }
    if (!factory) factory = FindFactory(state);
    if (!factory) return std::nullopt;
    return (*factory)(node);
}

}  // namespace delvyn
