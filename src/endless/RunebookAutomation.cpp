/*
 * Lets the automation console read and operate the runebook through JSON requests. Register binds
 * two commands and a state provider to one controller. Browse and Activate work through the
 * controller's open, show and activate calls and leave the book's own methods alone, then answer
 * with an error sentence or with the state as it stands after the request.
 */
#include "endless/RunebookAutomation.h"

#include <string>

#include "endless/EndlessRunebookController.h"
#include "endless/Runebook.h"
#include "platform/AutomationConsole.h"

namespace delvyn {

using nlohmann::json;

namespace {

json Fail(const std::string& sentence) { return json{{"ok", false}, {"error", sentence}}; }

const char* StateWord(PlayerRuneState state) {
    switch (state) {
        case PlayerRuneState::Ready: return "Ready";
        case PlayerRuneState::Active: return "Active";
        case PlayerRuneState::Charging: return "Charging";
    }
    // Gives a value outside the enumerators a word too, so the function returns on every path.
    return "Ready";
}

// `charge` and `uses` are the running counters, `chargeTime` and `duration` the full values they
// start from: after one of 3 uses, `uses` is 2 and `duration` still 3.
json RuneState(const PlayerRune& owned, int slot) {
    const Rune& rune = *owned.CurrentRune;
    return json{{"slot", slot},
                {"kind", RuneTypeName(rune.runeType)},
                {"name", rune.displayName},
                {"level", rune.level},
                {"state", StateWord(owned.CurrentState)},
                {"charge", owned.CurrentChargeTime},
                {"uses", owned.RemainingTurns},
                {"duration", rune.duration},
                {"chargeTime", rune.chargeTime}};
}

json Answer(const EndlessRunebookController& runebook) {
    return json{{"ok", true}, {"runebook", RunebookAutomation::State(runebook)}};
}

// The slot of the rune a request names by "slot" or by "kind"; -1 with the reason in `error`.
int SlotOf(const EndlessRunebookController& runebook, const json& request, std::string& error) {
    const auto& owned = runebook.Book().EquippedRunes();
    // A slot takes precedence: when both keys are present `kind` is not looked at, even if the
    // slot turns out to be bad.
    if (request.contains("slot")) {
        if (!request["slot"].is_number_integer()) {
            error = "slot must be a whole number";
            return -1;
        }
        const int slot = request["slot"].get<int>();
        // Slots count from 0, so with two runes owned 0 and 1 pass while 2 and -1 are refused.
        // Activate indexes the vector with the result and relies on this check.
        if (slot < 0 || slot >= static_cast<int>(owned.size())) {
            error = "runebook slot " + std::to_string(slot) + " holds no rune";
            return -1;
        }
        return slot;
    }
    if (!request.contains("kind") || !request["kind"].is_string()) {
        error = "name the rune by \"kind\" (e.g. \"Invisibility\") or by \"slot\"";
        return -1;
    }
    const std::string kind = request["kind"].get<std::string>();
    for (size_t i = 0; i < owned.size(); ++i) {
        // The match is exact, letter case included. The book accepts one rune per kind, so the
        // first hit is the only one.
        if (RuneTypeName(owned[i].CurrentRune->runeType) == kind) return static_cast<int>(i);
    }
    error = "the runebook holds no " + kind + " rune";
    return -1;
}

}  // namespace

// The lambdas hold the controller by reference, so it must outlive its use by the console.
void RunebookAutomation::Register(AutomationConsole& console, EndlessRunebookController& runebook) {
    console.AddCommand("runebook", [&runebook](const json& request) { return Browse(runebook, request); });
    console.AddCommand("activateRune", [&runebook](const json& request) { return Activate(runebook, request); });
    console.AddStateProvider("runebook", [&runebook] { return State(runebook); });
}

json RunebookAutomation::State(const EndlessRunebookController& runebook) {
    json runes = json::array();
    const auto& owned = runebook.Book().EquippedRunes();
    for (size_t i = 0; i < owned.size(); ++i) runes.push_back(RuneState(owned[i], static_cast<int>(i)));
    json active = json::array();
    for (RuneType type : runebook.Book().CurrentlyActiveRunes()) active.push_back(RuneTypeName(type));
    return json{{"open", runebook.IsOpen()},
                {"shownSlot", runebook.ShownSlot()},
                {"full", runebook.Book().IsRuneBookFull()},
                {"runes", runes},
                {"active", active}};
}

// `open` is handled before `show`, so one request can open the book and pick a page. If `show`
// then fails, the opening or closing already done is kept. A request with neither key just reads
// the state.
json RunebookAutomation::Browse(EndlessRunebookController& runebook, const json& request) {
    if (request.contains("open")) {
        if (!request["open"].is_boolean()) return Fail("open must be true or false");
        if (request["open"].get<bool>()) {
            if (!runebook.OpenRunebook()) return Fail("the runebook button cannot be tapped now");
        } else {
            runebook.CloseRunebook();
        }
    }
    if (request.contains("show")) {
        if (!request["show"].is_number_integer()) return Fail("show must be a slot number");
        const int slot = request["show"].get<int>();
        if (!runebook.IsOpen()) return Fail("the runebook is closed");
        if (!runebook.ShowRune(slot)) return Fail("runebook slot " + std::to_string(slot) + " holds no rune");
    }
    return Answer(runebook);
}

json RunebookAutomation::Activate(EndlessRunebookController& runebook, const json& request) {
    std::string error;
    const int slot = SlotOf(runebook, request, error);
    if (slot < 0) return Fail(error);
    const PlayerRune& owned = runebook.Book().EquippedRunes()[static_cast<size_t>(slot)];
    // Checked before the book is touched, so a refusal can name the state and leaves the pages as
    // they were.
    if (owned.CurrentState != PlayerRuneState::Ready) {
        return Fail("the " + RuneTypeName(owned.CurrentRune->runeType) + " rune is " +
                    (owned.CurrentState == PlayerRuneState::Active ? "already active" : "charging"));
    }
    // Remembered before opening, so that a book which was already open is left open at the end.
    const bool wasOpen = runebook.IsOpen();
    if (!runebook.OpenRunebook()) return Fail("the runebook button cannot be tapped now");
    runebook.ShowRune(slot);
    const bool activated = runebook.ActivateShownRune();
    // Closes before the result is looked at, so a failed activation also puts a closed book back
    // as it was.
    if (!wasOpen) runebook.CloseRunebook();
    if (!activated) return Fail("the rune did not activate");
    return Answer(runebook);
}

}  // namespace delvyn
