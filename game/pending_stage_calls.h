#pragma once
// Operations of the enemy families and of boss 1 that the stage scene calls but whose
// families are not in the game yet. Each does nothing for now; the work that brings a family
// or boss in replaces its entries here with the real operations.

// Boss 1.
void Boss1Spread5Schedule();
void Boss1Spread7Schedule();
void Boss1NarrowSpread5Schedule();
void Boss1QuadVolleySchedule();
void Boss1QuadVolleyMove();
void Boss1QuadVolleyDraw();
void Boss1LineBurst5FrontMove();
void Boss1LineBurst5FrontDraw();
void Boss1LineBurst5RearMove();
void Boss1LineBurst5RearDraw();
void Boss1NarrowSpread5Move();
void Boss1NarrowSpread5Draw();
void Boss1Spread5Move();
void Boss1Spread5Draw();
void Boss1Spread7Move();
void Boss1Spread7Draw();
void Boss1FanDrop3AMove();
void Boss1FanDrop3ADraw();
void Boss1FanDrop3BMove();
void Boss1FanDrop3BDraw();
void Boss1FanDrop7Move();
void Boss1FanDrop7Draw();
