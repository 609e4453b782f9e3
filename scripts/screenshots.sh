#!/usr/bin/env bash
# Renders a fixed set of screens with a fixed seed to PNG files, through the game's automation
# console and the offscreen driver (no display needed):
#   scripts/screenshots.sh [OUTPUT_DIR]        (default: screenshots/)
# BUILD_DIR picks the build folder (default: build); the delvyn target is built first.
# A screen that cannot be reached (a console command is refused, or its buttons are missing) is
# reported and skipped, and the script then fails; so does a screen that comes out byte-identical to
# another (it means a step silently did nothing).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
build="${BUILD_DIR:-build}"
out="${1:-screenshots}"
seed="${SEED:-7}"

if [ ! -x "$build/delvyn" ] || [ "${SKIP_BUILD:-0}" != 1 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  ninja -C "$build" delvyn >/dev/null
fi
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

SDL_VIDEODRIVER=offscreen python3 - "$build/delvyn" "$out" "$data" "$seed" <<'PY'
import hashlib, json, os, subprocess, sys

binary, out, data, seed = sys.argv[1:5]
def launch(folder):
    return subprocess.Popen([binary, "--headless", "--automation", "--seed", seed, "--data-dir", folder],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
game = launch(os.path.join(data, "device"))

def ask(command):
    """Sends a command and returns the answer, refused or not (for probing what is shown)."""
    game.stdin.write(json.dumps(command) + "\n")
    game.stdin.flush()
    line = game.stdout.readline()
    if not line:
        raise RuntimeError("the game closed its console")
    return json.loads(line)

def send(command):
    """Sends a command that must be accepted."""
    answer = ask(command)
    if not answer.get("ok"):
        raise RuntimeError(f"{command.get('cmd')} {command.get('path', '')} refused: {answer.get('error')}")
    return answer

def advance(seconds):
    return send({"cmd": "advance", "seconds": seconds})

def until(path, limit=30):
    return send({"cmd": "advance", "until": path, "limit": limit})

def tap(path, then=1.5):
    send({"cmd": "tap", "path": path})
    advance(then)

def shot(name):
    path = os.path.join(out, name + ".png")
    answer = send({"cmd": "screenshot", "path": path})
    missing = answer.get("missingPictures", [])
    blank = answer.get("blankPictures", [])
    note = f" (missing pictures: {', '.join(missing)})" if missing else ""
    print(f"{path}{note}")
    if blank:
        raise RuntimeError("pictures with no sprite: " + ", ".join(blank))

def first(*paths):
    """The first of these nodes that exists and is shown."""
    for path in paths:
        if shown(path):
            return path
    raise RuntimeError("none of " + ", ".join(paths) + " is shown")

def shown(path):
    answer = ask({"cmd": "tree", "path": path, "depth": 0})
    return answer.get("ok") and answer["node"].get("active")

# The guide's walk-throughs, seen already on the first device so that they dim none of its screens;
# a brand-new device of its own shows them (the screens after the main list).
WALK_THROUGHS_SEEN = {"FIRST_TIME_IN_TOWN_TUTORIAL": 2, "FIRST_TIME_BACK_TUTORIAL": 1, "FIRST_TIME_DUNGEON_TUTORIAL": 2,
                      "FIRST_TIME_ENEMY": 1, "FIRST_TIME_LOOT": 1, "FIRST_TIME_REST": 1, "FIRST_TIME_COMPLETE": 1,
                      "FIRST_TIME_LOOT_SCREEN": 1}

# Each screen: the steps that reach it from where the previous one left the game.
def landing():
    for key, value in WALK_THROUGHS_SEEN.items():
        send({"cmd": "setting", "key": key, "value": value})
    advance(1.5)
    if shown("confirmDialog"):
        raise RuntimeError("the question came up before the landing page could be seen")
def confirmation_dialog():
    until("confirmDialog", 10)
    advance(1.0)
def town():
    tap(first("confirmDialog/confirmButton", "confirmDialog/noButton"), 0.5)
    until("town", 60)
    advance(4)
    for popup in ("messagePopup/closeButton", "syncPopup/closeButton", "oneYearPopup/closeButton"):
        try:
            tap(first(popup), 1.0)
        except RuntimeError:
            pass
def settings():
    tap("shell/topBar/settingsButton", 0.5)
SELECT = "shell/slideOut/content/dungeonSelect"
DECK_COMPLETE = 6  # the run's state once its deck is empty
def dungeon_selection():
    tap("settingsPopup/window/exitButton", 0.3)
    tap(first("town/portalButton"), 2.0)
def zone_map():
    tap(first(SELECT + "/plates/dungeonPlate1"), 2.0)
def controls(limit=30.0):
    """Waits until the run takes input again; false when it never does (death, an ending)."""
    waited = 0.0
    while waited < limit:
        if send({"cmd": "state"}).get("run", {}).get("controlsEnabled"):
            return True
        advance(0.5)
        waited += 0.5
    return False
def dungeon_intro():
    tap(first(SELECT + "/zoneMaps/zoneMap1/frame/background/zoneButton1"), 1.5)
    tap(first(SELECT + "/portal/portalButton"), 0.0)
    until("dungeon/intro", 15)
    advance(0.8)
def fight():
    # Dare on until a card turns out to be an enemy, and catch the fight under way.
    for _ in range(12):
        if not controls():
            raise RuntimeError("the run stopped taking input")
        tap(first("dungeon/choiceButtons/continueButton"), 1.6)
        if send({"cmd": "state"}).get("run", {}).get("fight", {}).get("round", 0) > 0:
            return
CHOOSING, DEFEATED = 4, 5  # the run's states while it waits for a choice, and after a death
def deck_complete():
    """Dares on through the rest of the deck (the seed fixes every roll) until it ends."""
    for _ in range(240):
        run = send({"cmd": "state"}).get("run", {})
        if run.get("state") == DECK_COMPLETE:
            until("dungeon/dungeonComplete", 10)
            advance(2.5)
            return
        if run.get("state") == DEFEATED:
            raise RuntimeError("the hero fell before the deck ended")
        if run.get("state") == CHOOSING and run.get("controlsEnabled"):
            send({"cmd": "tap", "path": "dungeon/choiceButtons/continueButton"})
        advance(0.5)
    raise RuntimeError("the deck did not end")
def loot_screen():
    tap(first("dungeon/dungeonComplete/buttonStrip/leaveButton", "dungeon/choiceButtons/leaveButton"), 1.0)
    for _ in range(60):
        if send({"cmd": "state"}).get("run", {}).get("lootScreen", {}).get("shown"):
            advance(2.5)
            return
        advance(0.5)
    raise RuntimeError("the loot screen did not open")
LOOT = "shell/slideOut/content/lootScreen/lootArea"
def live(path):
    answer = ask({"cmd": "tree", "path": path, "depth": 0})
    return answer.get("ok") and answer["node"].get("active") and answer["node"].get("interactable")
def back_to_town():
    """Equips each find on the loot screen, then walks back into the town."""
    for _ in range(24):
        if shown("town"):
            break
        if live(LOOT + "/equipButton"):
            tap(LOOT + "/equipButton", 1.5)
        elif live(LOOT + "/returnButton"):
            tap(LOOT + "/returnButton", 1.5)
        else:
            advance(0.5)
    until("town", 30)
    advance(4)
def log_panel():
    back_to_town()
    for _ in range(6):
        send({"cmd": "tap", "path": "shell/bottomBar/debugButton"})
    advance(0.5)
    if not shown("logPanel"):
        raise RuntimeError("the log panel did not open")
GEAR = "shell/slideOut/content/gearMenu"
INN = "shell/slideOut/content/innPage"
def gear_choice():
    """Leaves the shop the screens before left open and opens the blacksmith's gear choice."""
    for leave in ("shell/slideOut/content/trinketShop/detailMenu/backButton",
                  "shell/slideOut/content/trinketShop/selectMenu/backButton",
                  "shell/slideOut/content/coinBoostMenu/backButton"):
        if shown(leave):
            tap(leave, 1.5)
    tap("town/blacksmithButton", 1.5)
    until(GEAR + "/gearSelect/weaponCard", 10)
    advance(1.0)
def upgrade_page():
    tap(GEAR + "/gearSelect/weaponCard", 1.0)
    tap(GEAR + "/upgradeArea/plusButton", 1.0)
def inn_book():
    tap(GEAR + "/backButton", 0.5)
    tap(GEAR + "/backButton", 1.5)
    tap("town/innButton", 1.5)
    until(INN + "/book/armoryButton", 10)
    advance(1.0)
def armory():
    tap(INN + "/book/armoryButton", 1.0)
    until(INN + "/armory/armoryList", 10)
def armory_gear():
    weapon = send({"cmd": "player"})["player"]["WeaponID"]
    for section in send({"cmd": "state"})["armory"]["sections"]:
        if any(tile["lootID"] == weapon for tile in section["tiles"]):
            tap(f"{INN}/armory/armoryList/sections/section{section['dungeonID']}/unlocked/tiles/tile{weapon}", 1.0)
            return
    raise RuntimeError("the worn weapon has no armory tile")
def bestiary():
    tap(INN + "/backButton", 0.5)
    tap(INN + "/backButton", 0.5)
    tap(INN + "/book/bestiaryButton", 1.0)
def bestiary_enemy():
    for section in send({"cmd": "state"})["inn"]["bestiary"]["sections"]:
        for tile in section["tiles"]:
            if tile["seen"] and section["shown"] and not section["locked"]:
                tap(f"{INN}/bestiary/bestiaryList/sections/section{section['dungeonID']}/unlocked/tiles/tile{tile['enemyID']}", 1.0)
                return
    raise RuntimeError("no enemy met is in the bestiary")
def inn_statistics():
    tap(INN + "/backButton", 0.5)
    tap(INN + "/backButton", 0.5)
    tap(INN + "/book/statsButton", 1.0)
    if shown("nameEditPopup/panel/submitButton"):
        send({"cmd": "nameInput", "text": "Delver"})
        tap("nameEditPopup/panel/submitButton", 0.5)

AD = "rewardedAd"
def stand_in_ad():
    """The game's own rewarded ad, part-way through its countdown (asked for as the quest board would)."""
    tap("logPanel/closeButton", 0.5)
    # The ads already loaded still play; every load after this one fails, for the waiting popup.
    send({"cmd": "setting", "key": "DEV_AD_FAILS_TO_LOAD", "value": 1})
    send({"cmd": "requestAd", "placement": "questSwap"})
    advance(2.2)
    if not shown(AD):
        raise RuntimeError("the ad did not come up")
def ad_waiting_popup():
    """Skipped early, the ad reloads, and fails: the next request waits in the popup."""
    send({"cmd": "tap", "path": AD + "/closeButton"})
    advance(0.2)
    send({"cmd": "requestAd", "placement": "questSwap"})
    advance(3.2)
    if not shown("adLoadingPopup"):
        raise RuntimeError("the waiting popup did not open")
def ad_failed_message():
    until("messagePopup", 15)
    advance(0.5)
    send({"cmd": "setting", "key": "DEV_AD_FAILS_TO_LOAD", "value": 0})
def training_grounds():
    """Closes the ad's message and chooses two levels at the training grounds."""
    if shown("messagePopup"):
        tap("messagePopup/background", 0.5)
    tap(first("town/trainingGroundsButton"), 1.5)
    for _ in range(2):
        tap("shell/slideOut/content/expBoostMenu/plusButton", 0.2)
    advance(0.5)
def vozurs_cart():
    tap("shell/slideOut/content/expBoostMenu/backButton", 1.5)
    tap(first("town/coinBoostButton"), 1.5)
    tap("shell/slideOut/content/coinBoostMenu/plusButton", 0.5)
QUESTS = "questRewardsMenu/sheet/questMenu"
def quest_board():
    tap("shell/slideOut/content/coinBoostMenu/backButton", 1.5)
    tap("town/townUI/questBoardButton", 1.5)
    until(QUESTS + "/rows/questEntry1", 5)
def quest_swap():
    tap(QUESTS + "/rows/questEntry2/removeButton", 0.5)
    if not shown(QUESTS + "/questSwapPopup"):
        raise RuntimeError("the swap popup did not open")
POTION_SHOP = "shell/slideOut/content/potionShop"
def potion_shop():
    for leave in ("shell/slideOut/content/coinBoostMenu/backButton", TRINKETS + "/detailMenu/backButton",
                  TRINKETS + "/selectMenu/backButton", INN + "/backButton", INN + "/backButton"):
        if shown(leave):
            tap(leave, 1.5)
    tap(first("town/potionShopButton"), 2.5)
    until(POTION_SHOP + "/listView/tiles/potionTileBerserker", 10)
def potion_detail():
    tap(POTION_SHOP + "/listView/tiles/potionTileBerserker", 1.0)
    tap(POTION_SHOP + "/detailView/plusButton", 0.5)
def potion_menu():
    """Buys a berserker potion with coins, walks into zone 1 and opens the drinking menu."""
    tap(POTION_SHOP + "/detailView/minusButton", 0.5)
    tap(POTION_SHOP + "/detailView/coinButton", 1.0)
    tap(first("confirmDialog/confirmButton"), 1.0)
    tap(POTION_SHOP + "/backButton", 0.5)
    tap(POTION_SHOP + "/backButton", 1.5)
    send({"cmd": "startZone", "zoneID": 1})
    until("dungeon/choiceButtons/continueButton", 10)
    if not controls():
        raise RuntimeError("the run did not take input")
    tap("dungeon/choiceButtons/potionButton", 1.0)
def potion_drunk():
    tap("potionMenu/panel/useButton", 1.0)

CARDBACKS = "shell/slideOut/content/cardBackShop"
def card_back_shop():
    """Flees the potion run back to the town and opens the card-back shop."""
    if shown("potionMenu"):
        tap("potionMenu/panel/closeButton", 1.0)
    controls()
    if live("dungeon/choiceButtons/leaveButton"):
        tap("dungeon/choiceButtons/leaveButton", 2.0)
        back_to_town()
    tap(first("town/cardBackShopButton"), 2.0)
    if not shown(CARDBACKS + "/mainPage"):
        raise RuntimeError("the card-back shop did not open")
def card_back_list():
    tap(CARDBACKS + "/mainPage/rarityButtons/rarity3", 1.5)
def card_back_card():
    """A particle back's page, its particles under way."""
    tap(CARDBACKS + "/listPage/entries/entry30", 2.0)
def card_back_run():
    """The same back given and worn: the next run's cards wear it, the top one throwing its particles."""
    send({"cmd": "giveCardBack", "id": 30, "wear": True})
    for back in ("cardPage", "listPage", "mainPage"):
        tap(CARDBACKS + "/" + back + "/backButton", 0.5)
    advance(2.0)
    send({"cmd": "startZone", "zoneID": 1})
    until("dungeon/choiceButtons/continueButton", 15)
    advance(2.5)

TRINKETS = "shell/slideOut/content/trinketShop"
def trinket_shop():
    for leave in ("shell/slideOut/content/coinBoostMenu/backButton", "messagePopup/background",
                  "logPanel/closeButton", QUESTS + "/questSwapPopup/panel/closeButton",
                  "questRewardsMenu/sheet/closeButton"):
        if shown(leave):
            tap(leave, 1.5)
    tap(first("town/trinketShopButton"), 2.0)
    if not shown(TRINKETS + "/selectMenu"):
        raise RuntimeError("the trinket shop did not open")
def trinket_bag():
    tap(first(TRINKETS + "/selectMenu/tiles/trinket1"), 1.0)
def trinket_revealed():
    """Buys the bag a new player's first gems afford and waits for the card to turn."""
    tap(first(TRINKETS + "/detailMenu/buyButton"), 0.5)
    tap(first("confirmDialog/confirmButton"), 0.25)
    advance(1.5)
    if send({"cmd": "state"}).get("trinkets", {}).get("detail", {}).get("name") in (None, "???"):
        raise RuntimeError("the bag was not revealed")

def shop_balloon():
    """Flees the card-back run back to the town and opens Zuvaz's shop: the greeting balloon is open."""
    controls()
    if live("dungeon/choiceButtons/leaveButton"):
        tap("dungeon/choiceButtons/leaveButton", 2.0)
        back_to_town()
    tap(first("town/potionShopButton"), 1.5)
    if not send({"cmd": "state"}).get("dialogue", {}).get("balloons"):
        raise RuntimeError("no balloon is open")
def help_popup():
    tap(POTION_SHOP + "/backButton", 1.5)
    tap("shell/topBar/settingsButton", 0.5)
    tap("settingsPopup/window/helpButton", 0.5)
    if not shown("helpPopup/window"):
        raise RuntimeError("the help popup did not open")
CALENDAR = "questRewardsMenu/sheet/dailiesMenu"
def daily_calendar():
    """The next morning: back from a run, the calendar greets the hero in town."""
    for _ in range(3):
        if shown("helpPopup/window") or shown("settingsPopup/window"):
            send({"cmd": "back"})
            advance(0.5)
    send({"cmd": "moveClock", "days": 1})
    dare_and_return()
    if not shown(CALENDAR):
        tap("town/townUI/dailyCalendarButton", 1.5)
    advance(1.0)
    if not send({"cmd": "state"})["dailies"]["calendarOpen"]:
        raise RuntimeError("the calendar did not open")
def daily_ad_row():
    """Collects the day's tile, then opens the quest board with the ad reward's row on top."""
    today = send({"cmd": "state"})["dailies"].get("calendar", {}).get("today")
    if today and today["canCollect"]:
        tap(today["path"] + "/collectButton", 1.0)
    tap("questRewardsMenu/sheet/closeButton", 1.0)
    tap("town/townUI/questBoardButton", 1.5)
    until(QUESTS + "/rows/dailyEntry/availableState/watchButton", 5)
def dare_and_return():
    """A run in zone 1: dares on while above half health, leaves with the haul, walks back."""
    send({"cmd": "startZone", "zoneID": 1})
    for _ in range(400):
        run = send({"cmd": "state"}).get("run", {})
        if run.get("state") in (DEFEATED, DECK_COMPLETE) or run.get("lootScreen", {}).get("shown"):
            break
        if run.get("state") == CHOOSING and run.get("controlsEnabled"):
            hero = run["player"]
            healthy = hero["currentHealth"] * 2 > hero["maxHealth"]
            send({"cmd": "tap", "path": "dungeon/choiceButtons/" + ("continueButton" if healthy else "leaveButton")})
        advance(0.5)
    for _ in range(20):
        if not shown("dungeon/dungeonComplete"):
            break
        if live("dungeon/dungeonComplete/buttonStrip/leaveButton"):
            tap("dungeon/dungeonComplete/buttonStrip/leaveButton", 1.0)
            break
        advance(0.5)
    # Sells the haul (a fall leads on by itself) and walks back into the town.
    for _ in range(60):
        if shown("town"):
            break
        loot = send({"cmd": "state"}).get("run", {}).get("lootScreen", {})
        if loot.get("shown") and not loot.get("exiting"):
            # Refused while the screen is still coming in (its tap blocker is up).
            ask({"cmd": "tap", "path": loot["path"] + "/sellButton"})
        advance(0.5)
    until("town", 30)
    advance(4)
def gift_popup():
    """Back from runs the same day, past the first level: the backend's welcome gift waits in town."""
    tap("questRewardsMenu/sheet/closeButton", 1.0)
    for _ in range(10):  # a few short runs bring the new hero to the second level
        dare_and_return()
        if shown("giftPopup"):
            advance(1.0)
            return
    raise RuntimeError("no gift was waiting")
def endless_choice(limit=30.0):
    """Waits until the endless table asks for the choice again; false when it never does."""
    waited = 0.0
    while waited < limit:
        if send({"cmd": "state"}).get("endless", {}).get("choiceTakesTap"):
            return True
        advance(0.5)
        waited += 0.5
    return False
def endless_tutorial():
    """From the town into the endless dungeon: the guide's first words over the first attempt's table."""
    for popup in ("giftPopup", "endlessHelpPopup"):
        if shown(popup):
            tap(popup + "/panel/closeButton", 1.0)
    send({"cmd": "startEndless"})
    if not endless_choice():
        raise RuntimeError("the endless table never asked for a choice")
    if send({"cmd": "state"}).get("tutorial", {}).get("sequence") != "FirstTimeInEndless":
        raise RuntimeError("the first attempt's walk-through did not start")
def walk_through(limit=40):
    """Taps the guide on (the words, or what a step lifts) until no walk-through is running."""
    for _ in range(limit):
        guide = send({"cmd": "state"}).get("tutorial", {})
        if not guide.get("running"):
            return
        targets = guide.get("targets", [])
        tap(guide.get("moveOnTap") or targets[0]["path"], 0.8)
    raise RuntimeError("the walk-through never ended")
def endless_table():
    """The walk-throughs over, the runebook closed again and one card dared."""
    walk_through()
    if send({"cmd": "runebook"})["runebook"]["open"]:
        send({"cmd": "runebook", "open": False})
        advance(0.8)
        walk_through()
    if not endless_choice():
        raise RuntimeError("the endless table does not take a choice after the walk-through")
    send({"cmd": "dare"})
    if not endless_choice():
        raise RuntimeError("the first endless card never ended")

def endless_until(goal, limit=1500):
    """Plays the attempt on (the guide tapped on, traps disarmed, a card dared whenever the table asks)
    until a trap's targets are up ("trap") or a checkpoint's shop is open ("shop")."""
    for _ in range(limit):
        state = send({"cmd": "state"})
        table, guide = state.get("endless", {}), state.get("tutorial", {})
        if not table.get("inAttempt"):
            raise RuntimeError("the attempt ended before its " + goal)
        trap = table.get("trap") or {}
        if trap.get("targets"):
            if goal == "trap":
                return
            send({"cmd": "tapTrapTarget", "index": trap["targets"][0]["index"]})
        elif state.get("endlessShop", {}).get("view", "closed") != "closed":
            if goal == "shop":
                return
            raise RuntimeError("a shop opened before the " + goal)
        elif guide.get("running") and guide.get("moveOnTap"):
            tap(guide["moveOnTap"], 0.5)
        elif guide.get("running") and table.get("trapState") != "MiniGame":
            tap(guide["targets"][0]["path"], 0.5)  # what the step lifts is what it waits for
        elif table.get("choiceTakesTap") and not guide.get("running"):
            send({"cmd": "dare"})
        advance(0.3)
    raise RuntimeError("no " + goal + " came")
def runebook():
    """The runebook open on the first attempt's rune."""
    send({"cmd": "runebook", "open": True, "show": 0})
    advance(0.8)
def endless_trap():
    """The first trap: its targets up, the guide saying what to do."""
    send({"cmd": "runebook", "open": False})
    advance(0.8)
    endless_until("trap")
    advance(0.4)
def endless_shop():
    """The first checkpoint's offers."""
    endless_until("shop")
    advance(1.5)
def endless_offer():
    send({"cmd": "endlessShop", "open": 0})
    advance(1.0)

ENDLESS_MAP = SELECT + "/zoneMaps/zoneMapEndless/frame"
def endless_map():
    """A hero of level 10 finds the endless plate open; its map carries the leaderboard and help."""
    if shown("giftPopup"):
        tap("giftPopup/panel/closeButton", 1.0)
    send({"cmd": "setLevel", "level": 10})
    tap(first("town/portalButton"), 2.0)
    tap(first(SELECT + "/plates/endlessPlate"), 2.5)
    if not shown(ENDLESS_MAP + "/leaderboardButton"):
        raise RuntimeError("the endless map did not open")
def leaderboard():
    """The embedded backend's ranking, the hero's own row under it."""
    tap(ENDLESS_MAP + "/leaderboardButton", 0.5)
    for _ in range(20):
        board = send({"cmd": "state"}).get("leaderboard", {})
        if not board.get("loading"):
            break
        advance(0.5)
    if shown("nameEditPopup/panel/submitButton"):  # a hero without a name is asked for one first
        send({"cmd": "nameInput", "text": "Delver"})
        tap("nameEditPopup/panel/submitButton", 1.0)
    board = send({"cmd": "state"}).get("leaderboard", {})
    if not board.get("rows") or not board.get("currentPlayer"):
        raise RuntimeError(f"the leaderboard has no rows: {board}")
    advance(1.0)
def endless_help():
    tap("endlessLeaderboard/panel/backButton", 0.5)
    tap(ENDLESS_MAP + "/helpButton", 1.0)
    if not shown("endlessHelpPopup/panel"):
        raise RuntimeError("the endless help did not open")

def run_history():
    """The endless attempt fled, back in the town: the inn's history side lists it over the campaign runs."""
    for _ in range(3):  # out of the offer and the shop
        if ask({"cmd": "endlessShop", "back": True}).get("ok"):
            advance(1.0)
    walk_through()
    if not endless_choice():
        raise RuntimeError("the endless table never asked for a choice after the shop")
    send({"cmd": "flee"})
    until("town/innButton", 40)
    advance(3.0)
    for popup in ("giftPopup", "endlessHelpPopup"):
        if shown(popup):
            tap(popup + "/panel/closeButton", 1.0)
    tap("town/innButton", 1.5)
    until(INN + "/book/statsButton", 10)
    tap(INN + "/book/statsButton", 1.0)
    if shown("nameEditPopup/panel/submitButton"):
        send({"cmd": "nameInput", "text": "Delver"})
        tap("nameEditPopup/panel/submitButton", 0.5)
    tap(INN + "/stats/historyButton", 0.5)
    rows = send({"cmd": "state"})["inn"]["history"]["rows"]
    if not rows or rows[0]["Kind"] != "ENDLESS":
        raise RuntimeError(f"the history does not begin with the endless attempt: {rows[:1]}")

screens = [("landing", landing), ("confirmation_dialog", confirmation_dialog), ("town", town),
           ("settings", settings), ("dungeon_selection", dungeon_selection), ("zone_map", zone_map),
           ("dungeon_intro", dungeon_intro), ("fight", fight), ("deck_complete", deck_complete), ("loot_screen", loot_screen),
           ("log_panel", log_panel), ("stand_in_ad", stand_in_ad), ("ad_waiting_popup", ad_waiting_popup),
           ("ad_failed_message", ad_failed_message), ("training_grounds", training_grounds), ("vozurs_cart", vozurs_cart),
           ("quest_board", quest_board), ("quest_swap", quest_swap),
           ("trinket_shop", trinket_shop), ("trinket_bag", trinket_bag), ("trinket_revealed", trinket_revealed),
           ("gear_choice", gear_choice), ("upgrade_page", upgrade_page), ("inn", inn_book), ("armory", armory), ("armory_gear", armory_gear),
           ("bestiary", bestiary), ("bestiary_enemy", bestiary_enemy), ("inn_statistics", inn_statistics),
           ("potion_shop", potion_shop), ("potion_detail", potion_detail), ("potion_menu", potion_menu),
           ("potion_drunk", potion_drunk),
           ("card_back_shop", card_back_shop), ("card_back_list", card_back_list), ("card_back_card", card_back_card),
           ("card_back_run", card_back_run), ("shop_balloon", shop_balloon), ("help_popup", help_popup),
           ("daily_calendar", daily_calendar), ("daily_ad_row", daily_ad_row), ("gift_popup", gift_popup),
           ("endless_map", endless_map), ("leaderboard", leaderboard), ("endless_help", endless_help),
           ("endless_tutorial", endless_tutorial), ("endless_table", endless_table),
           ("runebook", runebook), ("endless_trap", endless_trap), ("endless_shop", endless_shop),
           ("endless_offer", endless_offer), ("run_history", run_history)]
def tutorial_step():
    """A brand-new player's first visit to the town: Vozur's first words over the dimmed town."""
    until("confirmDialog", 10)
    tap("confirmDialog/confirmButton", 0.5)
    until("town", 60)
    advance(4)
    if not send({"cmd": "state"}).get("tutorial", {}).get("shown"):
        raise RuntimeError("the guide did not greet the new player")
def tutorial_portal():
    """Tapped on to the step that lifts the wishing portal above the dimming."""
    for _ in range(3):
        tap(send({"cmd": "state"})["tutorial"]["moveOnTap"], 0.6)
    targets = send({"cmd": "state"})["tutorial"].get("targets", [])
    if not any(target["path"] == "town/portalButton" for target in targets):
        raise RuntimeError("the portal is not lifted")
fresh_screens = [("tutorial_step", tutorial_step), ("tutorial_portal", tutorial_portal)]

failed = False
def play(list_of_screens):
    global failed
    for name, reach in list_of_screens:
        try:
            reach()
            shot(name)
        except (RuntimeError, KeyError, json.JSONDecodeError) as problem:
            print(f"skipped {name}: {problem}", file=sys.stderr)
            failed = True
    ask({"cmd": "quit"})
    game.wait(timeout=30)
play(screens)
game = launch(os.path.join(data, "new-device"))
play(fresh_screens)
screens += fresh_screens

# Two screens with the very same bytes mean a step did nothing and the second shot is a copy.
seen = {}
for name, _ in screens:
    path = os.path.join(out, name + ".png")
    if not os.path.exists(path):
        continue
    with open(path, "rb") as image:
        digest = hashlib.sha256(image.read()).hexdigest()
    if digest in seen:
        print(f"{name} is byte-identical to {seen[digest]}", file=sys.stderr)
        failed = True
    seen.setdefault(digest, name)
sys.exit(1 if failed else 0)
PY
