/*
 * Turns a status type into its display name, colour, sentence and icon. Names and colours come
 * from one constant table reached through LookOf, which also decides what counts as a known type.
 * Icons are held per object and can be replaced, while the text methods are static and need no
 * instance.
 */
#include "content/StatusUtility.h"

#include "common/RichTextColor.h"
#include "platform/World.h"

namespace delvyn {

namespace {

// Views are enough here because the entries point at string literals, which last as long as the
// program; GetStatusColor can therefore hand one out directly.
struct StatusLook {
    std::string_view name;
    std::string_view color;
};

// Indexed by StatusType value, Fire..Bleed.
constexpr std::array<StatusLook, StatusUtility::STATUS_ICON_COUNT> LOOKS{{
    {"BURN", "#FB7300"},
    {"FREEZE", "#BFE8F2"},
    {"STUN", "#DE8AF0"},
    {"SHOCK", "#FFE84D"},
    {"POISON", "#94ED70"},
    {"WATER", "#0F80E2"},
    {"BLEED", "#B8151B"},
}};

// Returns null for a value outside the table, so callers must test the result. Bleed is 6 and
// finds the last entry; None is 7 and finds nothing.
const StatusLook* LookOf(StatusType statusType) {
    int index = static_cast<int>(statusType);
    if (index < 0 || index >= StatusUtility::STATUS_ICON_COUNT) return nullptr;
    return &LOOKS[static_cast<std::size_t>(index)];
}

std::string Description(std::string_view strength, const std::string& name) {
    return std::string(strength) + " chance to inflict " + name + ".";
}

}  // namespace

// The order must follow the StatusType values, since a type's integer value is used directly as
// the index into the icons.
const std::array<std::string_view, StatusUtility::STATUS_ICON_COUNT> StatusUtility::DEFAULT_ICON_NAMES{
    "status_burn", "status_freeze", "status_stun", "status_shock", "status_poison", "status_water", "status_bleed"};

StatusUtility::StatusUtility() {
    for (std::size_t i = 0; i < statusSprites.size(); ++i) statusSprites[i] = Sprite{std::string(DEFAULT_ICON_NAMES[i])};
}

StatusUtility& StatusUtility::Instance() { return delvyn::Instance<StatusUtility>(); }

std::string StatusUtility::GetStatusColoredName(StatusType statusType) {
    const StatusLook* look = LookOf(statusType);
    return look ? Colorize(look->name, look->color) : std::string();
}

std::string StatusUtility::GetStatusName(StatusType statusType) {
    const StatusLook* look = LookOf(statusType);
    return look ? std::string(look->name) : std::string();
}

std::string_view StatusUtility::GetStatusColor(StatusType statusType) {
    const StatusLook* look = LookOf(statusType);
    return look ? look->color : std::string_view();
}

// Falling back to 0 keeps the result a valid index for every input, which lets
// GetStatusSpriteByStatusType index the array without a check of its own.
int StatusUtility::GetStatusIconIndex(StatusType statusType) {
    return LookOf(statusType) ? static_cast<int>(statusType) : 0;
}

std::string_view StatusUtility::GetStrengthWord(int statusLevel) {
    switch (statusLevel) {
        case 1: return "Slight";
        case 2: return "Good";
        case 3: return "High";
        default: return "";
    }
}

// Level 2 with Fire gives "Good chance to inflict " followed by BURN in its colour markup and a
// full stop.
std::string StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(StatusType statusType, int statusLevel) {
    return Description(GetStrengthWord(statusLevel), GetStatusColoredName(statusType));
}

std::string StatusUtility::GetStatusDescriptionByStatusTypeAndLevelWithoutColors(StatusType statusType, int statusLevel) {
    return Description(GetStrengthWord(statusLevel), GetStatusName(statusType));
}

const Sprite& StatusUtility::GetStatusSpriteByStatusType(StatusType statusType) const {
    return statusSprites[static_cast<std::size_t>(GetStatusIconIndex(statusType))];
}

}  // namespace delvyn
