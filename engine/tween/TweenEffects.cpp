// TweenManager's getter/setter versions of the shaped effects.
#include "engine/math/Random.h"
#include "engine/tween/EffectDrivers.h"
#include "engine/tween/TweenManager.h"

namespace hunt {

Tween TweenManager::Jump(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                         const Vector3& end, float jumpPower, int numJumps, float duration) {
    // Getter and setter are moved into a port that the driver reads and writes through. Linear
    // replaces the default OutQuad, which would otherwise bend the timing of the hops.
    return Create<JumpDriver<FunctionPort>>(duration, FunctionPort{std::move(getter), std::move(setter)}, end,
                                            jumpPower, numJumps)
        .SetEase(Ease::Linear);
}

Tween TweenManager::Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, float duration,
                          const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    using Port = AddOffsetPort<FunctionPort>;
    // The duration goes in twice, first as the tween's length and then as an argument of the
    // driver, and both must match. The seed is drawn here at creation, even if a delay holds the
    // shake back.
    return Create<ShakeDriver<Port>>(duration, Port{FunctionPort{std::move(getter), std::move(setter)}}, duration,
                                     strength, vibrato, randomness, fadeOut, Random::NextSeed())
        .SetEase(Ease::Linear);
}

Tween TweenManager::Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                          const Vector3& punch, float duration, int vibrato, float elasticity) {
    using Port = AddOffsetPort<FunctionPort>;
    // Unlike Shake, the driver gets neither a seed nor the duration.
    return Create<PunchDriver<Port>>(duration, Port{FunctionPort{std::move(getter), std::move(setter)}}, punch, vibrato,
                                     elasticity)
        .SetEase(Ease::Linear);
}

}  // namespace hunt
