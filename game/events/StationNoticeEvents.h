// The station notice: one short line a station says on the screen when it does nothing for the
// player ("BAG EMPTY" at a buyer with nothing to buy, "NO COINS" at the construction site). Raised
// by the stations, shown by the notice banner of the interface.
#pragma once

#include <string>

#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "engine/ui/Image.h"

namespace hunt {

struct StationNoticeEvents {
    /// Text, colour of the text, icon beside it.
    static inline Channel<std::string, Color, Sprite> ShowNoticeAction{"StationNotice.ShowNoticeAction"};
};

}  // namespace hunt
