/*
 * Runs the preview tool: parses the command line into options, opens an offscreen window, starts
 * the runtime on filtered content and has a Studio take the picture, which is saved as a PNG. A
 * scene goes to ShootScene and may be timed afterwards; without one the subjects go to
 * ShootSubjects. Failures reach the exit code by two ways, exceptions caught round main and
 * failures that are only logged.
 */
#include <chrono>

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "preview/LooksOnlyFiles.h"
#include "preview/Studio.h"

namespace {

void Declare(CLI::App& app, PreviewOptions& options) {
    const auto list = [&](const char* name, auto& values, const char* help) {
        // Values are joined by commas and an option takes one argument, so in `--turn 90,180
        // engines/brassick` the last word is still a subject.
        return app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false)->capture_default_str();
    };
    app.add_option("subjects", options.subjects, "Templates or models, such as engines/brassick");
    app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    app.add_option("--content", options.content, "A folder of loose baked files to use before the build's own");
    app.add_flag("-e,--evening", options.evening);
    app.add_flag("--together", options.together, "All subjects in one picture, to scale");
    app.add_option("--pitch", options.pitch, "How far the camera looks down")->capture_default_str();
    list("--turn", options.turns, "One picture for each; 180 faces the camera, 90 is as in a journey");
    list("--state", options.states, "Animator states to play; the subjects must be templates");
    list("--time", options.times, "One picture for each, that many seconds in");
    list("--hide", options.hidden, "Names of objects to switch off");
    list("--show", options.shown, "Names of objects to switch on");
    list("--size", options.size, "Of one picture: width,height")->expected(2)->check(CLI::Range(1, 4096));

    app.add_option("--scene", options.scene, "Shows a scene as the journey camera would, any subjects on its track");
    list("--at", options.at, "With --scene: the point to look at")->expected(3);
    app.add_option("--yaw", options.yaw, "With --scene")->capture_default_str();
    app.add_option("--distance", options.distance, "With --scene")->capture_default_str();
    app.add_option("--benchmark", options.benchmarkFrames,
                   "With --scene: times that many frames as the game draws them");
}

IntVec2 PictureSize(const PreviewOptions& options) {
    if (options.size.size() == 2) return {options.size[0], options.size[1]};
    if (options.together || !options.scene.empty()) return {1280, 720};
    // Many pictures are made smaller to share a sheet: two subjects at two turns and one time make
    // 4, so each is 400 square, while 3 pictures stay at 640.
    return IntVec2(options.subjects.size() * options.turns.size() * options.times.size() > 3 ? 400 : 640);
}

// Needs at least one frame, which Run checks. With an even number it gives the upper of the two
// middle times: of 4, the one at index 2.
double MedianFrameMilliseconds(int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Graphics::Get().Draw();
        // Waits until the drawing is done; without it the clock would mostly measure the handing
        // over of commands.
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

std::vector<std::shared_ptr<IFileSource>> FindContent(const PreviewOptions& options) {
    // The folders are sought beside the program itself, wherever it is started from. The link read
    // here is Linux's own.
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::vector<std::shared_ptr<IFileSource>> sources;
    for (const char* folder : {"test-baked", "baked"})
        sources.push_back(std::make_shared<LooksOnlyFiles>(beside / folder));
    if (!options.content.empty()) sources.push_back(std::make_shared<LooksOnlyFiles>(options.content));
    return sources;
}

void Run(const PreviewOptions& options) {
    // Made first and so destroyed last, after the studio and the runtime that draw with it.
    const Window window({.size = PictureSize(options), .mode = WindowMode::Offscreen});
    Runtime runtime({.content = FindContent(options)});
    Screen::Get().SetMetrics({.size = PictureSize(options)});

    Studio studio(runtime, options);
    if (options.scene.empty()) return studio.ShootSubjects().SavePng(options.output);
    studio.ShootScene().SavePng(options.output);
    // Printed before the benchmark, whose frames are drawn after the picture has been saved.
    fmt::print("{} triangles, {} draws\n", Graphics::Get().Stats().triangles, Graphics::Get().Stats().draws);
    if (options.benchmarkFrames > 0)
        fmt::print("{:.1f} ms a frame\n", MedianFrameMilliseconds(options.benchmarkFrames));
}

}  // namespace

int main(int argc, char** argv) try {
    PreviewOptions options;
    CLI::App app("Takes pictures of models, templates and scenes.");
    Declare(app, options);
    CLI11_PARSE(app, argc, argv);
    // Thrown inside main's own try, so it ends in the handler below with exit code 1.
    if (options.subjects.empty() && options.scene.empty()) throw std::invalid_argument("Name a subject or a --scene");

    bool failed = false;
    // Listens before Run starts, so failures while loading count too. A logged failure does not
    // stop the picture from being written, but the program still returns 1.
    const LogListener listener([&](const LogEntry& entry) {
        failed |= entry.IsFailure();
        if (entry.IsFailure()) fmt::print(stderr, "{} {}\n", entry.message, entry.stackTrace);
    });
    Run(options);
    return failed ? 1 : 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "preview: {}\n", failure.what());
    return 1;
}
