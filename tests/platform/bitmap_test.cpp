// The picture reader's own decoding of plain 24-bit files against SDL's reader, and the
// one-pass copy of a picture file onto a surface against the copy of the decoded picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/bitmap.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

// Builds BMP files byte by byte from a table of layouts and checks how the platform's picture
// functions read them. Encode turns a Layout into file bytes with known colours; those bytes go
// straight to the two decoders and, through the fixture's temporary file, to LoadPictureSurface.
// The expected surface pixels are worked out here from SDL's decoding, so both copy paths are held
// to the same values. A second test damages a good file and expects a refusal before the surface
// callback runs.
struct Layout {
  const char* name;
  int width, height;
  bool topDown;
  uint32_t infoSize;  // header after the 14-byte file header
  uint32_t gap;       // bytes between the headers and the pixels
  uint16_t bits;
  uint32_t compression;
  bool direct;  // read by our own reader rather than SDL's
};

// Writes the low 16 bits of v with the low byte first, as BMP headers store numbers. The vector
// must already reach past at + 1; nothing grows here.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

// A colour for every pixel that differs in all three channels, low bits included.
uint32_t Colour(int x, int y) {
  // Colour(0, 0) is 0x000003 and Colour(1, 0) is 0x250510. The top byte stays 0, so the value can
  // be compared directly with a decoded pixel.
  return static_cast<uint32_t>(((x * 37 + y * 11) & 0xFF) << 16 | ((x * 5 + y * 91) & 0xFF) << 8 |
                               ((x * 13 + y * 7 + 3) & 0xFF));
}

// A BMP file of the layout: 24 bits (blue, green, red) or 32 bits (blue, green, red, 0).
std::vector<uint8_t> Encode(const Layout& l) {
  const int bytesPerPixel = l.bits / 8;
  // Rows are rounded up to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes, stored as
  // 12.
  const size_t rowBytes = ((static_cast<size_t>(l.width) * bytesPerPixel + 3) / 4) * 4;
  const size_t offset = 14 + l.infoSize + l.gap;
  std::vector<uint8_t> b(offset + rowBytes * l.height, 0xEE);  // padding and gap not zero
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 6, 0);
  Put32(b, 10, static_cast<uint32_t>(offset));
  // Clears the fill value from the info header first, so the fields not set below read as zero;
  // run later, it would wipe the ones that are.
  std::fill(b.begin() + 14, b.begin() + 14 + l.infoSize, 0);
  Put32(b, 14, l.infoSize);
  Put32(b, 18, static_cast<uint32_t>(l.width));
  Put32(b, 22, static_cast<uint32_t>(l.topDown ? -l.height : l.height));
  Put16(b, 26, 1);
  Put16(b, 28, l.bits);
  Put32(b, 30, l.compression);
  // The masks take bytes 54 to 65, so a layout with compression 3 needs a gap of at least 12, or
  // the pixel rows would overwrite them.
  if (l.compression == 3) {  // bit fields: red, green, blue masks after the 40-byte header
    Put32(b, 54, 0xFF0000);
    Put32(b, 58, 0x00FF00);
    Put32(b, 62, 0x0000FF);
  }
  for (int y = 0; y < l.height; ++y) {
    const int fileRow = l.topDown ? y : l.height - 1 - y;
    uint8_t* p = &b[offset + rowBytes * fileRow];
    for (int x = 0; x < l.width; ++x, p += bytesPerPixel) {
      const uint32_t c = Colour(x, y);
      p[0] = static_cast<uint8_t>(c);
      p[1] = static_cast<uint8_t>(c >> 8);
      p[2] = static_cast<uint8_t>(c >> 16);
      if (bytesPerPixel == 4) p[3] = 0;
    }
  }
  return b;
}

