/*
 * Numbers each object and frees its life block once the last holder lets go.
 */
#include "engine/core/Object.h"

namespace hunt {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : life_(new LifeBlock), instanceId_(g_nextInstanceId++) {}

Object::~Object() {
    life_->alive = false;
    if (--life_->refs == 0) {
        delete life_;
    }
}

}  // namespace hunt
