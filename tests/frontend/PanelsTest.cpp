/*
 * Tests the menu's panel stack: commands queue up, layers are kept apart, and the history can
 * outlive a controller. Each test issues commands through IUIController, then calls Shown, which
 * steps three seconds and lists the panels found in the scene.
 */
#include "frontend/panels/UIController.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class PanelsTest : public GameTest {
protected:
    PanelsTest() {
        // Each template carries its own name, so a panel on screen can be told by the name of the
        // asset that was asked for.
        for (const std::string name : {"Root", "Other", "Over", "Loading"})
            AddTemplate(name, "{name: " + name + ", from: menu/panel}");
        OpenMenu();
    }

    // Called again in a test, this loads the scene anew and points menu at the new controller.
    void OpenMenu() {
        LoadScene(R"(
- from: ui/canvas
  components: {UIController: {panelContainers: [Low, High], loadingPanelRequest: {panelAsset: Loading}}}
  children: [{name: Low}, {name: High}])");
        menu = Scene::FindComponent<IUIController>();
    }

    static PanelRequest Panel(const std::string& name, int layer) {
        return {AssetReference<ObjectTemplate>(name), layer};
    }

    /// Once all has settled, from the lowest up.
    std::vector<std::string> Shown() {
        StepSeconds(3);
        std::vector<std::string> names;
        for (const Ref<UIPanel> panel : Scene::FindComponents<UIPanel>()) names.push_back(panel->Name());
        return names;
    }

    Ref<IUIController> menu;
};

TEST_F(PanelsTest, CommandsWaitTheirTurnAndNoneIsLostBehindOneThatDoesNothing) {
    menu->OpenPanel(Panel("Root", 0));
    // Root is the only panel, so this close does nothing, and opening Root again changes nothing
    // either. Both must still give way to the next command, or Other and Over would never appear.
    menu->CloseActivePanel();
    menu->OpenPanel(Panel("Root", 0));
    menu->OpenPanel(Panel("Other", 0));
    menu->OpenPanel(Panel("Over", 1), {}, true);
    EXPECT_THAT(Shown(), ElementsAre("Other", "Over"));
    EXPECT_FALSE(menu->IsOnRootPanel().Get());

    menu->CloseActivePanel();
    EXPECT_THAT(Shown(), ElementsAre("Other"));
    menu->CloseActivePanel();
    EXPECT_THAT(Shown(), ElementsAre("Root"));
    EXPECT_TRUE(menu->IsOnRootPanel().Get());
}

TEST_F(PanelsTest, ReturningToTheRootSweepsEveryLayer) {
    for (const PanelRequest& panel : {Panel("Root", 0), Panel("Other", 0), Panel("Over", 1)}) menu->OpenPanel(panel);
    menu->ReturnToRootPanel();
    EXPECT_THAT(Shown(), ElementsAre("Root"));
}

TEST_F(PanelsTest, ClosingAfterARestoredHistoryPlacesThePanelBelow) {
    menu->OpenPanel(Panel("Root", 0));
    menu->OpenPanel(Panel("Over", 1));
    // Called only to let the panels settle before the history is saved.
    Shown();
    menu->SaveNavigationHistory();

    OpenMenu();
    menu->RestoreNavigationHistory();
    // Only the top panel comes back at first; Root, on the lower layer, is placed once Over is
    // closed.
    EXPECT_THAT(Shown(), ElementsAre("Over"));
    menu->CloseActivePanel();
    EXPECT_THAT(Shown(), ElementsAre("Root"));
}

}  // namespace
