/*
 * Keeps three views of one list in step: the stored text, the ids in their listed order and a
 * sorted copy for lookups. Construction and assignment rebuild all of them from the text, while
 * Append extends the ids and writes the text anew from them.
 */
#include "profile/IdList.h"

#include <algorithm>

#include "platform/Json.h"

namespace delvyn {

IdList::IdList(std::optional<std::string> text) : stored(std::move(text)) {
    std::optional<std::vector<int>> read = ListStrings::ReadInts(stored);
    readable = read.has_value();
    if (read) ids = std::move(*read);
    Index();
}

void IdList::Index() {
    sorted = ids;
    std::sort(sorted.begin(), sorted.end());
}

IdList& IdList::operator=(std::optional<std::string> text) {
    *this = IdList(std::move(text));
    return *this;
}

bool IdList::Contains(int id) const { return std::binary_search(sorted.begin(), sorted.end(), id); }

// Without asSet a duplicate is added again.
ListStrings::Edit IdList::Append(int id, bool asSet) {
    if (!readable) return ListStrings::Edit::Unreadable;
    if (asSet && Contains(id)) return ListStrings::Edit::AlreadyThere;
    ids.push_back(id);
    // Inserting in place keeps the order that binary_search needs: adding 5 to 7, 3 leaves ids 7,
    // 3, 5 and sorted 3, 5, 7.
    sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), id), id);
    stored = CompactIntArray(ids);
    return ListStrings::Edit::Added;
}

std::optional<std::vector<int>> IdList::Ids() const {
    if (!readable) return std::nullopt;
    return ids;
}

FieldCodec<IdList> IdList::Codec() {
    FieldCodec<IdList> codec;
    codec.read = [](const nlohmann::json& in, IdList& out, JsonReadError& error) {
        std::optional<std::string> text;
        // A failed read returns before out is assigned, so the record keeps its previous list.
        if (!ReadValue(in, text, error)) return false;
        out = IdList(std::move(text));
        return true;
    };
    codec.write = [](const IdList& list) { return WriteValue(list.stored); };
    return codec;
}

}  // namespace delvyn
