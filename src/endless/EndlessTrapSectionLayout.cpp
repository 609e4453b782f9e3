#include "endless/EndlessTrapSectionLayout.h"

#include "platform/Scene.h"
#include "run/RunColors.h"

namespace delvyn {

Node& EndlessTrapSectionLayout::Build(Node& section) {
    section.SetSize(WIDTH, HEIGHT);

    // The damage sits on the card's plate where an enemy's would, so a trap reads like a foe: what
    // it costs if missed, and the status it leaves.
    Node& area = section.AddChild("damageArea");
    area.SetPosition(0, DAMAGE_Y);
    area.SetSize(WIDTH, 110);
    Node& icon = area.AddChild("damageIcon");
    icon.SetPosition(-80, 0);
    icon.SetSize(62, 62);
    icon.AddImage("icon_damage");
    Node& number = area.AddChild("damageText");
    number.SetPosition(20, 0);
    number.SetSize(120, 80);
    RichText& text = number.AddText();
    text.SetFontSize(EncounterCardLayout::NUMBER_FONT_SIZE);
    text.SetAlign(TextAlign::Center);
    text.SetColor(RunColors::WHITE);
    Node& status = area.AddChild("damageStatusIcon");
    status.SetPosition(110, 0);
    status.SetSize(64, 64);
    status.AddImage();

    Node& targets = section.AddChild("targets");
    targets.SetSize(WIDTH, HEIGHT);
    return section;
}

}  // namespace delvyn
