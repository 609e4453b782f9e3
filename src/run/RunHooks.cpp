/*
 * Answers card-back questions through a hook, or with Basic when none is set.
 */
#include "run/RunHooks.h"

#include "platform/EmptyHook.h"
#include "platform/World.h"

namespace delvyn {

// Qualified, since a plain Instance would find this member.
RunHooks& RunHooks::Instance() { return delvyn::Instance<RunHooks>(); }

CardBackType RunHooks::CardBackTypeOf(int cardBackID) const {
    if (cardBackType) return cardBackType(cardBackID);
    ReportEmptyHook("RunHooks::cardBackType");
    return CardBackType::Basic;
}

}  // namespace delvyn
