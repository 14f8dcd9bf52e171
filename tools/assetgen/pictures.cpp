/*
 * Builds the table of pictures and turns an entry into a finished image. Each entry couples a size
 * and a cell grid with a draw function, and MakePicture runs that function, checks the size of the
 * result, stamps the cell marks and adjusts dark colours. An entry's position in the table doubles
 * as its picture number in the marks, so the order of entries is data. PaintCells and PaintWhole
 * both paint through a supersampled Layer and take their sizes from the entry, which keeps the
 * grid in one place.
 */
#include "tools/assetgen/pictures.h"

#include <cstdio>
#include <cstdlib>

#include "tools/assetgen/art.h"
#include "tools/assetgen/marks.h"

namespace assetgen {

namespace {

using S = Studio;
using D = const PictureDef&;

// Sheet entry: w x h is the whole picture and cw x ch one cell. Both cell sides must reach the
// minimum for marks, so a long but thin cell stays unmarked. The cell sides must be above zero and
// should divide w and h exactly, because Columns() and Rows() use integer division: a 600 wide
// picture with 80 wide cells would count 7 columns and leave the last 40 pixels outside the grid.
PictureDef P(const char* name, int w, int h, int cw, int ch, DrawFn draw) {
  const bool marked = cw >= assetmarks::kMinMarkedCell && ch >= assetmarks::kMinMarkedCell;
  return PictureDef{name, w, h, cw, ch, marked, std::move(draw)};
}
// Single picture: the cell is the picture itself, so Columns(), Rows() and Cells() are all 1 and a
// mark, if there is one, lands at pixel (0, 0).
PictureDef P(const char* name, int w, int h, DrawFn draw) {
  return P(name, w, h, w, h, std::move(draw));
}

// Inserting, removing or moving an entry shifts the number of every entry after it, and with it
// the marks of those pictures. The lambdas capture nothing: the Studio arrives only when a picture
// is drawn, so the table can be built before any lettering exists. Entries that name the parameter
// s hand it on to their draw function; the others leave it unnamed.
std::vector<PictureDef> BuildTable() {
  std::vector<PictureDef> t;
  // Explosions, debris, the player's ship and its bomb.
  t.push_back(
      P("ZBAK1B", 600, 60, 60, 60, [](D d, S&) { return Explosions(d, BlastKind::kSmall); }));
  // Cell counts follow from the sizes alone: 640 / 80 gives 8 cells here, while the two 800 wide
  // sheets that follow have 10.
  t.push_back(
      P("ZBAK2B", 640, 80, 80, 80, [](D d, S&) { return Explosions(d, BlastKind::kFire); }));
  t.push_back(
      P("ZBAK3B", 800, 80, 80, 80, [](D d, S&) { return Explosions(d, BlastKind::kFlame); }));
  t.push_back(
      P("ZBAK4B", 800, 80, 80, 80, [](D d, S&) { return Explosions(d, BlastKind::kPlasma); }));
  t.push_back(
      P("ZBAK5B", 640, 80, 80, 80, [](D d, S&) { return Explosions(d, BlastKind::kViolet); }));
  t.push_back(P("ZBAK6B", 320, 40, 40, 40, [](D d, S&) { return Debris(d); }));
  t.push_back(
      P("BBAK1", 640, 160, 160, 160, [](D d, S&) { return Explosions(d, BlastKind::kBig); }));
  // Two rows of cells: 480 / 60 = 8 columns by 120 / 60 = 2 rows, 16 cells numbered row by row.
  t.push_back(P("GFBAK1", 480, 120, 60, 60, [](D d, S&) { return ShipFragments(d); }));
  t.push_back(P("MYME1", 80, 60, [](D d, S&) { return PlayerShip(d); }));
  t.push_back(P("FBOM1", 80, 80, [](D d, S&) { return BombShot(d); }));
  // The HUD strip: every part of it is smaller than a marked cell.
  {
    // P sees one cell of 240 x 80 and would mark it, so the flag has to be cleared by hand before
    // the entry goes into the table.
    PictureDef hud = P("MYMY", 240, 80, [](D d, S& s) { return HudStrip(d, s); });
    hud.marked = false;
    t.push_back(std::move(hud));
  }
  t.push_back(P("MYGOODN", 300, 100, [](D d, S& s) { return Congratulation(d, s); }));
  t.push_back(P("SUJI09", 200, 25, 20, 25, [](D d, S& s) { return ScoreDigits(d, s); }));
  t.push_back(P("RANKING1", 400, 100, [](D d, S& s) { return RankingTitle(d, s); }));
  t.push_back(P("HAHEN", 2, 2, [](D d, S&) { return Spark(d); }));
  // The player's lasers (ship types 1 and 2) and main shots.
  t.push_back(P("MYLZ1", 60, 60, [](D d, S&) { return PlayerLaser(d, 0.0, Hue::kCyan); }));
  t.push_back(P("MYLZ2", 60, 60, [](D d, S&) { return PlayerLaser(d, -0.2, Hue::kCyan); }));
  t.push_back(P("MYLZ3", 60, 60, [](D d, S&) { return PlayerLaser(d, 0.2, Hue::kCyan); }));
  // Repeats the three numbers of the cyan entries, 0.0, -0.2 and 0.2, in the same order, changing
  // only the hue.
  t.push_back(P("MYLZ1_1", 60, 60, [](D d, S&) { return PlayerLaser(d, 0.0, Hue::kLime); }));
  t.push_back(P("MYLZ2_1", 60, 60, [](D d, S&) { return PlayerLaser(d, -0.2, Hue::kLime); }));
  t.push_back(P("MYLZ3_1", 60, 60, [](D d, S&) { return PlayerLaser(d, 0.2, Hue::kLime); }));
  t.push_back(P("MYSHOT1", 60, 30, [](D d, S&) { return PlayerShot(d, 0.0); }));
  // Written with doubles on purpose: -2.0 / 14.0 is about -0.143, whereas -2 / 14 in integers
  // would be 0, the value MYSHOT1 already uses.
  t.push_back(P("MYSHOT11", 60, 40, [](D d, S&) { return PlayerShot(d, -2.0 / 14.0); }));
  t.push_back(P("MYSHOT12", 60, 40, [](D d, S&) { return PlayerShot(d, 2.0 / 14.0); }));
  t.push_back(P("MYSHOT13", 60, 40, [](D d, S&) { return PlayerShot(d, -0.4); }));
  t.push_back(P("MYSHOT14", 60, 40, [](D d, S&) { return PlayerShot(d, 0.4); }));
  t.push_back(P("POWER", 60, 60, [](D d, S& s) { return PowerItem(d, s); }));
  // Enemies.
  t.push_back(P("ZAK1", 60, 50, [](D d, S&) { return Zak1(d); }));
  t.push_back(P("ZAK2", 80, 100, [](D d, S&) { return Zak2(d); }));
  t.push_back(P("ZAK3", 100, 120, [](D d, S&) { return Zak3(d); }));
  t.push_back(P("ZAK4", 90, 70, [](D d, S&) { return Zak4(d); }));
  t.push_back(P("ZAK5", 80, 60, [](D d, S&) { return Zak5(d); }));
  t.push_back(P("ZAK7", 80, 60, [](D d, S&) { return Zak7(d); }));
  t.push_back(P("ZAK8", 90, 60, [](D d, S&) { return Zak8(d); }));
  t.push_back(P("ZAK9", 90, 60, [](D d, S&) { return Zak9(d); }));
  // The one enemy entry with several cells: 500 / 100 = 5 in a single row.
  t.push_back(P("ZAK12", 500, 100, 100, 100, [](D d, S&) { return Zak12(d); }));
  t.push_back(P("ZAK50", 200, 160, [](D d, S&) { return Zak50(d); }));
  t.push_back(P("ZAK51", 270, 190, [](D d, S&) { return Zak51(d); }));
  t.push_back(P("ZAK52", 260, 200, [](D d, S&) { return Zak52(d); }));
  t.push_back(P("ZAK54", 200, 150, [](D d, S&) { return Zak54(d); }));
  t.push_back(P("ZAK53_1", 80, 80, [](D d, S&) { return Zak53(d, 1); }));
  t.push_back(P("ZAK53_2", 80, 80, [](D d, S&) { return Zak53(d, 2); }));
  t.push_back(P("ZAK53_3", 80, 80, [](D d, S&) { return Zak53(d, 3); }));
  t.push_back(P("ZAK60", 240, 180, [](D d, S&) { return Zak60(d); }));
  // Small bullets.
  t.push_back(P("VAL11", 16, 16, [](D d, S&) { return Bullets(d, BulletKind::kOrb, Hue::kPink); }));
  t.push_back(
      P("VAL12", 16, 16, [](D d, S&) { return Bullets(d, BulletKind::kMine, Hue::kOrange); }));
  t.push_back(P("VAL13", 16, 16, [](D d, S&) { return Bullets(d, BulletKind::kOrb, Hue::kLime); }));
  // 256 / 16 = 16 cells. A cell of 16 x 16 is just large enough to be marked, as the test in P
  // includes the minimum itself.
  t.push_back(P("VAL1", 256, 16, 16, 16,
                [](D d, S&) { return Bullets(d, BulletKind::kStar, Hue::kMagenta); }));
  t.push_back(P("VAL2", 256, 16, 16, 16,
                [](D d, S&) { return Bullets(d, BulletKind::kPulse, Hue::kGreen); }));
  t.push_back(P("VAL3", 256, 16, 16, 16,
                [](D d, S&) { return Bullets(d, BulletKind::kRing, Hue::kCyan); }));
  // Bosses: the parade's exhaust parts, the demo's three pictures and the three bosses.
  t.push_back(P("BOSS1f1", 250, 200, 250, 100, [](D d, S&) { return BossExhaust(d, true); }));
  // Cells stacked vertically: 100 / 50 = 2 rows of one column, the same count as the 200 / 100 of
  // BOSS1f1.
  t.push_back(P("BOSS1f2", 250, 100, 250, 50, [](D d, S&) { return BossExhaust(d, false); }));
  // Number and size go together: each step up from 1 halves both sides, 400 x 300 for 1, 200 x 150
  // for 2 and 100 x 75 for 3.
  t.push_back(P("BOSS1t1", 100, 75, [](D d, S&) { return BossFacingRight(d, 3); }));
  t.push_back(P("BOSS1t2", 200, 150, [](D d, S&) { return BossFacingRight(d, 2); }));
  t.push_back(P("BOSS1t3", 400, 300, [](D d, S&) { return BossFacingRight(d, 1); }));
  t.push_back(P("BOSS1", 400, 300, [](D d, S&) { return Boss(d, 1); }));
  t.push_back(P("BOSS2", 400, 300, [](D d, S&) { return Boss(d, 2); }));
  t.push_back(P("BOSS3", 400, 300, [](D d, S&) { return Boss(d, 3); }));
  // Animated bullets.
  t.push_back(P("VAL2014", 280, 20, 20, 20,
                [](D d, S&) { return Bullets(d, BulletKind::kSpinner, Hue::kGold); }));
  t.push_back(P("VAL201", 200, 20, 20, 20,
                [](D d, S&) { return Bullets(d, BulletKind::kPulse, Hue::kBlue); }));
  // 480 / 20 = 24 cells, as many as the 384 / 16 of VAL1624, against 280 / 20 = 14 for VAL2014.
  t.push_back(P("VAL2024", 480, 20, 20, 20,
                [](D d, S&) { return Bullets(d, BulletKind::kSpinner, Hue::kMagenta); }));
  t.push_back(P("VAL1624", 384, 16, 16, 16,
                [](D d, S&) { return Bullets(d, BulletKind::kSpinner, Hue::kOrange); }));
  // Lasers and beams.
  t.push_back(P("HLB1", 600, 480, 600, 80, [](D d, S&) { return BigLaserCore(d, false); }));
  t.push_back(P("HLB11", 600, 480, 600, 80, [](D d, S&) { return BigLaserCore(d, true); }));
  // 180 / 45 = 4 rows, fewer than the 480 / 80 = 6 of HLB1 and HLB11.
  t.push_back(P("HLBT1", 600, 180, 600, 45, [](D d, S&) { return BigLaserGlow(d); }));
  t.push_back(P("BLZ0", 30, 30, [](D d, S&) { return LaserDash(d, Hue::kRed, 0.0, false); }));
  t.push_back(P("BLZ0_1", 30, 30, [](D d, S&) { return LaserDash(d, Hue::kOrange, 0.0, false); }));
  t.push_back(P("BLZ1", 60, 60, [](D d, S&) { return LaserDash(d, Hue::kMagenta, 0.0, true); }));
  t.push_back(P("BLZ2", 60, 60, [](D d, S&) { return LaserDash(d, Hue::kViolet, 0.0, true); }));
  t.push_back(P("BLZ3", 60, 60, [](D d, S&) { return LaserDash(d, Hue::kPink, 0.0, true); }));
  t.push_back(P("LZ1", 240, 20, [](D d, S&) { return Beam(d, Hue::kRed); }));
  t.push_back(P("BLZS1", 60, 40, [](D d, S&) { return LaserDash(d, Hue::kLime, 0.0, false); }));
  t.push_back(P("BLZS2", 60, 40, [](D d, S&) { return LaserDash(d, Hue::kLime, 0.3, false); }));
  t.push_back(P("BLZS3", 60, 40, [](D d, S&) { return LaserDash(d, Hue::kLime, -0.3, false); }));
  t.push_back(P("BLZS1_1", 60, 40, [](D d, S&) { return LaserDash(d, Hue::kGreen, 0.0, true); }));
  t.push_back(P("BLZS1_2", 60, 40, [](D d, S&) { return LaserDash(d, Hue::kGreen, 0.25, true); }));
  t.push_back(P("BLZS1_3", 60, 40, [](D d, S&) { return LaserDash(d, Hue::kGreen, -0.25, true); }));
  t.push_back(P("BLZS10", 60, 60, [](D d, S&) { return CurlOrb(d, Hue::kViolet); }));
  t.push_back(P("BLZS11", 60, 60, [](D d, S&) { return CurlOrb(d, Hue::kOrange); }));
  t.push_back(P("BLZS12", 200, 20, [](D d, S&) { return Beam(d, Hue::kBlue); }));
  t.push_back(P("BSLZ2", 60, 120, [](D d, S&) { return WideLaser(d, Hue::kGreen, true); }));
  t.push_back(P("BSLZ2_1", 60, 60, [](D d, S&) { return WideLaser(d, Hue::kCyan, false); }));
  t.push_back(P("BSLZ2_2", 60, 60, [](D d, S&) { return WideLaser(d, Hue::kGold, false); }));
  t.push_back(
      P("BLZS2_1", 140, 40, [](D d, S&) { return LaserDash(d, Hue::kOrange, 0.0, false); }));
  t.push_back(
      P("BLZS2_2", 140, 40, [](D d, S&) { return LaserDash(d, Hue::kOrange, 0.2, false); }));
  t.push_back(
      P("BLZS2_3", 140, 40, [](D d, S&) { return LaserDash(d, Hue::kOrange, -0.2, false); }));
  t.push_back(P("BLZBS2_5", 30, 120, 30, 30, [](D d, S&) {
    // Four values for the four cells, 120 / 30. Keep the list and the picture height in step when
    // changing either.
    return LaserSheet(d, Hue::kCyan, {0, 0.2, 0, -0.2});
  }));
  t.push_back(P("BLZBS2_6", 30, 120, 30, 30, [](D d, S&) {
    return LaserSheet(d, Hue::kMagenta, {0, 0.2, 0, -0.2});
  }));
  t.push_back(P("BLZBS2_7", 40, 280, 40, 40, [](D d, S&) { return FanDropSheet(d); }));
  t.push_back(P("BLZBS3_1", 40, 240, 40, 40, [](D d, S&) {
    // Six values here, matching 240 / 40 = 6 cells.
    return LaserSheet(d, Hue::kGold, {0, 0.4, 0.2, 0, -0.2, -0.4});
  }));
  t.push_back(P("BLW21", 59, 59, [](D d, S&) { return Blade(d, 4, Hue::kGreen); }));
  t.push_back(P("BLW31", 59, 59, [](D d, S&) { return Blade(d, 3, Hue::kRed); }));
  // Backgrounds, title, menus and the ending's pictures.
  t.push_back(P("BACK1", 640, 478, [](D d, S&) { return DeepSpace(d); }));
  t.push_back(P("BACK2", 640, 480, [](D d, S&) { return Nebula(d); }));
  t.push_back(P("BACK1U", 640, 480, [](D d, S&) { return Asteroids(d); }));
  t.push_back(P("BACK3", 640, 480, [](D d, S&) { return Fortress(d); }));
  t.push_back(P("TITLEC", 640, 480, [](D d, S& s) { return Title(d, s); }));
  t.push_back(P("CG0", 60, 60, [](D d, S&) { return Emblem(d); }));
  t.push_back(P("QXNCG1", 440, 480, [](D d, S&) { return EndingPicture(d); }));
  t.push_back(P("LEVEL", 640, 480, [](D d, S& s) { return CourseMenu(d, s); }));
  t.push_back(P("CONTINU1", 200, 100, [](D d, S& s) { return ContinuePrompt(d, s); }));
  return t;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid. Later calls return the same object, and C++ guarantees that the static is
// initialised once even if several threads arrive together.
const std::vector<PictureDef>& Pictures() {
  static const std::vector<PictureDef> table = BuildTable();
  return table;
}

// The paint callback gets a layer of cell size and the cell number, and draws in the cell's own
// coordinates without knowing where the cell sits in the sheet.
Image PaintCells(const PictureDef& def, int ss, const std::function<void(Layer&, int)>& paint,
                 double glowCut) {
  Image out(def.w, def.h);
  for (int cell = 0; cell < def.Cells(); ++cell) {
    // A new layer for each cell keeps a shape or glow that runs over the edge from showing up in
    // the neighbouring cell.
    Layer layer(def.cellW, def.cellH, ss);
    paint(layer, cell);
    // Row-major placement: with the 8 columns of GFBAK1, cell 9 goes to x = (9 % 8) * 60 = 60 and
    // y = (9 / 8) * 60 = 60.
    out.Draw(layer.Resolve(glowCut), (cell % def.Columns()) * def.cellW,
             (cell / def.Columns()) * def.cellH);
  }
  return out;
}

// Ignores the cell grid, so shapes may cross cell borders; a sheet painted this way has to keep
// its cells apart itself.
Image PaintWhole(const PictureDef& def, int ss, const std::function<void(Layer&)>& paint,
                 double glowCut) {
  Layer layer(def.w, def.h, ss);
  paint(layer);
  return layer.Resolve(glowCut);
}

// The index must be the position of def in Pictures(). Nothing here checks that, and a wrong one
// gives the picture the marks of another entry.
Image MakePicture(const PictureDef& def, int index, Studio& studio) {
  Image img = def.draw(def, studio);
  // Checked before the marks, whose positions come from the entry and could fall outside a smaller
  // image. A mismatch means that the table and the draw function disagree, so the generator stops
  // instead of returning the picture.
  if (img.Width() != def.w || img.Height() != def.h) {
    std::fprintf(stderr, "assetgen: %s drawn at %d x %d instead of %d x %d\n", def.name.c_str(),
                 img.Width(), img.Height(), def.w, def.h);
    std::abort();
  }
  // Marks go in after drawing, so artwork cannot cover them. Each one replaces the top-left pixel
  // of its cell: for BOSS1f1, cell 1 is marked at (0, 100).
  if (def.marked) {
    for (int cell = 0; cell < def.Cells(); ++cell) {
      const assetmarks::Rgb888 m = assetmarks::MarkRgb888(index, cell);
      img.Set((cell % def.Columns()) * def.cellW, (cell / def.Columns()) * def.cellH, m.r, m.g,
              m.b);
    }
  }
  // Every opaque colour must stay opaque on a 16-bit screen.
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = 0; x < img.Width(); ++x) {
      std::uint8_t* p = img.Pixel(x, y);
      // Pure black is skipped because it stands for transparent and has to stay exactly 0. Other
      // very dark colours are at risk: cut down to 5, 6 and 5 bits, (7, 3, 7) would turn into 0 as
      // well. The marks are already in the image, so they go through this step too.
      if (p[0] | p[1] | p[2]) KeepVisible(p[0], p[1], p[2]);
    }
  }
  return img;
}

}  // namespace assetgen
