/*
 * Maps the version record's number and text; the version itself is kept as a string.
 */
#include "content/Version.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Version>& Version::Fields() {
    static const FieldTable<Version> table =
        FieldTable<Version>("Version").Add("VersionNumID", &Version::VersionNumID).Add("VersionNum", &Version::VersionNum);
    return table;
}

}  // namespace delvyn
