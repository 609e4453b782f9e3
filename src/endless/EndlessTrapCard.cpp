/*
 * Maps a trap card to and from JSON through one field table, adding the trap's own fields to those
 * of every endless card. Most fields are bound by member pointer alone; the target positions need
 * the codec here, because the file holds bare number pairs where the struct holds vectors.
 */
#include "endless/EndlessTrapCard.h"

#include "platform/Json.h"

namespace delvyn {

namespace {

// Fills a local list and moves it into out only after the last pair has passed, so a bad entry
// leaves out as it was. An empty array is accepted and empties out.
bool ReadPositions(const Json& in, std::vector<Vec2>& out, JsonReadError& error) {
    if (!in.is_array()) {
        error.message = ExpectedButGot("an array of [x, y] pairs", in);
        return false;
    }
    std::vector<Vec2> positions;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Json& pair = in[i];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
            error.message = "expected an [x, y] pair of numbers";
            // Puts the entry's place before the message: in [[0, 10], [5]] the second pair is
            // short, so the error is marked [1].
            error.Prepend("[" + std::to_string(i) + "]");
            return false;
        }
        positions.push_back({pair[0].get<float>(), pair[1].get<float>()});
    }
    out = std::move(positions);
    return true;
}

// Mirrors ReadPositions, x first, so what is written can be read back.
OrderedJson WritePositions(const std::vector<Vec2>& positions) {
    OrderedJson out = OrderedJson::array();
    for (const Vec2& position : positions) out.push_back({position.x, position.y});
    return out;
}

}  // namespace

const FieldTable<EndlessTrapCard>& EndlessTrapCard::Fields() {
    static const FieldTable<EndlessTrapCard> table = FieldTable<EndlessTrapCard>("EndlessTrapCard")
                                                         .Include(EndlessCard::Fields())
                                                         .Add("trapID", &EndlessTrapCard::trapID)
                                                         .Add("damage", &EndlessTrapCard::damage)
                                                         .Add("statusID", &EndlessTrapCard::statusID)
                                                         .Add("backgroundSprite", &EndlessTrapCard::backgroundSprite)
                                                         .Add("targetTime", &EndlessTrapCard::targetTime)
                                                         .Add("targetPositions", &EndlessTrapCard::targetPositions,
                                                              FieldCodec<std::vector<Vec2>>{ReadPositions, WritePositions})
                                                         .Add("targetCount", &EndlessTrapCard::targetCount)
                                                         .Add("delayTime", &EndlessTrapCard::delayTime);
    return table;
}

// Fields() is this struct's own table, not the base's, so a card read through a base reference
// still gets its trap fields.
bool EndlessTrapCard::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

}  // namespace delvyn
