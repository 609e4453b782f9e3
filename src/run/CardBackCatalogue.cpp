/*
 * Builds the game's card backs from a constant table. BuiltIn walks the rows in order and copies
 * each into a CardBackSO, deriving the picture name from the id. For particle backs it also asks
 * ParticlesFor for the settings that belong to the row's look. No state is kept, so each call
 * returns a fresh, independent list.
 */
#include "run/CardBackCatalogue.h"

#include <string>

namespace delvyn {

namespace CardBackCatalogue {

namespace {

// Rows are filled by position, so the field order must match the table. Swapping the two flags or
// the two prices would still compile and silently change the back. In every row the ticket price
// is half the gem price, as with 550 and 275 for id 31, and the backs with no price have 0 for
// both. The look goes with the type: None for basic backs, a motion for animated ones and a
// particle effect for particle ones.
struct Row {
    int id;
    int priority;
    CardBackType type;
    CardBackLook look;
    CardBackRarity rarity;
    bool limited;
    bool featured;
    int gems;
    int tickets;
    const char* name;
};

// Sorted in the shop by priority, then dearest first. 38 and 39 are given, never sold.
const Row ROWS[] = {
    {0, 0, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 0, 0, "Wanderer's Deck"},
    {1, 0, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 0, 0, "Rootbound"},
    {2, 10, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 40, 20, "Crossed Steel"},
    {3, 10, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 40, 20, "Old Lantern"},
    {4, 10, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 50, 25, "Tower Gate"},
    {5, 10, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 50, 25, "Hourglass"},
    {6, 10, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 60, 30, "Toadstool Ring"},
    {7, 10, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 60, 30, "Rusty Key"},
    {8, 10, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 70, 35, "Bog Croaker"},
    {9, 10, CardBackType::Basic, CardBackLook::None, CardBackRarity::Common, false, false, 70, 35,
     "Anchor of the Drowned"},
    {10, 20, CardBackType::Basic, CardBackLook::None, CardBackRarity::Rare, false, false, 120, 60, "Wolf's Howl"},
    {11, 20, CardBackType::Animated, CardBackLook::Pulse, CardBackRarity::Rare, false, false, 150, 75, "Night Owl"},
    {12, 20, CardBackType::Basic, CardBackLook::None, CardBackRarity::Rare, false, false, 120, 60, "Spider's Parlour"},
    {13, 20, CardBackType::Animated, CardBackLook::Sway, CardBackRarity::Rare, false, false, 150, 75, "Raven Omen"},
    {14, 20, CardBackType::Basic, CardBackLook::None, CardBackRarity::Rare, false, false, 130, 65, "Winter Rose"},
    {15, 20, CardBackType::Basic, CardBackLook::None, CardBackRarity::Rare, false, false, 130, 65, "Knight's Gambit"},
    {16, 20, CardBackType::Animated, CardBackLook::Shine, CardBackRarity::Rare, false, true, 160, 80, "Tidebreaker"},
    {17, 20, CardBackType::Basic, CardBackLook::None, CardBackRarity::Rare, false, false, 140, 70, "Runestone"},
    {18, 20, CardBackType::Particle, CardBackLook::Motes, CardBackRarity::Rare, false, false, 180, 90, "Bat Swarm"},
    {19, 20, CardBackType::Basic, CardBackLook::None, CardBackRarity::Rare, false, false, 140, 70, "Scarab Seal"},
    {20, 30, CardBackType::Animated, CardBackLook::Pulse, CardBackRarity::Superior, false, false, 260, 130, "Moonwatch"},
    {21, 30, CardBackType::Animated, CardBackLook::Shine, CardBackRarity::Superior, false, true, 280, 140, "Sunforged"},
    {22, 30, CardBackType::Particle, CardBackLook::Snow, CardBackRarity::Superior, false, false, 300, 150, "Frostbite"},
    {23, 30, CardBackType::Particle, CardBackLook::Sparks, CardBackRarity::Superior, false, true, 320, 160, "Stormcaller"},
    {24, 30, CardBackType::Animated, CardBackLook::Sway, CardBackRarity::Superior, false, false, 280, 140,
     "Eye of the Deep"},
    {25, 30, CardBackType::Basic, CardBackLook::None, CardBackRarity::Superior, false, false, 250, 125, "Kraken's Grasp"},
    {26, 30, CardBackType::Particle, CardBackLook::Motes, CardBackRarity::Superior, false, false, 300, 150,
     "Wandering Ghost"},
    {27, 30, CardBackType::Particle, CardBackLook::Motes, CardBackRarity::Superior, false, false, 320, 160,
     "Fairy Circle"},
    {28, 30, CardBackType::Animated, CardBackLook::Shine, CardBackRarity::Superior, false, false, 270, 135,
     "Trident of Tides"},
    {29, 30, CardBackType::Particle, CardBackLook::Embers, CardBackRarity::Superior, false, false, 300, 150,
     "Candlelit Vigil"},
    {30, 40, CardBackType::Particle, CardBackLook::Embers, CardBackRarity::Legendary, false, true, 600, 300,
     "Dragon's Gaze"},
    {31, 40, CardBackType::Animated, CardBackLook::Shine, CardBackRarity::Legendary, false, false, 550, 275,
     "Crown of Ash"},
    {32, 40, CardBackType::Particle, CardBackLook::Embers, CardBackRarity::Legendary, false, false, 650, 325,
     "Ring of Fire"},
    {33, 40, CardBackType::Particle, CardBackLook::Sparks, CardBackRarity::Legendary, false, false, 620, 310,
     "Comet's Trail"},
    {34, 40, CardBackType::Animated, CardBackLook::Pulse, CardBackRarity::Legendary, false, false, 580, 290,
     "Hydra's Coil"},
    {35, 40, CardBackType::Animated, CardBackLook::Spin, CardBackRarity::Legendary, false, false, 600, 300, "The Vortex"},
    {36, 40, CardBackType::Particle, CardBackLook::Sparks, CardBackRarity::Legendary, false, false, 640, 320,
     "Crystal Seer"},
    {37, 40, CardBackType::Particle, CardBackLook::Snow, CardBackRarity::Legendary, true, true, 500, 250,
     "Midwinter Star"},
    {38, 50, CardBackType::Animated, CardBackLook::Shine, CardBackRarity::Legendary, false, false, 0, 0, "Golden Hunter"},
    {39, 50, CardBackType::Particle, CardBackLook::Sparks, CardBackRarity::Superior, false, false, 0, 0,
     "Anniversary Slice"},
};

}  // namespace

// Sets a common base first, then lets each look override what differs. A field that neither sets
// keeps the default of ParticleSettings; Sparks and Motes, for example, leave the angles alone.
ParticleSettings ParticlesFor(CardBackLook look) {
    ParticleSettings s;
    s.spawnExtent = {150.0f, 220.0f};
    // Rate times lifetime gives the number alive at once: 14 by 1.4 is about 20, well below the
    // limit of 40. Raise maxParticles along with them if a new look needs more.
    s.rate = 14.0f;
    s.lifetime = 1.4f;
    s.speedMin = 20.0f;
    s.speedMax = 70.0f;
    s.maxParticles = 40;
    switch (look) {
        case CardBackLook::Embers:
            s.tint = {1.0f, 0.55f, 0.15f, 1.0f};
            s.size = {14.0f, 14.0f};
            // Angles turn so that 270 points straight up and 90 straight down; this range leans at
            // most 20 degrees to either side.
            s.angleMin = 250.0f;  // rising
            s.angleMax = 290.0f;
            // Embers shrink to a fifth as they age.
            s.endScale = 0.2f;
            break;
        case CardBackLook::Snow:
            s.tint = {0.9f, 0.97f, 1.0f, 1.0f};
            s.size = {12.0f, 12.0f};
            s.angleMin = 70.0f;  // drifting down
            s.angleMax = 110.0f;
            // Adds a pull to the base speed, which Snow leaves unchanged.
            s.gravity = 10.0f;
            break;
        case CardBackLook::Sparks:
            s.tint = {0.7f, 0.9f, 1.0f, 1.0f};
            s.size = {10.0f, 10.0f};
            // More particles but much shorter lives: 22 by 0.6 is about 13 alive at once, fewer
            // than the base. At 80 to 200 they cover some 48 to 120 units before they vanish,
            // against 28 to 98 for the base speeds and lifetime.
            s.rate = 22.0f;
            s.lifetime = 0.6f;
            s.speedMin = 80.0f;
            s.speedMax = 200.0f;
            // Starts oversized and ends almost at nothing, so each spark reads as a quick flash.
            s.startScale = 1.4f;
            s.endScale = 0.1f;
            break;
        case CardBackLook::Motes:
        // A look without a case of its own, such as None or Spin, also gets the Motes settings, so
        // a particle back always has a tint and a size.
        default:
            s.tint = {1.0f, 0.95f, 0.75f, 1.0f};
            s.size = {16.0f, 16.0f};
            s.startOpacity = 0.9f;
            // Motes grow as they age, from 0.4 to 1.2, where Embers and Sparks end small.
            s.startScale = 0.4f;
            s.endScale = 1.2f;
            break;
    }
    return s;
}

// The list is in table order, which is by id; the shop order has to be made from listPriority and
// the cost by whoever shows it.
std::vector<CardBackSO> BuiltIn() {
    std::vector<CardBackSO> backs;
    for (const Row& row : ROWS) {
        // A new object for each row, so nothing set for one back, such as particle settings,
        // carries over to the next.
        CardBackSO back;
        back.cardBackID = row.id;
        back.listPriority = row.priority;
        back.cardBackTemplate.cardBackType = row.type;
        // Id 7 uses the picture "cardback_7", so giving a back another id also gives it another
        // picture.
        back.cardBackTemplate.picture = "cardback_" + std::to_string(row.id);
        back.cardBackTemplate.look = row.look;
        // Other types keep the default particle settings; without the test they would receive the
        // Motes values through the default case.
        if (row.type == CardBackType::Particle) back.cardBackTemplate.particles = ParticlesFor(row.look);
        back.rarity = row.rarity;
        back.isLimited = row.limited;
        back.isFeatured = row.featured;
        back.gemCost = row.gems;
        back.ticketCost = row.tickets;
        back.displayName = row.name;
        // Moved rather than copied, since the local object is not used again.
        backs.push_back(std::move(back));
    }
    return backs;
}

}  // namespace CardBackCatalogue

}  // namespace delvyn
