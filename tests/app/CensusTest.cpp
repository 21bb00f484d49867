/*
 * Checks that code and content agree: that component types are placed in some scene or template,
 * and that the sounds and terms they name exist. Two tests take the census of the real tree and
 * expect its lists of faults to be empty, with Lines printing what is in them. The last gives a
 * census a source folder written for the occasion, to show that faults are noticed.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/Census.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;

std::string Lines(const std::vector<std::string>& items) {
    std::string lines;
    for (const std::string& item : items) lines += item + "\n";
    return lines;
}

class CensusTest : public GameTest {
protected:
    Census census{SOURCE_FOLDER};
};

TEST_F(CensusTest, EveryComponentStandsInSomeSceneOrTemplateOrIsSaidToBeLeftUnstarted) {
    const Census::Placements placements = census.Components();
    EXPECT_THAT(placements.unplaced, IsEmpty()) << "placed nowhere, and not listed in support/CensusUnplaced.cpp:\n"
                                                << Lines(placements.unplaced);
    EXPECT_THAT(placements.listedButPlaced, IsEmpty()) << "listed as unplaced, yet content places them";
    EXPECT_THAT(placements.listedButUnknown, IsEmpty()) << "listed as unplaced, but no such component";
    // A census that read nothing would find no faults either, so a floor on the count shows that
    // it did its work.
    EXPECT_GT(placements.placed.size(), 300u);
}

TEST_F(CensusTest, EverySoundAndTermThatTheCodeOrContentNamesExists) {
    const Census::Names names = census.SoundsAndTerms();
    EXPECT_THAT(names.missing, IsEmpty()) << Lines(names.missing);
    // Floors again, against a search that matches nothing.
    EXPECT_GT(names.sounds, 40);
    EXPECT_GT(names.terms, 20);
}

TEST_F(CensusTest, NoticesAComponentPlacedNowhereAndNamesThatContentLacks) {
    // A component type that nothing places, and a sound, a sound event and a term that are not there.
    struct Unplaceable : SceneComponent {
        static void Describe(TypeBuilder<Unplaceable>&) {}
    };
    // Registered before the fixture's census is made, so that the census can meet it among the
    // known types.
    Register<Unplaceable>();
    // The process id keeps apart test programs that run at the same time.
    const auto folder = std::filesystem::temp_directory_path() / ("census-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "src");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // census reads it. Three of its names are to be reported; the one in a comment, Errors/ui_ok,
    // the cow's sound and playOnStart are not.
    std::ofstream(folder / "src" / "Fixture.cpp")
        << "// \"cgv_in_a_comment\"\n"
           "const char* a = \"cgv_sfx_nowhere_to_be_heard\";\n"
           "const char* b = \"Messages/ms_nowhere\", *c = \"Errors/ui_ok\";\n"
           "const char* d = \"cgv_sfx_j2_cow_moo_0\";  // completed\n"
           "const char* e = \"playNowhereMusicLoop\", *f = \"playOnStart\";\n";
    Census fixture(SOURCE_FOLDER, folder / "src");
    EXPECT_THAT(fixture.Components().unplaced, testing::Contains("Unplaceable"));
    EXPECT_THAT(fixture.SoundsAndTerms().missing,
                testing::UnorderedElementsAre("sound cgv_sfx_nowhere_to_be_heard in src/Fixture.cpp",
                                              "term Messages/ms_nowhere in src/Fixture.cpp",
                                              "sound event playNowhereMusicLoop in src/Fixture.cpp"));
    std::filesystem::remove_all(folder);
}

}  // namespace
