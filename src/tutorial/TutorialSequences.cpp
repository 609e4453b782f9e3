/*
 * Turns the nodes a screen hands over into ordered lists of Tutorial steps, ready for
 * TutorialPopupController::Start. Each step pairs its words with a Pose constant and with handles
 * gathered by Handles or Range, and Step copies these into a Tutorial. Nothing is kept between
 * calls, so the same nodes give the same steps. Missing nodes are treated in two ways: a null node
 * is left out while its step still shows, but a list too short for its fixed positions gives an
 * empty sequence, which Start ignores.
 */
#include "tutorial/TutorialSequences.h"

#include <initializer_list>
#include <string>

#include "platform/scene/Node.h"

namespace delvyn {

namespace {

// Where the guide and its words stand, and whether the dimming moves the walk on.
struct Pose {
    // True when a tap on the dimming or the bubble moves the walk on. With false the step stays
    // until the game reports it done, so it suits steps that ask for a particular tap.
    bool overlay;
    bool upper;
    bool bubbleUpper;
};
// The names read in field order: overlay on or off, where the guide stands, where the bubble
// stands. ON_LOWER_UPPER is {true, false, true}: a tap anywhere on the dimming moves on, the guide
// is low and its bubble high.
constexpr Pose ON_LOWER_UPPER{true, false, true};
constexpr Pose ON_UPPER_LOWER{true, true, false};
constexpr Pose ON_UPPER_UPPER{true, true, true};
constexpr Pose ON_LOWER_LOWER{true, false, false};
// The OFF poses are for steps that wait for the player's own action. Such a step needs something
// in the game to report that action, or the walk stays on it.
constexpr Pose OFF_UPPER_LOWER{false, true, false};
constexpr Pose OFF_LOWER_UPPER{false, false, true};
constexpr Pose OFF_UPPER_UPPER{false, true, true};
constexpr Pose OFF_LOWER_LOWER{false, false, false};

// Keeps the order given, which matters because the controller draws each lifted object above the
// one before. Null entries are dropped, so callers can pass optional nodes without checking them.
std::vector<NodeHandle> Handles(std::initializer_list<Node*> nodes) {
    std::vector<NodeHandle> handles;
    for (Node* node : nodes) {
        if (node) handles.push_back(node->Handle());
    }
    return handles;
}

// Takes the nodes from `first` to `last`, both included: Range(bar, 3, 5) gives entries 3, 4 and
// 5. Nulls are skipped, so the result can be shorter than the span.
std::vector<NodeHandle> Range(const std::vector<Node*>& nodes, size_t first, size_t last) {
    std::vector<NodeHandle> handles;
    // The size check cuts off a `last` beyond the end, which lets callers pass size() itself to
    // mean the whole list. An empty list gives no handles.
    for (size_t i = first; i <= last && i < nodes.size(); ++i) {
        if (nodes[i]) handles.push_back(nodes[i]->Handle());
    }
    return handles;
}

// `objects` and `particles` are both lifted above the dimming, but particles go in a higher draw
// order, so they stay in front of the objects. Leaving both out gives a step with words only.
Tutorial Step(std::string text, Pose pose, std::vector<NodeHandle> objects = {}, std::vector<NodeHandle> particles = {}) {
    Tutorial step;
    step.tutorialText = std::move(text);
    step.isOverlayActive = pose.overlay;
    step.isUpper = pose.upper;
    step.isBubbleUpper = pose.bubbleUpper;
    step.gameObjs = std::move(objects);
    step.particles = std::move(particles);
    return step;
}

}  // namespace

// The first three steps only talk and move on at a tap. The last switches that off and lifts the
// portal with its effects, so the walk waits for the portal itself to be tapped.
std::vector<Tutorial> TutorialSequences::FirstTimeInTown(Node& portal, Node& sparkles, Node& lines) {
    return {
        Step("WHOA! A HUMAN! QUITE THE RARE SIGHT HERE, ESPECIALLY ONE LOOKING SO LOST AND BEDRAGGLED.", ON_LOWER_UPPER),
        Step("VOZUR VUVURODOVA -- MIMIC, MERCHANT, AND TOWN GUIDE, AT YOUR SERVICE! WELCOME TO VEVOD IDER!",
             ON_LOWER_UPPER),
        Step("SO YOU WANT TO BECOME A DELVYN?\nHEH HEH HEH... BOLD, VERY BOLD!\nCOME ALONG, I'LL SHOW YOU AROUND.",
             ON_LOWER_UPPER),
        Step("THE WISHING PORTAL CONNECTS TO MANY PLACES, BUT A DELVYN'S PLACE IS IN THE DUNGEONS. TAP THE PORTAL!",
             OFF_UPPER_LOWER, Handles({&portal}), Handles({&sparkles, &lines})),
    };
}

std::vector<Tutorial> TutorialSequences::FirstTimeDungeonSelect(const std::vector<Node*>& highlights) {
    // Entries 0 to 2 are read directly below, so a shorter list has to leave here. Later entries
    // are ignored.
    if (highlights.size() < 3) return {};
    // Lifted in two steps running: first with the dimming taking taps while the clues are
    // explained, then with it off, so that only the portal leads on.
    Node* portal = highlights[2];
    return {
        Step("FIRST, CHOOSE A DUNGEON.\n YOU CAN UNLOCK MORE LATER.", OFF_UPPER_LOWER, Handles({highlights[0]})),
        Step("NOW CHOOSE A ZONE.", OFF_UPPER_LOWER, Handles({highlights[1]})),
        Step("THE PORTAL SHOWS YOU CLUES ABOUT A ZONE. IN THIS ZONE YOU'LL FIND 2 ENEMY CARDS, 1 LOOT CARD, AND 1 "
             "REST CARD.",
             ON_LOWER_UPPER, Handles({portal})),
        Step("NOW TAP THE PORTAL TO JUMP IN! I'LL TAG ALONG THIS TIME TO SHOW YOU THE ROPES. LET'S GO!", OFF_LOWER_UPPER,
             Handles({portal})),
    };
}

std::vector<Tutorial> TutorialSequences::FirstTimeInDungeon(const std::vector<Node*>& targets) {
    // Checked before the fixed positions are read. The positions follow the order the screen hands
    // over, not the order of the steps: the trinket is entry 7 but is explained third.
    if (targets.size() < DUNGEON_TARGETS) return {};
    Node* damage = targets[0];
    Node* health = targets[1];
    Node* quest = targets[2];
    Node* potions = targets[3];
    Node* deck = targets[4];
    Node* dare = targets[5];
    Node* flee = targets[6];
    Node* trinket = targets[7];
    // The deck's button draws nothing: the cards it covers are lifted with it, when the run has them.
    Node* deckCards = targets.size() > DUNGEON_TARGETS ? targets[DUNGEON_TARGETS] : nullptr;
    // The deck and the dare button are lifted twice. In the sixth step a tap on the dimming still
    // moves on, so the flee step can follow; in the last it does not, and the player has to flip a
    // card. The deck's cards travel as particles to draw above the button covering them, and a
    // null there leaves that list empty.
    return {
        Step("WELCOME TO VADODADIR EZEDED,\nYOUR FIRST DUNGEON!", ON_LOWER_UPPER),
        Step("THESE ARE YOUR ATTACK POWER AND HEALTH. THEY'LL INCREASE IF YOU EQUIP BETTER GEAR.", ON_UPPER_LOWER,
             Handles({damage, health})),
        Step("IF YOU HAD A TRINKET, IT WOULD GO HERE.\nTRINKETS GIVE YOU DIFFERENT BUFFS THAT ARE ALWAYS HELPFUL.",
             ON_UPPER_LOWER, Handles({trinket})),
        Step("THIS BUTTON OPENS YOUR QUEST MENU. COMPLETE QUESTS FOR COINS AND GEMS.", ON_UPPER_LOWER, Handles({quest})),
        Step("USE POTIONS TO PREP FOR BATTLE BEFORE YOU FLIP A CARD. YOU CAN'T DRINK POTIONS WHILE YOU'RE IN COMBAT!",
             ON_UPPER_LOWER, Handles({potions})),
        Step("TAP THE DECK OR THE DARE BUTTON TO FLIP A CARD. GET THROUGH THE WHOLE DECK OF CARDS TO COMPLETE THE "
             "ZONE.",
             ON_UPPER_UPPER, Handles({dare, deck}), Handles({deckCards})),
        Step("FLEEING TAKES YOU BACK TO TOWN WITH YOUR EXP AND LOOT. BUT REMEMBER, YOU CAN'T FLEE WHILE FIGHTING AN "
             "ENEMY!",
             ON_UPPER_LOWER, Handles({flee})),
        Step("LET'S GET STARTED! I'LL STILL BE AROUND TO HELP OUT DURING YOUR FIRST DUNGEON DIVE.", OFF_UPPER_UPPER,
             Handles({dare, deck}), Handles({deckCards})),
    };
}

// A null node still gives the step, only with nothing lifted. The same holds for the loot, rest
// and completed-dungeon steps below.
std::vector<Tutorial> TutorialSequences::FirstEnemy(Node* expSection) {
    return {Step("DEFEAT MONSTERS TO GAIN EXP.\nEVENTUALLY YOU'LL LEVEL UP, AS LONG AS YOU AREN'T DEFEATED!",
                 ON_LOWER_UPPER, Handles({expSection}))};
}

std::vector<Tutorial> TutorialSequences::FirstLoot(Node* loot) {
    return {
        Step("LOOT CARDS GIVE YOU LOOT AND COINS.\nIF YOU'RE DEFEATED YOU LOSE THESE!", ON_LOWER_UPPER, Handles({loot}))};
}

std::vector<Tutorial> TutorialSequences::FirstRest(Node* health) {
    return {Step("REST CARDS WILL REFILL SOME OF YOUR HEALTH, UP TO YOUR MAX!", ON_UPPER_UPPER, Handles({health}))};
}

// The dimming does not move this step on, so the walk waits on the lifted flee button.
std::vector<Tutorial> TutorialSequences::FirstCompleteDungeon(Node* flee) {
    return {
        Step("OH! YOU SURVIVED? I MEAN....YOU DID IT! YOU COMPLETED THE ZONE! LET'S COLLECT YOUR LOOT AND HEAD "
             "BACK TO TOWN.",
             OFF_UPPER_LOWER, Handles({flee}))};
}

std::vector<Tutorial> TutorialSequences::FirstLootScreen() {
    return {
        Step("NOW YOU CAN EQUIP OR SELL ANY LOOT YOU'VE COLLECTED. COMPARE IT TO YOUR EQUIPPED GEAR AND MAKE "
             "YOUR CHOICE!",
             ON_UPPER_LOWER)};
}

// Both lists may be of any length, empty ones included: the whole of each is lifted in its own
// step, and the number of steps stays four.
std::vector<Tutorial> TutorialSequences::FirstTimeBack(const std::vector<Node*>& townSigns,
                                                       const std::vector<Node*>& topBar) {
    return {
        Step("WELCOME BACK, DELVYN!", ON_LOWER_LOWER),
        Step("VISIT ALL THE SHOPS TO MEET THE OTHER VEVOD IDERSFOLK. DON'T WORRY, NO ONE HERE WILL EAT YOU.",
             ON_LOWER_LOWER, Range(townSigns, 0, townSigns.size())),
        Step("WE'RE MORE INTERESTED IN DELICIOUS GEMS AND COINS -- A MIMIC'S FAVORITE FOODS! IN RETURN WE'LL HELP YOU "
             "ON YOUR QUEST!",
             ON_LOWER_LOWER, Range(topBar, 0, topBar.size())),
        Step("THAT'S ALL FROM ME.\nGOOD LUCK, DELVYN.\nYOU'RE GOING TO NEED IT!", ON_LOWER_LOWER),
    };
}

std::vector<Tutorial> TutorialSequences::FirstGolden() {
    return {
        Step("WOW, YOU DEFEATED A GOLD ENEMY AND\nEARNED A BADGE! GOLD ENEMIES ARE RARE.\nTHEY'RE HIDING IN ALL OF "
             "THE DUNGEONS.",
             ON_UPPER_LOWER),
        Step("CHECK YOUR BADGE PROGRESS AT THE INN.\nIF YOU DEFEAT ALL OF THE GOLD ENEMIES\nI'LL HAVE SOMETHING "
             "SPECIAL FOR YOU!",
             ON_UPPER_LOWER),
    };
}

std::vector<Tutorial> TutorialSequences::AllGolden() {
    return {
        Step("HEY DELVYN! YOU EARNED A SPECIAL CARD BACK FOR FINDING ALL THE GOLD ENEMIES! VISIT ME IN TOWN TO GET "
             "IT!",
             ON_UPPER_LOWER)};
}

std::vector<Tutorial> TutorialSequences::FirstTimeInEndless(const std::vector<Node*>& topBar, Node& runebook) {
    // The ranges below would quietly lift fewer nodes from a short bar, so the length is checked
    // here and the whole sequence is dropped instead.
    if (topBar.size() < ENDLESS_BAR_TARGETS) return {};
    // Shared by the two steps about the score. The later steps lift entries 3 to 8, tickets and
    // blue coins together, then 3 to 5 for the tickets alone.
    const std::vector<NodeHandle> score = Range(topBar, 0, 2);
    return {
        Step("I SEE YOU FOUND THE ENDLESS DUNGEON. THIS ISN'T JUST ANY OLD DUNGEON. LET ME SHOW YOU.", ON_LOWER_UPPER),
        Step("THERE'S NO WAY TO COMPLETE THE ENDLESS DUNGEON. YOUR GOAL IS TO GET THE HIGH SCORE AND GET OUT ALIVE.",
             ON_LOWER_UPPER, score),
        Step("EVERY CARD YOU FLIP ADDS TO YOUR SCORE. YOU MUST FLEE FOR YOUR SCORE TO COUNT. IF YOU'RE DEFEATED, "
             "YOU'RE DONESO!",
             ON_LOWER_UPPER, score),
        Step("THERE ARE NO POTIONS, NO TRINKETS, NO EXP, AND NONE OF THE NORMAL COINS OR GEMS IN THIS DUNGEON.",
             ON_LOWER_UPPER),
        Step("INSTEAD, YOU'LL FIND BLUE COINS AND GOLD TICKETS. EACH HAS THEIR SPECIAL USE.", ON_LOWER_UPPER,
             Range(topBar, 3, 8)),
        Step("THE ONLY THING YOU CAN BRING BACK WITH YOU IS GOLD TICKETS. EVEN IF YOU'RE DEFEATED, YOU'LL KEEP 'EM.",
             ON_LOWER_UPPER, Range(topBar, 3, 5)),
        Step("LET'S OPEN UP OUR RUNEBOOK, I HAVE A SURPRISE FOR YOU!", OFF_UPPER_LOWER, Handles({&runebook})),
    };
}

// Three steps wait for the player: tapping the first slot (entry 1), activating the page's rune
// (entry 7) and tapping outside the book (entry 9). The others move on at a tap on the dimming. A
// change to the order of the handed-over list has to be matched in these numbers.
std::vector<Tutorial> TutorialSequences::FirstRunebook(const std::vector<Node*>& runebook) {
    if (runebook.size() < RUNEBOOK_TARGETS) return {};
    const std::vector<NodeHandle> book = Range(runebook, 0, 0);
    // Six handles, entries 1 to 6, when none of them is null.
    const std::vector<NodeHandle> slots = Range(runebook, 1, 6);
    const std::vector<NodeHandle> pageRune = Range(runebook, 7, 7);
    return {
        Step("THIS WEIRD STONE RUNEBOOK IS THE KEY TO SUCCESS.", ON_UPPER_UPPER, book),
        Step("YOU'LL BE ABLE TO PLACE MAGIC RUNES IN THESE SIX SLOTS.", ON_LOWER_LOWER, book),
        Step("HERE, THE FIRST ONE'S ON ME. LET ME TEACH YOU HOW TO USE IT. TAP THE RUNE NOW.", OFF_LOWER_LOWER,
             Range(runebook, 1, 1)),
        Step("EACH RUNE HAS A SPECIAL ABILITY, AN ACTIVE TIME, AND A CHARGE TIME.", ON_UPPER_UPPER, book),
        Step("WHEN A RUNE IS READY, TAP IT HERE TO ACTIVATE IT.", OFF_UPPER_UPPER, pageRune),
        Step("THE RUNE IS NOW GLOWING AND ACTIVE. WHEN IT'S EXHAUSTED YOU'LL HAVE TO WAIT FOR IT TO CHARGE UP BEFORE "
             "USING IT AGAIN.",
             ON_UPPER_UPPER, pageRune),
        Step("YOU CAN ACTIVATE AS MANY RUNES AS YOU WANT, AS LONG AS THEY ARE DONE CHARGING.", ON_LOWER_LOWER, slots),
        Step("ONCE A RUNE IS SLOTTED, IT CAN'T BE REMOVED UNTIL YOU END YOUR RUN. SO CHOOSE WISELY!", ON_LOWER_LOWER,
             slots),
        Step("BUY AND UPGRADE RUNES IN DORURU'S SHOP. TRY OUT DIFFERENT COMBINATIONS OF RUNES TO SEE WHAT WORKS BEST "
             "FOR YOU!",
             ON_LOWER_LOWER, book),
        Step("GOOD LUCK DELVYN! TAP OUTSIDE THE BOOK TO CLOSE IT.", OFF_UPPER_UPPER, Range(runebook, 9, 9)),
    };
}

// The trap card is lifted and the dimming is off, so this step lasts until the game reports the
// trap done through StepDone.
std::vector<Tutorial> TutorialSequences::FirstTrap(Node& trapCard) {
    return {Step("WOAH! ALMOST FORGOT! WATCH OUT FOR TRAPS! TAP ALL THE TARGETS BEFORE THEY VANISH TO AVOID DAMAGE!",
                 OFF_LOWER_LOWER, Handles({&trapCard}))};
}

std::vector<Tutorial> TutorialSequences::FirstGlow(Node& glow, Node& infinity) {
    // Both steps lift the same pair, with the infinity node drawn above the glow because it comes
    // second.
    const std::vector<NodeHandle> lifted = Handles({&glow, &infinity});
    return {
        Step("THAT BLUE GLOW MEANS WE'RE GETTING CLOSER TO A CHECK POINT.", ON_LOWER_UPPER, lifted),
        Step("CHECKPOINTS ARE YOUR CHANCE TO BUY GEAR AND RUNES.", ON_LOWER_UPPER, lifted),
    };
}

std::vector<Tutorial> TutorialSequences::FirstShop(Node& shopkeeper) {
    return {
        Step("LOOKS LIKE WE MADE IT TO A CHECKPOINT! LUCK YOU. YOU GET TO MEET DORURU. HE'S.... WELL, YOU'LL FIND OUT.",
             ON_LOWER_UPPER, Handles({&shopkeeper})),
        Step("YOU'RE ON YOUR WAY, DELVYN. DON'T FORGET, YOU HAVE TO FLEE TO GET YOUR SCORE RECORDED! GO FOR THE HIGH "
             "SCORE!",
             ON_LOWER_UPPER),
    };
}

}  // namespace delvyn
