#pragma once
// Gives a button a sound: the first time the button's node is enabled it adds one tap action
// that plays a random variant of baseKey (exactly baseKey with exactKey) on channel `priority`
// after delayInSeconds. Hiding and showing the button again adds nothing more.
#include <memory>
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class PlaySFXOnTap : public Behaviour {
public:
    PlaySFXOnTap(std::string baseKey, int priority, float delayInSeconds = 0.0f, bool exactKey = false);
    ~PlaySFXOnTap() override;

    std::string baseKey;
    int priority = 4;
    float delayInSeconds = 0.0f;
    bool exactKey = false;
    bool sfxAdded = false;

    void Play() const;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<PlaySFXOnTap*> self;  // cleared when this goes, so the tap action never dangles
};

}  // namespace delvyn
