/*
 * Builds the shopkeepers' lines into one table and hands it out read-only. Write fills a
 * DialogueLines list by list, and Authored keeps the finished table, which DialogueController
 * takes as its default argument and copies into its own member. The position of a line is part of
 * its meaning: the controller picks some lines by index, so inserting or reordering near the front
 * of such a list changes who says what and when. An ordinary line added at the end of a list only
 * widens the roll.
 */
#include "tutorial/DialogueLines.h"

namespace delvyn {

namespace {

// Every line is short enough for a balloon at the phone's size: two or three lines of text. The
// colours are dark enough to read on the parchment of the balloon.
DialogueLines Write() {
    // The lists start empty and are filled by name, so the order of these assignments doesn't
    // matter; a list left out would stay empty, and the controller rolls an empty string from it.
    // Colour tags are part of the string, and each must be closed in the same line. In the
    // greetings below, 0 and 1 are reserved for first visits, which leaves 2 to 5 for later ones.
    DialogueLines d;

    // The trainer: loud, cheerful, believes every problem is solved by one more lap.
    d.trainingGroundsGreetings = {
        "Fresh legs! Welcome to the training grounds. Sweat here, and every fight pays you more <color=#2E7D32>EXP</color>.",
        "The smith sent you? Good. Sharp steel is nothing without a sharp mind. Let's train it!",
        "Back again? Twenty laps round the well, then we talk.",
        "Shoulders back, chin up! Adventurers slouch, heroes train.",
        "I can smell the dungeon on you. Let's turn those bruises into lessons.",
        "Every scar is a teacher. I'm just the loud one."};
    // The trainer's balloon takes these lines after coin and gem upgrades alike, so none of them
    // names what was paid.
    d.trainingGroundsAfterUpgrade = {"THAT'S the stuff! You'll learn twice as fast down there.",
                                     "Feel that? That's wisdom. Or a pulled muscle. Either way, it's progress!",
                                     "Good work! Now go and make those monsters regret it.",
                                     "Done! Rest tonight. Tomorrow, the dungeon teaches."};

    // The smith: few words, all of them hot.
    d.forgeGreetings = {"Hm. A new face. Bring me your sword and your armour, and I'll make them worth the name.",
                        "The trainer's been shouting at you? Steel listens better. Welcome to the forge.",
                        "Forge is hot. What needs fixing?",
                        "Dented again? Hand it over.",
                        "You walk like someone who got hit. A lot.",
                        "Coals are ready. So am I."};
    // Said when the gear menu opens, before a choice is made, so the lines speak of weapon and
    // armour together.
    d.forgeGearMenu = {"Weapon or armour. Pick one. The fire won't wait all day.",
                       "A blade bites harder after a visit here. So does a vest.", "Don't just stare at it. Upgrade it.",
                       "I've seen rats with better gear. No offence to you. Some offence to the gear."};
    // One list serves both the coin and the gem upgrade, and both weapon and armour, so the
    // wording has to fit all of these.
    d.forgeAfterUpgrade = {"There. Stronger than the day it was made.", "Good steel. Now don't lose it to a slime.",
                           "Hammered, quenched, done. Next!", "That'll hold. Probably longer than you will."};

    // The trinket merchant (hushed, fond of secrets) and the apprentice who keeps the shop.
    d.treasureGreetings = {"Shh... welcome, traveller. Every bag here hides a trinket. Which one? Even I don't know.",
                           "Ah, you again. My apprentice has been dusting the bags all morning.",
                           "Back so soon? The bags missed you. I can hear them rustle.",
                           "A third visit. You have the look of a collector now.",
                           "Trinkets for the brave, the curious and the slightly reckless.",
                           "Pick a bag, any bag. Fortune favours fingers."};
    d.diriraGreetings = {"Only twice! The rest was the cat.", "Hello again! Mind the shelf, it bites."};
    d.treasureNotOpenedBag = {"That bag? Heavy for its size. I wonder what sleeps inside...",
                              "Sealed since the last moon. Only <color=#3A4FC0>GEMS</color> can loosen that knot.",
                              "Go on, give it a shake. No, don't. Just buy it.",
                              "That one hums at night. A good sign, I think."};
    d.ruvodadNotOpenedBag = {"I tried to peek once. The bag peeked back.", "It's my favourite! Don't tell the others."};
    // The same pairing as for the unopened bag: on a roll of 0 the apprentice follows, on 1 to 3
    // the merchant has the moment to himself.
    d.treasureRevealDialogue = {"Ooh! Would you look at that. It chose you.", "Lucky, lucky. Wear it well.",
                                "A fine find. The bag is lighter and so is your heart.",
                                "That one has travelled far. Now it travels with you."};
    d.diriraRevealDialogue = {"I told you that bag was special!", "Can I hold it? Just once? No? Fair."};

    // Vozur: a jolly coin-counter whose cart squeaks with every sale.
    d.vozurCartGreetings = {"Vozur's the name, coins are the game! A boost from my cart and every chest shines brighter.",
                            "Step up, step up! The cart's freshly oiled and so is my grin.",
                            "Ah, my favourite customer! Don't tell the others.",
                            "Coins make coins, friend. Let old Vozur show you how."};
    d.vozurCartUpgradeDialogues = {"<color=#3A4FC0>GEMS</color>! Oh, they sparkle. Your coin purses will thank you.",
                                   "Ka-ching! Honest <color=#9A6A00>COINS</color> for an honest boost.",
                                   "Pleasure doing business! Mind the wheel on your way out.",
                                   "Your pockets will be heavier by supper. You're welcome!",
                                   "The cart squeaked! That means it likes you."};

    // The endless shop's keeper: half asleep, entirely unsettling, counts in blue coins.
    d.endlessShopGreetings = {"Deep, deep down... and still shopping. I like you already. Blue coins only, mind.",
                              "Oh, you're still alive. Splendid. Browse.", "The walls whisper your name. So do my prices.",
                              "Welcome back to the bottom. Or is it the middle?"};
    // Tapping gear and tapping a rune are separate moments with separate lists, so these lines may
    // speak of wearing and steel.
    d.endlessShopGearTaps = {"Worn by someone who didn't make it. Lucky for you.", "Good steel. Bad memories.",
                             "Try it on. It doesn't bite. Much."};
    d.endlessShopRuneTaps = {"Runes remember. Carve one in and it remembers for you.",
                             "That rune glows when it's hungry. Feed it monsters.", "Careful, that one's warm."};
    // The purchase moment doesn't say whether gear or a rune was sold, so the lines name neither.
    d.endlessShopPurchases = {"Sold. No refunds below the surface.", "A wise choice. Or a desperate one. Same price.",
                              "Take it, take it. The dark gets darker further on."};
    d.endlessShopLeaving = {"Deeper, then. I'll be here. I'm always here.",
                            "Don't die too quickly. It's bad for business.", "Off you go. Count your steps."};

    // Deziv: a painter of card backs, proud, dramatic, and a little bit vain.
    d.cardBackGreetings = {"Welcome to my gallery! I am Deziv, and every card back here was painted by these very hands.",
                           "Ah, a patron of the arts returns!",
                           "Look, but don't smudge. The paint is still drying on some of these.",
                           "A card is only a card... until it wears a masterpiece."};
    // Used for the "picks" moment in place of the ordinary card lines below, because every line
    // here credits Vuvovi with the choice.
    d.cardBackVuvoviPicks = {"Vuvovi picked that one herself. She has impeccable taste, for a raven.",
                             "One of Vuvovi's favourites. She pecked the others until I hung it here.",
                             "A pick of the week! Vuvovi insists."};
    d.cardBacksSelect = {"Ah, that one. I painted it during a thunderstorm.", "Hold it to the light. See how it shimmers?",
                         "Every flip will look finer with that on your deck.",
                         "Fine brushwork, if I may say so. And I may."};
    d.cardBacksPurchases = {"Sold! Treat it kindly, it has feelings.",
                            "Magnificent choice. Your deck has never looked better.",
                            "It suits you. Truly. I never lie about art."};
    // Spoken at the building in the town, not inside the shop, through SayCardBackNews. The player
    // has not entered yet, so each line announces something new to come and see.
    d.cardBackPopup = {"New card backs in the gallery! Come and see!", "Fresh paint! Deziv has something new for you.",
                       "Psst! A new masterpiece is hanging in my shop."};

    // The inn: Revedu pours the drinks, Duzor props up the bar and has opinions.
    d.reveduGreetings = {"Welcome to the inn! Warm fire, warm soup, and Duzor. Two out of three isn't bad.",
                         "Pull up a stool, the fire's lit.", "Back from the dark? Have a bowl of something hot.",
                         "The usual? We've only the one, but it's the usual."};
    // A single entry leaves the draw nothing else to give, so it may repeat. It answers the jab at
    // Duzor in Revedu's greeting 0 and calls the player a newcomer, so it fits that first greeting
    // alone.
    d.pennyGreetings = {"I heard that! Hello, newcomer."};
    d.reveduBanter = {"They say the cellars go deeper than anyone's walked. Folk keep trying.",
                      "Duzor, tell them about the rat king.",
                      "Soup's on the house for anyone who comes back with all their fingers.",
                      "Wipe your boots, hero. Dungeon mud gets everywhere."};
    d.pennyBanter = {"It was THIS big. And it wore a crown. A tiny one.", "I went down there once. Came back up quick.",
                     "Don't drink the blue one. Trust me.",
                     "You look like you could use a song. I won't sing it, though."};

    // Zuvaz: the travelling potion seller, sparkling, theatrical, never short of a bottle.
    d.potionShopNotTravelGreetings = {"Zuvaz is the name, potions are my flame! Welcome to my shop, friend. Sip wisely.",
                                      "A <color=#9A6A00>SALE</color>! Prices are low and so is Zuvaz's good sense.",
                                      "Bubbles, brews and bottles! What'll it be today?",
                                      "Ah, my favourite adventurer! Careful, some of these fizz.",
                                      "Every bottle is corked with a little bit of luck.",
                                      "Feeling brave? Feeling braver with a potion!"};
    d.potionShopNotTravelSelectDialogues = {"On sale today! Zuvaz must be feeling generous.",
                                            "A fine choice. That one tastes like victory and a hint of mint.",
                                            "Shake well before drinking. Or don't, and see what happens.",
                                            "Brewed fresh this morning. Mostly fresh."};
    d.potionShopTravelGreetings = {"Surprise! Zuvaz travels too. Potions, right here in the dungeon!",
                                   "Psst! Need a drink before the next fight?",
                                   "My cart goes where the danger is. Good for business!",
                                   "Fancy meeting you down here! Buy something before the bats do."};
    d.potionShopTravelSelectDialogues = {"Cheaper down here! Don't tell the town.",
                                         "Good thinking. Drink it before you need it.",
                                         "That one saved a knight last week. Well, half a knight.",
                                         "Corked tight for the road. Enjoy!"};
    // Town and travelling cart share this list, since GetPotionShopPurchase isn't told where it
    // is, so the lines mention no place.
    d.potionShopPurchaseDialogues = {"Thank you, thank you! Drink responsibly.",
                                     "Pleasure! Come back when you're thirsty.",
                                     "Another happy customer! Zuvaz never fails.", "Sold! May it fizz in your favour."};
    return d;
}

}  // namespace

// The table is a local static, so it is built on the first call and the same object is returned
// afterwards. That also makes the call usable while other statics are still being set up, and C++
// guarantees that threads calling at once build it a single time. The reference stays valid until
// the program shuts down.
const DialogueLines& DialogueLines::Authored() {
    static const DialogueLines lines = Write();
    return lines;
}

}  // namespace delvyn
