#pragma once
// The asset globals: one per file that the game loads at start-up, gImg or gSnd followed by
// the file's stem (letter case kept). A picture global holds its engine object number, a
// sound global its sound object number; each is written once by the asset loader and holds
// 0 until then.

// Pictures, in load order.
extern int gImgZBAK1B;
extern int gImgZBAK2B;
extern int gImgZBAK3B;
extern int gImgZBAK4B;
extern int gImgZBAK5B;
extern int gImgZBAK6B;
extern int gImgBBAK1;
extern int gImgGFBAK1;
extern int gImgMYME1;
extern int gImgFBOM1;
extern int gImgMYMY;
extern int gImgMYGOODN;
extern int gImgSUJI09;
extern int gImgRANKING1;
extern int gImgHAHEN;
extern int gImgMYLZ1;
extern int gImgMYLZ2;
extern int gImgMYLZ3;
extern int gImgMYLZ1_1;
extern int gImgMYLZ2_1;
extern int gImgMYLZ3_1;
extern int gImgMYSHOT1;
extern int gImgMYSHOT11;
extern int gImgMYSHOT12;
extern int gImgMYSHOT13;
extern int gImgMYSHOT14;
extern int gImgPOWER;
extern int gImgZAK1;
extern int gImgZAK2;
extern int gImgZAK3;
extern int gImgZAK4;
extern int gImgZAK5;
extern int gImgZAK7;
extern int gImgZAK8;
extern int gImgZAK9;
extern int gImgZAK12;
extern int gImgZAK50;
extern int gImgZAK51;
extern int gImgZAK52;
extern int gImgZAK54;
extern int gImgZAK53_1;
extern int gImgZAK53_2;
extern int gImgZAK53_3;
extern int gImgZAK60;
extern int gImgVAL11;
extern int gImgVAL12;
extern int gImgVAL13;
extern int gImgVAL1;
extern int gImgVAL2;
extern int gImgVAL3;
extern int gImgBOSS1f1;
extern int gImgBOSS1f2;
extern int gImgBOSS1t1;
extern int gImgBOSS1t2;
extern int gImgBOSS1t3;
extern int gImgBOSS1;
extern int gImgBOSS2;
extern int gImgBOSS3;
extern int gImgVAL2014;
extern int gImgVAL201;
extern int gImgVAL2024;
extern int gImgVAL1624;
extern int gImgHLB1;
extern int gImgHLB11;
extern int gImgHLBT1;
extern int gImgBLZ0;
extern int gImgBLZ0_1;
extern int gImgBLZ1;
extern int gImgBLZ2;
extern int gImgBLZ3;
extern int gImgLZ1;
extern int gImgBLZS1;
extern int gImgBLZS2;
extern int gImgBLZS3;
extern int gImgBLZS1_1;
extern int gImgBLZS1_2;
extern int gImgBLZS1_3;
extern int gImgBLZS10;
extern int gImgBLZS11;
extern int gImgBLZS12;
extern int gImgBSLZ2;
extern int gImgBSLZ2_1;
extern int gImgBSLZ2_2;
extern int gImgBLZS2_1;
extern int gImgBLZS2_2;
extern int gImgBLZS2_3;
extern int gImgBLZBS2_5;
extern int gImgBLZBS2_6;
extern int gImgBLZBS2_7;
extern int gImgBLZBS3_1;
extern int gImgBLW21;
extern int gImgBLW31;
extern int gImgBACK1;
extern int gImgBACK2;
extern int gImgBACK1U;
extern int gImgBACK3;
extern int gImgTITLEC;
extern int gImgCG0;
extern int gImgQXNCG1;
extern int gImgLEVEL;
extern int gImgCONTINU1;

// The sheet of the gunships' and bosses' drops, the bosses' small drop and the sheet of their
// seven-bullet fans: no file is loaded into them, so they stay 0 and those bullets are drawn
// from engine object 0.
extern int gImgDropSheet;
extern int gImgSmallDrop;
extern int gImgFanDropSheet;
// The later stages' bosses name the same two pictures by their bullets: the twin drop's sheet
// and the small bullet.
inline constexpr auto& gImgTwinDrop = gImgDropSheet;
inline constexpr auto& gImgSmallBullet = gImgSmallDrop;

// Sounds.
extern int gSndSHOT;
extern int gSndBOM;

// Opens the screen, sets the playfield clip, loads every picture and sound of the manifest
// into its global, and starts the run: high score 500, the opening demo.
void LoadGameAssets();
