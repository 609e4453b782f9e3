#pragma once
// The node tree of a trap card's section, laid over the card's face (EncounterCardLayout's size):
// the trap's damage on the card's plate and the status it inflicts, and the layer the targets pop up
// in, on top of everything else on the card so that nothing catches a tap meant for a target.
//
//   <section>
//     damageArea/{damageIcon, damageText, damageStatusIcon}
//     targets/target...
#include "platform/scene/Node.h"
#include "run/EncounterCardLayout.h"

namespace delvyn {

struct EndlessTrapSectionLayout {
    static constexpr float WIDTH = EncounterCardLayout::WIDTH;
    static constexpr float HEIGHT = EncounterCardLayout::HEIGHT;
    static constexpr float DAMAGE_Y = EncounterCardLayout::INSERT_Y;

    // Fills `section` (sized to the card); returns it.
    static Node& Build(Node& section);
};

}  // namespace delvyn
