/*
 * Owns one run of the game and plays it frame by frame on a simulated clock. Most commands come
 * down to `Step`, which runs a frame, times it, and lets `errors` throw if the game has logged a
 * failure. `Settings` is built anew for each start of the game, while the data folder, the pack
 * server and the error watch live on across restarts. Commands that draw call `NeedWindow` first,
 * so a run without pictures opens no window.
 */
#include "playtest/Playthrough.h"

#include <ostream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentReference.h"
#include "engine/content/ContentSystem.h"
#include "engine/input/AppLifecycle.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "playtest/TouchProbe.h"
#include "playtest/measure/FrameTimes.h"
#include "playtest/script/PlayFailure.h"

namespace Playtest {
namespace {

/// The first of them also uploads and compiles, so the median is reported.
constexpr int MeasuredDraws = 5;
/// A finger's last movement and its lift each take one.
constexpr int FramesToLift = 2;

/// Far less than a journey's pack, so that its download falls silent part of the way.
constexpr std::size_t StallingBytes = 4096;

std::unique_ptr<LoopbackServer> StartPackServer(const std::string& kind) {
    if (kind.empty()) return nullptr;
    auto server = std::make_unique<LoopbackServer>();
    LoopbackServer::Reply shape;
    if (kind == "stalling") shape.stallAfter = StallingBytes;
    server->ServeFolder(Device::ProgramFolder() / "content", shape);
    return server;
}

}  // namespace

AppSettings Playthrough::Settings() {
    AppSettings settings = options.app;
    if (packServer) settings.runtime.packs.remoteUrl = packServer->Url();
    if (settings.runtime.platform.dataFolder.empty()) {
        // Made at the first start and then kept, so that a restarted game finds what the one
        // before it saved.
        if (!dataFolder) dataFolder.emplace();
        settings.runtime.platform.dataFolder = dataFolder->Path();
    }
    settings.beforeStart = [state = options.state, buses = options.silencedBuses] {
        state.Apply();
        for (const std::string& bus : buses) Audio::Get().Mixer().Silence(bus);
    };
    settings.runtime.registerTypes = [](TypeRegistry& types) { types.Add<TouchProbe>(); };
    if (!options.soundFile.empty()) settings.runtime.sound = SoundOutput::Recording;
    return settings;
}

// The initializers run in the order of the members' declaration, and `Settings` reads `options`,
// `packServer` and `dataFolder`, so those must stay declared before `app`. The monkey gets the
// seed's complement, which keeps its source from starting on the same number as the game's.
Playthrough::Playthrough(const Options& given, std::ostream& output)
    : options(given),
      output(output),
      echo([this](const LogEntry& entry) {
          if (options.isVerbose)
              Print(fmt::format("[{:7.2f}] {} {}", Time::RealNow(), entry.message, entry.stackTrace));
      }),
      packServer(StartPackServer(options.packServer)),
      app(std::in_place, Settings()),
      monkey(~options.app.runtime.seed) {
    app->RunFrame(FrameSeconds());
}

void Playthrough::Step(const std::function<void()>& draw) {
    if (AppLifecycle::IsQuitting()) throw PlayFailure("the game has quit");
    const double milliseconds = ProcessorMillisecondsOf([&] { app->RunFrame(FrameSeconds(), draw); });
    // Drawn frames are left out, so that the logic times do not include drawing.
    if (!draw) logicMilliseconds.push_back(milliseconds);
    errors.Check();

    // Downloads take real time, so the simulated clock must not race past them.
    if (ContentSystem::Get().IsDownloading()) std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds()));
}

void Playthrough::Wait(float seconds) {
    // The time is rounded to whole frames: at 60 a second, 0.5 seconds plays 30, and 0.004 seconds
    // plays none.
    for (int left = FramesIn(seconds); left > 0; --left) Step();
}

void Playthrough::LetMonkeyPlay(float seconds) {
    // One second at 60 frames a second gives 60 frames of play, then two more, at 0 and -1, in
    // which the fingers are up.
    for (int left = FramesIn(seconds); left > -FramesToLift; --left) {
        left > 0 ? monkey.Act(FrameSeconds()) : monkey.LetGo();
        Step();
        // The monkey's back key may have asked the game to quit, and the next `Step` would throw
        // if that stood.
        AppLifecycle::Get().CancelQuit();
    }
}

