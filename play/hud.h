#pragma once
// The head-up display, the continue prompt with its answer, and the game-over sequence of the
// extra stages.
#include <cstdio>

// Formats `value` with the printf `format` into a buffer wide enough for any int and calls
// draw(i, d) for each of the first `count` characters i that is a digit d. Any other
// character (a minus sign) is skipped: no digit cell is drawn for it.
template <class Draw>
void ForEachDigit(const char* format, int value, int count, Draw draw) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  for (int i = 0; i < count && text[i] != '\0'; ++i) {
    if (text[i] >= '0' && text[i] <= '9') draw(i, text[i] - '0');
  }
}

// Draws the score in large digits and, in small ones, the high score, the lives (while not
// negative) and the bomb stock (while not negative) with their labels. Once per stage or
// ending frame, after the weapons and before the continue prompt.
void HudDraw();

// Once the lives have run out, puts up the continue prompt (once) and pauses the stage: the
// ship is stopped and counted dead until the answer.
void ContinuePromptShow();

// The answer to the continue prompt, served by a paused stage frame: "Y" while the prompt is
// up resumes the stage with 111 lives, 5 bombs, the score at 0 and the ship alive and
// invincible. The high score, the ship's place and the stage clocks stay.
void ContinueAnswer();

// Offered to the extra stages, which call it every frame: once the lives have run out, stops
// the music, stretches the game-over caption open for 7.5 s, shows the ranking and returns
// to the opening demo.
void GameOverSequence();
