// Camera kinds of the camera rig and how a camera takes a new target.
#pragma once

namespace hunt {

enum class CameraType { GameCamera = 0, MiniGame = 1, Store = 2, Board = 3 };
enum class FollowType { All = 0, Follow = 1, LookAt = 2 };
enum class ShakeType { InAim = 0, Damaged = 1, TurrelShoot = 2 };

}  // namespace hunt
