/*
 * Scans the name table for the kind, so an integer cast to an unlisted kind still yields printable
 * text.
 */
#include "endless/RuneType.h"

#include <string>

namespace delvyn {

std::string RuneTypeName(RuneType type) {
    for (const EnumName<RuneType>& entry : EnumNames(type)) {
        if (entry.value == type) return std::string(entry.name);
    }
    return "RuneType " + std::to_string(static_cast<int>(type));
}

}  // namespace delvyn
