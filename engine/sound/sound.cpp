/*
 * Keeps a fixed table of sound objects, each with one or more duplicate buffers so that a sound
 * can overlap itself, and loads, plays and adjusts them. A load takes a free slot, builds its
 * buffers and marks the slot in use only at the end. Playback and setters then choose a duplicate
 * by number or by the object's turn. Names, levels and turns are stored apart from the buffers, so
 * Reload and SelectFormat can rebuild the buffers from the table. Init must succeed first, because
 * gSoundAvailable gates loading and playback.
 */
#include "engine/sound/sound.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/sound/loader.h"
#include "engine/sound/wave.h"
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/system.h"

SoundObject gSoundObjects[kSoundObjectCount];
int gSoundAvailable = 0;
// While this is 1, loaders refill the slot in gSoundCurrent and reapply its stored levels instead
// of taking a new slot and reading fresh ones.
int gSoundReloading = 0;
int gSoundCurrent = 0;

namespace {

constexpr const char* kLoadPlace = "gvSound::LoadObject";
constexpr uint32_t kFrequencyMin = 100;
constexpr uint32_t kFrequencyMax = 100000;
// 512 MiB, or 536870912 bytes; ReadWave refuses a larger file before allocating memory for it.
constexpr size_t kMaxWaveFileBytes = 512u << 20;

using sound_loader::Used;

// A stored turn outside the current count falls back to 0: turn 3 with two duplicates gives 0. As
// MakeCopies keeps the count at 1 or more, the result names an existing duplicate.
int TurnOf(const SoundObject& o) { return o.turn >= 0 && o.turn < o.mixCount ? o.turn : 0; }

// The duplicates a setter names: one, the one in turn (-2), or all (other negatives).
template <typename Fn>
void ForSetter(SoundObject& o, int copy, Fn fn) {
  if (copy >= 0) {
    if (copy < o.mixCount) fn(o.copies[copy]);
  } else if (copy == -2) {
    fn(o.copies[TurnOf(o)]);
  } else {
    for (int j = 0; j < o.mixCount; ++j) fn(o.copies[j]);
  }
}

// The duplicates Stop and Pause name: one, or all for any negative copy.
template <typename Fn>
void ForStop(SoundObject& o, int copy, Fn fn) {
  if (copy >= 0) {
    if (copy < o.mixCount) fn(o.copies[copy]);
  } else {
    for (int j = 0; j < o.mixCount; ++j) fn(o.copies[j]);
  }
}

// Values are worked out wide, so that no step count can overflow, then clamped.
void ApplyFrequency(SoundCopy& c, int64_t hz) {
  // The clamped value is what gets stored, so later relative changes start from it: 99950 raised
  // by 100 is kept as 100000, and lowering it by 100 then gives 99900.
  c.frequency = static_cast<uint32_t>(std::clamp<int64_t>(hz, kFrequencyMin, kFrequencyMax));
  pf::SetSoundBufferFrequency(c.buffer, c.frequency);
}
void ApplyPan(SoundCopy& c, int64_t pan) {
  c.pan = static_cast<int>(std::clamp<int64_t>(pan, pf::kSoundPanLeft, pf::kSoundPanRight));
  pf::SetSoundBufferPan(c.buffer, c.pan);
}
void ApplyVolume(SoundCopy& c, int64_t volume) {
  c.volume =
      static_cast<int>(std::clamp<int64_t>(volume, pf::kSoundVolumeMin, pf::kSoundVolumeMax));
  pf::SetSoundBufferVolume(c.buffer, c.volume);
}

// A stream is rewound to its first two seconds and its ring always loops; the object's
// looping flag decides whether the stream itself ends.
void StartCopy(SoundObjectId object, SoundObject& o, SoundCopy& c, bool loop) {
  // Stopping and rewinding first makes a duplicate that is still sounding start again from its
  // beginning.
  pf::StopSoundBuffer(c.buffer);
  pf::SetSoundBufferPosition(c.buffer, 0);
  // A nonzero data size is what marks an object as a stream, here as well as in Pause and
  // ReloadObjects.
  if (o.stream.dataSize != 0) {
    gvSound::ResetStream(object);
    loop = true;
  }
  pf::PlaySoundBuffer(c.buffer, loop);
}

// A copy number of 0 or more plays that duplicate and leaves the turn alone. Any negative number
// plays the one in turn and moves the turn on, so three duplicates go 0, 1, 2, 0. The value -2
// also arms the echo if the object has one.
void PlayObject(SoundObjectId object, int copy, bool loop) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  if (copy >= 0) {
    if (copy >= o->mixCount) return;
    StartCopy(object, *o, o->copies[copy], loop);
  } else {
    // An echoState of -1 means the object was loaded without echo. Otherwise all duplicates go
    // back to base frequency, pan 0 and volume 0, since earlier echoes left them changed, and
    // state 1 lets EchoStep begin.
    if (copy == -2 && o->echoState >= 0) {
      for (int j = 0; j < o->mixCount; ++j) {
        SoundCopy& c = o->copies[j];
        ApplyFrequency(c, o->baseFrequency);
        ApplyPan(c, 0);
        ApplyVolume(c, 0);
      }
      o->echoState = 1;
      o->echoTimer = 0.0f;
      o->echoLooping = loop ? 1 : 0;
      o->echoPan = static_cast<float>(o->copies[TurnOf(*o)].pan);
      // A remainder of 0 gives -1 and 1 gives +1, so chance picks the side the echo first drifts
      // to.
      o->echoPanDirection = 2 * (Rand() % 2) - 1;
    }
    int turn = TurnOf(*o);
    StartCopy(object, *o, o->copies[turn], loop);
    // From here on, a setter called with -2 reaches the duplicate that will play next, not the one
    // just started.
    o->turn = turn + 1 >= o->mixCount ? 0 : turn + 1;
  }
  // Pause reads this flag to resume with the same looping.
  o->looping = loop ? 1 : 0;
}

