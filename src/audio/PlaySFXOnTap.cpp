/*
 * Wraps a button's tap action so that the sound plays first and the earlier action still runs
 * after it. Without a button sfxAdded stays false, so a later enable tries again.
 */
#include "audio/PlaySFXOnTap.h"

#include "audio/SoundEffectUtility.h"
#include "platform/World.h"

namespace delvyn {

PlaySFXOnTap::PlaySFXOnTap(std::string key, int channel, float delay, bool exact)
    : baseKey(std::move(key)),
      priority(channel),
      delayInSeconds(delay),
      exactKey(exact),
      self(std::make_shared<PlaySFXOnTap*>(this)) {}

PlaySFXOnTap::~PlaySFXOnTap() { *self = nullptr; }

void PlaySFXOnTap::OnEnable() {
    if (sfxAdded) return;
    Node* target = GetNode();
    Button* button = target ? target->GetButton() : nullptr;
    if (!button) return;
    std::function<void()> previous = std::move(button->onTap);
    // The button may outlive this behaviour, so the action holds only a weak reference; once the
    // behaviour is gone, a tap just runs the earlier action.
    std::weak_ptr<PlaySFXOnTap*> weak = self;
    button->onTap = [previous = std::move(previous), weak] {
        if (auto alive = weak.lock(); alive && *alive) (*alive)->Play();
        if (previous) previous();
    };
    sfxAdded = true;
}

void PlaySFXOnTap::Play() const {
    World* world = World::Current();
    if (SoundEffectUtility* sounds = world ? world->TryGet<SoundEffectUtility>() : nullptr) {
        sounds->PlayRandom(baseKey, priority, delayInSeconds, exactKey);
    }
}

}  // namespace delvyn
