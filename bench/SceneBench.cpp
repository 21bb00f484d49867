/*
 * Times three scene costs: frame callbacks on 10,000 components, making 1,000 copies of a
 * ten-object template, and destroying them. Settings registers Mover and serves the template from
 * memory, so the runtime has both before the asset is asked for. Populate and Depopulate fill and
 * empty the scene, and whichever of them is not being measured runs while the timer is paused.
 * Each benchmark checks its outcome and skips with an error if the work was not done.
 */
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/assets/ContentFiles.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/ObjectTemplate.h"

namespace {

constexpr float FrameSeconds = 1 / 60.0f;
constexpr int Copies = 1000;

class Mover : public SceneComponent {
public:
    static void Describe(TypeBuilder<Mover>& type) { type.Field("speed", &Mover::speed); }

private:
    void OnFrame() override {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Axis::Right * speed * Time::DeltaTime());
    }

    float speed = 1;
};

/// With the template "ten": a root and nine children, each with a component and a field to set.
RuntimeSettings Settings() {
    // Plain text, not a format string, so its braces are single; the fmt strings below double
    // theirs to get one.
    const std::string mover = R"("position": [1, 2, 3], "components": {"Mover": {"speed": 2}})";
    std::string children;
    for (int i = 1; i < 10; ++i) children += fmt::format(R"({}{{"name": "Part{}", {}}})", i > 1 ? "," : "", i, mover);

    const auto files = std::make_shared<MemoryFiles>();
    files->Add("templates/ten.json", fmt::format(R"({{"name": "Ten", {}, "children": [{}]}})", mover, children));
    RuntimeSettings settings;
    settings.content = {files};
    settings.registerTypes = [](TypeRegistry& types) { types.Add<Mover>(); };
    return settings;
}

void Populate(const AssetRef<ObjectTemplate>& original) {
    for (int i = 0; i < Copies; ++i) Instantiate(original);
}

void Depopulate(Runtime& runtime) {
    for (const Transform& root : Scene::Roots()) Destroy(root.GetObject());
    // Destroyed objects stay until a frame ends, so one has to run before the scene is empty.
    runtime.RunFrame(FrameSeconds);
}

void Callbacks10k(benchmark::State& state) {
    Runtime runtime(Settings());
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("Mover").AddComponent<Mover>();
    // Keeps the objects' first frame out of the timing.
    runtime.RunFrame(FrameSeconds);
    for (auto _ : state) runtime.RunFrame(FrameSeconds);

    for (const Transform& each : Scene::Roots()) {
        // At speed 1 an object's x equals the time passed, so a ratio more than 1% off shows
        // missed movement.
        if (std::abs(each.Position().x / Time::Now() - 1) > 0.01f) return state.SkipWithError("an object lagged");
    }
}

void Instantiate1kx10(benchmark::State& state) {
    Runtime runtime(Settings());
    const auto original = RequireAsset<ObjectTemplate>("ten");
    for (auto _ : state) {
        Populate(original);
        state.PauseTiming();
        // Ten Movers a copy, the root's and nine children's: 10,000 in all.
        if (Scene::FindComponents<Mover>().size() != 10 * Copies) return state.SkipWithError("copies are missing");
        Depopulate(runtime);
        state.ResumeTiming();
    }
}

/// Includes the frame at whose end they go.
void Destroy1kx10(benchmark::State& state) {
    Runtime runtime(Settings());
    const auto original = RequireAsset<ObjectTemplate>("ten");
    for (auto _ : state) {
        state.PauseTiming();
        Populate(original);
        runtime.RunFrame(FrameSeconds);
        state.ResumeTiming();
        Depopulate(runtime);
        if (Scene::Roots().Count() != 0) return state.SkipWithError("copies are left");
    }
}

BENCHMARK(Callbacks10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Instantiate1kx10)->Unit(benchmark::kMillisecond);
BENCHMARK(Destroy1kx10)->Unit(benchmark::kMillisecond);

}  // namespace
