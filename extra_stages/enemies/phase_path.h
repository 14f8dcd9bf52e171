#pragma once
// The phase-path families of the extra stages: the two top corner curves (formations of
// five) and the single gunship with its six-bullet fan.
#include "enemies/records.h"

extern WaveEnemySlot gCornerCurveTopLeftPool[5];
extern WaveEnemySlot gCornerCurveTopRightPool[5];
extern HeavyEnemySlot gZak50Gunship;  // uses no hit points

// Hit setters, called by the hit passes: the record's hit flag := 1, nothing else.
void CornerCurveTopLeftHit(int i);
void CornerCurveTopRightHit(int i);
void Zak50GunshipHit();
extern BulletSlot gZak50GunshipFanDrop6Pool[6];
