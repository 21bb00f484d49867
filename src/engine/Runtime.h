#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/output/SoundOutput.h"
#include "engine/content/ContentSettings.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/Screen.h"

class IFileSource;
class TypeRegistry;

/// All that a run is given from outside, so that the same settings and touches give the same run.
struct RuntimeSettings {
    std::uint64_t seed = 1;
    ScreenMetrics screen;
    SoundOutput sound = SoundOutput::None;
    PlatformSettings platform;
    ContentSettings packs;
    /// These hide the packs, and later ones hide earlier ones.
    std::vector<std::shared_ptr<IFileSource>> content;
    /// Adds the game's types to the engine's.
    std::function<void(TypeRegistry&)> registerTypes;
};

/// One run of the engine: it owns every system and steps them through the frame. One exists at a time; when it goes
/// it destroys all objects and resets all static state, so that the next starts afresh.
class Runtime {
public:
    explicit Runtime(const RuntimeSettings& settings);
    ~Runtime();

    /// `draw`, when given, is called at the point of the frame where the picture is ready.
    void RunFrame(float realSeconds, const std::function<void()>& draw = nullptr);

private:
    struct Systems;

    void RunPhysics();

    std::unique_ptr<Systems> systems;
};
