#pragma once
// Boss 2's two whips, five links each; link 0, the slowest, governs the chain.
#include "bosses/records.h"

extern AimedBulletSlot gBoss2WhipUpperPool[5];
extern AimedBulletSlot gBoss2WhipLowerPool[5];
