#pragma once
// What became of one found item on the end-of-run loot screen. An item goes from open to sold or
// to equipped, never back.

namespace delvyn {

struct EquippedOrSold {
    bool equipped = false;
    bool sold = false;

    bool IsOpen() const { return !equipped && !sold; }
};

}  // namespace delvyn
