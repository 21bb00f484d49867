/*
 * Times 10,000 downward raycasts against a grid of 1,000 boxes, and skips with an error unless
 * exactly half of them hit.
 */
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"

namespace {

constexpr int Boxes = 1000;
constexpr int Rays = 10'000;

// Lays boxes 40 to a row, 2 units apart: index 41 is column 1, row 1, so {2, 0, 2}.
Vec3 PlaceOfBox(int index) {
    const int column = index % 40, row = index / 40;
    return {2 * column, 0, 2 * row};
}

/// Every other ray falls between the boxes.
void Rays10k(benchmark::State& state) {
    const Runtime runtime({});
    for (int i = 0; i < Boxes; ++i) {
        SceneObject::Create("Box").AddComponent<BoxCollider>()->GetTransform().SetPosition(PlaceOfBox(i));
    }
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < Rays; ++i) {
            // Rays go in pairs: 2 and 3 both take box 1, the odd one shifted by 1 into the gap.
            const Vec3 above = PlaceOfBox(i / 2 % Boxes) + Vec3(i % 2, 10, 0.2f);
            hits += Physics::Raycast({above, Axis::Down}, 20) ? 1 : 0;
        }
        if (hits != Rays / 2) return state.SkipWithError("the wrong rays hit");
    }
}

BENCHMARK(Rays10k)->Unit(benchmark::kMillisecond);

}  // namespace
