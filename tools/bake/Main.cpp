/*
 * Turns the command line into one bake and an exit code. Declare binds the options to an Options
 * object, BakeAll runs the Baker over the sources, and the packs and loose files are written from
 * its result. That result holds only digests, so both writers also get the cache that has the
 * bytes.
 */
#include <CLI/CLI.hpp>

#include "bake/Kinds.h"
#include "bake/frame/Baker.h"
#include "bake/packs/LooseFiles.h"
#include "bake/packs/Packs.h"

namespace Bake {
/// Written by cmake/DigestCode.cmake.
CodeDigests OwnCodeDigests();
}  // namespace Bake

namespace {

struct Options {
    std::vector<std::filesystem::path> sourceFolders;
    std::filesystem::path packFolder;
    std::filesystem::path looseFolder;
    std::filesystem::path cacheFolder = Bake::Cache::UsualFolder();
    std::string only;
    bool isVerbose = false;
};

void Declare(CLI::App& app, Options& options) {
    app.add_option("sources", options.sourceFolders, "The folder to bake, then any that it borrows from")
        ->required()
        ->check(CLI::ExistingDirectory);
    CLI::Option* packs = app.add_option("--packs", options.packFolder, "Write the packs and their catalogue here");
    app.add_option("--loose", options.looseFolder, "Write the baked files here, unpacked");
    // A bake of some sources yields only some outputs, so this cannot be combined with --packs;
    // --loose still can.
    app.add_option("--only", options.only, "Bake only the sources whose path starts like this")->excludes(packs);
    app.add_option("--cache", options.cacheFolder, "Where results are kept between bakes")->capture_default_str();
    app.add_flag("-v,--verbose", options.isVerbose, "List what was baked, and how long it took");
}

bool BakeAll(const Options& options) {
    const Bake::Sources sources(options.sourceFolders);
    const Bake::Cache cache(options.cacheFolder);
    const Bake::BakeResult result =
        Bake::Baker(sources, cache, Bake::AllKinds(), Bake::OwnCodeDigests()).Run(options.only);

    if (options.isVerbose) {
        for (const auto& [path, seconds] : result.secondsBySource) fmt::print("{:7.2f} s  {}\n", seconds, path);
    }
    for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
    // One error is enough to stop before anything is written, so packs from an earlier bake stay
    // as they were. What did bake is in the cache for the next run.
    if (!result.errors.empty()) return false;

    if (!options.packFolder.empty()) Bake::WritePacks(result.outputs, sources, cache, options.packFolder);
    if (!options.looseFolder.empty()) Bake::WriteLooseFiles(result.outputs, cache, options.looseFolder);
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes the game's content from its text sources.");
    Options options;
    Declare(app, options);
    // Returns from main by itself after --help or a parse error, so BakeAll sees only options that
    // passed their checks.
    CLI11_PARSE(app, argc, argv);
    return BakeAll(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return EXIT_FAILURE;
}
