#include "game/pending_stage_calls.h"

void Boss1Spread5Schedule() {}  // boss 1
void Boss1Spread7Schedule() {}  // boss 1
void Boss1NarrowSpread5Schedule() {}  // boss 1
void Boss1QuadVolleySchedule() {}  // boss 1
void Boss1QuadVolleyMove() {}  // boss 1
void Boss1QuadVolleyDraw() {}  // boss 1
void Boss1LineBurst5FrontMove() {}  // boss 1
void Boss1LineBurst5FrontDraw() {}  // boss 1
void Boss1LineBurst5RearMove() {}  // boss 1
void Boss1LineBurst5RearDraw() {}  // boss 1
void Boss1NarrowSpread5Move() {}  // boss 1
void Boss1NarrowSpread5Draw() {}  // boss 1
void Boss1Spread5Move() {}  // boss 1
void Boss1Spread5Draw() {}  // boss 1
void Boss1Spread7Move() {}  // boss 1
void Boss1Spread7Draw() {}  // boss 1
void Boss1FanDrop3AMove() {}  // boss 1
void Boss1FanDrop3ADraw() {}  // boss 1
void Boss1FanDrop3BMove() {}  // boss 1
void Boss1FanDrop3BDraw() {}  // boss 1
void Boss1FanDrop7Move() {}  // boss 1
void Boss1FanDrop7Draw() {}  // boss 1
