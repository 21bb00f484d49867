/*
 * Tests content items, the saved game settings and the validation rules. Items are written as data
 * files and loaded by name, then asked for their availability, tags and assets. Restarting the
 * engine on one data folder shows which settings last. The validation tests use a small component
 * whose described fields carry rules, and read the problems from error lists and from the log.
 */
#include "core/CoreTypes.h"
#include "core/context/GameContext.h"
#include "core/data/CombinedContentData.h"
#include "core/data/ContentData.h"
#include "core/data/UtteranceData.h"
#include "core/validation/EditorAttributes.h"
#include "core/validation/ValidationRules.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

using namespace Pellimore::AssetValidation;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

// owner is a reference that also bears a string rule, so leaving it unset breaks two rules at
// once. price and shelves bear none here; the last test applies a rule to them directly.
class Kiosk : public SceneComponent, public IValidatable {
public:
    static void Describe(TypeBuilder<Kiosk>& type) {
        type.Field("price", &Kiosk::price);
        type.Field("owner", &Kiosk::owner).With(RequiredAttribute(), NonEmptyStringAttribute());
        type.Field("shelves", &Kiosk::shelves);
    }
    bool IsValid(std::vector<std::string>& errors) const override {
        return Utilities::AreSerializedFieldsValid(*this, errors);
    }

    int price = 0;
    Ref<SceneObject> owner;
    std::vector<Ref<SceneObject>> shelves;
};

class CoreDataTest : public EngineTest {
protected:
    CoreDataTest() { RegisterCoreTypes(TypeRegistry::Get()); }

    // Writes the fields to a new data file and loads it. The counter names the items of a test
    // item0, item1 and so on, so the order of calls decides which name an item gets.
    template <class T = ContentData>
    AssetRef<T> Make(const std::string& fields) {
        const std::string name = "item" + std::to_string(made++);
        AddData(name, "{type: " + TypeOf<T>().Name() + ", " + fields + "}");
        return RequireAsset<T>(name);
    }

    int made = 0;
};

TEST_F(CoreDataTest, AnItemIsAvailableWhenAnyRequirementIsMet) {
    LoadScene("[]", "Journey-Meadow");
    GameContext::DayTime.SetTimePeriod(TimePeriod::Evening);
    GameContext::Season.SetSeason(Season::Christmas);
    // One met requirement is enough, and an empty list passes. Scene names are compared with
    // regard to case, so journey-meadow fails. Checking stops at the first success: the
    // ContentRequirement after the season is not asked, though on its own it throws, as the last
    // line shows.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"{type: DebugRequirement}, {type: DayTimeRequirement, requiredTimePeriod: Evening}", true},
        {"{type: DayTimeRequirement}, {type: SeasonRequirement}, {type: SceneRequirement, sceneName: journey-meadow}",
         false},
        {"{type: SeasonRequirement, requiredSeason: Christmas}, {type: ContentRequirement}", true},
        {"{type: SceneRequirement, sceneName: Journey-Meadow}", true},
    };
    for (const auto& [list, isMet] : cases)
        EXPECT_EQ(Make("requirements: [" + list + "]")->RequirementsMet(), isMet) << list;
    EXPECT_THROW(Make("requirements: [{type: ContentRequirement}]")->RequirementsMet(), std::logic_error);
}

TEST_F(CoreDataTest, CombinedItemsJoinUntrimmedTagsAndAssets) {
    const auto first = Make("tags: 'red, fast,', requirements: [{type: DebugRequirement}]"), second = Make("id: b");
    first->SetAssets({ContentReference("a"), ContentReference("b")});
    second->SetAssets({ContentReference("c")});
    const Pellimore::Data::CombinedContentData both("both", "", {}, {first, second});
    // Splitting at commas keeps the space and the empty piece after the last comma; second has no
    // tags and adds none.
    EXPECT_THAT(both.Tags(), ElementsAre("red", " fast", ""));
    EXPECT_EQ(both.Assets().back().Name(), "c");
    EXPECT_TRUE(both.RequirementsMet());
    EXPECT_EQ(second->ToString(), "Content data id: b, and asset name: item1, has 1 assets");
}

TEST_F(CoreDataTest, OnlyTheParentsSwitchesOutlastARun) {
    const TemporaryFolder folder;
    settings.platform.dataFolder = folder.Path();
    Restart();
    EXPECT_TRUE(GameContext::PlayUtterances() && GameContext::CrossPromotion());
    GameContext::SetPlayUtterances(false);
    GameContext::Season.SetSeason(Season::Christmas);
    GameContext::ReturnJourney = true;

    Restart();
    GameContext::Season.LoadSeason();
    // PlayUtterances is false because the choice was saved, ReturnJourney because it lasts for one
    // run only.
    EXPECT_FALSE(GameContext::PlayUtterances() || GameContext::ReturnJourney);
    EXPECT_EQ(GameContext::Season.CurrentSeason(), Season::None);
    EXPECT_EQ(Preferences::GetInt("SeasonSaveValue"), 3);
    // Ends the runtime while its data folder still exists, since folder is destroyed when this
    // test's scope closes.
    runtime.reset();
}

TEST_F(CoreDataTest, ValidationReportsEveryBrokenRuleInOrder) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Make<UtteranceData>("SFXSoundGroupName: ''")->IsValid(errors));
    EXPECT_THAT(errors, ElementsAre("SFXSoundGroupName: Must be a non-zero length string.", "Field not assigned"));

    Register<Kiosk>();
    LoadScene("[{name: Corner, active: false, components: {Kiosk: {}}}]");
    // Starts with three empty entries to show that the check replaces the list's content.
    std::vector<Ref<SceneComponent>> invalid(3);
    EXPECT_FALSE(Utilities::IsActiveSceneValid(&invalid, true));
    EXPECT_THAT(invalid, ElementsAre(Find<Kiosk>("Corner")));
    // Both of owner's problems arrive in one message, including the string rule's complaint that
    // it does not suit a reference.
    EXPECT_THAT(log.TakeFailures(),
                ElementsAre(StartsWith("<b>Corner:Kiosk</b> has 2 error(s):\nowner: Field not assigned\n"
                                       "owner: Validation strategy for type string cannot be applied to ")));
}

TEST_F(CoreDataTest, NotEmptyWantsAListWithNothingMissing) {
    const auto kiosk = SceneObject::Create("Corner").AddComponent<Kiosk>();
    const CGV::NotEmptyAttribute rule;
    // The message is read right after Validate because it names the field and object that were
    // just checked.
    const auto problem = [&](std::string_view field) {
        return rule.Validate(kiosk->Type().GetField(field), *kiosk) ? "" : rule.ErrorMessage();
    };
    EXPECT_EQ(problem("shelves"), "Property: shelves\non SceneObject: Corner\nMust contain AT LEAST (1) item(s)");
    kiosk->shelves.emplace_back(SceneObject::Create("Shelf"));
    EXPECT_EQ(problem("shelves"), "");
    // The list still has one item, but that now refers to a destroyed object, which counts as
    // missing.
    DestroyImmediately(kiosk->shelves[0]);
    EXPECT_THAT(problem("shelves"), EndsWith("cannot contain NULL"));
    EXPECT_THAT(problem("price"), EndsWith("to use attribute properly"));
}

}  // namespace
