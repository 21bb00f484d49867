/*
 * Renders one SVG again and again with its blanks filled from keyed tracks, and joins the pictures
 * into a video. BakeVideo reads the description, renders the frames in parallel and hands them to
 * WriteTheora in order of time. For each frame, ValuesAt evaluates every track at that moment.
 */
#include "bake/video/Video.h"

#include <filesystem>

#include <fmt/format.h>

#include "bake/frame/Job.h"
#include "bake/frame/Parallel.h"
#include "bake/pictures/Pictures.h"
#include "bake/video/TheoraWriter.h"
#include "engine/math/AnimationCurve.h"

namespace Bake {
namespace {

/// Keys are [seconds, value], where the motion comes to rest, or [seconds, value, speed].
AnimationCurve ReadTrack(const Yaml& keys) {
    AnimationCurve track;
    for (const Yaml& key : keys.Items()) {
        const auto numbers = key.As<std::vector<float>>();
        if (numbers.size() != 2 && numbers.size() != 3)
            key.Fail("a key is [seconds, value] or [seconds, value, speed]");
        // The key [1, 5] gets speed 0, while [1, 5, 2] passes the speed 2 for both sides of the
        // key.
        const float speed = numbers.size() == 3 ? numbers[2] : 0;
        track.AddKey({numbers[0], numbers[1], speed, speed});
    }
    return track;
}

Yaml ValuesAt(const Yaml& tracks, float seconds) {
    std::vector<Yaml::Entry> values;
    for (const auto& [name, keys] : tracks.Entries()) {
        values.emplace_back(name,
                            Yaml::Plain(fmt::format("{:.3f}", ReadTrack(keys).Evaluate(seconds)), keys.GetPlace()));
    }
    return Yaml::Map(std::move(values), tracks.GetPlace());
}

}  // namespace

void BakeVideo(Job& job) {
    constexpr int FramesPerSecond = 30;
    const Yaml video = job.ReadYaml();
    video.AllowOnly({"svg", "seconds", "tracks"});
    const std::string svg =
        job.ReadSource(std::filesystem::path(job.Path()).replace_filename(video["svg"].As<std::string>()));
    // This also ensures that WriteTheora, which needs a first picture, gets at least 30.
    if (video["seconds"].As<float>() < 1) video["seconds"].Fail("a video lasts a second at least");

    // A part of a frame is dropped: 1.99 seconds make 59 pictures.
    std::vector<std::string> pictures(static_cast<std::size_t>(video["seconds"].As<float>() * FramesPerSecond));
    // Each call writes only its own slot of a vector that no longer grows, so the calls need no
    // lock and the order holds whichever finishes first. Frame 45 shows the tracks at 1.5 seconds.
    ParallelFor(pictures.size(), [&](std::size_t frame) {
        pictures[frame] =
            RenderSvg(job, FillBlanks(svg, ValuesAt(video["tracks"], float(frame) / FramesPerSecond), {}));
    });
    job.Write(job.OutputPath(".ogv"), WriteTheora(pictures, FramesPerSecond));
}

}  // namespace Bake
