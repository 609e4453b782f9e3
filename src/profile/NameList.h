#pragma once
// One of the player record's lists of names (the gifts claimed), held parsed so that asking
// whether a name is listed costs no parsing. The record stores the list as list-string text
// ("[\"Welcome\"]", "" or null, which all differ on disk); the text is kept beside the names
// exactly as it was read, so a record read and written untouched gives back the same bytes. An
// edit rewrites the text in the game's own compact form. Text that is not an array of texts is
// unreadable: it is kept as it was, lists nothing, and edits of it change nothing. The twin of
// IdList for names; owned by the Player record that holds it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/json/FieldCodec.h"
#include "profile/ListStrings.h"

namespace delvyn {

class NameList {
public:
    NameList() = default;
    NameList(std::optional<std::string> stored);  // NOLINT: the stored form reads as the list
    NameList& operator=(std::optional<std::string> stored);

    bool Contains(const std::string& name) const;
    // Appends name and rewrites the stored text (a name may be listed twice, as older saves did).
    ListStrings::Edit Append(const std::string& name);

    // The names, or nullopt when the stored text is unreadable.
    std::optional<std::vector<std::string>> Names() const;
    bool IsNullOrEmpty() const { return !stored || stored->empty(); }
    const std::optional<std::string>& Stored() const { return stored; }

    // The record's field codec: null or list-string text in, the same text out.
    static FieldCodec<NameList> Codec();

    bool operator==(const NameList& other) const { return stored == other.stored; }
    friend bool operator==(const NameList& list, const std::optional<std::string>& text) { return list.stored == text; }
    friend void PrintTo(const NameList& list, std::ostream* out) {
        *out << (list.stored ? "\"" + *list.stored + "\"" : std::string("null"));
    }

private:
    std::optional<std::string> stored;
    std::vector<std::string> names;
    bool readable = true;
};

}  // namespace delvyn
