/*
 * Four independent record shapes, one of them extended by a derived type, give the JSON reader and
 * writer something to work on. Each record publishes a table through Fields() that ties JSON keys
 * to members, and the tests go through that table both ways: matching keys when reading, and
 * setting the key order when writing. Member initialisers matter as much as the tables, because a
 * key missing from the JSON leaves the member at whatever it held before. Equality is defaulted on
 * the records whose tests compare whole values after a round trip.
 */
#pragma once
// Small records shaped like the game's own (a base card with kinds, nested zones, a profile
// with nullable texts and dates), used to exercise the generic reader and writer.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace delvyn::testing {

// The numbers are what gets written to JSON, so Kind::Bonfire goes out as 2; renumbering a member
// changes the expected texts.
enum class Kind { Enemy = 0, Treasure = 1, Bonfire = 2 };
// Has no EnumNames overload, unlike Kind, so it stands for enums that accept numbers only: reading
// "One" into it is expected to fail.
enum class Plain { Zero = 0, One = 1 };

inline constexpr EnumName<Kind> KIND_NAMES[] = {{"Enemy", Kind::Enemy},
                                                {"Treasure", Kind::Treasure},
                                                {"Bonfire", Kind::Bonfire}};
// The parameter is unnamed because only its type matters: it selects the overload that belongs to
// Kind.
inline std::span<const EnumName<Kind>> EnumNames(Kind) { return KIND_NAMES; }

struct Card {
    int CardID = 0;
    std::string CardName;
    Kind CardType = Kind::Enemy;
    // Makes Card polymorphic, which lets a unique_ptr<Card> delete an Enemy correctly and lets a
    // test dynamic_cast back to Enemy.
    virtual ~Card() = default;
    static const FieldTable<Card>& Fields() {
        // A function-local static is built on the first call and shared from then on, so the
        // returned reference stays valid between calls.
        static const FieldTable<Card> table = FieldTable<Card>("Card")
                                                  .Add("CardID", &Card::CardID)
                                                  .Add("CardName", &Card::CardName)
                                                  .Add("CardType", &Card::CardType);
        return table;
    }
};

struct Enemy : Card {
    int Health = 0;
    float Damage = 0.0f;
    static const FieldTable<Enemy>& Fields() {
        // Include comes before the two Add calls, and that places the card keys ahead of Health
        // and Damage in written text.
        static const FieldTable<Enemy> table =
            FieldTable<Enemy>("Enemy").Include(Card::Fields()).Add("Health", &Enemy::Health).Add("Damage", &Enemy::Damage);
        return table;
    }
};

struct Zone {
    int ZoneID = 0;
    std::string BackgroundKey;
    Plain ZoneType = Plain::Zero;
    bool operator==(const Zone&) const = default;
    static const FieldTable<Zone>& Fields() {
        static const FieldTable<Zone> table = FieldTable<Zone>("Zone")
                                                  .Add("ZoneID", &Zone::ZoneID)
                                                  .Add("BackgroundKey", &Zone::BackgroundKey)
                                                  .Add("ZoneType", &Zone::ZoneType);
        return table;
    }
};

struct Dungeon {
    int DungeonID = 0;
    std::vector<Zone> Zones;
    bool operator==(const Dungeon&) const = default;
    static const FieldTable<Dungeon>& Fields() {
        static const FieldTable<Dungeon> table =
            FieldTable<Dungeon>("Dungeon").Add("DungeonID", &Dungeon::DungeonID).Add("Zones", &Dungeon::Zones);
        return table;
    }
};

struct Deck {
    int DeckID = 0;
    std::vector<int> CardsList;
    static const FieldTable<Deck>& Fields() {
        // The keys differ from the member names here, and IntListOrText lets the list arrive as an
        // array or as text such as "[3,3, 3]"; it is written back as text.
        static const FieldTable<Deck> table = FieldTable<Deck>("Deck")
                                                  .Add("deckID", &Deck::DeckID)
                                                  .Add("cardsListString", &Deck::CardsList, IntListOrText());
        return table;
    }
};

struct Profile {  // NOLINT(bugprone-exception-escape): its implicit moves move a JSON value, which does not throw
    int PlayerID = 0;
    // The optional keeps JSON null apart from an empty string; Note below is a plain string, where
    // null reads as empty.
    std::optional<std::string> PlayerName;
    long long Big = 0;
    double Precise = 0.0;
    bool Flag = false;
    float Ratio = 0.0f;
    DateTime LastSync = IsoDate::MIN_VALUE;
    std::optional<DateTime> Expires;
    std::string Note;
    Zone Home;
    std::optional<Zone> Spare;
    std::vector<Zone> Zones;
    std::vector<int> Ids;
    OrderedJson StatsDict;
    // Compares all members, floats included, so a Profile holding NaN would not even equal itself.
    bool operator==(const Profile&) const = default;
    static const FieldTable<Profile>& Fields() {
        static const FieldTable<Profile> table = FieldTable<Profile>("Profile")
                                                     .Add("PlayerID", &Profile::PlayerID)
                                                     .Add("PlayerName", &Profile::PlayerName)
                                                     .Add("Big", &Profile::Big)
                                                     .Add("Precise", &Profile::Precise)
                                                     .Add("Flag", &Profile::Flag)
                                                     .Add("Ratio", &Profile::Ratio)
                                                     .Add("LastSync", &Profile::LastSync)
                                                     .Add("Expires", &Profile::Expires)
                                                     .Add("Note", &Profile::Note)
                                                     .Add("Home", &Profile::Home)
                                                     .Add("Spare", &Profile::Spare)
                                                     .Add("Zones", &Profile::Zones)
                                                     .Add("Ids", &Profile::Ids)
                                                     .Add("StatsDict", &Profile::StatsDict);
        return table;
    }
};

}  // namespace delvyn::testing
