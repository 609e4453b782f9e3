// The popup stack: queued pushes and pops, the back key on the top popup, one blocker per popup
// that swallows the taps around it (closing it when the popup asks for that).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "ui/PopupStack.h"

namespace delvyn {
namespace {

class PopupStackTest : public testing::Test {
protected:
    PopupStackTest() {
        under = &scene.Root().AddChild("underButton");
        under->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
        under->AddButton().onTap = [this] { heard.push_back("under"); };
    }

    // A small window in the middle of the screen with a button of its own; closing it hides it
    // and takes it off the stack.
    Node& Popup(const std::string& name, PopupStack::Options options = {}) {
        Node& popup = scene.Root().AddChild(name);
        popup.SetSize(400, 300);
        Node& ok = popup.AddChild("okButton");
        ok.SetSize(100, 100);
        ok.AddButton().onTap = [this, name] { heard.push_back(name + " ok"); };
        popups.Push(
            popup, [this, &popup, name] { Close(popup, name); }, options);
        return popup;
    }
    void Close(Node& popup, const std::string& name) {
        heard.push_back(name + " closed");
        popup.SetActive(false);
        popups.Pop(popup);
    }
    void TapAt(float x, float y) {
        popups.Apply();  // the safe point before every input event
        scene.DispatchTap(x, y);
    }
    void TapOutside() { TapAt(50, 50); }
    void TapCentre() { TapAt(Scene::CANVAS_WIDTH / 2, Scene::CANVAS_HEIGHT / 2); }

    Scene scene;
    PopupStack popups;
    Node* under = nullptr;
    std::vector<std::string> heard;
};

TEST_F(PopupStackTest, PushesAndPopsWaitForTheSafePointAndKeepTheirOrder) {
    Node& first = Popup("first");
    Node& second = Popup("second");
    EXPECT_EQ(popups.Size(), 0u) << "nothing changes before the safe point";
    popups.Apply();
    ASSERT_EQ(popups.Size(), 2u);
    EXPECT_EQ(popups.Top(), &second);
    popups.Pop(second);
    EXPECT_EQ(popups.Top(), &second);
    popups.Apply();
    EXPECT_EQ(popups.Top(), &first);
    popups.Push(second, {});  // pushing an open popup again brings it to the top once
    popups.Push(first, {});
    popups.Apply();
    EXPECT_EQ(popups.Size(), 2u);
    EXPECT_EQ(popups.Top(), &first);
}

TEST_F(PopupStackTest, BackClosesTheTopPopupOneAtATime) {
    Popup("first");
    Popup("second");
    EXPECT_TRUE(popups.Back());
    EXPECT_TRUE(popups.Back());
    EXPECT_FALSE(popups.Back()) << "nothing left to close";
    EXPECT_EQ(heard, (std::vector<std::string>{"second closed", "first closed"}));
    EXPECT_EQ(popups.Size(), 0u);
}

TEST_F(PopupStackTest, AnOpenPopupSwallowsTheTapsAroundItAndTakesItsOwn) {
    TapOutside();
    Popup("window");
    TapOutside();
    TapCentre();
    EXPECT_EQ(heard, (std::vector<std::string>{"under", "window ok"}));
}

TEST_F(PopupStackTest, ATapOutsideClosesOnlyThePopupsThatAskForIt) {
    Popup("sticky");
    Popup("light", {.closeOnTapOutside = true});
    TapOutside();  // closes the light one
    TapOutside();  // the sticky one stays
    TapCentre();
    EXPECT_EQ(heard, (std::vector<std::string>{"light closed", "sticky ok"}));
}

TEST_F(PopupStackTest, APopupThatHidesItselfLosesItsBlockerAndItsPlace) {
    Node& window = Popup("window");
    popups.Apply();
    window.SetActive(false);
    TapOutside();
    EXPECT_EQ(heard, (std::vector<std::string>{"under"}));
    EXPECT_EQ(popups.Size(), 0u);
    EXPECT_EQ(window.FindChild(PopupStack::BLOCKER_NAME), nullptr);
}

TEST_F(PopupStackTest, APopupGoneFromTheSceneIsDroppedSafely) {
    Node& window = Popup("window");
    popups.Apply();
    window.Destroy();
    EXPECT_FALSE(popups.Back());
    TapOutside();
    EXPECT_EQ(heard, (std::vector<std::string>{"under"}));
}

}  // namespace
}  // namespace delvyn
