#pragma once
// The player record's JSON text, written field by field straight into a string. The profile is
// saved after every change, so this skips building a tree and dumping it; the text is exactly
// WriteRecordText's (same keys in the same order, same values), which the tests hold it to.
#include <string>

#include "profile/Player.h"

namespace delvyn {

class PlayerRecordText {
public:
    // Replaces out's content and keeps its capacity, so a reused buffer stops allocating.
    static void Write(const Player& player, std::string& out);
    static std::string Write(const Player& player);
};

}  // namespace delvyn
