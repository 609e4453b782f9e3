#pragma once
// One of the player record's lists of ids (seen gear, enemies met), held parsed so that asking
// whether an id is listed costs no parsing. The record stores each list as list-string text
// ("[3,7]", "" or null, which all differ on disk); the text is kept beside the ids exactly as it
// was read, so a record read and written untouched gives back the same bytes, spacing and all.
// An edit rewrites the text in the game's own compact form. Text that is not an array of ids is
// unreadable: it is kept as it was, lists nothing, and edits of it change nothing.
// Owned by the Player record that holds it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/json/FieldCodec.h"
#include "profile/ListStrings.h"

namespace delvyn {

class IdList {
public:
    IdList() = default;
    IdList(std::optional<std::string> stored);  // NOLINT: the stored form reads as the list
    IdList& operator=(std::optional<std::string> stored);

    bool Contains(int id) const;
    // Appends id and rewrites the stored text. With asSet an id already listed is not added again.
    ListStrings::Edit Append(int id, bool asSet);

    // The ids, or nullopt when the stored text is unreadable.
    std::optional<std::vector<int>> Ids() const;
    bool IsNullOrEmpty() const { return !stored || stored->empty(); }
    void Reset() { *this = IdList(); }
    const std::optional<std::string>& Stored() const { return stored; }

    // The record's field codec: null or list-string text in, the same text out.
    static FieldCodec<IdList> Codec();

    bool operator==(const IdList& other) const { return stored == other.stored; }
    friend bool operator==(const IdList& list, const std::optional<std::string>& text) { return list.stored == text; }
    friend void PrintTo(const IdList& list, std::ostream* out) {
        *out << (list.stored ? "\"" + *list.stored + "\"" : std::string("null"));
    }

private:
    std::optional<std::string> stored;
    void Index();

    std::vector<int> ids;
    // The same ids sorted, for membership by halving: a grown player's lists run to hundreds.
    std::vector<int> sorted;
    bool readable = true;
};

}  // namespace delvyn
