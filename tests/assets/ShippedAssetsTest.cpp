// Checks the recipes, manifest and icon package the game ships with against the names the game
// asks for, so a renamed sound, song or icon is caught before anyone hears or sees the gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "assets/art/ArtManifest.h"
#include "assets/art/IconSet.h"
#include "assets/art/IconSubset.h"
#include "assets/art/PictureBook.h"
#include "assets/audio/ClipNames.h"
#include "assets/audio/RecipeParser.h"

namespace delvyn {
namespace {

// Paths start from the source folder fixed at build time, so the tests find the same data whatever
// directory they are run from.
const std::string SOURCE = DELVYN_SOURCE_DIR;

// Every base name the game plays, matched by "contains" (weapon, status and rune families too).
const char* const SOUND_BASES[] = {"Generic_Button",
                                   "Paper_Slide_Down",
                                   "Paper_Slide_Up",
                                   "Paper_Slide_Down_Fast",
                                   "Paper_Slide_Up_Fast",
                                   "Page_Flip",
                                   "Card_Flip1",
                                   "Card_Flip2",
                                   "Card_Place",
                                   "Door_Open",
                                   "Door_Close",
                                   "Travel_Enter",
                                   "Town_Portal",
                                   "Portal_Transition",
                                   "Portal_Cards",
                                   "Blacksmith_Open",
                                   "Blacksmith_Upgrade",
                                   "Open_Training",
                                   "Upgrade_Training",
                                   "Vozur_Open",
                                   "Vozur_Upgrade",
                                   "Bag_Open",
                                   "Treasure",
                                   "Coins_Clink",
                                   "Equip_Armor",
                                   "Equip_Weapon",
                                   "Potion_Enter",
                                   "UsePotion",
                                   "Berserker",
                                   "Endurance",
                                   "Barrier",
                                   "Clairvoyance",
                                   "Swiftness",
                                   "Recovery",
                                   "Fortune",
                                   "Potion_Buy",
                                   "Trinket_Purchase",
                                   "Buy_Rune",
                                   "Quest_Coins",
                                   "Quest_Gems",
                                   "Block",
                                   "Miss_Sound",
                                   "Rest",
                                   "Defeated",
                                   "Zone_Complete",
                                   "Zone_Flee",
                                   "Sword",
                                   "Axe",
                                   "Dagger",
                                   "Arrow",
                                   "Blunt",
                                   "Fire",
                                   "Ice",
                                   "Stun",
                                   "Shock",
                                   "Poison",
                                   "Regeneration",
                                   "Re_Boost",
                                   "Elemental_Shield",
                                   "Glass_Cannon",
                                   "Invisibility",
                                   "LifeSteal",
                                   "Mirror",
                                   "Nimble",
                                   "Spikes",
                                   "Weak_Spot"};
// These two must exist under their bare names. A "contains" search could not show that, because
// Paper_Slide_Down_01 would satisfy it as well.
const char* const EXACT_SOUNDS[] = {"Paper_Slide_Down", "Paper_Slide_Up"};
// These songs are listed here by hand; the dungeons' songs are read from the content document in
// the song test below.
const char* const BUILT_IN_SONGS[] = {"landing_page_01", "town_music_1", "town_music_2", "endless_music_1"};

// Loads all audio recipes once and shares them between the tests. GoogleTest creates a new fixture
// object for each test, so the shared data has to live in static members. The tests only read it,
// which keeps their order unimportant.
class ShippedAssetsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Problems met while loading stay in the parser,
    // which is why it is kept alive along with the book: a test reads its errors later. Each
    // recipe is then unfolded into the clip names it yields, so a recipe Door_Open with two
    // variants adds Door_Open_01 and Door_Open_02.
    static void SetUpTestSuite() {
        book = new RecipeBook;
        parser = new RecipeParser;
        parser->LoadFolder(SOURCE + "/assets/audio", *book);
        clips = new std::vector<std::string>;
        for (const auto& recipe : book->sounds) {
            for (const auto& clip : ClipNames::For(recipe)) clips->push_back(clip.name);
        }
    }
    // Runs after the suite's last test. If the suite is repeated in one process, the set-up
    // assigns all three pointers anew before they are used again.
    static void TearDownTestSuite() {
        delete book;
        delete parser;
        delete clips;
    }
    // Matches the way the game picks clips: the base may stand anywhere in the clip name and case
    // matters. Clips of a longer name count too, so Paper_Slide_Down also finds those of
    // Paper_Slide_Down_Fast.
    static std::vector<std::string> Containing(const std::string& base) {
        std::vector<std::string> found;
        for (const auto& clip : *clips) {
            if (clip.find(base) != std::string::npos) found.push_back(clip);
        }
        return found;
    }
    // The recipe's name must contain the song asked for, not the other way round, so a recipe may
    // carry a longer name than the game uses.
    static bool MusicContaining(const std::string& song) {
        return std::any_of(book->music.begin(), book->music.end(),
                           [&](const MusicRecipe& m) { return m.name.find(song) != std::string::npos; });
    }

