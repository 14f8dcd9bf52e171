#pragma once
// The bomb shot pass, run once per frame late in every stage and ending frame, right before
// the player's shot pass.

// Moves every live bomb shot one whole-pixel step along its angle, parks those that leave
// the field, and tests the others against the hit targets. A bomb shot is never used up: it
// hits and scores in every frame in which it overlaps a target.
void BombShotsCollide();
