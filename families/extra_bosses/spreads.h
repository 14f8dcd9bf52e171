#pragma once
// Aimed spreads and rings of bosses 4 to 8: V volleys of n members; member m of volley g
// is record g * n + m.
//
// A volley leaves one muzzle fixed to the boss's corner in one call, aimed at the point 20 px
// right of and below the ship's corner. A spread sets its members 12 degrees apart about the
// aim, the middle one on it; a ring turns record k of the pool k steps (30 or 12 degrees) from
// the aim, so the first member of every ring flies at the target.
//
// Schedule advances every record's volley timer, fires the records of the volley whose tick
// the timers read (through Fire: a spread passes the record and the first record of its
// volley, a ring the record alone), then sends the timers that reached the restart value back
// to 0; the timers therefore read 1 to the restart value. Fire starts a record only if it is
// idle. Move flies the records in flight along their angles, parks them past x -20, x 640,
// y -20 or y 480 (on both screens) or under a bomb, and ends the ship on contact; the bullet
// flies on. Draw shows every record, parked ones outside the clip rectangle; the pools drawn
// from the seven-cell strip step their animation at every draw.
//
// No stage calls the Schedule of Boss4Ring12A, Boss4Ring12B or Boss6Ring30.
#include "shapes/enemies/records.h"

// Boss 4.
extern AimedBulletSlot gBoss4Ring12APool[72];
extern AimedBulletSlot gBoss4Ring12BPool[72];
extern AimedBulletSlot gBoss4Spread3APool[15];
extern AimedBulletSlot gBoss4Spread3BPool[15];

// Boss 5.
extern AimedBulletSlot gBoss5Spread7APool[35];
extern AimedBulletSlot gBoss5Spread7BPool[35];
extern AimedBulletSlot gBoss5Spread5APool[25];
extern AimedBulletSlot gBoss5Spread5BPool[25];

// Bosses 6 to 8.
extern AimedBulletSlot gBoss6Ring30Pool[300];
extern AimedBulletSlot gBoss7Ring12APool[72];
extern AimedBulletSlot gBoss7Ring12BPool[72];
extern AimedBulletSlot gBoss8Ring30Pool[300];

void Boss4Ring12ADraw();
void Boss4Ring12AFire(int i);
void Boss4Ring12ASchedule();
void Boss4Ring12AMove();

void Boss4Ring12BDraw();
void Boss4Ring12BFire(int i);
void Boss4Ring12BSchedule();
void Boss4Ring12BMove();

void Boss4Spread3ADraw();
void Boss4Spread3AFire(int i, int first);
void Boss4Spread3ASchedule();
void Boss4Spread3AMove();

void Boss4Spread3BDraw();
void Boss4Spread3BFire(int i, int first);
void Boss4Spread3BSchedule();
void Boss4Spread3BMove();

void Boss5Spread7ADraw();
void Boss5Spread7AFire(int i, int first);
void Boss5Spread7ASchedule();
void Boss5Spread7AMove();

void Boss5Spread7BDraw();
void Boss5Spread7BFire(int i, int first);
void Boss5Spread7BSchedule();
void Boss5Spread7BMove();

void Boss5Spread5ADraw();
void Boss5Spread5AFire(int i, int first);
void Boss5Spread5ASchedule();
void Boss5Spread5AMove();

void Boss5Spread5BDraw();
void Boss5Spread5BFire(int i, int first);
void Boss5Spread5BSchedule();
void Boss5Spread5BMove();

void Boss6Ring30Draw();
void Boss6Ring30Fire(int i);
void Boss6Ring30Schedule();
void Boss6Ring30Move();

void Boss7Ring12ADraw();
void Boss7Ring12AFire(int i);
void Boss7Ring12ASchedule();
void Boss7Ring12AMove();

void Boss7Ring12BDraw();
void Boss7Ring12BFire(int i);
void Boss7Ring12BSchedule();
void Boss7Ring12BMove();

void Boss8Ring30Draw();
void Boss8Ring30Fire(int i);
void Boss8Ring30Schedule();
void Boss8Ring30Move();
