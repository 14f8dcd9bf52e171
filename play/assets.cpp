/*
 * Defines the numbers by which the rest of the program refers to its pictures and sounds, and
 * fills them in at start-up. Each global starts at 0, and a constant table pairs a file path with
 * the address of the global that is to receive its number. The loader sets up the screen and the
 * clip, then walks the table from top to bottom, sending each row to the drawing or the sound side
 * and storing the number it gets back. It ends by setting the high score and the game mode, so
 * those are in place only once the loads are over.
 */
#include "play/assets.h"

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/system/globals.h"
#include "play/play_state.h"
#include "play/profile.h"

// The order of these definitions has no effect on the object numbers: only the order of the rows
// in kManifest counts. The two are kept alike so that they can be checked side by side.
int gImgZBAK1B = 0;
int gImgZBAK2B = 0;
int gImgZBAK3B = 0;
int gImgZBAK4B = 0;
int gImgZBAK5B = 0;
int gImgZBAK6B = 0;
int gImgBBAK1 = 0;
int gImgGFBAK1 = 0;
int gImgMYME1 = 0;
int gImgFBOM1 = 0;
int gImgMYMY = 0;
int gImgMYGOODN = 0;
int gImgSUJI09 = 0;
int gImgRANKING1 = 0;
int gImgHAHEN = 0;
int gImgMYLZ1 = 0;
int gImgMYLZ2 = 0;
int gImgMYLZ3 = 0;
int gImgMYLZ1_1 = 0;
int gImgMYLZ2_1 = 0;
int gImgMYLZ3_1 = 0;
int gImgMYSHOT1 = 0;
int gImgMYSHOT11 = 0;
int gImgMYSHOT12 = 0;
int gImgMYSHOT13 = 0;
int gImgMYSHOT14 = 0;
int gImgPOWER = 0;
int gImgZAK1 = 0;
int gImgZAK2 = 0;
int gImgZAK3 = 0;
int gImgZAK4 = 0;
int gImgZAK5 = 0;
int gImgZAK7 = 0;
int gImgZAK8 = 0;
int gImgZAK9 = 0;
int gImgZAK12 = 0;
int gImgZAK50 = 0;
int gImgZAK51 = 0;
int gImgZAK52 = 0;
int gImgZAK54 = 0;
int gImgZAK53_1 = 0;
int gImgZAK53_2 = 0;
int gImgZAK53_3 = 0;
int gImgZAK60 = 0;
int gImgVAL11 = 0;
int gImgVAL12 = 0;
int gImgVAL13 = 0;
int gImgVAL1 = 0;
int gImgVAL2 = 0;
int gImgVAL3 = 0;
int gImgBOSS1f1 = 0;
int gImgBOSS1f2 = 0;
int gImgBOSS1t1 = 0;
int gImgBOSS1t2 = 0;
int gImgBOSS1t3 = 0;
int gImgBOSS1 = 0;
int gImgBOSS2 = 0;
int gImgBOSS3 = 0;
int gImgVAL2014 = 0;
int gImgVAL201 = 0;
int gImgVAL2024 = 0;
int gImgVAL1624 = 0;
int gImgHLB1 = 0;
int gImgHLB11 = 0;
int gImgHLBT1 = 0;
int gImgBLZ0 = 0;
int gImgBLZ0_1 = 0;
int gImgBLZ1 = 0;
int gImgBLZ2 = 0;
int gImgBLZ3 = 0;
int gImgLZ1 = 0;
int gImgBLZS1 = 0;
int gImgBLZS2 = 0;
int gImgBLZS3 = 0;
int gImgBLZS1_1 = 0;
int gImgBLZS1_2 = 0;
int gImgBLZS1_3 = 0;
int gImgBLZS10 = 0;
int gImgBLZS11 = 0;
int gImgBLZS12 = 0;
int gImgBSLZ2 = 0;
int gImgBSLZ2_1 = 0;
int gImgBSLZ2_2 = 0;
int gImgBLZS2_1 = 0;
int gImgBLZS2_2 = 0;
int gImgBLZS2_3 = 0;
int gImgBLZBS2_5 = 0;
int gImgBLZBS2_6 = 0;
int gImgBLZBS2_7 = 0;
int gImgBLZBS3_1 = 0;
int gImgBLW21 = 0;
int gImgBLW31 = 0;
int gImgBACK1 = 0;
int gImgBACK2 = 0;
int gImgBACK1U = 0;
int gImgBACK3 = 0;
int gImgTITLEC = 0;
int gImgCG0 = 0;
int gImgQXNCG1 = 0;
int gImgLEVEL = 0;
int gImgCONTINU1 = 0;
// These three have no row in kManifest, so the loader never writes them. Giving one a file means
// adding a row, which makes 104 and needs the count in the static_assert raised; a row put at the
// end leaves the load order of the others as it was.
int gImgDropSheet = 0;
int gImgSmallDrop = 0;
int gImgFanDropSheet = 0;

