#pragma once
// gvMidi: one MIDI piece at a time on the sequencer device under the alias "midi", looped
// by the engine itself: the device tells the window when the piece has ended, and the
// window procedure calls OnNotify, which starts it again while looping is on.

extern int gMidiOpen;  // a piece is open under the alias "midi"
extern int gMidiLoop;  // restart the piece when it ends; set by every Play

class gvMidi {
 public:
  static int Init();
  // Plays a file (relative to the program's folder) from its start; loop 1 repeats it.
  static void Play(const char* name, int loop);
  static void Stop();
  static void OnNotify();
  static void Close();
  static void NoLoop();
};
