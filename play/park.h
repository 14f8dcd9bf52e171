#pragma once
// The parking place: where every idle record waits. There no draw shows it and no shot or
// ship can touch it, whatever its active flag says. Every record kind parks here; nothing
// else names these coordinates.
#include <cstdint>

// Float records lie far to the left and below the playfield; some formations wait far above
// it instead.
inline constexpr float kParkX = -500.0f;
inline constexpr float kParkY = 2550.0f;
inline constexpr float kParkAboveY = -2550.0f;

// A boss's entrance record waits further to the left, below the playfield.
inline constexpr float kEntranceParkX = -2550.0f;

// Integer records (beams, laser segments, the ship's shots and bomb shots) lie left of any
// ship position.
inline constexpr int32_t kIntParkX = -500;
inline constexpr int32_t kIntParkY = 500;

// The angle word of a parked aimed, blade, bomb or debris record: -3 degrees in radians.
// Nothing reads it before the record is launched.
inline constexpr float kParkAngle = static_cast<float>(-3.0 * 3.14159265358979323846 / 180.0);
