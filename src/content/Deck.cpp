/*
 * Counts a deck's cards by type and defines how a deck is read from JSON. The counts without an
 * argument pass AssetStorage::Instance() to the overloads that take a catalogue, and those end in
 * CountOfType. Nothing is cached, so each call looks up every id again.
 */
#include "content/Deck.h"

#include <optional>
#include <string>

#include "content/AssetStorage.h"
#include "content/EncounterCardType.h"
#include "platform/Json.h"

namespace delvyn {

namespace {

int CountOfType(const Deck& deck, const AssetStorage& catalogue, EncounterCardType type) {
    int count = 0;
    for (int id : deck.CardsList) {
        auto card = catalogue.GetCardByID(id);
        // The null check skips ids without a card, so the three counts can add up to less than the
        // size of CardsList.
        if (card && card->CardType == type) ++count;
    }
    return count;
}

// "deckID" is converted to an integer: a whole number, or text holding one.
FieldCodec<int> IntOrIntText() {
    return FieldCodec<int>{[](const Json& in, int& out, JsonReadError& error) {
                               if (in.is_string()) {
                                   const std::string& text = in.get_ref<const std::string&>();
                                   std::optional<Json> parsed = ParseJson(text);
                                   // Text "12" parses to the number 12 and then follows the same
                                   // path as a bare 12. Text "abc" does not parse and "true"
                                   // parses to something other than a number, so both end in the
                                   // message below.
                                   if (parsed && parsed->is_number()) return ReadValue(*parsed, out, error);
                                   error.message = "expected a whole number, got text \"" + text + "\"";
                                   return false;
                               }
                               return ReadValue(in, out, error);
                           },
                           [](const int& value) { return WriteValue(value); }};
}

}  // namespace

// Use the overloads with a catalogue to count against one other than the shared instance.
int Deck::GetEnemyCount() const { return GetEnemyCount(AssetStorage::Instance()); }
int Deck::GetLootCount() const { return GetLootCount(AssetStorage::Instance()); }
int Deck::GetRestCount() const { return GetRestCount(AssetStorage::Instance()); }

int Deck::GetEnemyCount(const AssetStorage& catalogue) const {
    return CountOfType(*this, catalogue, EncounterCardType::Enemy);
}
int Deck::GetLootCount(const AssetStorage& catalogue) const {
    return CountOfType(*this, catalogue, EncounterCardType::Treasure);
}
int Deck::GetRestCount(const AssetStorage& catalogue) const {
    return CountOfType(*this, catalogue, EncounterCardType::Bonfire);
}

const FieldTable<Deck>& Deck::Fields() {
    static const FieldTable<Deck> table = FieldTable<Deck>("Deck")
                                              .Add("deckID", &Deck::DeckID, IntOrIntText())
                                              .Add("cardsListString", &Deck::CardsList, IntListOrText());
    return table;
}

}  // namespace delvyn
