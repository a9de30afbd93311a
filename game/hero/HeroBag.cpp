#include "game/hero/HeroBag.h"