// Copies the visible pixels row by row, without the bytes between width and pitch. A failed lock
// gives an empty vector, which cannot equal a non-empty expectation.
std::vector<uint16_t> SurfacePixels(pf::Surface* s) {
  uint16_t* pixels = nullptr;
  int pitch = 0;
  std::vector<uint16_t> out;
  if (pf::LockSurface(s, &pixels, &pitch) != pf::kSurfaceOk) return out;
  for (int y = 0; y < pf::SurfaceHeight(s); ++y)
    for (int x = 0; x < pf::SurfaceWidth(s); ++x)
      out.push_back(reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch)[x]);
  pf::UnlockSurface(s);
  return out;
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::SetHeadless(true);
    display = pf::OpenDisplay();
    ASSERT_NE(display, nullptr);
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
    char pattern[] = "/tmp/bitmap_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::remove(File().c_str());
    rmdir(folder.c_str());
    pf::CloseDisplay(display);
  }
  std::string File() const { return folder + "/P.BMP"; }
  void Write(const std::vector<uint8_t>& bytes) const {
    std::FILE* f = std::fopen(File().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
  }
  pf::Display* display = nullptr;
  std::string folder;
};

// The initialisers follow Layout's field order. The damage test picks row 4 by index and the
// reading test counts 11 rows with direct set, so adding or moving a row can mean updating those.
const Layout kLayouts[] = {
    // Every row padding (widths 1 to 4 give 1, 2, 3 and 0 padding bytes).
    {"1 x 3 bottom-up", 1, 3, false, 40, 0, 24, 0, true},
    {"2 x 2 bottom-up", 2, 2, false, 40, 0, 24, 0, true},
    {"3 x 5 top-down", 3, 5, true, 40, 0, 24, 0, true},
    {"4 x 1 bottom-up", 4, 1, false, 40, 0, 24, 0, true},
    {"37 x 19 bottom-up", 37, 19, false, 40, 0, 24, 0, true},
    {"37 x 19 top-down", 37, 19, true, 40, 0, 24, 0, true},
    {"gap after the header", 9, 7, false, 40, 13, 24, 0, true},
    {"version 2 header", 9, 7, false, 52, 0, 24, 0, true},
    {"version 3 header", 9, 7, true, 56, 0, 24, 0, true},
    {"version 4 header", 9, 7, false, 108, 0, 24, 0, true},
    {"version 5 header", 9, 7, true, 124, 2, 24, 0, true},
    // Forms left to SDL's reader.
    {"32 bits", 9, 7, false, 40, 0, 32, 0, false},
    {"32 bits with bit fields", 9, 7, false, 40, 12, 32, 3, false},
    {"OS/2 2.x header", 9, 7, false, 64, 0, 24, 0, false},
};

