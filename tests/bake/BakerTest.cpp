/*
 * Bakes small content folders in a scratch folder and checks which sources are baked again, what
 * comes out, which errors are reported and how outputs are packed. The fixture adds a kind of its
 * own, "notes/", whose recipes can use a palette colour, another recipe's output or a cached step.
 * The cache lasts through a test, so each further Bake() shows what the change before it has
 * reached. `result` is replaced by each run.
 */
#include <atomic>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/Kinds.h"
#include "bake/frame/Baker.h"
#include "bake/frame/Files.h"
#include "bake/frame/Job.h"
#include "bake/frame/Program.h"
#include "bake/packs/Packs.h"
#include "engine/platform/Sha256.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class BakerTest : public Test {
protected:
    BakerTest() {
        // Makes a text of whatever its keys make it read.
        kinds.push_back({"notes/", {".yaml"}, {"notes"}, [this](Job& job) {
                             const Yaml note = job.ReadYaml();
                             std::string text = note["text"].Or("");
                             // Without such an output the note reads "none" instead of failing,
                             // which lets a test supply the other file later.
                             if (note["baked"]) text += job.FindBaked(note["baked"].Or("")).value_or("none");
                             if (note["slow"]) text += job.Cached("", [this](Job& step) { return SlowStep(step); });
                             job.Write(job.OutputPath(".txt"), text);
                         }});
        // Runs after the notes kind is added, so that its code has a digest too. A test changes
        // one of these to stand for changed code.
        for (const Kind& kind : kinds) {
            for (const std::string& name : kind.code) code[name] = "1";
        }
    }

    std::string SlowStep(Job& job) {
        ++slowSteps;
        // Writes a file as well as returning a text, so that a step taken from the cache has both
        // to bring back.
        job.Write("notes/extra.txt", "extra");
        return job.ReadSource("notes/_slow.yaml");
    }

    void Put(const std::string& path, std::string_view text) { WriteFile(folder / ("content/" + path), text); }
    std::string Baked(const std::string& path) const { return cache.Load(result.outputs.at(path)); }

    /// Returns the sources that were not in the cache.
    std::vector<std::string> Bake() {
        // A new Baker for each run: what carries over from the last one is in the cache.
        result = Baker(Sources({folder / "content"}), cache, kinds, code).Run();
        std::vector<std::string> baked;
        for (const auto& [path, seconds] : result.secondsBySource) baked.push_back(path);
        return baked;
    }

    nlohmann::json Pack(const std::string& into) {
        Bake();
        WritePacks(result.outputs, Sources({folder / "content"}), cache, folder / into);
        return nlohmann::json::parse(ReadFile(folder / (into + "/catalogue.json")))["packs"];
    }

    ScratchFolder folder;
    Cache cache{folder / "cache"};
    std::vector<Kind> kinds = AllKinds();
    CodeDigests code{{"frame", "1"}, {"math", "1"}};
    BakeResult result;
    // Atomic, so that steps may count from whichever threads run them.
    std::atomic<int> slowSteps = 0;
};

TEST_F(BakerTest, BakesAgainOnlyWhatAChangeReaches) {
    Put("settings/palette.yaml", "red: FF0000");
    Put("notes/a.yaml", "text: $red");
    Put("notes/b.yaml", "baked: notes/a.txt");
    Put("notes/c.yaml", "baked: notes/late.txt");
    // The palette and three notes.
    EXPECT_THAT(Bake(), SizeIs(4));
    EXPECT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(Baked("notes/b.txt"), "#FF0000");

    // The palette's file changes but $red does not, so note a, which uses that colour alone, stays
    // as it is.
    Put("settings/palette.yaml", "red: FF0000\nblue: 0000FF");
    EXPECT_THAT(Bake(), ElementsAre("settings/palette.yaml"));
    Put("settings/palette.yaml", "red: EE0000");
    // The new red reaches a, and b through a's output. Note c uses neither.
    EXPECT_THAT(Bake(), ElementsAre("notes/a.yaml", "notes/b.yaml", "settings/palette.yaml"));
    Put("notes/a.yaml", "text: $red  # The same output.");
    // The source of a changed but its output did not, so b is left alone.
    EXPECT_THAT(Bake(), ElementsAre("notes/a.yaml"));
    Put("notes/late.yaml", "text: here");
    // Note c was baked with "none" for late.txt; a search that found nothing is remembered too, so
    // the file's arrival bakes c again.
    EXPECT_THAT(Bake(), ElementsAre("notes/c.yaml", "notes/late.yaml"));
    code["files"] = "2";
    // Of these sources, the palette alone is baked by the code called "files".
    EXPECT_THAT(Bake(), ElementsAre("settings/palette.yaml"));
    fs::remove_all(folder / "cache/files");
    EXPECT_THAT(Bake(), Contains("notes/a.yaml"));
    EXPECT_THAT(result.errors, IsEmpty());
}

TEST_F(BakerTest, ACachedStepOutlivesEditsOfItsSource) {
    Put("notes/_slow.yaml", "1");
    for (const char* text : {"{text: a, slow: true}", "{text: b, slow: true}"}) {
        Put("notes/a.yaml", text);
        Bake();
    }
    // Note a was baked twice, as its text changed, yet the step inside it ran once.
    EXPECT_EQ(slowSteps, 1);
    // These are the outputs of the second run, in which the step did not run: its file came from
    // the cache.
    EXPECT_EQ(Baked("notes/extra.txt"), "extra");
    Put("notes/_slow.yaml", "2");
    Bake();
    // The step read _slow.yaml, so that edit runs it again: "b" from the note, "2" from the step.
    EXPECT_EQ(Baked("notes/a.txt"), "b2");
}

