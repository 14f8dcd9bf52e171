#pragma once
// The player's shot pass, run once per frame late in every stage and ending frame.

// Picks up the power-up item when the ship touches it, then moves every live shot of the
// thirteen shot pools by its whole-pixel step, retires the shots that leave the field and
// tests each (a just-retired one included, at its new position) against the hit targets.
void PlayerShotsCollide();