// The volume comes in as 64 bits because EchoStep's product can exceed an int; ApplyVolume clamps
// it.
void SetVolumeWide(SoundObjectId object, int64_t hundredths, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  ForSetter(*o, copy, [&](SoundCopy& c) { ApplyVolume(c, hundredths); });
}

// Meant to be called every frame after a play with copy -2. Each time the interval in milliseconds
// has gathered, it plays the next duplicate at a lower volume. With count 3 and volumeStep 5 the
// echoes play at -500, -1000 and -1500, then the state passes 3 and returns to 0, which ends the
// run.
void EchoStep(SoundObjectId object, int interval, int count, int volumeStep, bool pans,
              int panSpeed) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o || o->echoState < 1 || count < 1) return;
  o->echoTimer += gFrameSeconds * 1000.0f;
  // At 16 ms a frame an interval of 200 is met on the 13th frame, at 208; the surplus 8 ms is
  // dropped by the reset below.
  if (static_cast<float>(interval) > o->echoTimer) return;
  o->echoTimer = 0.0f;
  if (pans) {
    o->echoPan += static_cast<float>(o->echoPanDirection) * gFrameSeconds * 100.0f *
                  static_cast<float>(panSpeed);
    // The pan bounces between -30 and 30. Starting at 0 with a step of 16, it runs 16, 30, 14, -2.
    if (o->echoPan < -30.0f) {
      o->echoPan = -30.0f;
      o->echoPanDirection = -o->echoPanDirection;
    } else if (o->echoPan > 30.0f) {
      o->echoPan = 30.0f;
      o->echoPanDirection = -o->echoPanDirection;
    }
    gvSound::SetPan(object, Trunc(o->echoPan), -2);
  }
  SetVolumeWide(object, -(static_cast<int64_t>(o->echoState) * volumeStep) * 100, -2);
  // The -2 setters above prepared the duplicate in turn, and -3 now plays that same one. Passing
  // -2 here would rearm the echo and wipe the new pan and volume.
  PlayObject(object, -3, o->echoLooping != 0);
  o->echoState += 1;
  if (o->echoState > count) o->echoState = 0;
}

