#pragma once
// An account problem notice that keeps every text it was asked to show.
#include <string>
#include <vector>

#include "profile/AccountProblemNotice.h"

namespace delvyn::test {

class RecordingAccountProblemNotice final : public AccountProblemNotice {
public:
    void ShowAccountProblem(const std::string& text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};

}  // namespace delvyn::test
