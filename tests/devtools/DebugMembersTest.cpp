/*
 * Follows members from their type descriptions to the debug window's groups: providers collect
 * them, descriptors name them, and MemberInstanceUtilities reads, writes or calls them on live
 * objects. The providers of static and scene members depend on the service held by
 * DebugServiceContainer, which the fixture installs and the first test takes away. Refused edits
 * are reported in the log and leave the value as it was, so the tests compare both the log and the
 * object.
 */
#include "devtools/members/DataProviders.h"
#include "devtools/members/DebugTimeScaleUtility.h"
#include "devtools/members/ParseUtilities.h"
#include "devtools/service/DebugServiceFactory.h"
#include "devtools/service/RecordingDebugService.h"
#include "devtools/validation/RuntimeSceneValidator.h"
#include "engine/base/Time.h"
#include "services/startup/GameLoader.h"
#include "support/ServicesTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsSupersetOf;
using testing::SizeIs;
using namespace Pellimore::DebugWindow;
namespace Parse = ParseUtilities;

/// A component with a marked field, property and operation, and one that is not marked.
class Gauge : public SceneComponent {
public:
    // The attributes decide what the scene provider lists. label and Reading carry none, so they
    // appear just where an instance is listed in full.
    static void Describe(TypeBuilder<Gauge>& type) {
        type.Field("pressure", &Gauge::pressure).With(ShowInDebugWindowAttribute(), UpdateEveryAttribute(0.5f));
        type.Field("label", &Gauge::label);
        type.Property("isHigh", &Gauge::IsHigh).With(ShowInDebugWindowAttribute());
        type.Operation("Vent", &Gauge::Vent).With(ShowInDebugWindowAttribute());
        type.Operation("Reading", &Gauge::Reading);
    }

    bool IsHigh() const { return pressure > 5; }
    void Vent() { pressure = 0; }
    int Reading() const { return pressure; }

    int pressure = 7;
    std::string label = "boiler";
};

class DebugMembersTest : public ServicesTest {
protected:
    // A recording service is installed before a test body runs, since the null service maps no
    // attributes and the static provider would then find no members.
    DebugMembersTest() {
        Register<Gauge>();
        DebugServiceContainer::Create(std::make_shared<RecordingDebugService>(50));
    }

    static MemberGroups GroupsOf(IMemberCollectionProvider& provider) {
        MemberGroups groups;
        EXPECT_TRUE(provider.TryGetMembers(groups));
        return groups;
    }

    // Keeps the order of the group, so callers can check the order in which the window shows the
    // members.
    static std::vector<std::string> NamesOf(const IMemberCategoryGroup& group) {
        std::vector<std::string> names;
        for (const auto& member : group.MemberInstances()) {
            names.push_back(MemberDescriptorUtilities::GetUserFacingName(member->MemberDescriptor()));
        }
        return names;
    }
};

TEST_F(DebugMembersTest, TheLoadersSetUpInstallsTheNullServiceOnce) {
    // The fixture has already installed a service; it is dropped here so that the loader's own
    // set-up has something to do.
    DebugServiceContainer::SetInstance(nullptr);
    EXPECT_FALSE(DebugServiceContainer::IsInitialized());
    GameLoader& loader = GameLoader::Instance();
    loader.SetupDebugMenu();
    IDebugService* first = DebugServiceContainer::Instance();
    // The second call is refused with the logged message, and the first instance stays in place.
    loader.SetupDebugMenu();
    EXPECT_EQ(DebugServiceContainer::Instance(), first);
    EXPECT_EQ(log.Count("Attempted to create an instance of DebugServiceContainer when one already exists!"), 1);
    EXPECT_EQ(first->LogHistory().Count(), 0);
    ReflectionAttributeMapping unused;
    // The pointer starts out non-null, so finding it null afterwards proves that a failed lookup
    // clears it.
    IDebugAttributeMapping* mapping = &unused;
    EXPECT_FALSE(first->TryGetAttributeMapping(mapping));
    EXPECT_EQ(mapping, nullptr);
    EXPECT_FALSE(loader.GetObject().GetComponent<Pellimore::AssetValidation::RuntimeSceneValidator>())
        << "a validator removes itself at once";
    StaticDebugMemberProvider provider;
    MemberGroups groups;
    EXPECT_FALSE(provider.TryGetMembers(groups)) << "the null service maps nothing";

    const LogMessage warning{"m", "t", LogLevel::Warning};
    EXPECT_EQ(warning.ToString(), "Warning: m\n\nt");
    EXPECT_FALSE(warning.IsErrorType());
    EXPECT_TRUE((LogMessage{"m", "t", LogLevel::Assert}.IsErrorType()));
}

