#pragma once
// Boss 2's two whips, five links each; link 0, the slowest, governs the chain.
//
// Fire throws every idle link from the whip's point on the boss (its corner + 194, and
// + 44 for the upper whip or + 244 for the lower), all along one line towards a point 24 px
// inside the ship's corner, at 260, 280, 300, 320 and 340 px/s, so the chain stretches as
// it flies. Move flies the active links and parks every link once link 0 has left its box
// (x -20 to 540, y -20 to 480, in both profiles) or a bomb runs; any link, flying or not,
// ends the ship on contact. Draw takes two random numbers in each of its five passes, whether
// or not the whip flies, and while link 0 flies draws the chain as four thick lines in warm
// colours.
#include "shapes/bosses/records.h"

extern AimedBulletSlot gBoss2WhipUpperPool[5];
extern AimedBulletSlot gBoss2WhipLowerPool[5];

void Boss2WhipUpperDraw();
void Boss2WhipUpperFire();
void Boss2WhipUpperMove();

void Boss2WhipLowerDraw();
void Boss2WhipLowerFire();
void Boss2WhipLowerMove();