TEST_F(Pictures, OwnReadingAgreesWithSdlAndCopiesInOnePass) {
  int direct = 0;
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    const std::vector<uint8_t> file = Encode(l);
    const std::optional<pf::Bitmap> sdl = pf::DecodeBitmapWithSdl(file.data(), file.size());
    const std::optional<pf::Bitmap> ours = pf::DecodeBitmap(file.data(), file.size());
    ASSERT_TRUE(sdl && ours);
    ASSERT_EQ(ours->width, l.width);
    ASSERT_EQ(ours->height, l.height);
    EXPECT_EQ(ours->pixels, sdl->pixels);
    // Checks the first pixel of the bottom row against the source colour, since two readers that
    // both turned the picture upside down would still agree with each other.
    EXPECT_EQ(ours->pixels[static_cast<size_t>(l.height - 1) * l.width], Colour(0, l.height - 1));

    EXPECT_EQ(pf::IsPlainPicture(file.data(), file.size()), l.direct);
    direct += l.direct;
    Write(file);
    // In the usual 5-6-5 format and in 5-5-5; a surface of the picture's size, a larger one
    // and a smaller one (nearest pixel). Each pixel is the decoded colour reduced by the
    // surface's own conversion.
    for (const pf::PixelFormat format :
         {pf::PixelFormat{}, pf::PixelFormat{16, 0x7C00, 0x03E0, 0x001F}}) {
      pf::SetDisplayPixelFormat(format);
      for (const auto& [w, h] :
           {std::pair{l.width, l.height}, std::pair{2 * l.width + 1, l.height + 3},
            std::pair{(l.width + 1) / 2, (l.height + 1) / 2}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " red mask " +
                     std::to_string(format.redMask));
        int askedWidth = 0, askedHeight = 0;
        pf::Surface* fromFile = pf::LoadPictureSurface(File(), [&](int width, int height) {
          askedWidth = width;
          askedHeight = height;
          return pf::CreateSurface(display, w, h, pf::SurfaceMemory::System);
        });
        ASSERT_NE(fromFile, nullptr);
        EXPECT_EQ(askedWidth, l.width);
        EXPECT_EQ(askedHeight, l.height);
        pf::Surface* fromBitmap = pf::CreateSurface(display, w, h, pf::SurfaceMemory::System);
        ASSERT_EQ(pf::CopyBitmapToSurface(*sdl, fromBitmap), pf::kSurfaceOk);
        std::vector<uint16_t> expected;
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            // Integer division picks the source column: from 37 wide to 19 wide, column 18 takes
            // 18 * 37 / 19 = 35.
            const uint32_t c =
                sdl->pixels[static_cast<size_t>(y * l.height / h) * l.width + x * l.width / w];
            // Decoded pixels hold red above green and blue, while the colour reference holds it in
            // the lowest byte, so red and blue swap: 0x250510 becomes 0x100525.
            const uint32_t colorRef = ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
            expected.push_back(static_cast<uint16_t>(pf::ColorToPixel(fromFile, colorRef)));
          }
        }
        EXPECT_EQ(SurfacePixels(fromFile), expected);
        EXPECT_EQ(SurfacePixels(fromBitmap), expected);
        pf::ReleaseSurface(fromFile);
        pf::ReleaseSurface(fromBitmap);
      }
    }
    // The format outlives the loop, so the default is put back before the next layout and the next
    // test.
    pf::SetDisplayPixelFormat(pf::PixelFormat{});
  }
  EXPECT_EQ(direct, 11);
}

TEST_F(Pictures, DamagedFilesFailBeforeASurfaceIsAskedFor) {
  // The 37 x 19 bottom-up file: rows of 111 bytes padded to 112, so 54 + 19 * 112 = 2182 bytes
  // with none to spare.
  const std::vector<uint8_t> good = Encode(kLayouts[4]);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  auto with32 = [&](size_t at, uint32_t v) {
    std::vector<uint8_t> b = good;
    Put32(b, at, v);
    return b;
  };
  // Offset 10 holds the pixel start, 18 the width and 22 the height. The good file has 2128 pixel
  // bytes; 20 rows would need 2240, width 38 would need 2204, and a start at 55 leaves 2127. The
  // byte cut from the end is row padding, yet the file must still be refused.
  const Case cases[] = {
      {"last row cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"offset one byte too far", with32(10, 14 + 40 + 1)},
      {"taller than the data", with32(22, 20)},
      {"wider than the data", with32(18, 38)},
      {"top-down taller than the data", with32(22, static_cast<uint32_t>(-20))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(pf::DecodeBitmap(c.bytes.data(), c.bytes.size()));
    Write(c.bytes);
    // The callback returns null as well, so the null result alone would not show whether the
    // loader refused before asking.
    bool asked = false;
    EXPECT_EQ(pf::LoadPictureSurface(File(),
                                     [&](int, int) {
                                       asked = true;
                                       return static_cast<pf::Surface*>(nullptr);
                                     }),
              nullptr);
    EXPECT_FALSE(asked);
  }
  Write(good);
  pf::Surface* surface = pf::LoadPictureSurface(File(), [&](int w, int h) {
    return pf::CreateSurface(display, w, h, pf::SurfaceMemory::System);
  });
  EXPECT_NE(surface, nullptr);
  pf::ReleaseSurface(surface);
}

}  // namespace
