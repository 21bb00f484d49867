/*
 * Times a frame that advances 10,000 running move tweens, then checks that every target stands
 * where the ease puts it.
 */
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

void Tweens10k(benchmark::State& state) {
    // At 1/60 s a frame this lasts 6,000,000 frames, so the tweens are still running when the
    // timing ends.
    constexpr float LongerThanTheRun = 1e5f;
    Runtime runtime({});
    std::vector<Transform*> movers;
    for (int i = 0; i < 10'000; ++i) movers.push_back(&SceneObject::Create("Mover").GetTransform());
    for (Transform* mover : movers) Tweens::Move(*mover, {1000, 0, 0}, LongerThanTheRun);

    for (auto _ : state) runtime.RunFrame(1 / 60.0f);

    // Move is given no ease, so this counts on OutQuad being its default.
    const float expected = 1000 * Eases::Of(Ease::OutQuad)(Time::Now() / LongerThanTheRun);
    const auto isOnItsWay = [&](Transform* mover) { return std::abs(mover->Position().x - expected) < 1e-4f; };
    if (!std::ranges::all_of(movers, isOnItsWay)) state.SkipWithError("The tweens have not moved their targets");
}

BENCHMARK(Tweens10k)->Unit(benchmark::kMicrosecond);

}  // namespace