// Stops and releases every buffer of every object, keeping the records.
void ReleaseBuffers() {
  for (SoundObject& o : gSoundObjects) {
    for (SoundCopy& c : o.copies) {
      if (c.buffer != 0) {
        pf::StopSoundBuffer(c.buffer);
        pf::ReleaseSoundBuffer(c.buffer);
        c.buffer = 0;
      }
    }
  }
}

// Loads every object in use again into its own number.
void ReloadObjects() {
  gSoundReloading = 1;
  for (int i = 0; i < kSoundObjectCount; ++i) {
    SoundObject& o = gSoundObjects[i];
    if (!o.inUse) continue;
    // TakeObject hands this number back to the loader, which is how the sound keeps the object
    // number callers already hold.
    gSoundCurrent = i;
    if (o.stream.dataSize != 0) {
      // The stored path is whole already: it becomes the pack path as it stands.
      gSoundPackPath = o.stream.packPath;
      gvSound::LoadStream(o.name.c_str(), o.stream.loopPoint - o.stream.dataStart);
    } else if (o.fromPack) {
      gvSound::LoadPack(o.name.c_str(), o.mixCount);
    } else {
      gvSound::LoadObject(o.name.c_str(), o.mixCount);
    }
  }
  gSoundReloading = 0;
}

int LoadError(const char* message, const std::string& about = std::string()) {
  return sound_loader::Fail(kLoadPlace, message, about);
}

}  // namespace

namespace sound_loader {

SoundObject* Used(SoundObjectId object) {
  if (object < 0 || object >= kSoundObjectCount) return nullptr;
  SoundObject& o = gSoundObjects[object];
  return o.inUse ? &o : nullptr;
}

int Fail(const char* place, const char* message, const std::string& about) {
  gvSystem::Error(place, message, about);
  return -1;
}

int TakeObject(const std::string& name, const char* place, const char* tooLong) {
  if (!gSoundReloading && name.size() > static_cast<size_t>(kSoundNameMax))
    return Fail(place, tooLong);
  if (gSoundReloading) {
    // The slot being reloaded is still marked in use, so the search below would pass over it.
    return gSoundCurrent >= 0 && gSoundCurrent < kSoundObjectCount ? gSoundCurrent : -1;
  }
  for (int i = 0; i < kSoundObjectCount; ++i) {
    // The slot is not marked here; the loader sets inUse once it has succeeded, so a failed load
    // leaves the slot free.
    if (!gSoundObjects[i].inUse) {
      gSoundCurrent = i;
      return i;
    }
  }
  return Fail(place, "オブジェクト数が多過ぎます");
}

bool MakeCopies(SoundObject& o, int mix, const std::vector<uint8_t>& format,
                const std::vector<uint8_t>& data, uint32_t bufferBytes, const char* place,
                const std::string& about) {
  const uint32_t dataBytes = static_cast<uint32_t>(std::min<size_t>(data.size(), UINT32_MAX));
  if (bufferBytes == 0) bufferBytes = dataBytes;
  // A mix of 0 still makes one duplicate: the turn must always name a buffer.
  o.mixCount = std::max(1, mix < 0 ? -mix : mix);
  // Only a mix above 1 allows echo: 3 gives three duplicates with echo, -3 gives three without,
  // and 0 or 1 gives a single one without.
  o.echoState = mix > 1 ? 0 : -1;
  if (!gSoundReloading) o.turn = 0;
  for (int j = 0; j < o.mixCount; ++j) {
    SoundCopy& c = o.copies[j];
    if (j == 0) {
      c.buffer = pf::CreateSoundBuffer(format.data(), format.size(), bufferBytes);
      if (c.buffer != 0 && dataBytes > 0) {
        void* p1 = nullptr;
        void* p2 = nullptr;
        uint32_t n1 = 0, n2 = 0;
        // Locking from offset 0 for at most the buffer's length cannot wrap round, so the first
        // part holds the whole range and the second needs no copy.
        if (pf::LockSoundBuffer(c.buffer, 0, std::min(dataBytes, bufferBytes), &p1, &n1, &p2,
                                &n2)) {
          std::copy(data.begin(), data.begin() + n1, static_cast<uint8_t*>(p1));
          pf::UnlockSoundBuffer(c.buffer, p1, n1, p2, n2);
        }
      }
    } else {
      // Duplicates share the first buffer's samples.
      c.buffer = pf::DuplicateSoundBuffer(o.copies[0].buffer);
    }
    if (c.buffer == 0) {
      // Duplicate j failed, so only those before it hold buffers to give back.
      for (int k = 0; k < j; ++k) {
        pf::ReleaseSoundBuffer(o.copies[k].buffer);
        o.copies[k].buffer = 0;
      }
      Fail(place, "サウンドバッファが生成できません", about);
      return false;
    }
    if (!gSoundReloading) {
      // The buffer's own frequency becomes the base that SetFrequency and ResetFrequency count
      // from.
      c.frequency = pf::GetSoundBufferFrequency(c.buffer);
      o.baseFrequency = c.frequency;
      c.volume = 0;
      c.pan = 0;
    } else {
      // New buffers know nothing of earlier adjustments, so the stored levels are put back on each
      // one.
      pf::SetSoundBufferVolume(c.buffer, c.volume);
      pf::SetSoundBufferFrequency(c.buffer, c.frequency);
      pf::SetSoundBufferPan(c.buffer, c.pan);
    }
  }
  return true;
}

}  // namespace sound_loader

