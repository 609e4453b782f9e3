#pragma once
// The inn's statistics page: the player's name with an edit button, then every statistic of the
// player's record in the record's order with its count written with thousands separators, rows
// alternating between the row colour and none. A player without a name is asked for one as soon
// as the page opens; after a name is accepted the page is built again. The name popup is reached
// through the opener given at construction (it belongs to the online services, which may come
// later or not at all). A section of the inn's book, which owns it.
//
//   stats
//     titleText "STATISTICS"
//     rows/nameRow, rows/statRow0..   (see StatEntryController)
#include <functional>
#include <memory>
#include <vector>

#include "platform/Scene.h"

namespace delvyn {

class PlayerController;
class StatEntryController;

class StatsPageController {
public:
    static constexpr const char* TITLE = "STATISTICS";
    static constexpr const char* NAME_KEY = "User Name";
    // Opens the name popup (isEdit false: choosing a first name) and runs afterAction once a name
    // was accepted; false when there is no popup to open.
    using NamePopupOpener = std::function<bool(bool isEdit, std::function<void()> afterAction)>;

    StatsPageController(Node& parent, PlayerController& players, NamePopupOpener openNamePopup);
    ~StatsPageController();

    void Setup();
    void OpenNamePopup(bool isEdit);

    // The name row first, then a row per statistic.
    const std::vector<std::unique_ptr<StatEntryController>>& Rows() const { return rows; }
    Node& Root() const { return *root; }

private:
    PlayerController& players;
    NamePopupOpener openNamePopup;
    Node* root;
    Node* rowList;
    std::vector<std::unique_ptr<StatEntryController>> rows;
};

}  // namespace delvyn
