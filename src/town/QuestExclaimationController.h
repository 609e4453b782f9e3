#pragma once
// The quest board's exclamation marks in town (one per World): they show while a quest waits to
// be claimed or the day's first look at the board is still to come, and hide otherwise. The
// marks are nodes it is given (the board's building carries one); all start hidden.
#include <vector>

namespace delvyn {

class Node;

class QuestExclaimationController {
public:
    explicit QuestExclaimationController(std::vector<Node*> markers);

    void IsQuestReady(bool isReady);
    void IsDailyReady(bool isReady);

    bool IsShowing() const { return showing; }
    bool QuestReady() const { return questReady; }
    bool DailyReady() const { return dailyReady; }

private:
    void Refresh();

    std::vector<Node*> markers;
    bool showing = false;
    bool questReady = false;
    bool dailyReady = false;
};

}  // namespace delvyn
