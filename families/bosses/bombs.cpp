#include "families/bosses/bombs.h"

#include "shapes/bosses/bomb_group.h"
#include "families/bosses/core.h"
#include "play/assets.h"

BulletSlot gBoss1Bomb2Pool[2] = {};
BulletSlot gBoss1Bomb3Pool[3] = {};
BulletSlot gBoss1Bomb4Pool[4] = {};
BulletSlot gBoss2Bomb2Pool[2] = {};
BulletSlot gBoss2Bomb3APool[3] = {};
BulletSlot gBoss2Bomb3BPool[3] = {};
BulletSlot gBoss2Bomb3CPool[3] = {};
BulletSlot gBoss2Bomb4Pool[4] = {};
BulletSlot gBoss3Bomb2Pool[2] = {};
BulletSlot gBoss3Bomb3APool[3] = {};
BulletSlot gBoss3Bomb3BPool[3] = {};
BulletSlot gBoss3Bomb3CPool[3] = {};
BulletSlot gBoss3Bomb3DPool[3] = {};
BulletSlot gBoss3Bomb3EPool[3] = {};
BulletSlot gBoss3Bomb4Pool[4] = {};

namespace {

// Bosses 1 to 3 drop still bombs.
const BombGroup kBoss1Bomb2{gBoss1Bomb2Pool, gBoss1.x,  gBoss1.y, 212, 200, 190,
                            {-30, 30},       gImgVAL12, 0};
const BombGroup kBoss1Bomb3{gBoss1Bomb3Pool, gBoss1.x,  gBoss1.y, 212, 200, 220,
                            {-23, 0, 23},    gImgVAL12, 0};
const BombGroup kBoss1Bomb4{gBoss1Bomb4Pool,  gBoss1.x,  gBoss1.y, 212, 200, 260,
                            {-7, 7, -20, 20}, gImgVAL12, 0};
const BombGroup kBoss2Bomb2{gBoss2Bomb2Pool, gBoss2.x,  gBoss2.y, 212, 200, 140,
                            {-20, 20},       gImgVAL12, 0};
const BombGroup kBoss2Bomb3A{gBoss2Bomb3APool, gBoss2.x,  gBoss2.y, 212, 200, 220,
                             {-33, 0, 33},     gImgVAL12, 0};
const BombGroup kBoss2Bomb3B{gBoss2Bomb3BPool, gBoss2.x,  gBoss2.y, 182, 150, 220,
                             {-23, 0, 23},     gImgVAL12, 0};
const BombGroup kBoss2Bomb3C{gBoss2Bomb3CPool, gBoss2.x,  gBoss2.y, 282, 150, 220,
                             {-23, 0, 23},     gImgVAL12, 0};
const BombGroup kBoss2Bomb4{gBoss2Bomb4Pool,    gBoss2.x,  gBoss2.y, 232, 200, 210,
                            {-17, 17, -30, 30}, gImgVAL12, 0};
const BombGroup kBoss3Bomb2{gBoss3Bomb2Pool, gBoss3.x,  gBoss3.y, 222, 200, 140,
                            {-15, 15},       gImgVAL12, 0};
const BombGroup kBoss3Bomb3A{gBoss3Bomb3APool, gBoss3.x,  gBoss3.y, 222, 200, 120,
                             {-13, 0, 13},     gImgVAL12, 0};
const BombGroup kBoss3Bomb3B{gBoss3Bomb3BPool, gBoss3.x,  gBoss3.y, 172, 150, 120,
                             {-13, 0, 13},     gImgVAL12, 0};
const BombGroup kBoss3Bomb3C{gBoss3Bomb3CPool, gBoss3.x,  gBoss3.y, 272, 150, 120,
                             {-13, 0, 13},     gImgVAL12, 0};
const BombGroup kBoss3Bomb3D{gBoss3Bomb3DPool, gBoss3.x,  gBoss3.y, 142, 110, 120,
                             {-13, 0, 13},     gImgVAL12, 0};
const BombGroup kBoss3Bomb3E{gBoss3Bomb3EPool, gBoss3.x,  gBoss3.y, 302, 110, 120,
                             {-13, 0, 13},     gImgVAL12, 0};
const BombGroup kBoss3Bomb4{gBoss3Bomb4Pool,  gBoss3.x,  gBoss3.y, 222, 200, 110,
                            {-7, 7, -20, 20}, gImgVAL12, 0};

}  // namespace

