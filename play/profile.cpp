/*
 * Holds the two display records and a pointer to the one in force, which Profile reads and
 * SelectProfile redirects.
 */
#include "play/profile.h"

const char kGameTitle[] = "Stellar Vanguard";
static_assert(sizeof(kGameTitle) - 1 <= 31, "the window title holds at most 31 characters");

const DisplayProfile kWideProfile = {
    "shooter_wide", 800, 480, 0, 1, 3, 0, 0, 0, 800, 480, 210, 0, 420, 30, 480, 480, 190, 50, 140,
};

const DisplayProfile kStdProfile = {
    "shooter_std", 800, 600, 1,   0,  0,   60,  0,   60,  800,
    540,           240, 60,  480, 90, 540, 540, 220, 170, 170,
};

namespace {
const DisplayProfile* gProfile = &kWideProfile;
}

const DisplayProfile& Profile() { return *gProfile; }
// Only the address is kept, so the record must outlive its use.
void SelectProfile(const DisplayProfile& profile) { gProfile = &profile; }
