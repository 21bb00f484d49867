/*
 * Checks that labels follow the chosen language and that the standard dialog messages exist in all
 * five. Labels are staged with localisation components and read back after a change, while the
 * messages are asked for directly by number.
 */
#include "services/localization/DialogString.h"
#include "services/localization/LocalizationService.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;
using LocalizationTest = ServicesTest;

TEST_F(LocalizationTest, TextsFollowTheLanguageWhileTheyAreActive) {
    Stage(R"(
- {name: Shown, components: {Label: {}, LocalizedText: {_localizationKey: ParentCenter/yes}}}
- {name: Hidden, components: {RichLabel: {}, LocalizedRichTextMultiPlatforms: {_localizationKey: ParentCenter/no}}}
- name: ForTheStore
  components:
    Label:
    LocalizedTextMultiPlatforms: {_localizationKey: ParentCenter/yes, _googleLocalizationKey: ParentCenter/no}
)");
    // Hidden misses the language change while it is inactive. It keeps its English "No" until it
    // is activated again, and only then reads the German text.
    Find("Hidden").SetActive(false);
    Service<ILocalizationService>().ChangeLanguage("German");
    EXPECT_EQ(TextOf("Shown"), "Ja");
    // Both keys are set on this label, and "Nein" shows that the Google one is used.
    EXPECT_EQ(TextOf("ForTheStore"), "Nein");
    EXPECT_EQ(TextOf("Hidden"), "No");
    Find("Hidden").SetActive(true);
    EXPECT_EQ(TextOf("Hidden"), "Nein");
}

TEST_F(LocalizationTest, HasEveryStandardMessageInFiveLanguages) {
    ILocalizationService& service = Service<ILocalizationService>();
    for (int language = 0; language < 5; ++language) {
        service.ChangeLanguage(language);
        EXPECT_EQ(service.GetCurrentLanguageIndex(), language);
        // SupportEmailAddress is taken as the last message, so one placed after it would not be
        // covered.
        for (int message = 0; message <= int(DialogString::SupportEmailAddress); ++message) {
            EXPECT_THAT(DialogStringExtensions::GetLocalisedString(DialogString(message)),
                        Not(AnyOf("", StartsWith("Messages/"))));
        }
    }
    // Valid indices run from 0 to 4, so these are the nearest ones outside.
    EXPECT_THROW(service.ChangeLanguage(5), std::out_of_range);
    EXPECT_THROW(service.ChangeLanguage(-1), std::out_of_range);
}

}  // namespace
