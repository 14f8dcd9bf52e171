#pragma once
// The player's ship: its play state, the control choice and the fragments of its death
// explosion.
#include <cstdint>

// One fragment of the death explosion; 80 of them, records 16r to 16r + 15 forming ring
// r + 1 (r = 0 to 4).
struct PlayerDebris {
  float x, y;            // top-left corner of the 60 x 60 fragment cell
  float angle;           // direction of flight, radians
  float speed;           // 280 once launched
  int32_t active;        // launched and on screen
  int32_t cellColumn;    // animation cell drawn next: column 0 to 7
  int32_t cellRow;       // row 0 or 1
  int32_t cellClock;     // 0 to 14, advanced by every draw
  int32_t frameCounter;  // frames of the death sequence; all 80 advance together
};

// Ship state.
extern float gPlayerX;  // top-left corner of the 80 x 60 ship
extern float gPlayerY;
extern float gPlayerVelX;  // velocity of the current frame, pixels per second
extern float gPlayerVelY;
extern int gPlayerAlive;       // cleared by the contact test of any enemy or boss weapon
extern int gPlayerInvincible;  // 1 from the revival (or a continue) to the end of the spell
extern int gInvincibleFrames;  // frames of the current invincible period, 0 to 249

// Ship type and control.
extern int gShipType;  // 1 or 2: speed and laser pictures
extern int gKeyboardControl;
extern int gMouseControl;
extern int gInputLock;  // while not 0 every key but Ctrl reads up

// The death explosion.
extern PlayerDebris gPlayerDebris[80];

// Reads the arrows, the triggers and the mouse buttons once per frame: sets the velocity,
// starts a bomb and runs the autofire steps. Called only by PlayerMove.
void PlayerInput();
// Once per stage or ending frame, after the present: input, then the move and the clamps.
void PlayerMove();
// Once per stage or ending frame: draws the ship and runs the invincible period or, while
// the ship is dead, the death sequence.
void PlayerDraw();
// The dead-frame steps of the death sequence, called only by PlayerDraw in this order:
// the frame counters, the revival and the ring launches; the fragments' pictures; their
// flight.
void PlayerDeathUpdate();
void PlayerDebrisDraw();
void PlayerDebrisMove();
