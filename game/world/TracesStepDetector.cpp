#include "game/world/TracesStepDetector.h"
