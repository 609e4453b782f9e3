#pragma once
// An account problem told to the developer log only: the run sandbox, the simulator and the
// benchmarks have no message popup, and their runs go on without a screen to block.
#include <string>

#include "common/DebugLog.h"
#include "profile/AccountProblemNotice.h"

namespace delvyn {

class LoggedAccountProblemNotice final : public AccountProblemNotice {
public:
    void ShowAccountProblem(const std::string& text) override { AddToLog("ACCOUNT PROBLEM: " + text); }
};

}  // namespace delvyn
