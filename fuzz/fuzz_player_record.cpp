// Feeds arbitrary bytes to the player record reader as device storage could give them back (a
// damaged page, an old version's copy, someone's edit). Nothing may crash; a record that reads
// must write the same text both ways the game writes it, and read back as the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "profile/Player.h"
#include "profile/PlayerRecordText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    delvyn::Player player;
    std::string error;
    if (!delvyn::ReadRecordText(text, player, &error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    // What loading does to a record before the game uses it.
    player.UpdateStatsDict();
    player.FillInMissingKeys();
    player.AddStartingEquipment();
    player.AddCardBacks();

    const std::string saved = delvyn::PlayerRecordText::Write(player);
    if (saved != delvyn::WriteRecordText(player)) __builtin_trap();  // the two writers disagree
    delvyn::Player reread;
    if (!delvyn::ReadRecordText(saved, reread, &error)) __builtin_trap();    // the game cannot read its own save
    if (delvyn::PlayerRecordText::Write(reread) != saved) __builtin_trap();  // a save changes the record
    return 0;
}