TEST_F(DebugMembersTest, TheTimeScaleUtilityIsAPageOfStaticMembers) {
    StaticDebugMemberProvider provider;
    const MemberGroups groups = GroupsOf(provider);
    const auto page = std::ranges::find(groups, "DebugTimeScaleUtility", &IMemberCategoryGroup::Title);
    ASSERT_NE(page, groups.end());
    EXPECT_THAT(NamesOf(**page), ElementsAre("Playback Mode", "Play (default speed)", "Pause", "Slow Mo",
                                             "Fast Forward", "Slow Mo Speed", "Fast Forward Speed", "Time Scale"));

    // Setting the speed does not touch the time scale while another mode is playing. The scale
    // goes from 1 to 0.5 after Slow Mo is invoked and a frame has run.
    DebugTimeScaleUtility::SetSlowMoSpeed(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    // Index 3 is "Slow Mo" in the order checked above, counting from "Playback Mode" at 0. The
    // cast throws if that member is not a method.
    const auto& slowMo = dynamic_cast<const Models::IMethodInstance&>(*(*page)->MemberInstances().at(3));
    MemberInstanceUtilities::Invoke(slowMo, {});
    Step();
    EXPECT_EQ(Time::Scale(), 0.5f);
    DebugTimeScaleUtility::SetTimeScale(2);
    // A time scale set by hand leaves the playback mode as it was.
    EXPECT_EQ(DebugTimeScaleUtility::playbackMode, DebugTimeScaleUtility::PlaybackMode::SlowMo);
}

TEST_F(DebugMembersTest, SceneItemsAreTheMarkedMembersOfComponents) {
    // Spare is inactive and has to be listed all the same.
    Stage("[{name: Boiler, components: {Gauge: {}}}, {name: Spare, active: false, components: {Gauge: {}}}]");
    SceneDebugMemberProvider provider;
    const MemberGroups groups = GroupsOf(provider);
    std::vector<std::string> titles;
    for (const auto& group : groups) titles.push_back(group->Title());
    EXPECT_THAT(titles, IsSupersetOf({"Boiler [Gauge]", "Spare [Gauge]"}));
    const auto boiler = std::ranges::find(groups, "Boiler [Gauge]", &IMemberCategoryGroup::Title);
    EXPECT_THAT(NamesOf(**boiler), ElementsAre("Pressure", "Is High", "Vent"));

    const auto& pressure = dynamic_cast<const Models::IFieldInstance&>(*(*boiler)->MemberInstances().at(0));
    MemberInstanceUtilities::SetValue(pressure, Value(3));
    EXPECT_EQ(Find<Gauge>("Boiler")->pressure, 3);
    // Text that is no number and a null are both refused for an int field, so the 3 written before
    // is still read back.
    MemberInstanceUtilities::SetValue(pressure, Value("three"));
    MemberInstanceUtilities::SetValue(pressure, Value());
    EXPECT_EQ(MemberInstanceUtilities::GetValue(pressure).AsInteger(), 3);
    // Properties come as field instances too. This one has a getter and no setter, which makes it
    // read only.
    const auto& isHigh = dynamic_cast<const Models::IFieldInstance&>(*(*boiler)->MemberInstances().at(1));
    MemberInstanceUtilities::SetValue(isHigh, Value(true));
    // The failures are compared in the order they arose and taken out of the log, so the next
    // check sees just its own.
    EXPECT_THAT(log.TakeFailures(), ElementsAre("Cannot convert from text to int", "Cannot set value type int to null.",
                                                "Attempted to set read only property isHigh"));
    // A descriptor belongs to the type and not to an object, so reading a non-static field through
    // it needs an instance.
    pressure.FieldDescriptor().GetValue(nullptr);
    EXPECT_THAT(log.TakeFailures(),
                ElementsAre("Attempted to get non-static field pressure without an object instance"));
}

TEST_F(DebugMembersTest, AnInstanceTabListsEveryMember) {
    Stage("[{name: Boiler, components: {Gauge: {}}}]");
    const Ref<Gauge> gauge = Find<Gauge>("Boiler");
    // With no type given, the provider goes by the object's own type, as the title shows.
    InstanceDataProvider provider(gauge, nullptr);
    EXPECT_EQ(provider.Title(), "Gauge");
    const MemberGroups groups = GroupsOf(provider);
    ASSERT_THAT(groups, SizeIs(2));
    EXPECT_EQ(groups[0]->Title(), "Fields");
    // Marked or not, the members are listed here, and the property stands among the fields. The
    // superset leaves room for further fields.
    EXPECT_THAT(NamesOf(*groups[0]), IsSupersetOf({"Pressure", "Label", "Is High"}));
    EXPECT_THAT(NamesOf(*groups[1]), ElementsAre("Vent", "Reading"));
    // Index 1 is Reading. What a method returns is logged in brackets, here the initial pressure
    // of 7.
    MemberInstanceUtilities::Invoke(dynamic_cast<const Models::IMethodInstance&>(*groups[1]->MemberInstances()[1]), {});
    EXPECT_EQ(log.Count("Gauge.Reading() [7]"), 1);

    // The type has to fit the object: a Gauge is no Label.
    EXPECT_THROW(InstanceDataProvider(gauge, &TypeOf<Label>()), std::invalid_argument);
}

TEST(ParseUtilities, ReadTheTypesThatFieldsEdit) {
    const std::tuple<std::string, std::string, std::string> prettified[] = {
        {"playbackMode", "Playback Mode", ""},
        {"JumpToNextRailSegment", "Jump To Next Rail Segment", ""},
        {"maxHPValue", "Max HP Value", ""}};
    // A run of capitals stays one word and its last capital opens the next, so maxHPValue splits
    // into Max, HP and Value.
    for (const auto& [code, pretty, unused] : prettified) EXPECT_EQ(Parse::PretifyCamelCase(code), pretty);

    Value value;
    EXPECT_TRUE(Parse::TryParseType("12", ValueTypeOf<int>(), value));
    EXPECT_EQ(value.AsInteger(), 12);
    EXPECT_FALSE(Parse::TryParseType("x", ValueTypeOf<int>(), value));
    // Spaces around the text and the case of its letters do not matter for a bool.
    EXPECT_TRUE(Parse::TryParseType(" TRUE ", ValueTypeOf<bool>(), value));
    EXPECT_TRUE(Parse::TryParseType("anything", ValueTypeOf<std::string>(), value));
    // The failed parse also clears the result, which still held "anything" from the line before.
    EXPECT_FALSE(Parse::TryParseType("1", ValueTypeOf<Color>(), value));
    EXPECT_TRUE(value.IsNull());

    float number = 0;
    EXPECT_TRUE(Parse::TryParseNumericAsFloat(Value(std::int64_t{5}), number));
    EXPECT_EQ(number, 5);
    // Text is not taken for a number even when it reads like one, and the output becomes NaN
    // instead of keeping the 5.
    EXPECT_FALSE(Parse::TryParseNumericAsFloat(Value("5"), number));
    EXPECT_TRUE(std::isnan(number));
    // The fraction is cut off towards zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_TRUE(Parse::TryParseFloatAsNumeric(-2.7f, ValueTypeOf<int>(), value));
    EXPECT_EQ(value.AsInteger(), -2);
}

}  // namespace
