#pragma once
// Where the player service tells the player that there is no account to play on: asked for the
// current player before one was set up, the game cannot go on and says whom to contact. The
// profile owns this interface; the game answers it with the blocking message popup, the run
// sandbox with a log line, and tests with a recorder. The service takes it at construction.
#include <string>

namespace delvyn {

class AccountProblemNotice {
public:
    virtual ~AccountProblemNotice() = default;
    // Shows `text` where nothing leads on from it.
    virtual void ShowAccountProblem(const std::string& text) = 0;
};

}  // namespace delvyn
