#pragma once
// Stand-in pages on the slide-out panel for the town's menus that are not in the game yet (potion
// shop, blacksmith, training grounds, Vozur's cart, trinkets, inn, card backs): each building still
// opens its page, with its opening sound, and the page says the doors are shut. A menu registered
// with the panel before these are made keeps its own page; one registered later replaces its stand-in.
//
//   shell/slideOut/content/placeholder<Menu>          (see PlaceholderPage)
#include <memory>
#include <string>
#include <vector>

#include "shell/SlideOutMenu.h"
#include "town/PlaceholderPage.h"

namespace delvyn {

class SlideOutScreenController;

class PlaceholderMenus {
public:
    explicit PlaceholderMenus(SlideOutScreenController& slideOut);

    // The menus that got a stand-in.
    const std::vector<SlideOutMenu>& Covered() const { return covered; }
    static std::string NodeName(SlideOutMenu menu);
    static std::string Title(SlideOutMenu menu);

private:
    std::vector<std::unique_ptr<PlaceholderPage>> pages;
    std::vector<SlideOutMenu> covered;
};

}  // namespace delvyn
