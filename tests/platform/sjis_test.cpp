// Shift-JIS strings: walking them by lead bytes and converting them at the font boundary.
#include <gtest/gtest.h>

#include <string>

#include "platform/sjis.h"

namespace {

TEST(ShiftJis, LeadBytesFollowCodePage932) {
  for (int b = 0; b < 256; ++b) {
    bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(pf::IsLeadByte(static_cast<unsigned char>(b)), lead) << b;
  }
}

TEST(ShiftJis, CharacterLengths) {
  struct Case {
    std::string bytes;
    size_t remaining;
    int length;
  };
  const Case cases[] = {
      {"A", 1, 1},
      {"\x83\x65", 2, 2},  // "テ": the trail byte is the letter e
      {"\x83\x58", 2, 2},  // "ス": the trail byte is the letter X
      {"\x81\x42", 2, 2},  // "。"
      {"\xB1", 1, 1},      // half-width katakana: one byte
      {"\xE0\x40", 2, 2},
      {"\xFC\x4B", 2, 2},
      {"\xFD\x40", 2, 1},                // not a lead byte
      {std::string("\x83\0", 2), 2, 1},  // a lead byte before the terminating NUL stands alone
      {"\x83", 1, 1},                    // a lead byte at the very end
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::CharLength(c.bytes.data(), c.remaining), c.length)
        << testing::PrintToString(c.bytes);
  }
}

TEST(ShiftJis, CharactersBecomeUnicodeCodePoints) {
  struct Case {
    std::string bytes;
    uint32_t code;
  };
  // clang-format off
  const Case cases[] = {
      {"A", 0x41},          {"\x83\x65", 0x30C6},  {"\x81\x42", 0x3002},
      {"\xB1", 0xFF71},     {"\x5C", 0x5C},        {"\x81\x40", 0x3000},
      {"\x85\x40", 0x30FB},  // an unassigned pair shows the missing-character mark
      {"\x83\x0A", 0x30FB},  // a lead byte with a byte that cannot trail it
      {"\x83", 0x30FB},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(pf::CharToCodePoint(c.bytes.data(), static_cast<int>(c.bytes.size())), c.code)
        << testing::PrintToString(c.bytes);
  }
}

TEST(ShiftJis, StringsConvertBothWays) {
  EXPECT_EQ(pf::Utf8ToSjis("標準ゴシック"), "\x95\x57\x8f\x80\x83\x53\x83\x56\x83\x62\x83\x4e");
  EXPECT_EQ(pf::Utf8ToSjis("標準明朝"), "\x95\x57\x8f\x80\x96\xbe\x92\xa9");
  const std::string mixed = "テスト。ABC 123";
  EXPECT_EQ(pf::SjisToUtf8(pf::Utf8ToSjis(mixed)), mixed);
  EXPECT_EQ(pf::Utf8ToSjis("a\xF0\x9F\x98\x80z"), "a?z");  // no Shift-JIS for an emoji
  EXPECT_EQ(pf::Utf8ToSjis("a\xE3\x81"), "a??");           // a cut-off sequence
  EXPECT_EQ(pf::SjisToUtf8("\x85\x40x"), "?x");
  EXPECT_EQ(pf::SjisToUtf8("x\x83"), "x?");
}

}  // namespace
