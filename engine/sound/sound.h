#pragma once
// gvSound: the sound effects as numbered sound objects. Each object is one WAV sample in
// 1 to 10 duplicate buffers, so that one effect can sound several times at once; a play with
// copy -1 restarts the duplicate whose turn it is and passes the turn on.
//
// The copy argument: a value >= 0 names one duplicate (below the object's mix count). For
// Play and PlayLoop, -2 starts the echo (when the object can echo) and then plays the
// duplicate in turn; any other negative value plays the duplicate in turn. For the
// frequency, pan and volume setters, -2 names the duplicate in turn and any other negative
// value all duplicates. For Stop and Pause every negative value names all duplicates.
//
// An object number outside 0..69 or not in use, and a copy at or past the object's mix
// count, are ignored (the game keeps passing -1 after a sound failed to load).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

using SoundObjectId = int;

constexpr int kSoundObjectCount = 70;
constexpr int kSoundMixMax = 10;
constexpr int kSoundNameMax = 30;

// Streaming state of an object (all zero for an object that is not a stream); a non-zero data
// size marks a stream. Offsets are file offsets in the pack, positions are byte offsets in the
// object's one buffer, which the stream uses as a ring.
constexpr uint32_t kNoWrapMark = 0xFFFFFFFFu;
struct SoundStream {
  uint32_t dataStart = 0;     // the record's first sample byte
  uint32_t loopPoint = 0;     // data start + the loop offset
  uint32_t filePosition = 0;  // where the next read begins
  uint32_t dataSize = 0;
  uint32_t streamed = 0;       // sample bytes consumed so far
  uint32_t lastWrite = 0;      // buffer offset at which the previous refill began
  uint32_t writePosition = 0;  // buffer offset of the next refill
  uint32_t halfSize = 0;       // two seconds of sound
  uint32_t bufferSize = 0;     // four seconds
  uint32_t wrapMark =
      0;  // play cursor seen when the writes wrapped past the end; kNoWrapMark: none
  uint32_t lastPlay = 0;     // play cursor at the previous refill
  uint8_t endCountdown = 0;  // 2 once a stream that does not loop has delivered its last data
  uint8_t silence = 0;       // the byte value of silence in the record's samples
  std::string packPath;      // the pack it was opened from
};

struct SoundCopy {
  pf::SoundBuffer buffer = 0;
  int volume = 0;          // hundredths of a decibel, -10000 .. 0
  uint32_t frequency = 0;  // Hz, 100 .. 100000
  int pan = 0;             // -10000 (left) .. 10000 (right)
  uint32_t pausePosition = 0;
};

struct SoundObject {
  int inUse = 0;
  int mixCount = 1;
  int turn = 0;  // duplicate that copy -1 plays next
  uint32_t baseFrequency = 0;
  std::string name;    // at most 30 characters; used by the reload
  int echoState = -1;  // -1 no echo, 0 idle, 1 and up: number of the next echo
  int fromPack = 0;
  SoundStream stream;
  int looping = 0;         // last started by PlayLoop
  float echoTimer = 0.0f;  // ms since the last echo
  int echoLooping = 0;
  float echoPan = 0.0f;      // -30 .. 30
  int echoPanDirection = 1;  // -1 or +1
  SoundCopy copies[kSoundMixMax];
};

extern SoundObject gSoundObjects[kSoundObjectCount];
extern int gSoundAvailable;  // 1 after a successful Init; while 0 every call returns at once
extern int gSoundReloading;  // objects are being reloaded into their own numbers
extern int gSoundCurrent;    // the object a loader is filling

class gvSound {
 public:
  static int Init();
  // Puts every object record in its free state (the screen set-up does this after Init,
  // whatever Init returned).
  static void ResetObjects();
  static void Release();

  static SoundObjectId LoadObject(const char* name, int mix);
  static void ReleaseObject(SoundObjectId object);
  static void Reload();

  static void Play(SoundObjectId object, int copy);
  static void PlayLoop(SoundObjectId object, int copy);
  static void Stop(SoundObjectId object, int copy);
  static void Pause(SoundObjectId object, int copy);

  static void AddFrequency(SoundObjectId object, int steps, int copy);
  static void SetFrequency(SoundObjectId object, int steps, int copy);
  static void ResetFrequency(SoundObjectId object, int copy);
  static void AddPan(SoundObjectId object, int steps, int copy);
  static void SetPan(SoundObjectId object, int value, int copy);
  static void ResetPan(SoundObjectId object, int copy);
  static void PanLeft(SoundObjectId object, int copy);
  static void PanRight(SoundObjectId object, int copy);
  static void AddVolume(SoundObjectId object, int steps, int copy);
  static void SetVolume(SoundObjectId object, int value, int copy);
  static void ResetVolume(SoundObjectId object, int copy);

  static void Echo(SoundObjectId object, int interval, int count, int volumeStep);
  static void EchoPan(SoundObjectId object, int interval, int count, int volumeStep, int panSpeed);

  static uint32_t GetPosition(SoundObjectId object);
  static int SelectFormat(int channels, int rate, int bits);
  static void PlaySystemSound(const char* fileName);
  static void Beep();

  // 0 on success, 1 on failure (both outputs then empty).
  static int ReadWave(const std::string& path, std::vector<uint8_t>& format,
                      std::vector<uint8_t>& data);

  // --- Sound pack and streaming ---
  // The pack holds the format block and samples of many WAV files, each found by its
  // upper-case file name. A stream plays a long record through a four-second ring buffer that
  // Streaming refills two seconds at a time, once per frame.
  static void SetPack(const char* packName);  // the pack the readers open, in the program folder
  static int Convert(const char* packName, const char* folder, int deleteFirst);
  static void WritePackRecord(const char* packName, const char* wavePath);
  static SoundObjectId LoadPack(const char* name, int mix);
  static SoundObjectId LoadStream(const char* name, uint32_t loopOffset);
  static int Streaming();
  static int ResetStream(SoundObjectId object);
};

// The pack the readers open: the program folder + the name given to gvSound::SetPack.
extern std::string gSoundPackPath;