int gvSound::Init() {
  if (!pf::SoundDeviceCreate()) {
    gSoundAvailable = 0;
    return 0;
  }
  for (SoundObject& o : gSoundObjects) {
    // Handles are forgotten here, not released, so live buffers must be released beforehand, as
    // PlaySystemSound does before Reload. The rest of each record stays.
    for (SoundCopy& c : o.copies) c.buffer = 0;
  }
  gSoundReloading = 0;
  gSoundAvailable = 1;
  return 1;
}

// Buffers and their handles are left alone. Release skips objects that are not in use, so it must
// run before this call if buffers are still held.
void gvSound::ResetObjects() {
  for (SoundObject& o : gSoundObjects) {
    o.inUse = 0;
    o.mixCount = 1;
    o.turn = 0;
    o.baseFrequency = 0;
    o.name.clear();
    o.echoState = -1;
    o.fromPack = 0;
    o.stream = SoundStream{};
    for (SoundCopy& c : o.copies) {
      c.volume = 0;
      c.frequency = 0;
      c.pan = 0;
    }
  }
}

// Records stay marked in use with their names and levels, which is what Reload needs to build the
// buffers again.
void gvSound::Release() {
  if (!gSoundAvailable) return;
  for (SoundObject& o : gSoundObjects) {
    if (!o.inUse) continue;
    for (int j = 0; j < o.mixCount; ++j) {
      SoundCopy& c = o.copies[j];
      if (c.buffer == 0) continue;
      pf::StopSoundBuffer(c.buffer);
      pf::ReleaseSoundBuffer(c.buffer);
      c.buffer = 0;
    }
  }
  pf::SoundDeviceRelease();
}

SoundObjectId gvSound::LoadObject(const char* name, int mix) {
  if (!gSoundAvailable) return -1;
  // The limit covers both signs because MakeCopies uses the absolute value as the number of
  // duplicates.
  if (mix > kSoundMixMax || mix < -kSoundMixMax) return LoadError("ミックス数が多過ぎます");
  const std::string fileName = name ? name : "";
  const int object =
      sound_loader::TakeObject(fileName, kLoadPlace, "ファイル名またはリソース名が長すぎます");
  if (object < 0) return -1;
  SoundObject& o = gSoundObjects[object];

  std::vector<uint8_t> format, data;
  const std::string path = gvSystem::GetPath(0) + fileName;
  if (ReadWave(path, format, data) != 0) {
    // There are no resources to fall back on: a file that cannot be read is not found.
    return LoadError("WAVEリソースが見つかりません", path);
  }
  if (!sound_loader::MakeCopies(o, mix, format, data, 0, kLoadPlace, path)) return -1;
  o.inUse = 1;
  o.fromPack = 0;
  o.stream = SoundStream{};
  if (!gSoundReloading) o.name = fileName;
  return object;
}

