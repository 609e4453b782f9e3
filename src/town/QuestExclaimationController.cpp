/*
 * Joins two independent flags into one shown state: each setter stores its flag and calls Refresh,
 * which touches the nodes only when the joined answer changes.
 */
#include "town/QuestExclaimationController.h"

#include "platform/Scene.h"

namespace delvyn {

QuestExclaimationController::QuestExclaimationController(std::vector<Node*> marks) : markers(std::move(marks)) {
    // Has to match showing, which starts false; otherwise Refresh would return early and leave a
    // visible node on screen.
    for (Node* marker : markers) marker->SetActive(false);
}

void QuestExclaimationController::IsQuestReady(bool isReady) {
    questReady = isReady;
    Refresh();
}

void QuestExclaimationController::IsDailyReady(bool isReady) {
    dailyReady = isReady;
    Refresh();
}

void QuestExclaimationController::Refresh() {
    const bool show = questReady || dailyReady;
    if (show == showing) return;
    showing = show;
    for (Node* marker : markers) marker->SetActive(show);
}

}  // namespace delvyn
