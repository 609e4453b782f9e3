/*
 * Tests how the content catalogue takes in a document, whether handed over directly, fetched
 * through a scripted HTTP client, or read back from the copy kept in the settings. A document that
 * reads without problems is stored and then installed if its version suits the application. One
 * that does not read leaves the stored copy and the content already installed as they were. The
 * backend tests must queue an answer, start the load and then poll, because the catalogue sees the
 * answer during the poll.
 */
#include <gtest/gtest.h>

#include "content/ContentVersion.h"
#include "content/HttpAssetsSource.h"
#include "platform/headless/ScriptedHttp.h"
#include "ContentFixtures.h"

namespace delvyn {
namespace {

using test::CatalogueWorld;
using test::SmallContent;

// Changes nothing but the version of the small fixture, so a test that uses it differs from the
// plain document in that one value.
Json WithVersion(std::string version) {
    Json document = SmallContent();
    document["version"]["VersionNum"] = std::move(version);
    return document;
}

struct VersionCase {
    const char* content;
    const char* application;
    bool accepted;
};

class ContentVersionCases : public ::testing::TestWithParam<VersionCase> {};

// Refusal by version is not a loading failure: LoadDocument returns true in both outcomes, and
// callers have to ask IsDBReady or NeedsUpdate to tell them apart.
TEST_P(ContentVersionCases, OnlyMajorAndMinorCount) {
    const VersionCase& c = GetParam();
    CatalogueWorld w(c.application);
    int forcedUpdates = 0;
    // Set before the load, because the handler runs during LoadDocument; the count is read
    // straight after it with nothing else run in between.
    w.catalogue.SetForcedUpdateHandler([&] { ++forcedUpdates; });
    EXPECT_TRUE(w.catalogue.LoadDocument(WithVersion(c.content)));
    EXPECT_EQ(w.catalogue.IsDBReady(), c.accepted);
    EXPECT_EQ(w.catalogue.NeedsUpdate(), !c.accepted);
    EXPECT_EQ(forcedUpdates, c.accepted ? 0 : 1);
    // Refused content is not installed.
    EXPECT_EQ(w.catalogue.GetCards().empty(), !c.accepted);
}

INSTANTIATE_TEST_SUITE_P(AssetStorage, ContentVersionCases,
                         ::testing::Values(VersionCase{"2.5", "2.7", true}, VersionCase{"2.8", "2.7", false},
                                           VersionCase{"3.0", "2.7", false}, VersionCase{"2.7", "2.7.3", true},
                                           VersionCase{"2.7.9", "2.7", true}, VersionCase{"1.0", "2.0", false},
                                           VersionCase{"2.0", "2.10", true}));

// Two parts are the least that parse, and both must be non-negative whole numbers. Anything after
// the second is dropped, so "2.7.3" equals {2, 7}; bad text gives an empty optional, not a default
// version.
TEST(ContentVersion, ParsesTheFirstTwoParts) {
    EXPECT_EQ(ContentVersion::Parse("2.7.3"), (ContentVersion{2, 7}));
    EXPECT_EQ(ContentVersion::Parse("10.0"), (ContentVersion{10, 0}));
    EXPECT_FALSE(ContentVersion::Parse("2").has_value());
    EXPECT_FALSE(ContentVersion::Parse("2.x").has_value());
    EXPECT_FALSE(ContentVersion::Parse("").has_value());
    EXPECT_FALSE(ContentVersion::Parse("-1.0").has_value());
}

// ---------------------------------------------------------------- from the backend

class AssetStorageFromBackend : public ::testing::Test {
protected:
    static constexpr const char* URL = "http://backend.test/assets";
    CatalogueWorld w;
    ScriptedHttp http;
    // Holds a reference-like link to http, so it must stay declared below it. The base has no
    // trailing slash; the source adds one, which makes the request match URL.
    HttpAssetsSource source{http, "http://backend.test"};

