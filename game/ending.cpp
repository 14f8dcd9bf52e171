/*
 * Defines the parade slots, zeroed so that all start inactive.
 */
#include "game/ending.h"

ParadeSlot gParadeSlots[8] = {};