void Boss1Bomb2Fire() { FireBombGroup(kBoss1Bomb2); }
void Boss1Bomb2Move() { MoveBombGroup(kBoss1Bomb2); }
void Boss1Bomb2Draw() { DrawBombGroup(kBoss1Bomb2); }

void Boss1Bomb3Fire() { FireBombGroup(kBoss1Bomb3); }
void Boss1Bomb3Move() { MoveBombGroup(kBoss1Bomb3); }
void Boss1Bomb3Draw() { DrawBombGroup(kBoss1Bomb3); }

void Boss1Bomb4Fire() { FireBombGroup(kBoss1Bomb4); }
void Boss1Bomb4Move() { MoveBombGroup(kBoss1Bomb4); }
void Boss1Bomb4Draw() { DrawBombGroup(kBoss1Bomb4); }

void Boss2Bomb2Fire() { FireBombGroup(kBoss2Bomb2); }
void Boss2Bomb2Move() { MoveBombGroup(kBoss2Bomb2); }
void Boss2Bomb2Draw() { DrawBombGroup(kBoss2Bomb2); }

void Boss2Bomb3AFire() { FireBombGroup(kBoss2Bomb3A); }
void Boss2Bomb3AMove() { MoveBombGroup(kBoss2Bomb3A); }
void Boss2Bomb3ADraw() { DrawBombGroup(kBoss2Bomb3A); }

void Boss2Bomb3BFire() { FireBombGroup(kBoss2Bomb3B); }
void Boss2Bomb3BMove() { MoveBombGroup(kBoss2Bomb3B); }
void Boss2Bomb3BDraw() { DrawBombGroup(kBoss2Bomb3B); }

void Boss2Bomb3CFire() { FireBombGroup(kBoss2Bomb3C); }
void Boss2Bomb3CMove() { MoveBombGroup(kBoss2Bomb3C); }
void Boss2Bomb3CDraw() { DrawBombGroup(kBoss2Bomb3C); }

void Boss2Bomb4Fire() { FireBombGroup(kBoss2Bomb4); }
void Boss2Bomb4Move() { MoveBombGroup(kBoss2Bomb4); }
void Boss2Bomb4Draw() { DrawBombGroup(kBoss2Bomb4); }

void Boss3Bomb2Fire() { FireBombGroup(kBoss3Bomb2); }
void Boss3Bomb2Move() { MoveBombGroup(kBoss3Bomb2); }
void Boss3Bomb2Draw() { DrawBombGroup(kBoss3Bomb2); }

void Boss3Bomb3AFire() { FireBombGroup(kBoss3Bomb3A); }
void Boss3Bomb3AMove() { MoveBombGroup(kBoss3Bomb3A); }
void Boss3Bomb3ADraw() { DrawBombGroup(kBoss3Bomb3A); }

void Boss3Bomb3BFire() { FireBombGroup(kBoss3Bomb3B); }
void Boss3Bomb3BMove() { MoveBombGroup(kBoss3Bomb3B); }
void Boss3Bomb3BDraw() { DrawBombGroup(kBoss3Bomb3B); }

void Boss3Bomb3CFire() { FireBombGroup(kBoss3Bomb3C); }
void Boss3Bomb3CMove() { MoveBombGroup(kBoss3Bomb3C); }
void Boss3Bomb3CDraw() { DrawBombGroup(kBoss3Bomb3C); }

void Boss3Bomb3DFire() { FireBombGroup(kBoss3Bomb3D); }
void Boss3Bomb3DMove() { MoveBombGroup(kBoss3Bomb3D); }
void Boss3Bomb3DDraw() { DrawBombGroup(kBoss3Bomb3D); }

void Boss3Bomb3EFire() { FireBombGroup(kBoss3Bomb3E); }
void Boss3Bomb3EMove() { MoveBombGroup(kBoss3Bomb3E); }
void Boss3Bomb3EDraw() { DrawBombGroup(kBoss3Bomb3E); }

void Boss3Bomb4Fire() { FireBombGroup(kBoss3Bomb4); }
void Boss3Bomb4Move() { MoveBombGroup(kBoss3Bomb4); }
void Boss3Bomb4Draw() { DrawBombGroup(kBoss3Bomb4); }
