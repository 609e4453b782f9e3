#pragma once
// Run exits that remember the run's calls ("return", "leave") in a list the test may share with
// its other recorders, so that the order across them shows.
#include <string>
#include <vector>

#include "run/RunExits.h"

namespace delvyn::test {

class RecordingRunExits final : public RunExits {
public:
    void ReturnToTown() override { into->push_back("return"); }
    void LeaveTown() override { into->push_back("leave"); }

    std::vector<std::string> calls;
    std::vector<std::string>* into = &calls;
};

}  // namespace delvyn::test
