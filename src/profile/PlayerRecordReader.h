#pragma once
// Reads a player record the way the game takes one in from the device copy or the backend: a field
// that does not read (Coins "lots", a date that does not parse, a zone entry of the wrong shape)
// goes back to its starting value and the log says which; only a record that is not an object,
// whose PlayerID does not read, or that is damaged all over is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/Player.h"

namespace delvyn {

class PlayerRecordReader {
public:
    // `source` starts the log lines ("LOCAL PLAYER", "PLAYER IN ANSWER"). None with `error` when
    // refused; `repaired`, when given, receives one "Player.<path>: <why>" per field put back.
    static std::optional<Player> Read(std::string_view text, std::string_view source, std::string* error = nullptr,
                                      std::vector<std::string>* repaired = nullptr);
};

}  // namespace delvyn
