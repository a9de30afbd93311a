// Costs of the maths the game calls every frame per object: curve and gradient lookups, look
// rotations, Euler read-back and random draws.
#include <benchmark/benchmark.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"

namespace hunt {
namespace {

void BM_CurveEvaluate(benchmark::State& state) {
    AnimationCurve curve;
    // Key i sits at time i with value i * i, so the argument is the number of keys and the last
    // key is at argument - 1.
    for (int i = 0; i < state.range(0); ++i) {
        curve.AddKey(Keyframe{static_cast<float>(i), static_cast<float>(i * i), 1.0f, 1.0f});
    }
    float t = 0.0f;
    // A thousand steps cross the times from 0 to the argument, one unit past the last key: with 8
    // keys the step is 0.008, and about an eighth of the samples lie beyond time 7.
    const float step = static_cast<float>(state.range(0)) / 1000.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t = t > static_cast<float>(state.range(0)) ? 0.0f : t + step;
    }
}
BENCHMARK(BM_CurveEvaluate)->Arg(2)->Arg(8)->Arg(64);

void BM_GradientEvaluate(benchmark::State& state) {
    // Built once outside the loop, so the timing holds lookups only.
    const Gradient gradient(
        {{Color::red(), 0.0f}, {Color::green(), 0.3f}, {Color::blue(), 0.7f}, {Color::white(), 1.0f}},
        {{1.0f, 0.0f}, {0.0f, 1.0f}});
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gradient.Evaluate(t));
        t = t > 1.0f ? 0.0f : t + 0.001f;
    }
}
BENCHMARK(BM_GradientEvaluate);

void BM_LookRotation(benchmark::State& state) {
    Vector3 forward(0.3f, -0.2f, 1.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LookRotation(forward));
        // A changing input keeps the compiler from working out the rotation once and reusing it.
        forward.x += 1e-4f;
    }
}
BENCHMARK(BM_LookRotation);

void BM_EulerRoundTrip(benchmark::State& state) {
    float yaw = 0.0f;
    for (auto _ : state) {
        // Each pass times both conversions, angles to rotation and back, and only the yaw varies.
        benchmark::DoNotOptimize(EulerAngles(Euler(20.0f, yaw, 5.0f)));
        yaw += 0.1f;
    }
}
BENCHMARK(BM_EulerRoundTrip);

void BM_RandomRangeInt(benchmark::State& state) {
    // The fixed seed repeats the same draws in each run, which keeps runs comparable.
    RandomGenerator rng(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng.Range(0, 100));
    }
}
BENCHMARK(BM_RandomRangeInt);

void BM_RandomInsideUnitSphere(benchmark::State& state) {
    RandomGenerator rng(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng.InsideUnitSphere());
    }
}
BENCHMARK(BM_RandomInsideUnitSphere);

}  // namespace
}  // namespace hunt

BENCHMARK_MAIN();
