// The confirmation dialog's types, texts and buttons.
#include "run/RunTestWorld.h"
#include "shell/PotionConfirmMenuController.h"
#include "ui/PopupStack.h"

namespace delvyn::test {
namespace {

// Drives the one shared confirmation dialog through its setup call and its buttons, then checks
// its text, its open state and which callbacks ran. The dialog and the popup stack come from the
// same world, so the tests can close the dialog by its own buttons or by the stack's back key.
// Callbacks count into local variables, which shows both that an action ran and that it did not
// run twice.
class ConfirmDialogTest : public RunTest {
protected:
    PotionConfirmMenuController& dialog = world.Get<PotionConfirmMenuController>();
    PopupStack& popups = PopupStack::In(world);
    bool Shown(const char* button) { return RequireNode(dialog.Root(), button).ActiveSelf(); }
};

TEST_F(ConfirmDialogTest, EachTypeShowsItsTextAndButtons) {
    struct Case {
        ConfirmType type;
        const char* text;
        bool asks;
    };
    // The passed text shows only for Confirm and GenericNotEnough; the other types replace it with
    // fixed wording. The value 9 names no listed type and gets the same coin notice as None.
    const Case cases[] = {
        {ConfirmType::Confirm, "Buy it?", true},
        {ConfirmType::TakeToShop, "Oops!\nYou don't have enough <color=#A4B5FF>GEMS</color>.", false},
        {ConfirmType::None, "Oops!\n You do not have enough <color=#FFE400>COINS</color>.", false},
        {ConfirmType::Tickets,
         "Oops! You do not have enough <color=#FFE400>TICKETS</color>. Get some more in the Endless Dungeon!", false},
        {ConfirmType::GenericNotEnough, "Buy it?", false},
        {static_cast<ConfirmType>(9), "Oops!\n You do not have enough <color=#FFE400>COINS</color>.", false},
    };
    for (const Case& c : cases) {
        dialog.SetupNew("Buy it?", c.type, [] {});
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.ShownText(), c.text);
        EXPECT_EQ(Shown("confirmButton"), c.asks);
        EXPECT_EQ(Shown("noButton"), c.asks);
        EXPECT_EQ(Shown("closeButton"), !c.asks);
        // The same dialog serves every row, so each pass closes it before the next setup.
        dialog.ExitButton();
        EXPECT_FALSE(dialog.IsOpen());
    }
}

TEST_F(ConfirmDialogTest, ConfirmRunsItsActionAndNoRunsItsOwnOnce) {
    int confirmed = 0;
    int declined = 0;
    dialog.SetupNew(
        "Sure?", ConfirmType::Confirm, [&] { ++confirmed; }, [&] { ++declined; });
    dialog.ConfirmButton();
    // A second tap on confirm that lands after the dialog closed pays nothing twice.
    dialog.ConfirmButton();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(declined, 0);
    EXPECT_FALSE(dialog.IsOpen());
    // Confirming closes the dialog but leaves the no action held: the first NoButton still runs
    // it, taking declined from 0 to 1, and the second finds nothing to run.
    dialog.NoButton();
    EXPECT_EQ(declined, 1);
    dialog.NoButton();
    EXPECT_EQ(declined, 1);
    // Not-enough notices keep the no action too.
    dialog.SetupNew(
        "", ConfirmType::Tickets, [&] { ++confirmed; }, [&] { ++declined; });
    dialog.NoButton();
    EXPECT_EQ(declined, 2);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ConfirmDialogTest, TheOpenDialogTakesEveryTap) {
    Scene& scene = sandbox.GetScene();
    dialog.SetupNew("Sure?", ConfirmType::Confirm, [] {});
    popups.Apply();
    Node& yes = RequireNode(dialog.Root(), "confirmButton");
    const Vec2 centre = yes.WorldRect().Center();
    EXPECT_EQ(scene.HitTest(centre.x, centre.y), &yes);
    // The point (40, 40) lies off the confirm button, so the hit must land on the blocker under
    // the dialog's root.
    EXPECT_EQ(scene.HitTest(40, 40), dialog.Root().FindChild(PopupStack::BLOCKER_NAME));
    dialog.ConfirmButton();
    popups.Apply();
    EXPECT_EQ(popups.Size(), 0u);
    EXPECT_EQ(dialog.Root().FindChild(PopupStack::BLOCKER_NAME), nullptr) << "the blocker goes with the dialog";
}

TEST_F(ConfirmDialogTest, TheBackKeyDismissesButNeverAnswers) {
    int confirmed = 0;
    int declined = 0;
    // No fourth argument here: without a no action the back key may close a question.
    dialog.SetupNew("Equip it?", ConfirmType::Confirm, [&] { ++confirmed; });
    EXPECT_TRUE(popups.Back());
    EXPECT_FALSE(dialog.IsOpen()) << "a question with a plain NO closes as NO would";
    EXPECT_EQ(confirmed, 0);

    dialog.SetupNew(
        "", ConfirmType::None, [&] { ++confirmed; }, [&] { ++declined; });
    EXPECT_TRUE(popups.Back());
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(declined, 0) << "a notice's OK only closes it";
    EXPECT_FALSE(popups.Back()) << "nothing is left open";

    // With a no action given, Back still returns true, so the key is used up, yet the dialog stays
    // open until a button is pressed.
    dialog.SetupNew(
        "New here?", ConfirmType::Confirm, [&] { ++confirmed; }, [&] { ++declined; });
    EXPECT_TRUE(popups.Back()) << "the open question takes the back key";
    EXPECT_TRUE(dialog.IsOpen()) << "a NO that leads somewhere waits for the player";
    // Both counters only go up, so a sum of 0 proves that neither ran.
    EXPECT_EQ(confirmed + declined, 0);
    dialog.NoButton();
    EXPECT_EQ(declined, 1);
}

}  // namespace
}  // namespace delvyn::test
