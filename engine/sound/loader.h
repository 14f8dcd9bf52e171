#pragma once
// What the loaders of sound objects share: the loose WAV files (sound.cpp), the pack
// (pack.cpp) and the streams (stream.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound/sound.h"

namespace sound_loader {

// The object in use with that number, or null.
SoundObject* Used(SoundObjectId object);

// Shows the error at the loader's place; -1 for the loader to return. `about` (the file or
// record concerned) is named in the stderr copy only.
int Fail(const char* place, const char* message, const std::string& about = std::string());

// The object number a loader fills: the lowest free one, or the one the reload loop set.
// A fresh load first refuses a name too long to keep (over 30 characters, with the loader's
// own message), before an object is taken; -1 after that error, or after
// "オブジェクト数が多過ぎます" at place when none is free.
int TakeObject(const std::string& name, const char* place, const char* tooLong);

// Makes the object's abs(mix) duplicates (at least one) in the format, each bufferBytes long
// with the data written from its start (bufferBytes 0: exactly the data), and sets the mix
// count, echo state and turn. A fresh load reads the levels back from the first buffer; a
// reload applies the stored ones. False after "サウンドバッファが生成できません" at place, with
// no buffer left behind; its stderr copy names what the sound was loaded from (about).
bool MakeCopies(SoundObject& o, int mix, const std::vector<uint8_t>& format,
                const std::vector<uint8_t>& data, uint32_t bufferBytes, const char* place,
                const std::string& about);

}  // namespace sound_loader

#include <cstdio>
#include <string>

#include "engine/sound/pack_reader.h"

namespace sound_loader {

// Opens a pack for reading, whatever the letter case of its path; null when it cannot be.
std::FILE* OpenPack(const std::string& path);

// How an error's stderr copy names a record of a pack: "NAME in the sound pack PATH".
std::string InPack(const std::string& name, const std::string& packPath);

// Opens the pack and finds the record of the name (compared in upper case). On success the
// file stays open for the caller, who closes it. Otherwise the error is shown at place and
// the file is closed: "パックファイル名が指定されていません" when the pack cannot be opened,
// "WAVEファイルを読み込めません" when the record is missing or runs past the end of the file
// (the stderr copy names the pack, and the record).
std::FILE* OpenPackRecord(const std::string& name, PackRecord* record, const char* place);

}  // namespace sound_loader
