#pragma once
// The menus after the opening demo: the course select of game mode 11, where F1, F2 or F3
// starts a course of one, two or three stages, M or K picks mouse or keyboard control and
// Space switches the stage backgrounds off; and the ship select, which no game mode runs.

// The picture the ship select draws over its background. Nothing loads it, so it holds 0
// and the draw takes engine object 0.
extern int gImgShipSelect;

// One frame of the course select; the main loop runs it on every due frame of mode 11. It
// has no entry steps.
void SceneCourseSelect();

// One frame of the ship select: F5 goes back to the course select, F6 picks ship type 2 on
// the way. Offered; nothing calls it.
void SceneShipSelect();
