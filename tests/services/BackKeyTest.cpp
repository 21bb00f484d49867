/*
 * Presses the back key against handlers and dialogs that share one stack of listeners, and checks
 * who hears it. Handlers join the stack when they start, so a Step after creation fixes their
 * order, and a press goes to the topmost one. Dialogs join too and leave when they close. Names
 * noted in a shared list show the order of clicks, answers and closings, and the quit question is
 * checked through the application's state.
 */
#include "engine/input/AppLifecycle.h"
#include "engine/ui/controls/Button.h"
#include "services/backkey/HardwareBackHandler.h"
#include "services/dialogs/ModalDialog.h"
#include "services/dialogs/ModalDialogService.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;

class BackKeyTest : public ServicesTest {
protected:
    /// A started button that the back key presses.
    ::Ref<HardwareBackHandler> AddHandler(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<Button>()->onClick.AddListener(Note(name));
        const auto handler = object.AddComponent<HardwareBackHandler>();
        // Lets the handler start and join the stack, so the order of the calls to this function is
        // the order of the stack.
        Step();
        return handler;
    }

    void PressBack(int times) {
        while (times-- > 0) PressKey(Key::Back);
    }
};

// The first press goes to top and removes it. Of the next two, one reaches bottom and the other
// finds nobody, since silenced and gone have left.
TEST_F(BackKeyTest, GoesOnceToEachLivingHandlerFromTheLatestDown) {
    AddHandler("bottom");
    AddHandler("silenced")->UnRegisterHardwareButtonListener();
    const auto gone = AddHandler("gone");
    const auto top = AddHandler("top");
    Destroy(gone->GetObject());
    PressBack(1);
    top->UnRegisterHardwareButtonListener();  // It has left already.
    PressBack(2);
    EXPECT_THAT(heard, ElementsAre("top", "bottom"));
}

// The pop throws because over is above under, yet under leaves the stack all the same. Two presses
// therefore reach only over, and the second pop finds the stack empty.
TEST_F(BackKeyTest, LeavingOutOfTurnIsAnErrorThatHarmsNobodyElse) {
    IHardwareButtonService& service = Service<IHardwareButtonService>();
    const auto under = AddHandler("under");
    AddHandler("over");
    EXPECT_THAT([&] { service.PopListener(under); }, ThrowsMessage<std::logic_error>(HasSubstr("Stack view: ")));
    PressBack(2);
    EXPECT_THAT(heard, ElementsAre("over"));
    EXPECT_THAT([&] { service.PopListener(under); }, ThrowsMessage<std::logic_error>(HasSubstr("No listeners")));
}

TEST_F(BackKeyTest, QuitsOnlyWhenTheAnswerIsYes) {
    Stage("[{from: services/dialogs}, {from: services/quit-question}]");
    // Option2 declines and Option1 agrees. The second round also shows that the question can be
    // asked again after a no.
    for (const std::string answer : {"Option2", "Option1"}) {
        EXPECT_FALSE(AppLifecycle::IsQuitting());
        PressBack(1);
        StepSeconds(0.5f);
        Tap(answer);
    }
    EXPECT_TRUE(AppLifecycle::IsQuitting());
}

// The panel's handler now sits above the question on the stack, and the answer must still quit.
TEST_F(BackKeyTest, QuitsEvenWithAPanelOpenedAboveTheQuestion) {
    Stage("[{from: services/dialogs}, {from: services/quit-question}]");
    PressBack(1);
    Step();
    AddHandler("panel");  // Tapped open as the question came up.
    Tap("Option1");
    EXPECT_TRUE(AppLifecycle::IsQuitting());
}

// The scene handler lies at the bottom of the stack. Hearing "scene" proves that the dialogs above
// it have left.
class ModalDialogTest : public BackKeyTest {
protected:
    ModalDialogTest() {
        Stage("[{from: services/dialogs}]");
        AddHandler("scene");
    }

    ::Ref<ModalDialog> Ask(const std::string& name) {
        Service<IModalDialogService>().ShowOptions(name, Note(name + " closed"), {{"Yes", Note("yes")}, {"No", {}}});
        // Relies on the newest dialog being the last one found.
        return Scene::FindComponents<ModalDialog>().back();
    }
};

TEST_F(ModalDialogTest, CountsOnlyTheFirstDismissal) {
    const auto dialog = Ask("question");
    Step();
    Find<Button>("Option1")->onClick.Invoke();
    // Neither a second click nor Close may count again. The closing callback has not run yet
    // either, which is why only "yes" is heard before the next step.
    Find<Button>("Option1")->onClick.Invoke();
    dialog->Close();
    EXPECT_THAT(heard, ElementsAre("yes"));
    Step();
    EXPECT_FALSE(dialog);

    Ask("unseen")->Close();  // Before it has begun to listen.
    Step();
    PressBack(1);
    EXPECT_THAT(heard, ElementsAre("yes", "question closed", "unseen closed", "scene"));
}

TEST_F(ModalDialogTest, ClosesFromUnderAnotherAndLeavesItTheBackKey) {
    const auto under = Ask("under");
    Ask("over");
    Step();
    // Leaving from beneath another dialog logs a failure, but the dialog still closes. The first
    // press then closes over and the second reaches scene.
    under->Close();
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("is not the same parameter object")));
    Step();
    PressBack(2);
    EXPECT_THAT(heard, ElementsAre("under closed", "over closed", "scene"));
}

TEST_F(ModalDialogTest, AHandlerThatStartsWhileADialogShowsListensBeneathIt) {
    Ask("question");
    Step();
    AddHandler("panel");  // Asked for just before the dialog came up, and opening after it.
    Find<Button>("Option2")->onClick.Invoke();
    Step();
    Ask("again");
    Step();
    AddHandler("second panel");
    // From the bottom, the stack is now scene, panel, second panel, again. Three presses take the
    // upper three, and scene is not reached.
    PressBack(3);
    EXPECT_THAT(heard, ElementsAre("question closed", "again closed", "second panel", "panel"));
}

}  // namespace
