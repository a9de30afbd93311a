#include "game/trade/ResourcesStack.h"