    static RecipeBook* book;
    static RecipeParser* parser;
    static std::vector<std::string>* clips;
};

RecipeBook* ShippedAssetsTest::book = nullptr;
RecipeParser* ShippedAssetsTest::parser = nullptr;
std::vector<std::string>* ShippedAssetsTest::clips = nullptr;

TEST_F(ShippedAssetsTest, RecipesReadWithoutProblems) {
    EXPECT_TRUE(parser->Errors().empty()) << ::testing::PrintToString(parser->Errors());
    // An empty error list means little if hardly anything was read, so the number of recipes must
    // at least reach the number of base names.
    EXPECT_GE(book->sounds.size(), std::size(SOUND_BASES));
}

TEST_F(ShippedAssetsTest, EveryBaseNameHasSeveralVariants) {
    // Two matching clips are the least that lets a repeated sound vary.
    for (const char* base : SOUND_BASES) EXPECT_GE(Containing(base).size(), 2u) << base;
    for (const char* exact : EXACT_SOUNDS)
        EXPECT_NE(std::find(clips->begin(), clips->end(), exact), clips->end()) << exact;
}

TEST_F(ShippedAssetsTest, EveryClipBelongsToTheFamilyItIsNamedFor) {
    // A clip must not be picked for a base name it was not made for (say a "Rest" inside "Forest").
    for (const auto& recipe : book->sounds) {
        for (const char* base : SOUND_BASES) {
            if (recipe.name.find(base) == std::string::npos) continue;
            const std::string name = recipe.name;
            // A name belongs to a base when it equals it or continues it after an underscore. For
            // the base Sword, a recipe Sword_Heavy passes, while Fire_Sword fails because Sword
            // requests would pick it up too. Searching backwards from position 0 can match at the
            // very start alone, so rfind serves as a "starts with" test.
            const bool family = name == base || name == std::string(base) + "_Fast" ||
                                name.rfind(std::string(base) + "_", 0) == 0;
            EXPECT_TRUE(family) << name << " would also be played for " << base;
        }
    }
}

TEST_F(ShippedAssetsTest, EverySongTheGameAsksForHasAClip) {
    for (const char* song : BUILT_IN_SONGS) EXPECT_TRUE(MusicContaining(song)) << song;
    std::ifstream in(SOURCE + "/assets/content/content.json");
    // The built-in songs have been checked by now, so without a content document just the dungeon
    // part is skipped.
    if (!in) GTEST_SKIP() << "no content document";
    // With exceptions turned off, broken JSON gives a discarded value that is not an object, so
    // the next line fails the test cleanly instead of throwing.
    const auto content = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(content.is_object());
    int songs = 0;
    for (const auto& dungeon : content.value("dungeons", nlohmann::json::array())) {
        // SongList is a string that itself holds a JSON list, so it needs a second parse. A
        // dungeon without the key counts as having an empty list.
        const auto list = nlohmann::json::parse(dungeon.value("SongList", "[]"), nullptr, false);
        for (const auto& song : list) {
            ++songs;
            EXPECT_TRUE(MusicContaining(song.get<std::string>())) << dungeon.value("DungeonName", "?") << ": " << song;
        }
    }
    // Without this the loops would pass unnoticed if the content held no dungeons or named no
    // songs, for example after a key was renamed.
    EXPECT_GT(songs, 0);
}

// Songs are found by "contains", so a request for town_music_1 would also match a song called
// town_music_10 and the choice would be unclear.
TEST_F(ShippedAssetsTest, NoSongNameIsHiddenInsideAnother) {
    for (const auto& a : book->music) {
        for (const auto& b : book->music) {
            // Comparing addresses skips a song's comparison with itself but still catches two
            // recipes with the same name. Each pair comes up in both orders, so testing one
            // direction per step is enough.
            if (&a == &b) continue;
            EXPECT_EQ(b.name.find(a.name), std::string::npos) << a.name << " is inside " << b.name;
        }
    }
}

// Uses no fixture, since the art data has nothing to do with the audio recipes. The manifest is
// read first because it decides which icons are expected.
TEST(ShippedArtTest, ManifestReadsAndEveryIconExists) {
    const ArtManifest manifest = ArtManifest::Load(PictureBook::DefaultManifestPath());
    EXPECT_TRUE(manifest.Problems().empty()) << ::testing::PrintToString(manifest.Problems());
    EXPECT_FALSE(manifest.Pictures().empty());
    std::string error;
    auto icons = IconSet::Load(PictureBook::DefaultIconSetPath(), error);
    // Must be fatal: the lines below use the icon set, and without one there is nothing to look
    // into.
    ASSERT_TRUE(icons) << error;
    EXPECT_EQ(icons->Prefix(), "game-icons");
    // The data folder holds the icons the manifest uses and no others.
    EXPECT_LE(icons->Size(), IconSubset::UsedBy(manifest, "game-icons").size());
    for (const auto& [name, look] : manifest.Pictures()) {
        if (!look.HasIcon()) {
            // A frame alone must be one that draws something by itself.
            EXPECT_NE(look.frame, PictureFrame::None) << name;
            continue;
        }
        // The name is looked up in the one set loaded above, so a look that points to another set
        // would make the next check meaningless.
        EXPECT_EQ(look.iconSet, "game-icons") << name;
        EXPECT_TRUE(icons->Has(look.iconName)) << name << ": " << look.iconName;
    }
}

}  // namespace
}  // namespace delvyn
