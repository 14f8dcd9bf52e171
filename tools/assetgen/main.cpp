// assetgen: writes the stand-in pictures, sounds and music the game loads.
//
//   assetgen [--font FILE] OUTDIR       IMAGE/*.BMP, SOUND/SHOT.WAV, SOUND/BOM.WAV,
//                                       MIDI/QXNM1.MID..QXNM4.MID and WDZ4.MID..WDZ7.MID
//                                       under OUTDIR (the programs' folder)
//   assetgen [--font FILE] --sheet FILE.bmp
//                                       a contact sheet of every picture with its name
//
// The output is the same, byte for byte, on every run.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/audio.h"
#include "tools/assetgen/files.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/sheet.h"
#include "tools/assetgen/text.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: assetgen [--font FILE] OUTDIR\n"
                       "       assetgen [--font FILE] --sheet FILE.bmp\n");
  return 2;
}

bool Write(const std::string& path, const assetgen::Bytes& bytes) {
  if (assetgen::WriteFileBytes(path, bytes)) return true;
  std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string fontPath, sheetPath, outDir;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
      fontPath = argv[++i];
    } else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
      sheetPath = argv[++i];
    } else if (argv[i][0] == '-') {
      return Usage();
    } else if (outDir.empty()) {
      outDir = argv[i];
    } else {
      return Usage();
    }
  }
  if (sheetPath.empty() == outDir.empty()) return Usage();

  assetgen::Lettering font(fontPath);
  if (!font.Ok()) {
    std::fprintf(
        stderr,
        "assetgen: no IPA Gothic font found (install fonts-ipafont-gothic or use --font)\n");
    return 1;
  }
  assetgen::Studio studio{font};
  const auto& pictures = assetgen::Pictures();

  if (!sheetPath.empty()) {
    std::vector<std::pair<std::string, assetgen::Image>> all;
    for (size_t i = 0; i < pictures.size(); ++i) {
      all.emplace_back(pictures[i].name,
                       assetgen::MakePicture(pictures[i], static_cast<int>(i), studio));
    }
    return Write(sheetPath, assetgen::EncodeBmp(assetgen::ContactSheet(all, font))) ? 0 : 1;
  }

  bool ok = true;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const assetgen::Image img = assetgen::MakePicture(pictures[i], static_cast<int>(i), studio);
    ok &= Write(outDir + "/IMAGE/" + pictures[i].name + ".BMP", assetgen::EncodeBmp(img));
  }
  ok &= Write(outDir + "/SOUND/SHOT.WAV", assetgen::ShotSound());
  ok &= Write(outDir + "/SOUND/BOM.WAV", assetgen::ExplosionSound());
  for (const assetgen::MusicFile& m : assetgen::MusicFiles()) {
    ok &= Write(outDir + "/" + m.path, assetgen::ComposeMusic(m.piece));
  }
  return ok ? 0 : 1;
}
