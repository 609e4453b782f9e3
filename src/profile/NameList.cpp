/*
 * Keeps three fields in step: the stored text, the names parsed from it and whether that parse
 * worked. Building or assigning from text parses once, Contains and Names then answer from the
 * parsed names, and Append changes both forms together. The codec reads and writes only the stored
 * text.
 */
#include "profile/NameList.h"

#include <algorithm>

#include "platform/Json.h"

namespace delvyn {

NameList::NameList(std::optional<std::string> text) : stored(std::move(text)) {
    std::optional<std::vector<std::string>> read = ListStrings::ReadStrings(stored);
    readable = read.has_value();
    if (read) names = std::move(*read);
}

NameList& NameList::operator=(std::optional<std::string> text) {
    *this = NameList(std::move(text));
    return *this;
}

bool NameList::Contains(const std::string& name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

ListStrings::Edit NameList::Append(const std::string& name) {
    // Without this test the rewrite below would replace text that could not be read with a list of
    // the new name alone.
    if (!readable) return ListStrings::Edit::Unreadable;
    names.push_back(name);
    stored = CompactStringArray(names);
    return ListStrings::Edit::Added;
}

std::optional<std::vector<std::string>> NameList::Names() const {
    if (!readable) return std::nullopt;
    return names;
}

FieldCodec<NameList> NameList::Codec() {
    FieldCodec<NameList> codec;
    codec.read = [](const nlohmann::json& in, NameList& out, JsonReadError& error) {
        std::optional<std::string> text;
        if (!ReadValue(in, text, error)) return false;
        out = NameList(std::move(text));
        return true;
    };
    codec.write = [](const NameList& list) { return WriteValue(list.stored); };
    return codec;
}

}  // namespace delvyn
