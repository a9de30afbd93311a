// The scene's tag names that trigger handlers compare against.
#pragma once

#include <string>

namespace hunt {

class Tags {
public:
    static const std::string& Player() {
        static const std::string s = "Player";
        return s;
    }
    static const std::string& Witch() {
        static const std::string s = "Witch";
        return s;
    }
    static const std::string& PickUp() {
        static const std::string s = "PickUp";
        return s;
    }
    /// Monsters and robbers: what the hero's enemy detector reacts to.
    static const std::string& Enemy() {
        static const std::string s = "Enemy";
        return s;
    }
    static const std::string& PathPoint() {
        static const std::string s = "PathPoint";
        return s;
    }
};

}  // namespace hunt
