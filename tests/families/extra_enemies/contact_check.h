#pragma once
// The ship test of one bullet pool, checked at the corners of its contact box and just
// outside them: the move (with the frame time 0, so the bullet stays put) must end the ship
// exactly inside the box, bounds included, and leave the bullet flying.
#include <gtest/gtest.h>

#include <string>

#include "engine/timer/timer.h"
#include "play/player.h"
#include "shapes/enemies/family.h"

namespace enemytest {

template <class Record>
void ExpectContactBox(Record& r, void (*move)(), const ContactBox& box, const std::string& name) {
  gFrameSeconds = 0;
  for (float dx : {box.xlo - 0.1f, box.xlo, box.xhi, box.xhi + 0.1f}) {
    for (float dy : {box.ylo - 0.1f, box.ylo, box.yhi, box.yhi + 0.1f}) {
      gPlayerAlive = 1;
      r.active = 1;
      r.x = gPlayerX + dx;
      r.y = gPlayerY + dy;
      move();
      const bool touches = box.xlo <= dx && dx <= box.xhi && box.ylo <= dy && dy <= box.yhi;
      EXPECT_EQ(gPlayerAlive, touches ? 0 : 1) << name << " at " << dx << ", " << dy;
      EXPECT_EQ(r.active, 1) << name;
    }
  }
  // A ship already gone is not touched again.
  gPlayerAlive = 0;
  r.x = gPlayerX + (box.xlo + box.xhi) / 2;
  r.y = gPlayerY + (box.ylo + box.yhi) / 2;
  move();
  EXPECT_EQ(gPlayerAlive, 0) << name;
}

}  // namespace enemytest
