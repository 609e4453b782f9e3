/*
 * Gives a closed-doors page to those of seven town menus that the slide-out panel has no page for
 * yet. The work happens once, in the constructor: it asks the panel about each menu, builds a page
 * under the panel's content node and registers that page's root, with the static lookups supplying
 * node name and heading.
 */
#include "town/PlaceholderMenus.h"

#include "shell/SlideOutScreenController.h"

namespace delvyn {

namespace {
constexpr SlideOutMenu TOWN_MENUS[] = {SlideOutMenu::Potion,    SlideOutMenu::Gear,    SlideOutMenu::ExpBoost,
                                       SlideOutMenu::CoinBoost, SlideOutMenu::Trinket, SlideOutMenu::Inn,
                                       SlideOutMenu::CardBacks};
}  // namespace

PlaceholderMenus::PlaceholderMenus(SlideOutScreenController& slideOut) {
    for (SlideOutMenu menu : TOWN_MENUS) {
        // Checked before anything is built, so a menu with its own page gets no spare nodes and
        // stays out of Covered().
        if (slideOut.Menu(menu)) continue;
        // The close action keeps a reference to the panel controller, which must therefore outlive
        // the button that holds it.
        auto page = std::make_unique<PlaceholderPage>(slideOut.Content(), NodeName(menu), Title(menu),
                                                      [&slideOut] { slideOut.CloseWithClick(); });
        slideOut.RegisterMenu(menu, page->Root());
        pages.push_back(std::move(page));
        covered.push_back(menu);
    }
}

std::string PlaceholderMenus::NodeName(SlideOutMenu menu) {
    switch (menu) {
        case SlideOutMenu::Potion: return "placeholderPotion";
        case SlideOutMenu::Gear: return "placeholderGear";
        case SlideOutMenu::ExpBoost: return "placeholderExpBoost";
        case SlideOutMenu::CoinBoost: return "placeholderCoinBoost";
        case SlideOutMenu::Trinket: return "placeholderTrinket";
        case SlideOutMenu::Inn: return "placeholderInn";
        case SlideOutMenu::CardBacks: return "placeholderCardBacks";
        // Menus outside TOWN_MENUS share this one name, so a menu added there needs its own case
        // here and in Title.
        default: return "placeholder";
    }
}

std::string PlaceholderMenus::Title(SlideOutMenu menu) {
    switch (menu) {
        case SlideOutMenu::Potion: return "POTION SHOP";
        case SlideOutMenu::Gear: return "BLACKSMITH";
        case SlideOutMenu::ExpBoost: return "TRAINING GROUNDS";
        case SlideOutMenu::CoinBoost: return "VOZUR'S CART";
        case SlideOutMenu::Trinket: return "TRINKET SHOP";
        case SlideOutMenu::Inn: return "INN";
        case SlideOutMenu::CardBacks: return "CARD BACKS";
        default: return "";
    }
}

}  // namespace delvyn
