/*
 * Checks which language the term table starts in and which ones it offers, using restarts over one
 * data folder to play later runs.
 */
#include "engine/content/TermTable.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace {

using TermTableTest = EngineTest;

TEST_F(TermTableTest, StartsInTheRememberedLanguageOrElseTheDevicesOrElseTheFirst) {
    const TemporaryFolder data;
    settings.platform.dataFolder = data.Path();
    const auto yesOnDevice = [&](const std::string& language) {
        settings.platform.device.language = language;
        Restart();
        return TermTable::Translate("ParentCenter/yes");
    };
    EXPECT_EQ(yesOnDevice("fi"), "Yes");
    EXPECT_EQ(yesOnDevice("de"), "Ja");
    TermTable::SetLanguage("Arabic");
    // An unknown name changes nothing, so Arabic stays remembered and outranks the device's German
    // after the restart.
    TermTable::SetLanguage("Elvish");
    EXPECT_EQ(yesOnDevice("de"), "نعم");
    EXPECT_TRUE(TermTable::CurrentLanguage().isRightToLeft);
    EXPECT_EQ(TermTable::Translate("No/such"), "No/such");
    // The folder is a local and goes before the fixture does, so the runtime that uses it must end
    // first.
    runtime.reset();
}

TEST_F(TermTableTest, ADisabledLanguageIsNeitherOfferedNorChosen) {
    AddYaml("terms/table.json", R"(
        languages:
          - {name: English, code: en, enabled: false, rightToLeft: false}
          - {name: French, code: fr, enabled: true, rightToLeft: false})");
    // English comes first in the table but is disabled, so the choice falls to French.
    EXPECT_THAT(TermTable::EnabledLanguages(), testing::ElementsAre("French"));
    EXPECT_EQ(TermTable::CurrentLanguage().code, "fr");
}

}  // namespace
