/*
 * Checks which languages the app offers, how a text is looked up, and how damaged data files are
 * survived. Commands go through the console to the same single service that the tests query
 * directly, so a language set one way is seen the other way. Some tests put their own XML files in
 * place of the app's before they reach the service, or restart so that it reads them. The
 * serializers and the culture provider are tested on their own at the end.
 */
#include "engine/platform/Device.h"
#include "services/console/ConsoleView.h"
#include "services/localisation/CultureProviders.h"
#include "services/localisation/LocalisationSerializers.h"
#include "services/localisation/LocalisationService.h"
#include "support/EngineTest.h"

namespace {

using namespace testing;
using namespace Pellimore::Localisation;

constexpr const char* StringsFile = "resources/Data/Localisation/Strings.xml";
constexpr const char* LocalesFile = "resources/Data/Localisation/Locales.xml";

class LocalisationServiceTest : public EngineTest {
protected:
    static ILocalisationService& Service() { return LocalisationService::Instance(); }
    static void Run(const std::string& command, ConsoleView::Arguments arguments = {}) {
        ConsoleView::ExecuteCommand(command, arguments);
    }
};

TEST_F(LocalisationServiceTest, TheConsoleSwitchesAmongTheAppsLanguages) {
    EXPECT_THAT(Service().SupportedLocales(), SizeIs(4));
    EXPECT_EQ(Service().CurrentLocale(), LocaleDefinition::Default) << "the first is current at once";
    EXPECT_EQ(Service().GetText("support_identifier"), "Support number");

    std::vector<std::string> heard;
    Service().AddLocaleChangedListener(
        Unowned([&](const LocaleDefinition& locale) { heard.push_back(locale.UniqueIdentifier); }));
    Run("set_lang", {"DE"});
    // The second call neither reaches the listener nor logs the change again.
    Run("set_lang", {"DE"});
    EXPECT_THAT(heard, ElementsAre("DE")) << "setting the current one again changes nothing";
    EXPECT_EQ(log.Count("[Localisation] LocalisationService::SetCurrentLocale - Setting Locale to 'Deutsch'."), 1);
    EXPECT_EQ(Service().GetText("support_identifier"), "Support-Nummer");

    // Identifiers are matched by exact case, so "de" is refused although "DE" worked.
    Run("set_lang", {"de"});
    Run("set_lang");
    EXPECT_THAT(log.TakeFailures(), ElementsAre("'de' is not a recognised locale.", "Please specify a language"));
    Run("get_lang");
    Run("get_string", {"support_identifier"});
    Run("get_string", {"nothing"});
    EXPECT_EQ(log.Count("Current Locale: Deutsch"), 1);
    EXPECT_EQ(log.Count("Locale: DE Translation: Support-Nummer\nLocale: EN Translation: Support number\n"), 1);
    EXPECT_THAT(log.TakeFailures(), ElementsAre("'nothing' is not a recognised localised string."));
}

TEST_F(LocalisationServiceTest, MissingTextsFallBackToTheFirstLanguageThenTheKey) {
    // The file is put in place before this test first reaches the service, so its items are the
    // ones that get loaded.
    AddFile(StringsFile, R"(<Items>
        <Item Key="a"><Locale Key="EN">Hello</Locale></Item>
        <Item Key="b"><Locale Key="EN"/><Locale Key="DE"></Locale></Item>
        <Item Key="c"><Locale Key="EN">Old</Locale></Item>
        <Item Key="c"><Locale Key="EN">New</Locale><!-- a later item wins --></Item>
    </Items>)");
    Service().SetCurrentLocale(Service().SupportedLocales().at(1));
    // Item a has no German text, so the English one is used and the gap is logged.
    EXPECT_EQ(Service().GetText("a"), "Hello");
    // Item b has an entry in both languages, but each is empty. An empty text counts as missing,
    // which leaves the key itself.
    EXPECT_EQ(Service().GetText("b"), "b") << "a self-closing text is empty";
    EXPECT_EQ(Service().GetText("c"), "New");
    EXPECT_EQ(Service().GetText("z"), "z");
    EXPECT_EQ(log.Count("Cannot find StringItem value for 'a' in locale 'Deutsch'"), 1);
    EXPECT_EQ(log.Count("The key 'z' does not exist in the localisation data set."), 1);
    Run("get_string");
    // Key c was defined twice but is listed once.
    EXPECT_EQ(log.Count("Strings Dataset:\n a\nb\nc"), 1);
}

TEST_F(LocalisationServiceTest, ABrokenDocumentLeavesEnglishAlone) {
    // Each document comes with the number of failures it causes by itself. The first has no
    // SystemLanguage, the second names it in lower case, which is not recognised, and the last two
    // are valid but empty lists.
    const std::pair<std::string, int> documents[] = {
        {"<Items><Item><UniqueIdentifier>DE</UniqueIdentifier><LanguageString>Deutsch</LanguageString>"
         "<Locales>de-DE</Locales></Item></Items>",
         2},
        {"<Items><Item><UniqueIdentifier>DE</UniqueIdentifier><SystemLanguage>german</SystemLanguage>"
         "<LanguageString>Deutsch</LanguageString><Locales>de-DE</Locales></Item></Items>",
         2},
        {"<Items/>", 0},
        {"<Items></Items>", 0},
    };
    for (const auto& [document, failures] : documents) {
        AddFile(LocalesFile, document);
        AddFile(StringsFile, "<Items><Item>");
        // The service has to start again to read the files just added.
        Restart();
        EXPECT_THAT(Service().SupportedLocales(), ElementsAre(LocaleDefinition::Default)) << document;
        // The added 2 are for the cut-off strings file, which is the same in each round.
        EXPECT_THAT(log.TakeFailures(), SizeIs(failures + 2)) << document;
        EXPECT_EQ(Service().GetText("support_identifier"), "support_identifier");
    }
}

TEST(LocalisationSerializers, WriteWhatTheyRead) {
    // The Arabic name checks text beyond ASCII, and the empty locale between two others must keep
    // its place.
    const std::vector<LocaleDefinition> locales{LocaleDefinition::Default,
                                                {"AR", SystemLanguage::Arabic, "العربية", {"ar", "", "ar-EG"}}};
    EXPECT_EQ(LocaleSerializer::Deserialize(LocaleSerializer::ToDocument(locales)), locales);
    // A language may also be given by its number, here 10 for English, and the self-closing
    // elements are accepted as empty.
    EXPECT_EQ(LocaleSerializer::Deserialize("<Items><Item><UniqueIdentifier>X</UniqueIdentifier><SystemLanguage>10"
                                            "</SystemLanguage><LanguageString/><Locales/></Item></Items>")
                  .at(0)
                  .SystemLanguage,
              SystemLanguage::English);

    // The "<" has to be escaped on writing to survive the reading, and the empty German text must
    // come back as an entry instead of disappearing.
    const std::map<std::string, StringItemDefinition> strings{{"k", {"k", {{"EN", "a < b"}, {"DE", ""}}}}};
    const auto read = StringItemSerializer::Deserialize(StringItemSerializer::ToDocument(strings));
    EXPECT_EQ(read.at("k").Translations, strings.at("k").Translations);
}

TEST_F(LocalisationServiceTest, TheDeviceGivesItsCulture) {
    EXPECT_EQ(CultureProviderFactory::Construct()->CurrentCulture(), "en-US");
    Device::Facts().language = "pt";
    Device::Facts().country = "";
    // Without a country the culture is the language alone, with no hyphen after it.
    EXPECT_EQ(AndroidCultureProvider().CurrentCulture(), "pt");
}

}  // namespace
