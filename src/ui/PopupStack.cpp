#include "ui/PopupStack.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/World.h"

namespace delvyn {

namespace {
// Wider than the canvas, so that it covers the screen wherever the popup's parent sits.
constexpr float BLOCKER_SCALE = 4.0f;
}  // namespace

PopupStack::~PopupStack() {
    for (size_t i = entries.size(); i-- > 0;) Remove(i);
}

PopupStack& PopupStack::In(World& world) {
    if (PopupStack* existing = world.TryGet<PopupStack>()) return *existing;
    PopupStack& popups = world.Add<PopupStack>(&world.Get<Engine>());
    // Opened and closed popups take their place in the next frame.
    world.Get<Engine>().AddUpdate([&popups](float) { popups.Apply(); },
                                  [&popups] { return popups.pending.empty() ? -1.0 : 0.0; });
    return popups;
}

void PopupStack::Push(Node& popup, std::function<void()> close, Options options) {
    pending.push_back({true, popup.Handle(), std::move(close), options});
    Guard();
}

void PopupStack::Guard() {
    if (engine) engine->GuardTaps(INPUT_GUARD_SECONDS);
}

void PopupStack::Pop(Node& popup) { pending.push_back({false, popup.Handle(), {}, {}}); }

void PopupStack::Apply() {
    std::vector<Change> changes;
    changes.swap(pending);
    for (Change& change : changes) {
        if (!change.popup) continue;
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry& entry) { return entry.popup.Refers(*change.popup); });
        if (found != entries.end()) Remove(static_cast<size_t>(found - entries.begin()));
        if (change.push) Open(change);
    }
    for (size_t i = entries.size(); i-- > 0;) {
        const Node* popup = entries[i].popup.Get();
        if (!popup || !popup->ActiveInHierarchy()) Remove(i);
    }
}

bool PopupStack::Back() {
    Apply();
    if (entries.empty()) return false;
    const std::function<void()> close = entries.back().close;
    if (close) close();
    return true;
}

Node* PopupStack::Top() const { return entries.empty() ? nullptr : entries.back().popup.Get(); }

// The blocker is the popup's first child: everything else of the popup comes later in the tree
// and wins the taps on itself, the blocker takes every other one, and it hides with the popup.
Node& PopupStack::BuildBlocker(Node& popup) {
    Node& blocker = popup.AddChild(BLOCKER_NAME);
    blocker.SetSize(Scene::CANVAS_WIDTH * BLOCKER_SCALE, Scene::CANVAS_HEIGHT * BLOCKER_SCALE);
    blocker.SetBlocksTaps(true);
    blocker.SetSiblingIndex(0);
    return blocker;
}

void PopupStack::Open(Change& change) {
    Node& blocker = BuildBlocker(*change.popup);
    blocker.AddButton().onTap = [this, &blocker] { TapOutside(blocker); };
    entries.push_back({change.popup, blocker.Handle(), std::move(change.close), change.options});
}

void PopupStack::Remove(size_t index) {
    if (Node* blocker = entries[index].blocker.Get()) blocker->Destroy();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void PopupStack::TapOutside(const Node& blocker) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.blocker.Refers(blocker); });
    if (found == entries.end() || !found->options.closeOnTapOutside) return;
    const std::function<void()> close = found->close;
    if (close) close();
}

}  // namespace delvyn
