#pragma once
// A profile sender that keeps every posted record and lets the test answer each one later.
#include <vector>

#include "profile/ProfileSender.h"

namespace delvyn::test {

class RecordingProfileSender : public ProfileSender {
public:
    struct Sent {
        Player player;
        SyncAnswer onAnswer;
    };

    void SendPlayer(const Player& player, SyncAnswer onAnswer) override { sent.push_back({player, std::move(onAnswer)}); }

    void Answer(size_t index, const Player& backendPlayer, bool forceUpdate) const {
        sent.at(index).onAnswer(backendPlayer, forceUpdate);
    }

    std::vector<Sent> sent;
};

}  // namespace delvyn::test
