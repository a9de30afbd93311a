// Programmer-error checks. A failed assert names the broken rule and how to fix it, then aborts:
// these are never caused by a player or by content (content errors are reported by the loaders).
#pragma once

#include <cstdio>
#include <cstdlib>

#define HUNT_ASSERT(cond, message)                                                                           \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: assertion failed: %s\n  %s\n", __FILE__, __LINE__, #cond, message); \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
