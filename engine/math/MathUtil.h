// One include for the engine's maths: value types, scalar helpers, vector helpers and rotations.
// Curves, gradients and random numbers have their own headers (AnimationCurve.h, Gradient.h,
// Random.h) since most callers need only one of them.
#pragma once

#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"
