// The pieces of the bot its players share: its eyes, what it wants, its stick and its fingers,
// and its account. The players (PanelPlay, HubPlay, HuntPlay) get it each frame they act.
//
// Lifecycle: the pieces belong to the AutoPlayer; a Body only points at them.
#pragma once

namespace hunt::bot {

class Fingers;
class Goals;
class Sight;
class Stick;
struct Report;

struct Body {
    Sight& sight;
    Goals& goals;
    Stick& stick;
    Fingers& fingers;
    Report& report;
};

}  // namespace hunt::bot
