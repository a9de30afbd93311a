// Camera kinds of the camera rig and how a camera takes a new target.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class CameraType { GameCamera = 0, MiniGame = 1, Store = 2, Board = 3 };
enum class FollowType { All = 0, Follow = 1, LookAt = 2 };
enum class ShakeType { InAim = 0, Damaged = 1, TurrelShoot = 2 };

// EnumTraits finds a row of consecutive values by subtracting the first: Store is 2 - 0, so index
// 2. A new camera needs a row at its place in value order and a larger array size.
template <>
struct EnumMembers<CameraType> {
    static constexpr std::array<EnumMember<CameraType>, 4> kMembers{{
        {CameraType::GameCamera, "GameCamera"},
        {CameraType::MiniGame, "MiniGame"},
        {CameraType::Store, "Store"},
        {CameraType::Board, "Board"},
    }};
};

template <>
struct EnumMembers<FollowType> {
    static constexpr std::array<EnumMember<FollowType>, 3> kMembers{{
        {FollowType::All, "All"},
        {FollowType::Follow, "Follow"},
        {FollowType::LookAt, "LookAt"},
    }};
};

// A shake added to the enum without a row here still compiles but counts as unknown: Has gives
// false and Name gives "?".
template <>
struct EnumMembers<ShakeType> {
    static constexpr std::array<EnumMember<ShakeType>, 3> kMembers{{
        {ShakeType::InAim, "InAim"},
        {ShakeType::Damaged, "Damaged"},
        {ShakeType::TurrelShoot, "TurrelShoot"},
    }};
};

}  // namespace hunt
