#pragma once
// The popups that are open, top last. A popup goes on with its close action; the stack puts one
// tap blocker under its parts (nothing under an open popup takes a tap), and routes the back key and,
// for popups that want it, a tap outside them to the top popup's close action. Pushes and pops
// are queued and applied at a safe point (before each input event and once a frame), so a popup
// may close itself or open another from inside its own handlers. A popup that hides itself
// without a pop loses its blocker at the next safe point. A World service, built with the UI.
//
// The input guard: for INPUT_GUARD_SECONDS of real time after a popup is pushed, or after a panel
// outside the stack calls Guard() as it appears, the engine drops every tap, so a finger that was
// already on its way to the glass when the panel came up never answers it. Real time, so a fast
// game speed never shortens it.
#include <functional>
#include <vector>

#include "platform/Scene.h"

namespace delvyn {

class Engine;
class World;

class PopupStack {
public:
    static constexpr const char* BLOCKER_NAME = "tapBlocker";

    struct Options {
        // A tap outside the popup closes it too; otherwise such a tap just does nothing.
        bool closeOnTapOutside = false;
    };

    // A finger lifting within this long of a panel appearing was aimed at what lay there before.
    static constexpr double INPUT_GUARD_SECONDS = 0.25;

    // The guard is kept by `guard`'s frame loop; without one there is no guard.
    explicit PopupStack(Engine* guard = nullptr) : engine(guard) {}
    PopupStack(const PopupStack&) = delete;
    PopupStack& operator=(const PopupStack&) = delete;
    ~PopupStack();

    // The world's stack; one is added, and applied once a frame by the world's engine, when the
    // world has none yet.
    static PopupStack& In(World& world);

    void Push(Node& popup, std::function<void()> close, Options options);
    void Push(Node& popup, std::function<void()> close) { Push(popup, std::move(close), Options{}); }
    void Pop(Node& popup);

    // The safe point: applies the queued pushes and pops, and drops the popups that have hidden
    // themselves or are gone.
    void Apply();
    // The back key: closes the top popup; false when none is open (the back key is then the
    // screen's to handle).
    bool Back();

    // A panel that appears outside the stack (an ending panel, the loot screen) raises the guard.
    void Guard();

    Node* Top() const;
    size_t Size() const { return entries.size(); }

private:
    struct Entry {
        NodeHandle popup;
        NodeHandle blocker;
        std::function<void()> close;
        Options options;
    };
    struct Change {
        bool push;
        NodeHandle popup;
        std::function<void()> close;
        Options options;
    };

    void Open(Change& change);
    void Remove(size_t index);
    void TapOutside(const Node& blocker);
    static Node& BuildBlocker(Node& popup);

    std::vector<Entry> entries;
    std::vector<Change> pending;
    Engine* engine;
};

}  // namespace delvyn