void Playthrough::SaveScreenshot(const std::string& path) {
    NeedWindow();
    Step([&] { Graphics::Get().Capture().SavePng(path); });
}

void Playthrough::PrintStats() {
    NeedWindow();
    std::vector<double> drawMilliseconds;
    for (int i = 0; i < MeasuredDraws; ++i) {
        // The frame is played by `Step`, but the time kept here is that of the draw alone.
        Step([&] { drawMilliseconds.push_back(MillisecondsOf([this] { DrawAndWait(); })); });
    }

    Print(fmt::format("logic_median_ms {:.3f}", Percentile(logicMilliseconds, 0.5)));
    Print(fmt::format("logic_p99_ms {:.3f}", Percentile(logicMilliseconds, 0.99)));
    Print(fmt::format("logic_max_ms {:.3f}", Percentile(logicMilliseconds, 1)));
    Print(fmt::format("draw_ms {:.3f}", Percentile(drawMilliseconds, 0.5)));
    Print(fmt::format("draws {}", Graphics::Get().Stats().draws));
    Print(fmt::format("triangles {}", Graphics::Get().Stats().triangles));
    Print(fmt::format("objects {}", Scene::Objects(Inactive::Include).size()));
    logicMilliseconds.clear();
}

void Playthrough::PrintStartTime() {
    // The game goes before the window, which has to outlast it. Failures logged on the way out are
    // thrown before the timing starts.
    app.reset();
    window.reset();
    errors.Check();
    const double milliseconds = MillisecondsOf([this] {
        // Opened inside the timed part, so the window's creation counts as well.
        NeedWindow();
        app.emplace(Settings());
        app->RunFrame(FrameSeconds(), [this] { DrawAndWait(); });
    });
    errors.Check();
    Print(fmt::format("start_ms {:.1f}", milliseconds));
}

void Playthrough::PrintLoadTime(const std::string& scene) {
    NeedWindow();
    if (!ContentSystem::Get().HasScene(scene)) throw PlayFailure("there is no scene {}", scene);
    const auto draw = [this] { DrawAndWait(); };
    Step(draw);  // As in the game, the scene before has been drawn: what it shares with the next is uploaded.
    const double milliseconds = MillisecondsOf([&] {
        // The load is waited for by playing drawn frames, so their time is part of the result, and
        // a failure logged meanwhile throws out of the loop.
        const ContentOperation load = ContentReference(scene).LoadSceneAsync();
        while (!load.IsDone()) Step(draw);
        if (!load.Succeeded()) throw PlayFailure("{} did not load: {}", scene, load.Error());
        Step(draw);  // The swap came at the end of the last one, so this is the new scene's first.
    });
    Print(fmt::format("load_ms {:.1f}", milliseconds));
}

void Playthrough::Print(std::string_view line) { output << line << std::endl; }

void Playthrough::Restart() {
    // The old game is gone before the new one is set up, and what it logged while ending is judged
    // by itself.
    app.reset();
    errors.Check();
    app.emplace(Settings());
    app->RunFrame(FrameSeconds());
}

void Playthrough::Finish() {
    // The recording is taken before the game ends, so it holds nothing of the shutdown.
    if (!options.soundFile.empty() && !Files::WriteAtomically(options.soundFile, Audio::Get().RecordedWave())) {
        throw PlayFailure("cannot write {}", options.soundFile);
    }
    app.reset();
    errors.Check();
    // Comes last, so that an expected error may still arrive while the game shuts down.
    errors.CheckAllExpectedCame();
}

void Playthrough::DrawAndWait() {
    Graphics::Get().Draw();
    // Waits for the picture to be finished, so that the measured times cover the drawing and not
    // just its submission. The window must exist by now.
    window->WaitUntilDrawn();
}

void Playthrough::NeedWindow() {
    if (!window) window.emplace(WindowSettings{.size = options.app.runtime.screen.size, .mode = WindowMode::Offscreen});
}

}  // namespace Playtest