void gvSound::ReleaseObject(SoundObjectId object) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  o->inUse = 0;
  o->baseFrequency = 0;
  o->name.clear();
  o->fromPack = 0;
  o->stream = SoundStream{};
  for (int j = 0; j < o->mixCount; ++j) {
    SoundCopy& c = o->copies[j];
    c.volume = 0;
    c.frequency = 0;
    c.pan = 0;
    if (c.buffer != 0) {
      pf::StopSoundBuffer(c.buffer);
      pf::ReleaseSoundBuffer(c.buffer);
      c.buffer = 0;
    }
  }
  // Reset only after the loop, which needs the old count to reach every buffer.
  o->mixCount = 1;
}

void gvSound::Reload() {
  if (!gSoundAvailable) return;
  Init();
  ReloadObjects();
}

void gvSound::Play(SoundObjectId object, int copy) { PlayObject(object, copy, false); }
void gvSound::PlayLoop(SoundObjectId object, int copy) { PlayObject(object, copy, true); }

void gvSound::Stop(SoundObjectId object, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  ForStop(*o, copy, [](SoundCopy& c) {
    pf::StopSoundBuffer(c.buffer);
    pf::SetSoundBufferPosition(c.buffer, 0);
  });
  // Stopping all duplicates also ends a running echo, while stopping a single one lets it go on.
  // The test above 0 keeps the -1 of an object without echo.
  if (copy < 0 && o->echoState > 0) o->echoState = 0;
}

// Works as a toggle for each duplicate: one that is playing stores its position and stops, and one
// that is not playing starts from its stored position. A second call therefore resumes the sound.
void gvSound::Pause(SoundObjectId object, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  // A stream's ring goes on looping whatever the flag: its refills decide where it ends.
  const bool loop = o->looping != 0 || o->stream.dataSize != 0;
  ForStop(*o, copy, [loop](SoundCopy& c) {
    if (pf::GetSoundBufferStatus(c.buffer) & pf::kSoundPlaying) {
      uint32_t play = 0;
      pf::GetSoundBufferPosition(c.buffer, &play, nullptr);
      c.pausePosition = play;
      pf::StopSoundBuffer(c.buffer);
    } else {
      pf::SetSoundBufferPosition(c.buffer, c.pausePosition);
      pf::PlaySoundBuffer(c.buffer, loop);
    }
  });
}

void gvSound::AddFrequency(SoundObjectId object, int steps, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  // Steps of 100 Hz are added to the current frequency, so calls add up: from 22050, two calls
  // with 5 give 23050. SetFrequency counts from the base instead, and the same two calls give
  // 22550.
  ForSetter(*o, copy, [&](SoundCopy& c) { ApplyFrequency(c, c.frequency + int64_t{steps} * 100); });
}

void gvSound::SetFrequency(SoundObjectId object, int steps, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  ForSetter(*o, copy,
            [&](SoundCopy& c) { ApplyFrequency(c, o->baseFrequency + int64_t{steps} * 100); });
}

void gvSound::ResetFrequency(SoundObjectId object, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  ForSetter(*o, copy, [&](SoundCopy& c) { ApplyFrequency(c, o->baseFrequency); });
}

void gvSound::AddPan(SoundObjectId object, int steps, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  ForSetter(*o, copy, [&](SoundCopy& c) { ApplyPan(c, c.pan + int64_t{steps} * 100); });
}

void gvSound::SetPan(SoundObjectId object, int value, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  // Callers give whole units and the buffer takes hundredths, so PanLeft's -100 becomes -10000
  // before clamping.
  ForSetter(*o, copy, [&](SoundCopy& c) { ApplyPan(c, int64_t{value} * 100); });
}

void gvSound::ResetPan(SoundObjectId object, int copy) { SetPan(object, 0, copy); }
void gvSound::PanLeft(SoundObjectId object, int copy) { SetPan(object, -100, copy); }
void gvSound::PanRight(SoundObjectId object, int copy) { SetPan(object, 100, copy); }

