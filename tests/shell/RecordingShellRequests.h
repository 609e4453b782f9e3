/*
 * Turns each request into a string appended to one list, so a test can compare what was asked, and
 * in which order, without a game behind the widgets.
 */
#pragma once
// Shell requests that remember what the widgets asked for ("link", "endless", "equipped Weapon").
#include <string>
#include <vector>

#include "shell/ShellRequests.h"

namespace delvyn::test {

class RecordingShellRequests final : public ShellRequests {
public:
    void OpenAccountLinkOffer() override { asked.push_back("link"); }
    void StartEndless() override { asked.push_back("endless"); }
    void ShowEquipped(LootType slot) override { asked.push_back(std::string("equipped ") + Name(slot)); }

    std::vector<std::string> asked;

private:
    static const char* Name(LootType slot) {
        switch (slot) {
            case LootType::Weapon: return "Weapon";
            case LootType::Armor: return "Armor";
            case LootType::Trinket: return "Trinket";
        }
        // Reached only by a slot outside the three cases, which is recorded as "equipped ?".
        return "?";
    }
};

}  // namespace delvyn::test
