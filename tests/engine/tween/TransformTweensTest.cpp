// Transform shortcuts: world and local moves, single axes, the rotate modes, look-at, scale, jumps,
// shakes and punches landing exactly, and tweens on destroyed objects ending safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/AnimationCurve.h"

#include "TweenFixture.h"

namespace hunt {
namespace {

using test::Log;

// Runs the transform shortcuts frame by frame and compares the resulting pose with values worked
// out by hand. The tests build their objects through Object(), start tweens on them, advance the
// scene with Frames() and then check, where 60 frames make one second. End states that a tween
// writes directly are compared with exact equality, while halfway states and results that pass
// through a parent or a quaternion get a tolerance. The later tests leave poses aside and use the
// fixture's log to count callbacks when targets are killed or destroyed in the middle of a tween.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweens : public test::TweenFixture {
protected:
    // `at` is written to the local position, so with a parent it is in the parent's space and the
    // world position depends on the parent's pose and scale.
    Transform& Object(const Vector3& at = kVector3Zero, Transform* parent = nullptr) {
        Transform& t = Make("object", parent).transform();
        t.localPosition = at;
        return t;
    }
};

TEST_F(TransformTweens, MovesInWorldAndLocalSpace) {
    Transform& parent = Object({10, 0, 0});
    // The offset and the scale of the parent make world and local results differ. World (0, 5, 0)
    // becomes local ((0 - 10) / 2, 5 / 2, 0) = (-5, 2.5, 0), so a move that mixed up the two
    // spaces would fail.
    parent.localScale = Vector3(2.0f);
    Transform& world = Object({1, 0, 0}, &parent);
    Transform& local = Object({1, 0, 0}, &parent);
    DOMove(world, {0, 5, 0}, 1.0f);
    DOLocalMove(local, {1, 1, 1}, 1.0f);
    Frames(60);
    ExpectNear(world.position(), {0, 5, 0});
    ExpectNear(world.localPosition, {-5, 2.5f, 0});
    EXPECT_EQ(local.localPosition, Vector3(1, 1, 1)) << "lands exactly";
}

TEST_F(TransformTweens, SingleAxisMovesLeaveTheOtherAxesFree) {
    Transform& t = Object({0, 0, 7});
    // Three tweens share one transform, so each must write its own axis alone, or the last one to
    // step would undo the others. After 30 frames x is half way to 4, y has already ended at 2,
    // and z is half way from 7 to 9, giving (2, 2, 8).
    DOMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    DOMoveY(t, 2.0f, 0.5f).SetEase(Ease::Linear);
    DOLocalMoveZ(t, 9.0f, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    ExpectNear(t.position(), {2, 2, 8}, 1e-3f);
    Frames(30);
    EXPECT_EQ(t.position(), Vector3(4, 2, 9));
}

TEST_F(TransformTweens, RotateModes) {
    struct Case {
        const char* name;
        Vector3 startEuler;
        Vector3 euler;
        RotateMode mode;
        // The rotation after 15 of 60 linear frames. It tells apart paths that share an end: a 720
        // degree spin ends where it began, but a quarter of it is 180 degrees. For the fast case,
        // 350 to 30 is a turn of 40 degrees, and a quarter of that reaches 360, which is 0.
        Quaternion atQuarter;
        // For the two add modes the order of the product is what counts: the added turn stands on
        // the right for the object's own axis and on the left for the world axis. The start pitch
        // of 90 degrees makes the two orders give different rotations.
        Quaternion atEnd;
    } cases[] = {
        {"fast goes the short way through 0",
         {0, 350, 0},
         {0, 30, 0},
         RotateMode::Fast,
         Euler(0, 0, 0),
         Euler(0, 30, 0)},
        {"beyond 360 spins the whole way",
         {0, 0, 0},
         {0, 720, 0},
         RotateMode::FastBeyond360,
         Euler(0, 180, 0),
         kQuaternionIdentity},
        {"local axis add turns about its own up",
         {90, 0, 0},
         {0, 0, 40},
         RotateMode::LocalAxisAdd,
         Euler(90, 0, 0) * Euler(0, 0, 10),
         Euler(90, 0, 0) * Euler(0, 0, 40)},
        {"world axis add turns about world up",
         {90, 0, 0},
         {0, 40, 0},
         RotateMode::WorldAxisAdd,
         Euler(0, 10, 0) * Euler(90, 0, 0),
         Euler(0, 40, 0) * Euler(90, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Object();
        t.SetEulerAngles(c.startEuler);
        DORotate(t, c.euler, 1.0f, c.mode).SetEase(Ease::Linear);
        Frames(15);
        EXPECT_LT(Angle(t.rotation(), c.atQuarter), 0.1f);
        Frames(45);
        EXPECT_LT(Angle(t.rotation(), c.atEnd), 1e-2f);
    }
}

TEST_F(TransformTweens, QuaternionRotationAndLookAt) {
    Transform& parent = Object();
    // With the parent turned by 90 degrees, writing the 45 degrees as a world rotation would leave
    // a local yaw of -45, and the check would fail.
    parent.SetEulerAngles({0, 90, 0});
    Transform& t = Object({0, 0, 0}, &parent);
    DOLocalRotateQuaternion(t, Euler(0, 45, 0), 0.5f);
    Frames(30);
    EXPECT_LT(Angle(t.localRotation, Euler(0, 45, 0)), 1e-3f);

    Transform& looker = Object({1, 0, 1});
    DOLookAt(looker, {6, 0, 6}, 0.5f);
    Frames(30);
    // The target is a point and not a direction: (6, 0, 6) - (1, 0, 1) = (5, 0, 5), which
    // normalizes to the same vector as (1, 0, 1).
    ExpectNear(looker.forward(), Normalized(Vector3(1, 0, 1)), 1e-3f);
}

TEST_F(TransformTweens, Scales) {
    Transform& all = Object();
    Transform& one = Object();
    DOScale(all, 2.0f, 0.5f);
    DOScaleY(one, 3.0f, 0.5f);
    Frames(30);
    EXPECT_EQ(all.localScale, Vector3(2.0f));
    EXPECT_EQ(one.localScale, Vector3(1, 3, 1));
}

TEST_F(TransformTweens, FromStartsAtTheGivenValueAndEndsWhereItWas) {
    Transform& t = Object({1, 2, 3});
    DOMove(t, {0, 10, 0}, 0.5f).From();
    // No frame has run yet, so this holds only if From() writes the given value at once. The
    // position it found, (1, 2, 3), becomes the end of the move.
    EXPECT_EQ(t.position(), Vector3(0, 10, 0));
    Frames(30);
    EXPECT_EQ(t.position(), Vector3(1, 2, 3));
}

TEST_F(TransformTweens, JumpsRiseByTheirPowerAndLandExactly) {
    struct Case {
        int jumps;
        float power;
    } cases[] = {{1, 2.0f}, {3, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps");
        Transform& t = Object({0, 1, 0});
        const Vector3 end(4, 3, 2);
        DOJump(t, end, c.power, c.jumps, 1.0f);
        float highest = -1.0f;
        // Starts far above any real height so that the first touchdown replaces it. With a single
        // jump no inner touchdown exists and it keeps this value, which is why the check below is
        // made for several jumps only.
        float lowestInside = 1e9f;
        for (int frame = 1; frame <= 60; ++frame) {
            Frames(1);
            const float along = static_cast<float>(frame) / 60.0f;
            // The ground line climbs from y = 1 to y = 3 in step with time, so at frame 30 it is
            // at 2 and a jump with power 2 should be at y = 4.
            const float aboveLine = t.position().y - (1.0f + 2.0f * along);
            highest = std::max(highest, aboveLine);
            // Three jumps touch down every 60 / 3 = 20 frames, at frames 20 and 40; frame 60 is
            // the landing and is left out. A new case needs a jump count that divides 60, or the
            // touchdowns fall between frames.
            if (frame < 60 && frame % (60 / c.jumps) == 0) lowestInside = std::min(lowestInside, std::fabs(aboveLine));
            EXPECT_GE(aboveLine, -1e-4f) << "hops stay above the straight line";
        }
        // The peaks fall on sampled frames: 30 for one jump, and 10, 30 and 50 for three.
        EXPECT_NEAR(highest, c.power, 0.01f);
        if (c.jumps > 1) {
            EXPECT_LT(lowestInside, 1e-3f) << "touches down between hops";
        }
        EXPECT_EQ(t.position(), end);
    }
}

TEST_F(TransformTweens, ShakesReturnExactlyToWhereTheyStarted) {
    enum class Kind { Position, Rotation, Scale };
    struct Case {
        const char* name;
        Kind kind;
    } cases[] = {{"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Object({3, 4, 5});
        // A start pose away from zero, identity and unit scale, so a shake that merely reset the
        // transform would not pass.
        t.localRotation = Euler(10, 20, 30);
        t.localScale = Vector3(1.5f);
        const Vector3 position = t.localPosition;
        const Quaternion rotation = t.localRotation;
        const Vector3 scale = t.localScale;
        switch (c.kind) {
            case Kind::Position:
                DOShakePosition(t, 1.0f, 0.5f);
                break;
            case Kind::Rotation:
                DOShakeRotation(t, 1.0f, 30.0f);
                break;
            case Kind::Scale:
                DOShakeScale(t, 1.0f, 0.3f);
                break;
        }
        float earlyMax = 0.0f;
        float lateMax = 0.0f;
        // Stops one frame short of the end. The last step runs on its own below, so the exact
        // return is checked right where the shake finishes.
        for (int frame = 1; frame < 60; ++frame) {
            Frames(1);
            float offset = 0.0f;
            switch (c.kind) {
                case Kind::Position:
                    offset = Distance(t.localPosition, position);
                    break;
                case Kind::Rotation:
                    offset = Angle(t.localRotation, rotation);
                    break;
                case Kind::Scale:
                    offset = Distance(t.localScale, scale);
                    break;
            }
            if (c.kind == Kind::Position) {
                EXPECT_LE(offset, 0.5f + 1e-4f) << "never further than the strength";
            }
            // Compares the largest offset of the first 15 frames with that of frames 45 to 59.
            // Single frames would not do, since a shake can pass near its start at any moment.
            if (frame <= 15) earlyMax = std::max(earlyMax, offset);
            if (frame >= 45) lateMax = std::max(lateMax, offset);
        }
        EXPECT_GT(earlyMax, 0.0f) << "it did shake";
        EXPECT_LT(lateMax, earlyMax) << "fading out";
        Frames(1);
        // All three parts are checked for each kind, so a position shake that disturbed rotation
        // or scale would show up too.
        EXPECT_EQ(t.localPosition, position);
        EXPECT_EQ(t.localRotation, rotation);
        EXPECT_EQ(t.localScale, scale);
    }
}

TEST_F(TransformTweens, AShakeWithAZeroAxisStaysInItsPlane) {
    Transform& t = Object();
    DOShakePosition(t, 1.0f, Vector3(1, 1, 0), 20, 180.0f, false);
    bool movedInPlane = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        EXPECT_EQ(t.localPosition.z, 0.0f);
        // Without this flag a shake that did nothing at all would pass, because z would stay 0 as
        // well.
        movedInPlane = movedInPlane || t.localPosition.x != 0.0f || t.localPosition.y != 0.0f;
    }
    EXPECT_TRUE(movedInPlane);
    EXPECT_EQ(t.localPosition, kVector3Zero);
}

TEST_F(TransformTweens, PunchesKickAndSpringBack) {
    Transform& t = Object();
    DOPunchScale(t, Vector3(0.5f), 0.5f, 6, 0.5f);
    float biggest = 0.0f;
    // Runs 29 of the 30 frames and keeps the largest scale seen. The punch of 0.5 on a scale of 1
    // must get past 1.3, and the 30th frame must then give exactly 1 again.
    for (int frame = 0; frame < 29; ++frame) {
        Frames(1);
        biggest = std::max(biggest, t.localScale.x);
    }
    EXPECT_GT(biggest, 1.3f);
    Frames(1);
    EXPECT_EQ(t.localScale, Vector3(1.0f));
}

TEST_F(TransformTweens, ShortcutsTargetTheirTransform) {
    Transform& a = Object();
    Transform& b = Object();
    DOMove(a, {1, 0, 0}, 1.0f).OnKill(Note("a move kill"));
    DOScale(a, 2.0f, 1.0f).OnKill(Note("a scale kill"));
    DOMove(b, {1, 0, 0}, 1.0f).OnKill(Note("b kill"));
    Frames(10);
    // No SetTarget call was made, so the shortcuts themselves must have registered the transform's
    // address as the target. Both tweens of `a` are found and killed in the order they were made.
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_EQ(log, (Log{"a move kill", "a scale kill"}));
    EXPECT_TRUE(Tweens::IsTweening(&b));
}

TEST_F(TransformTweens, DestroyedTargetsEndTheirTweensSafely) {
    enum class How { Deferred, Immediate, ParentDestroyed, FromItsOwnCallback };
    struct Case {
        const char* name;
        How how;
    } cases[] = {{"destroyed at the end of the frame", How::Deferred},
                 {"destroyed at once", How::Immediate},
                 {"its parent destroyed", How::ParentDestroyed},
                 {"destroyed by its own OnUpdate", How::FromItsOwnCallback}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Transform& parent = Object();
        Transform& t = Object({0, 0, 0}, &parent);
        GameObject& object = t.gameObject();
        Tween move = DOMove(t, {5, 0, 0}, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
        // An endless tween cannot finish by itself, so its kill callback can only come from the
        // destruction of the object.
        Tween spin = DORotate(t, {0, 90, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo).OnKill(Note("spin kill"));
        if (c.how == How::FromItsOwnCallback) {
            // The frame is fixed now and lies inside the one-second move. The callback then
            // destroys the target while the step of that very tween is still running.
            const auto destroyAt = Time::frameCount + 10;
            move.OnUpdate([this, &object, destroyAt] {
                if (Time::frameCount == destroyAt) scene->DestroyImmediate(object);
            });
        }
        Frames(5);
        switch (c.how) {
            case How::Deferred:
                scene->Destroy(object);
                break;
            case How::Immediate:
                scene->DestroyImmediate(object);
                break;
            case How::ParentDestroyed:
                scene->Destroy(parent.gameObject());
                break;
            case How::FromItsOwnCallback:
                break;
        }
        // Two seconds is longer than the move, so a tween that survived its object would reach its
        // end and log "complete".
        Frames(120);
        EXPECT_EQ(std::count(log.begin(), log.end(), "kill"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "spin kill"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 0);
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(spin.IsActive());
        if (c.how == How::FromItsOwnCallback) scene->Destroy(parent.gameObject());
    }
}

TEST_F(TransformTweens, APausedTweenStillEndsWithItsObject) {
    Transform& t = Object();
    Tween move = DOMove(t, {1, 0, 0}, 1.0f).OnKill(Note("kill"));
    // A paused tween makes no progress, so the loss of its object has to be noticed even when
    // there is nothing to advance.
    move.Pause();
    scene->Destroy(t.gameObject());
    Frames(2);
    EXPECT_EQ(log, (Log{"kill"}));
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TransformTweens, ASequenceGoesOnWithoutATweenWhoseObjectWasDestroyed) {
    Transform& doomed = Object();
    Transform& kept = Object();
    Sequence s = tweens()
                     .CreateSequence()
                     .Append(DOMove(doomed, {1, 0, 0}, 0.5f).OnKill(Note("doomed kill")))
                     .Append(DOMove(kept, {2, 0, 0}, 0.5f))
                     .OnComplete(Note("complete"));
    // The sequence is planned as 0.5 s for each move. The first object goes after 10 frames, and
    // 60 more frames take the sequence past its full second, so the second move and OnComplete
    // must both have happened.
    Frames(10);
    scene->Destroy(doomed.gameObject());
    Frames(60);
    EXPECT_EQ(kept.position(), Vector3(2, 0, 0));
    EXPECT_EQ(log, (Log{"doomed kill", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TransformTweens, CurveEaseShapesAMove) {
    Transform& t = Object();
    // A curve that overshoots to 1.5 at its middle and settles at 1.
    AnimationCurve curve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.5f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}};
    // The curve's keys run from 0 to 2 while the tween lasts 1 s, so the curve is stretched over
    // the whole tween. Half way it gives 1.5, hence x = 1.5 * 2 = 3, beyond the end value; at the
    // end it gives 1, hence x = 2.
    DOMoveX(t, 2.0f, 1.0f).SetEase(curve);
    Frames(30);
    EXPECT_NEAR(t.position().x, 3.0f, 1e-2f);
    Frames(30);
    EXPECT_NEAR(t.position().x, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace hunt
