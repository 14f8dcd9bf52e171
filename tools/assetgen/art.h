// The drawing of every stand-in picture, grouped by kind. Each function paints the picture
// described by its table entry (pictures.cpp), whose size and cells it follows.
#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"

namespace assetgen {

// ---- explosions and debris (art_effects.cpp)
enum class BlastKind { kSmall, kFire, kFlame, kPlasma, kViolet, kBig };
Image Explosions(const PictureDef& def, BlastKind kind);
Image Debris(const PictureDef& def);
Image ShipFragments(const PictureDef& def);
Image BombShot(const PictureDef& def);
Image Spark(const PictureDef& def);
Image PowerItem(const PictureDef& def, Studio& studio);

// ---- the player's weapons and the enemies' bullets and lasers (art_weapons.cpp)
enum class Hue { kCyan, kGreen, kOrange, kRed, kMagenta, kViolet, kBlue, kGold, kPink, kLime };
Image PlayerLaser(const PictureDef& def, double slope, Hue hue);
Image PlayerShot(const PictureDef& def, double slope);
enum class BulletKind { kOrb, kMine, kStar, kRing, kPulse, kSpinner };
Image Bullets(const PictureDef& def, BulletKind kind, Hue hue);
Image LaserDash(const PictureDef& def, Hue hue, double slope, bool joined);
Image Beam(const PictureDef& def, Hue hue);
Image LaserSheet(const PictureDef& def, Hue hue, const std::vector<double>& slopes);
Image FanDropSheet(const PictureDef& def);
Image CurlOrb(const PictureDef& def, Hue hue);
Image WideLaser(const PictureDef& def, Hue hue, bool twin);
Image BigLaserCore(const PictureDef& def, bool firing);
Image BigLaserGlow(const PictureDef& def);
Image Blade(const PictureDef& def, int arms, Hue hue);

// ---- ships (art_ships.cpp)
void PaintPlayerShip(Layer& layer);  // in 80 x 60 coordinates, facing right
Image PlayerShip(const PictureDef& def);
Image Zak1(const PictureDef& def);
Image Zak2(const PictureDef& def);
Image Zak3(const PictureDef& def);
Image Zak4(const PictureDef& def);
Image Zak5(const PictureDef& def);
Image Zak7(const PictureDef& def);
Image Zak8(const PictureDef& def);
Image Zak9(const PictureDef& def);
Image Zak12(const PictureDef& def);
Image Zak50(const PictureDef& def);
Image Zak51(const PictureDef& def);
Image Zak52(const PictureDef& def);
Image Zak53(const PictureDef& def, int variant);
Image Zak54(const PictureDef& def);
Image Zak60(const PictureDef& def);

// ---- bosses (art_bosses.cpp)
void PaintBoss(Layer& layer, int boss);  // in 400 x 300 coordinates, facing left
Image Boss(const PictureDef& def, int boss);
Image BossFacingRight(const PictureDef& def, int boss);
Image BossExhaust(const PictureDef& def, bool main);

// ---- scenery and lettering (art_scenery.cpp)
Image DeepSpace(const PictureDef& def);
Image Nebula(const PictureDef& def);
Image Asteroids(const PictureDef& def);
Image Fortress(const PictureDef& def);
Image Title(const PictureDef& def, Studio& studio);
Image CourseMenu(const PictureDef& def, Studio& studio);
Image ContinuePrompt(const PictureDef& def, Studio& studio);
Image Congratulation(const PictureDef& def, Studio& studio);
Image RankingTitle(const PictureDef& def, Studio& studio);
Image ScoreDigits(const PictureDef& def, Studio& studio);
Image HudStrip(const PictureDef& def, Studio& studio);
Image EndingPicture(const PictureDef& def);
Image Emblem(const PictureDef& def);

}  // namespace assetgen
