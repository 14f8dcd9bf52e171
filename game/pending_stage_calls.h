#pragma once
// Operations of the enemy families and of boss 1 that the stage scene calls but whose
// families are not in the game yet. Each does nothing for now; the work that brings a family
// or boss in replaces its entries here with the real operations.

// Boss 1.
void Boss1BigLaserFire();
void Boss1TripleLaserSchedule();
void Boss1CurlLaserASchedule();
void Boss1CurlLaserDSchedule();
void Boss1TripleLaserMove();
void Boss1TripleLaserDraw();
void Boss1CurlLaserAMove();
void Boss1CurlLaserADraw();
void Boss1CurlLaserBMove();
void Boss1CurlLaserBDraw();
void Boss1CurlLaserCMove();
void Boss1CurlLaserCDraw();
void Boss1CurlLaserDMove();
void Boss1CurlLaserDDraw();
void Boss1SmallTwinDropAMove();
void Boss1SmallTwinDropADraw();
void Boss1SmallTwinDropBMove();
void Boss1SmallTwinDropBDraw();
void Boss1TwinDropMove();
void Boss1TwinDropDraw();
void Boss1SplitDropMove();
void Boss1SplitDropDraw();
void Boss1Bomb2Move();
void Boss1Bomb2Draw();
void Boss1Bomb3Move();
void Boss1Bomb3Draw();
void Boss1Bomb4Move();
void Boss1Bomb4Draw();
