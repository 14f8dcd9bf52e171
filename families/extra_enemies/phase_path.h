#pragma once
// The phase-path families of the extra stages: the two top corner curves (formations of
// five) and the single gunship with its six-bullet fan.
#include "shapes/enemies/records.h"

extern WaveEnemySlot gCornerCurveTopLeftPool[5];
extern WaveEnemySlot gCornerCurveTopRightPool[5];
extern HeavyEnemySlot gZak50Gunship;  // uses no hit points

// The right-hand curves' sprite strip: five 100 x 100 cells that nothing loads, so it stays
// engine object 0. (The left-hand curves draw from gImgZAK12.)
extern int gImgCornerCurveRight;

// CornerCurveTopLeft, CornerCurveTopRight: Schedule, called every frame of the timetable's
// window, advances the five slots' counts (cycle of 160) and sends slot k in when its count
// stands at 30 (k + 1) (Spawn, called only by the Schedule; an entering slot starts its count
// again). A curve falls from above the top corner, swings ever faster toward the far side and
// runs level until it leaves; it fires the family's line burst of four in its second band
// and of five in its third. Draw shows the cell of its phase band or one explosion step.
void CornerCurveTopLeftSchedule();
void CornerCurveTopLeftSpawn(int k);
void CornerCurveTopLeftMove();
void CornerCurveTopLeftDraw();
void CornerCurveTopRightSchedule();
void CornerCurveTopRightSpawn(int k);
void CornerCurveTopRightMove();
void CornerCurveTopRightDraw();

// Zak50Gunship: enters at the top right, descends to the left, halts to fire its fan and
// dives away down and to the left; its path clock starts again while it stays in the field.
void Zak50GunshipSpawn();
void Zak50GunshipMove();
void Zak50GunshipDraw();

// Hit setters, called by the hit passes: the record's hit flag := 1, nothing else.
void CornerCurveTopLeftHit(int i);
void CornerCurveTopRightHit(int i);
void Zak50GunshipHit();

// The gunship's fan: record n holds position n of two columns of three under the gunship.
// Fire (called by the gunship's Move in every frame of its halt) starts each free record and
// pulls the whole formation back to the gunship; Move lets them fall and fan out, parks them
// below the field or under a bomb and tests the ship; Draw shows and animates every record.
extern BulletSlot gZak50GunshipFanDrop6Pool[6];
void Zak50GunshipFanDrop6Fire();
void Zak50GunshipFanDrop6Move();
void Zak50GunshipFanDrop6Draw();
