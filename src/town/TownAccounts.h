#pragma once
// The account services the town greets a player with, lent to it at construction by whoever builds
// the world (the online services sit below the town): the anniversary popup, the account-link
// offer and the accounts that decide when it is made, and the platform's game service (Google Play
// Games) whose signed-in user gives a nameless player a name. The world owns every one of them.
namespace delvyn {

class OneYearPopupController;
class PlayGamesSignIn;
class PlayerAccounts;
class SyncPlayerPopupController;

struct TownAccounts {
    OneYearPopupController& anniversary;
    SyncPlayerPopupController& linkOffer;
    PlayerAccounts& accounts;
    PlayGamesSignIn& playGames;
};

}  // namespace delvyn