    // The order matters: the answer has to be queued for this URL before Load sends the request,
    // and Poll then delivers it. Until the poll the load is still pending.
    void LoadWith(HttpResponse response) {
        http.Enqueue(HttpMethod::Get, URL, std::move(response));
        w.catalogue.Load(source);
        http.Poll();
    }
};

TEST_F(AssetStorageFromBackend, AnArrivedDocumentIsLoadedAndStored) {
    LoadWith(ScriptedHttp::Answer(200, SmallContent().dump()));
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(http.Requests()[0].method, HttpMethod::Get);
    EXPECT_EQ(http.Requests()[0].url, URL);
    EXPECT_TRUE(w.catalogue.IsDBReady());
    EXPECT_EQ(w.catalogue.GetLootList().size(), 4u);
    // The stored text is parsed before comparing, so spacing and key order do not decide the
    // result.
    std::optional<Json> stored = ParseJson(w.settings.GetString(AssetStorage::ASSETS));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, SmallContent());
}

TEST_F(AssetStorageFromBackend, NoAnswerFallsBackToTheStoredCopy) {
    w.settings.SetString(AssetStorage::ASSETS, SmallContent().dump());
    // Each of these counts as no document: error statuses, a failed connection, a 200 whose body
    // is not JSON, and a 200 whose JSON is an array instead of an object. The stored copy must be
    // used and left unchanged.
    for (const HttpResponse& answer :
         {ScriptedHttp::Answer(400, "bad"), ScriptedHttp::Answer(500), ScriptedHttp::Answer(503),
          ScriptedHttp::Answer(404), ScriptedHttp::NetworkFailure(), ScriptedHttp::Answer(200, "<html>down</html>"),
          ScriptedHttp::Answer(200, "[1,2]")}) {
        // A new catalogue for each answer, so being ready after one round cannot hide a failed
        // fallback in the next.
        CatalogueWorld fresh;
        fresh.settings.SetString(AssetStorage::ASSETS, SmallContent().dump());
        http.Enqueue(HttpMethod::Get, URL, answer);
        fresh.catalogue.Load(source);
        http.Poll();
        EXPECT_TRUE(fresh.catalogue.IsDBReady()) << "status " << answer.status;
        EXPECT_EQ(fresh.catalogue.GetCards().size(), 4u);
        EXPECT_EQ(ParseJson(fresh.settings.GetString(AssetStorage::ASSETS)), SmallContent());
    }
}

TEST_F(AssetStorageFromBackend, NothingArrivedAndNothingStoredStaysNotReady) {
    LoadWith(ScriptedHttp::NetworkFailure());
    EXPECT_FALSE(w.catalogue.IsDBReady());
    EXPECT_TRUE(w.LogContains("NO CONTENT AVAILABLE"));
}

TEST_F(AssetStorageFromBackend, ABrokenDocumentIsNotStoredAndTheStoredCopyIsUsed) {
    // The stored copy carries its own version, so the version found after the load tells which of
    // the two documents was installed.
    Json older = WithVersion("1.0.5");
    w.settings.SetString(AssetStorage::ASSETS, older.dump());
    Json broken = SmallContent();
    broken["cards"][1]["health"] = "six";
    LoadWith(ScriptedHttp::Answer(200, broken.dump()));
    EXPECT_TRUE(w.catalogue.IsDBReady());
    EXPECT_EQ(w.catalogue.GetContent()->version.VersionNum, "1.0.5");
    EXPECT_EQ(ParseJson(w.settings.GetString(AssetStorage::ASSETS)), older);
    EXPECT_TRUE(w.LogContains("CONTENT from the backend DID NOT LOAD"));
    // The path gives the field as Health although the test wrote the key as health.
    EXPECT_TRUE(w.LogContains("$.cards[1].Health: expected a number, got string"));
}

// Whether a document is stored depends on its being readable, not on its version. This one reads
// well, so it replaces the stored copy even though it is not installed.
TEST_F(AssetStorageFromBackend, TooNewContentIsStoredButNotUsed) {
    LoadWith(ScriptedHttp::Answer(200, WithVersion("1.4").dump()));
    EXPECT_FALSE(w.catalogue.IsDBReady());
    EXPECT_TRUE(w.catalogue.NeedsUpdate());
    EXPECT_EQ(ParseJson(w.settings.GetString(AssetStorage::ASSETS)), WithVersion("1.4"));
}

TEST_F(AssetStorageFromBackend, AnAnswerAfterTheCatalogueIsGoneDoesNothing) {
    http.Enqueue(HttpMethod::Get, URL, ScriptedHttp::Answer(200, SmallContent().dump()));
    {
        CatalogueWorld shortLived;
        shortLived.catalogue.Load(source);
    }
    // The request was still waiting when the block above destroyed its catalogue. Delivering the
    // answer now must not touch that object, and the request must still be taken off the pending
    // list.
    http.Poll();
    EXPECT_EQ(http.PendingCount(), 0);
}

TEST(HttpAssetsSource, AddsTheMissingSlashToTheBaseUrl) {
    ScriptedHttp http;
    HttpAssetsSource withSlash(http, "http://b.test/api/");
    HttpAssetsSource withoutSlash(http, "http://b.test/api");
    EXPECT_EQ(withSlash.BaseUrl(), "http://b.test/api/");
    EXPECT_EQ(withoutSlash.BaseUrl(), "http://b.test/api/");
}

// ---------------------------------------------------------------- bad documents

TEST(AssetStorageBadDocuments, StoredCopyThatIsNotJsonLeavesTheCatalogueNotReady) {
    CatalogueWorld w;
    // The text ends inside the list, so parsing fails for the document as a whole and the problem
    // is reported at the root path "$".
    w.settings.SetString(AssetStorage::ASSETS, "{\"loot\": [");
    EXPECT_FALSE(w.catalogue.LoadStoredCopy());
    EXPECT_FALSE(w.catalogue.IsDBReady());
    EXPECT_TRUE(w.LogContains("$: not well-formed JSON"));
}

TEST(AssetStorageBadDocuments, WrongTypesNameTheRecordAndKeyAndKeepThePreviousContent) {
    CatalogueWorld w;
    // Good content goes in first, so every refused document below has something that it must not
    // disturb.
    ASSERT_TRUE(w.catalogue.LoadDocument(SmallContent()));
    struct Case {
        const char* list;
        int index;
        const char* key;
        Json value;
        const char* path;
    };
    // No value is converted to fit: true is not taken as a number and 2.5 is not cut to 2.
    // cardsListString is a JSON list inside a string, so a bad entry is reported at the field
    // itself, without an index.
    for (const Case& c : {Case{"loot", 2, "Damage", "six", "$.loot[2].Damage"},
                          Case{"statuses", 0, "DamageReceivedMultiplier", true, "$.statuses[0].DamageReceivedMultiplier"},
                          Case{"decks", 0, "cardsListString", "[1,\"x\"]", "$.decks[0].cardsListString"},
                          Case{"gifts", 0, "ExpirationDate", 17, "$.gifts[0].ExpirationDate"},
                          Case{"potions", 3, "PotionType", 2.5, "$.potions[3].PotionType"}}) {
        Json document = SmallContent();
        document[c.list][c.index][c.key] = c.value;
        EXPECT_FALSE(w.catalogue.LoadDocument(document)) << c.path;
        ASSERT_FALSE(w.catalogue.LastProblems().empty());
        // The problems belong to the latest load; if they piled up, the first path would still be
        // that of an earlier case.
        EXPECT_EQ(w.catalogue.LastProblems()[0].path, c.path);
        EXPECT_TRUE(w.LogContains(c.path));
        EXPECT_TRUE(w.catalogue.IsDBReady());
        EXPECT_EQ(w.catalogue.GetLootList().size(), 4u);
    }
}

TEST(AssetStorageBadDocuments, MissingListsAndOddShapesRefuseTheDocument) {
    CatalogueWorld w;
    Json noCards = SmallContent();
    noCards.erase("cards");
    EXPECT_FALSE(w.catalogue.LoadDocument(noCards));
    EXPECT_EQ(w.catalogue.LastProblems()[0].Text(), "$.cards: missing");
    EXPECT_FALSE(w.catalogue.LoadDocument(Json::array()));
    EXPECT_FALSE(w.catalogue.LoadDocument(Json("text")));
    EXPECT_FALSE(w.catalogue.IsDBReady());
}

TEST(AssetStorageGifts, GiftsAreHandedOnWhenContentIsInstalled) {
    CatalogueWorld w;
    std::vector<std::string> names;
    // Set before the load for the same reason as the update handler. One name in the result also
    // shows that the gifts were handed on once.
    w.catalogue.SetGiftsHandler([&](const std::vector<Gift>& gifts) {
        for (const Gift& gift : gifts) names.push_back(gift.Name);
    });
    ASSERT_TRUE(w.catalogue.LoadDocument(SmallContent()));
    EXPECT_EQ(names, (std::vector<std::string>{"welcome"}));
}

}  // namespace
}  // namespace delvyn