TEST_F(BakerTest, AReadyMadeFileReplacesItsRecipe) {
    Put("notes/a.yaml", "text: recipe");
    Put("notes/a.txt", "by hand");
    Put("notes/b.yaml", "baked: notes/a.txt");
    Bake();
    // The recipe a.yaml would write this same path; the ready-made file wins, and b finds that one
    // too.
    EXPECT_EQ(Baked("notes/a.txt"), "by hand");
    EXPECT_EQ(Baked("notes/b.txt"), "by hand");
}

TEST_F(BakerTest, ReportsEveryMistakeEveryTime) {
    Put("notes/a.yaml", "\ntext: $mauve");
    Put("notes/hen.yaml", "baked: notes/egg.txt");
    Put("notes/egg.yaml", "baked: notes/hen.txt");
    Put("notes/stray.doc", "");
    Put("pictures/torn.svg", "<svg");
    Put("terms/languages.yaml", "[{name: English, code: en}, {name: German, code: de}]");
    Put("terms/Menu.yaml", "\n\nplay: {en: Play}");
    Bake();
    // Nothing has changed since the first run, and `result` holds the second: mistakes must not be
    // lost to the cache.
    Bake();
    EXPECT_THAT(result.errors, UnorderedElementsAre(HasSubstr("notes/a.yaml:2: the palette has no colour $mauve"),
                                                    HasSubstr("need each other"), HasSubstr("stray.doc: nothing bakes"),
                                                    HasSubstr("torn.svg: rsvg-convert failed"),
                                                    HasSubstr("terms/Menu.yaml:3: 'de' is missing")));
}

TEST_F(BakerTest, APictureSetFillsItsDrawingsBlanks) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><circle r="3" fill="{}"/></svg>)";
    Put("settings/palette.yaml", "red: FF0000");
    Put("pictures/plain.svg", fmt::format(fmt::runtime(svg), "$red"));
    // Here the doubled braces are an argument and not part of the format, so they reach the file
    // as they stand, as the blank that set.yaml fills.
    Put("pictures/dots/_dot.svg", fmt::format(fmt::runtime(svg), "{{paint}}"));
    Put("pictures/dots/set.yaml", "{svg: _dot.svg, defaults: {paint: $red}, pictures: {red: {}, blue: {paint: blue}}}");
    Bake();
    // The set's red picture takes the default paint, $red, and so matches the plain drawing byte
    // for byte; blue overrides it.
    EXPECT_EQ(Baked("pictures/dots/red.png"), Baked("pictures/plain.png"));
    EXPECT_NE(Baked("pictures/dots/blue.png"), Baked("pictures/plain.png"));
}

TEST_F(BakerTest, PacksFollowTheSettingsRepeatAndAreOnlyWrittenWhenChanged) {
    Put("settings/_packs.yaml", "packs: {farm: [Farm, notes/moo]}");
    for (const char* path : {"notes/Farm/hay.txt", "notes/moo.txt", "notes/Farm.txt", "scenes/Farm.yaml"})
        Put(path, "[]");
    const nlohmann::json packs = Pack("first");
    // "Farm" takes in the folder notes/Farm and the scene Farm, and "notes/moo" its one file. The
    // file notes/Farm.txt is matched by neither and falls to shared-notes.
    EXPECT_EQ(packs["farm"]["files"], nlohmann::json({"notes/Farm/hay.txt", "notes/moo.txt", "scenes/Farm.json"}));
    EXPECT_EQ(packs["farm"]["sha256"], *Sha256::HexOfFile(folder / "first/farm.zip"));
    EXPECT_EQ(packs["shared-notes"]["files"], nlohmann::json({"notes/Farm.txt"}));
    // The entries hold each zip's digest, so equality means that packing again elsewhere gives the
    // same bytes.
    EXPECT_EQ(Pack("second"), packs);

    // Set back an hour, so that a rewrite would show however coarse the file system's times are.
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(folder / "first/farm.zip", longAgo);
    fs::remove(folder / "content/notes/Farm.txt");
    Pack("first");
    EXPECT_EQ(fs::last_write_time(folder / "first/farm.zip"), longAgo);
    // Its one file is gone, so the pack's old zip must go as well.
    EXPECT_FALSE(fs::exists(folder / "first/shared-notes.zip"));
    Put("notes/moo.txt", "{}");
    EXPECT_NE(Pack("first")["farm"]["sha256"], packs["farm"]["sha256"]);
}

TEST(RunProgram, PassesArgumentsUntouchedAndReportsFailure) {
    // No shell stands in between, so the variable, the semicolon and the star come out as written.
    EXPECT_EQ(RunProgram({"echo", "$HOME; *"}), "$HOME; *\n");
    EXPECT_THAT([] { RunProgram({"cat", "/no/such"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("/no/such")));
    // A program that cannot be found throws the same type as one that ran and failed.
    EXPECT_THROW(RunProgram({"no-such-program"}), std::runtime_error);
}

}  // namespace
}  // namespace Bake
