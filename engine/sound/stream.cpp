// Streams: a long pack record played through one four-second ring buffer. The first two
// seconds are read when the stream is opened or rewound; after that Streaming, called once a
// frame, writes the next piece (two seconds, less near the end) behind the play cursor each
// time the cursor has moved into the piece written before, and opens the pack only for that.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/sound/loader.h"
#include "engine/sound/pack_reader.h"
#include "engine/sound/sound.h"
#include "engine/system/system.h"
#include "platform/audio.h"

namespace {

constexpr const char* kLoadPlace = "gvSound::LoadStream";
constexpr const char* kStreamingPlace = "gvSound::Streaming";
constexpr const char* kResetPlace = "gvSound::ResetStream";
constexpr uint32_t kMaxStreamBuffer = 0x0FFFFFFFu;  // the largest buffer the mixer makes

uint32_t FormatField32(const std::vector<uint8_t>& f, size_t at) {
  if (f.size() < at + 4) return 0;
  return static_cast<uint32_t>(f[at]) | (static_cast<uint32_t>(f[at + 1]) << 8) |
         (static_cast<uint32_t>(f[at + 2]) << 16) | (static_cast<uint32_t>(f[at + 3]) << 24);
}
uint32_t FormatField16(const std::vector<uint8_t>& f, size_t at) {
  if (f.size() < at + 2) return 0;
  return static_cast<uint32_t>(f[at]) | (static_cast<uint32_t>(f[at + 1]) << 8);
}

// Reads a piece of the stream's record from a file offset: the pack is opened, read and
// closed again. False after the error at place ("パックファイル名が指定されていません" when the
// pack cannot be opened, "ストリーミング再生できません" when the piece cannot be read whole).
bool ReadPiece(const SoundStream& s, uint32_t offset, uint32_t bytes, std::vector<uint8_t>& out,
               const char* place) {
  std::FILE* file = sound_loader::OpenPack(s.packPath);
  if (!file) {
    sound_loader::Fail(place, "パックファイル名が指定されていません", s.packPath);
    return false;
  }
  const bool read = ReadPackBytes(file, offset, bytes, out);
  std::fclose(file);
  if (!read) sound_loader::Fail(place, "ストリーミング再生できません", s.packPath);
  return read;
}

// Writes bytes into the ring from an offset, wrapping to its start; silence instead of the
// bytes when silent is set.
void WriteRing(pf::SoundBuffer buffer, uint32_t offset, const std::vector<uint8_t>& bytes,
               bool silent, uint8_t silence) {
  void* p1 = nullptr;
  void* p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  const auto n = static_cast<uint32_t>(bytes.size());
  if (n == 0 || !pf::LockSoundBuffer(buffer, offset, n, &p1, &n1, &p2, &n2)) return;
  if (silent) {
    std::memset(p1, silence, n1);
    if (n2) std::memset(p2, silence, n2);
  } else {
    std::memcpy(p1, bytes.data(), n1);
    if (n2) std::memcpy(p2, bytes.data() + n1, n2);
  }
  pf::UnlockSoundBuffer(buffer, p1, n1, p2, n2);
}

}  // namespace

SoundObjectId gvSound::LoadStream(const char* name, uint32_t loopOffset) {
  if (!gSoundAvailable) return -1;
  const std::string recordName = name ? name : "";
  const int object = sound_loader::TakeObject(recordName, kLoadPlace, "ファイル名が長すぎます");
  if (object < 0) return -1;
  SoundObject& o = gSoundObjects[object];

  // The stream's state is made apart and kept only once the object is whole, so a failed
  // reload leaves the object as it was for the next one.
  SoundStream s;
  s.packPath = gSoundPackPath;
  PackRecord record;
  std::FILE* file = sound_loader::OpenPackRecord(recordName, &record, kLoadPlace);
  if (!file) return -1;
  std::fclose(file);

  const uint32_t perSecond = FormatField32(record.format, 8);
  // Under five seconds the record is loaded whole, as an ordinary object.
  if (uint64_t{record.dataSize} < uint64_t{perSecond} * 5) return LoadPack(recordName.c_str(), 1);

  // The ring must hold whole sample frames, so that its wrap keeps the channels in step, and
  // its offsets must fit the stream's 32-bit fields.
  const uint32_t blockAlign = FormatField16(record.format, 12);
  const uint64_t bufferSize = uint64_t{perSecond} * 4;
  if (perSecond == 0 || blockAlign == 0 || perSecond % blockAlign != 0 ||
      bufferSize > kMaxStreamBuffer)
    return sound_loader::Fail(kLoadPlace, "サウンドバッファが生成できません",
                              sound_loader::InPack(recordName, s.packPath));
  if (record.dataOffset + record.dataSize > UINT32_MAX)
    return sound_loader::Fail(kLoadPlace, "WAVEファイルを読み込めません",
                              sound_loader::InPack(recordName, s.packPath));

  s.dataSize = record.dataSize;
  s.bufferSize = static_cast<uint32_t>(bufferSize);
  s.halfSize = s.bufferSize / 2;
  s.lastWrite = 0;
  s.writePosition = s.halfSize;
  s.dataStart = static_cast<uint32_t>(record.dataOffset);
  // The loop point falls on a whole sample frame inside the data; one at or past the end
  // loops to the start.
  loopOffset -= loopOffset % blockAlign;
  if (loopOffset >= s.dataSize) loopOffset = 0;
  s.loopPoint = s.dataStart + loopOffset;
  // Unsigned 8-bit samples are silent at their middle value.
  s.silence = FormatField16(record.format, 14) == 8 ? 0x80 : 0x00;
  std::vector<uint8_t> half;
  if (!ReadPiece(s, s.dataStart, s.halfSize, half, kLoadPlace)) return -1;
  s.filePosition = s.dataStart + s.halfSize;
  s.streamed = s.halfSize;
  s.wrapMark = kNoWrapMark;
  s.lastPlay = 0;
  s.endCountdown = 0;

  if (!sound_loader::MakeCopies(o, 1, record.format, half, s.bufferSize, kLoadPlace,
                                sound_loader::InPack(recordName, s.packPath)))
    return -1;
  o.stream = s;
  o.inUse = 1;
  o.fromPack = 1;
  if (!gSoundReloading) o.name = recordName;
  return object;
}

