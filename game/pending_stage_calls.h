#pragma once
// Operations of the enemy families and of boss 1 that the stage scene calls but whose
// families are not in the game yet. Each does nothing for now; the work that brings a family
// or boss in replaces its entries here with the real operations.

// Boss 1.