void gvSound::AddVolume(SoundObjectId object, int steps, int copy) {
  if (!gSoundAvailable) return;
  SoundObject* o = Used(object);
  if (!o) return;
  ForSetter(*o, copy, [&](SoundCopy& c) { ApplyVolume(c, c.volume + int64_t{steps} * 100); });
}

void gvSound::SetVolume(SoundObjectId object, int value, int copy) {
  SetVolumeWide(object, int64_t{value} * 100, copy);
}

void gvSound::ResetVolume(SoundObjectId object, int copy) { SetVolume(object, 0, copy); }

void gvSound::Echo(SoundObjectId object, int interval, int count, int volumeStep) {
  EchoStep(object, interval, count, volumeStep, false, 0);
}

void gvSound::EchoPan(SoundObjectId object, int interval, int count, int volumeStep, int panSpeed) {
  EchoStep(object, interval, count, volumeStep, true, panSpeed);
}

uint32_t gvSound::GetPosition(SoundObjectId object) {
  if (!gSoundAvailable) return 0;
  SoundObject* o = Used(object);
  if (!o) return 0;
  uint32_t play = 0;
  // The first duplicate is the one measured, even when the turn has started another.
  pf::GetSoundBufferPosition(o->copies[0].buffer, &play, nullptr);
  return play;
}

int gvSound::SelectFormat(int channels, int rate, int bits) {
  if (!gSoundAvailable) return 1;
  // Old buffers must go before ReloadObjects runs, because it overwrites their handles and they
  // could no longer be released.
  ReleaseBuffers();
  uint32_t hz;
  // Four short codes stand for usual rates, such as 11 for 11025 Hz. Other values are taken as Hz,
  // so 48000 stays 48000, and a negative one becomes 0.
  switch (rate) {
    case 8: hz = 8000; break;
    case 11: hz = 11025; break;
    case 22: hz = 22050; break;
    case 44: hz = 44100; break;
    default: hz = rate < 0 ? 0 : static_cast<uint32_t>(rate); break;
  }
  const bool ok = pf::SetPrimaryFormat(channels, hz, bits);
  if (!ok) gvSystem::Error("gvSound::SelectFormat", "再生フォーマットを変更できません");
  // The objects are loaded again either way: a refused format leaves the old one in force,
  // and the objects must not stay without their buffers.
  ReloadObjects();
  return ok ? 1 : 0;
}

void gvSound::PlaySystemSound(const char* fileName) {
  if (!gSoundAvailable) return;
  // Gives up the buffers and the device before the system sound; Reload afterwards creates the
  // device again and refills every object in use.
  Release();
  std::vector<uint8_t> format, data;
  // The path is used as given, without the program folder that LoadObject puts in front. If the
  // file cannot be opened, format and data go on empty.
  ReadWave(fileName ? fileName : "", format, data);
  pf::PlaySystemSound(format, data);
  Reload();
}

void gvSound::Beep() { pf::MessageBeep(); }

int gvSound::ReadWave(const std::string& path, std::vector<uint8_t>& format,
                      std::vector<uint8_t>& data) {
  // Clearing both first means that a file which cannot be opened leaves them empty, and
  // WritePackRecord relies on this to write a record with no format or data. The result is 0 on
  // success.
  format.clear();
  data.clear();
  std::optional<std::string> found = pf::FindFile(path);
  // Only a plain file: opening a pipe would wait for a writer.
  std::error_code ec;
  if (!found || !std::filesystem::is_regular_file(*found, ec)) return 1;
  std::ifstream in(*found, std::ios::binary);
  if (!in) return 1;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  // A failed tellg reports -1, which the first test catches before the size is used for the
  // allocation.
  if (size < 0 || static_cast<uint64_t>(size) > kMaxWaveFileBytes) return 1;
  in.seekg(0, std::ios::beg);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return 1;
  return ReadWaveMemory(bytes.data(), bytes.size(), format, data);
}