// Defined apart from the pictures but loaded among them: their rows come after the first 92
// pictures and before the last nine.
int gSndSHOT = 0;
int gSndBOM = 0;

// The manifest, in load order: every picture and both sounds, each into its global. Object
// numbers are handed out first-free, so this order fixes them.
namespace {

// One row of the manifest: which file to load, where its number goes and which side of the engine
// loads it.
struct Asset {
  const char* file;
  // Must point to a real global, since the loader writes through it without a null check.
  int* global;
  // Chooses the loader: true for gvSound, false for gvDraw. Both kinds of global are plain ints,
  // so the compiler does not notice a flag that disagrees with the file.
  bool sound;
};

// Read each line left to right, then down: ZBAK1B is loaded first, ZBAK2B second, ZBAK3B third.
// The rows are const, but the ints they point to are not, which is what lets the loader fill them.
// Nothing but the row itself ties a file to its global, so change both together.
const Asset kManifest[] = {
    {"IMAGE/ZBAK1B.BMP", &gImgZBAK1B, false},     {"IMAGE/ZBAK2B.BMP", &gImgZBAK2B, false},
    {"IMAGE/ZBAK3B.BMP", &gImgZBAK3B, false},     {"IMAGE/ZBAK4B.BMP", &gImgZBAK4B, false},
    {"IMAGE/ZBAK5B.BMP", &gImgZBAK5B, false},     {"IMAGE/ZBAK6B.BMP", &gImgZBAK6B, false},
    {"IMAGE/BBAK1.BMP", &gImgBBAK1, false},       {"IMAGE/GFBAK1.BMP", &gImgGFBAK1, false},
    {"IMAGE/MYME1.BMP", &gImgMYME1, false},       {"IMAGE/FBOM1.BMP", &gImgFBOM1, false},
    {"IMAGE/MYMY.BMP", &gImgMYMY, false},         {"IMAGE/MYGOODN.BMP", &gImgMYGOODN, false},
    {"IMAGE/SUJI09.BMP", &gImgSUJI09, false},     {"IMAGE/RANKING1.BMP", &gImgRANKING1, false},
    {"IMAGE/HAHEN.BMP", &gImgHAHEN, false},       {"IMAGE/MYLZ1.BMP", &gImgMYLZ1, false},
    {"IMAGE/MYLZ2.BMP", &gImgMYLZ2, false},       {"IMAGE/MYLZ3.BMP", &gImgMYLZ3, false},
    {"IMAGE/MYLZ1_1.BMP", &gImgMYLZ1_1, false},   {"IMAGE/MYLZ2_1.BMP", &gImgMYLZ2_1, false},
    {"IMAGE/MYLZ3_1.BMP", &gImgMYLZ3_1, false},   {"IMAGE/MYSHOT1.BMP", &gImgMYSHOT1, false},
    {"IMAGE/MYSHOT11.BMP", &gImgMYSHOT11, false}, {"IMAGE/MYSHOT12.BMP", &gImgMYSHOT12, false},
    {"IMAGE/MYSHOT13.BMP", &gImgMYSHOT13, false}, {"IMAGE/MYSHOT14.BMP", &gImgMYSHOT14, false},
    {"IMAGE/POWER.BMP", &gImgPOWER, false},       {"IMAGE/ZAK1.BMP", &gImgZAK1, false},
    {"IMAGE/ZAK2.BMP", &gImgZAK2, false},         {"IMAGE/ZAK3.BMP", &gImgZAK3, false},
    {"IMAGE/ZAK4.BMP", &gImgZAK4, false},         {"IMAGE/ZAK5.BMP", &gImgZAK5, false},
    {"IMAGE/ZAK7.BMP", &gImgZAK7, false},         {"IMAGE/ZAK8.BMP", &gImgZAK8, false},
    {"IMAGE/ZAK9.BMP", &gImgZAK9, false},         {"IMAGE/ZAK12.BMP", &gImgZAK12, false},
    {"IMAGE/ZAK50.BMP", &gImgZAK50, false},       {"IMAGE/ZAK51.BMP", &gImgZAK51, false},
    {"IMAGE/ZAK52.BMP", &gImgZAK52, false},       {"IMAGE/ZAK54.BMP", &gImgZAK54, false},
    {"IMAGE/ZAK53_1.BMP", &gImgZAK53_1, false},   {"IMAGE/ZAK53_2.BMP", &gImgZAK53_2, false},
    {"IMAGE/ZAK53_3.BMP", &gImgZAK53_3, false},   {"IMAGE/ZAK60.BMP", &gImgZAK60, false},
    {"IMAGE/VAL11.BMP", &gImgVAL11, false},       {"IMAGE/VAL12.BMP", &gImgVAL12, false},
    {"IMAGE/VAL13.BMP", &gImgVAL13, false},       {"IMAGE/VAL1.BMP", &gImgVAL1, false},
    {"IMAGE/VAL2.BMP", &gImgVAL2, false},         {"IMAGE/VAL3.BMP", &gImgVAL3, false},
    {"IMAGE/BOSS1f1.BMP", &gImgBOSS1f1, false},   {"IMAGE/BOSS1f2.BMP", &gImgBOSS1f2, false},
    {"IMAGE/BOSS1t1.BMP", &gImgBOSS1t1, false},   {"IMAGE/BOSS1t2.BMP", &gImgBOSS1t2, false},
    {"IMAGE/BOSS1t3.BMP", &gImgBOSS1t3, false},   {"IMAGE/BOSS1.BMP", &gImgBOSS1, false},
    {"IMAGE/BOSS2.BMP", &gImgBOSS2, false},       {"IMAGE/BOSS3.BMP", &gImgBOSS3, false},
    {"IMAGE/VAL2014.BMP", &gImgVAL2014, false},   {"IMAGE/VAL201.BMP", &gImgVAL201, false},
    {"IMAGE/VAL2024.BMP", &gImgVAL2024, false},   {"IMAGE/VAL1624.BMP", &gImgVAL1624, false},
    {"IMAGE/HLB1.BMP", &gImgHLB1, false},         {"IMAGE/HLB11.BMP", &gImgHLB11, false},
    {"IMAGE/HLBT1.BMP", &gImgHLBT1, false},       {"IMAGE/BLZ0.BMP", &gImgBLZ0, false},
    {"IMAGE/BLZ0_1.BMP", &gImgBLZ0_1, false},     {"IMAGE/BLZ1.BMP", &gImgBLZ1, false},
    {"IMAGE/BLZ2.BMP", &gImgBLZ2, false},         {"IMAGE/BLZ3.BMP", &gImgBLZ3, false},
    {"IMAGE/LZ1.BMP", &gImgLZ1, false},           {"IMAGE/BLZS1.BMP", &gImgBLZS1, false},
    {"IMAGE/BLZS2.BMP", &gImgBLZS2, false},       {"IMAGE/BLZS3.BMP", &gImgBLZS3, false},
    {"IMAGE/BLZS1_1.BMP", &gImgBLZS1_1, false},   {"IMAGE/BLZS1_2.BMP", &gImgBLZS1_2, false},
    {"IMAGE/BLZS1_3.BMP", &gImgBLZS1_3, false},   {"IMAGE/BLZS10.BMP", &gImgBLZS10, false},
    {"IMAGE/BLZS11.BMP", &gImgBLZS11, false},     {"IMAGE/BLZS12.BMP", &gImgBLZS12, false},
    {"IMAGE/BSLZ2.BMP", &gImgBSLZ2, false},       {"IMAGE/BSLZ2_1.BMP", &gImgBSLZ2_1, false},
    {"IMAGE/BSLZ2_2.BMP", &gImgBSLZ2_2, false},   {"IMAGE/BLZS2_1.BMP", &gImgBLZS2_1, false},
    {"IMAGE/BLZS2_2.BMP", &gImgBLZS2_2, false},   {"IMAGE/BLZS2_3.BMP", &gImgBLZS2_3, false},
    {"IMAGE/BLZBS2_5.BMP", &gImgBLZBS2_5, false}, {"IMAGE/BLZBS2_6.BMP", &gImgBLZBS2_6, false},
    {"IMAGE/BLZBS2_7.BMP", &gImgBLZBS2_7, false}, {"IMAGE/BLZBS3_1.BMP", &gImgBLZBS3_1, false},
    {"IMAGE/BLW21.BMP", &gImgBLW21, false},       {"IMAGE/BLW31.BMP", &gImgBLW31, false},
    {"SOUND/SHOT.WAV", &gSndSHOT, true},          {"SOUND/BOM.WAV", &gSndBOM, true},
    {"IMAGE/BACK1.BMP", &gImgBACK1, false},       {"IMAGE/BACK2.BMP", &gImgBACK2, false},
    {"IMAGE/BACK1U.BMP", &gImgBACK1U, false},     {"IMAGE/BACK3.BMP", &gImgBACK3, false},
    {"IMAGE/TITLEC.BMP", &gImgTITLEC, false},     {"IMAGE/CG0.BMP", &gImgCG0, false},
    {"IMAGE/QXNCG1.BMP", &gImgQXNCG1, false},     {"IMAGE/LEVEL.BMP", &gImgLEVEL, false},
    {"IMAGE/CONTINU1.BMP", &gImgCONTINU1, false},
};
// Stops the build when a row is dropped or added by accident. It counts rows only, so two rows
// that changed places, or a path beside the wrong global, still pass.
static_assert(sizeof(kManifest) / sizeof(kManifest[0]) == 103, "101 pictures and two sounds");

}  // namespace

// Meant to run once, before anything uses the asset globals: a second call would ask for every
// file again, overwrite each number and reset the high score and the mode.
void LoadGameAssets() {
  // The screen size and the clip come from the same profile, so they are changed there together
  // and not here.
  const DisplayProfile& profile = Profile();
  gvDraw::Screen(profile.screenWidth, profile.screenHeight, 2);
  gvDraw::SetClip(profile.clipLeft, profile.clipTop, profile.clipRight, profile.clipBottom);
  // Row 1 passes IMAGE/ZBAK1B.BMP to gvDraw and stores the answer in gImgZBAK1B; row 93,
  // SOUND/SHOT.WAV, has its flag set and goes to gvSound, its answer landing in gSndSHOT.
  for (const Asset& asset : kManifest) {
    *asset.global = asset.sound ? gvSound::LoadObject(asset.file, 3)
                                : gvDraw::LoadObject(asset.file, 1);
  }
  gHighScore = 500;
  // The current and the previous mode are set to different values, so a comparison of the two made
  // right after loading finds them unequal.
  gGameMode = 1;
  gPrevGameMode = 0;
}
