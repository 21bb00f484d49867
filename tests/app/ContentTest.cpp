/*
 * Loads every data asset, template and scene that the content lists and expects no failure in the
 * log, naming the file if there is one.
 */
#include "engine/assets/DataAsset.h"
#include "playtest/TouchProbe.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;

class ContentTest : public GameTest {
protected:
    /// Calls `load` with the name of every file of a kind, the fixtures' included.
    void CheckEach(const std::string& folder, const std::function<void(const std::string&)>& load) {
        const std::vector<std::string> names = ContentFiles::Get().List(folder, ".json");
        // An empty list would skip the loop and pass unnoticed.
        EXPECT_FALSE(names.empty()) << "nothing under " << folder;
        for (const std::string& name : names) {
            Guarded(nullptr, [&] { load(name); });
            EXPECT_THAT(log.TakeFailures(), IsEmpty()) << "in " << folder << "/" << name << ".yaml";
        }
    }
};

TEST_F(ContentTest, EverySceneTemplateAndDataAssetLoads) {
    CheckEach("data", RequireAsset<DataAsset>);
    CheckEach("templates", RequireAsset<ObjectTemplate>);
    CheckEach("scenes", [this](const std::string& name) {
        // Each scene gets a restarted game, and TouchProbe is registered after the restart and
        // before the scene that may use it.
        Restart();
        Register<Playtest::TouchProbe>();
        StartGame(name);
        Step(5);
    });
}

}  // namespace