int gvSound::Streaming() {
  if (!gSoundAvailable) return 0;
  for (int i = 0; i < kSoundObjectCount; ++i) {
    SoundObject& o = gSoundObjects[i];
    SoundStream& s = o.stream;
    if (s.dataSize == 0 || !o.inUse) continue;
    const pf::SoundBuffer buffer = o.copies[0].buffer;
    if (!(pf::GetSoundBufferStatus(buffer) & pf::kSoundPlaying)) continue;

    uint32_t play = 0;
    pf::GetSoundBufferPosition(buffer, &play, nullptr);
    const uint32_t written = s.lastWrite;
    const uint32_t mark = s.wrapMark;
    bool refill;
    if (mark == kNoWrapMark) {
      refill = !(play < written && play >= s.lastPlay);
    } else if (written < mark) {
      refill = written <= play && play < mark;
    } else {
      refill = play >= written;
    }
    if (!refill) continue;
    s.lastPlay = play;

    if (s.endCountdown > 0 && --s.endCountdown == 0) {
      Stop(i, -1);
      continue;
    }

    uint32_t n = s.halfSize;
    if (uint64_t{s.streamed} + n > s.dataSize) {
      n = s.dataSize - s.streamed;
    } else if (s.dataSize - (s.streamed + n) < n) {
      // The last piece is never shorter than half of what is left.
      n = (s.dataSize - s.streamed) / 2;
    }
    std::vector<uint8_t> piece;
    if (!ReadPiece(s, s.filePosition, n, piece, kStreamingPlace)) {
      // The ring would only repeat what it holds: the stream stops.
      Stop(i, -1);
      return 0;
    }
    s.filePosition += n;
    s.streamed += n;
    if (s.streamed >= s.dataSize) {
      s.filePosition = s.loopPoint;
      s.streamed = s.loopPoint - s.dataStart;
      // A stream that is already ending keeps its countdown, however short the tail it
      // reads after the loop point.
      if (!o.looping && s.endCountdown == 0) s.endCountdown = 2;
    }
    WriteRing(buffer, s.writePosition, piece, s.endCountdown == 1, s.silence);

    s.wrapMark = s.writePosition < written ? play : kNoWrapMark;
    s.lastWrite = s.writePosition;
    s.writePosition += n;
    if (s.writePosition >= s.bufferSize) s.writePosition -= s.bufferSize;
  }
  return 1;
}

int gvSound::ResetStream(SoundObjectId object) {
  if (!gSoundAvailable) return 0;
  SoundObject* o = sound_loader::Used(object);
  if (!o || o->stream.dataSize == 0) return 0;
  SoundStream& s = o->stream;
  std::vector<uint8_t> half;
  if (!ReadPiece(s, s.dataStart, s.halfSize, half, kResetPlace)) return 0;
  s.lastWrite = 0;
  s.writePosition = s.halfSize;
  s.filePosition = s.dataStart + s.halfSize;
  s.streamed = s.halfSize;
  s.wrapMark = kNoWrapMark;
  s.lastPlay = 0;
  s.endCountdown = 0;
  WriteRing(o->copies[0].buffer, 0, half, false, s.silence);
  return 1;
}
