#pragma once
// Numbers the game and engine use as the window system's constants: message numbers,
// virtual-key codes, message-box flags and answers. The values are the ones the game's
// logic was written against; the names are our own.
#include <cstdint>

namespace pf {

namespace msg {
constexpr uint32_t Destroy = 0x0002;
constexpr uint32_t Move = 0x0003;
constexpr uint32_t Close = 0x0010;
constexpr uint32_t Quit = 0x0012;
constexpr uint32_t ActivateApp = 0x001C;
constexpr uint32_t SetCursor = 0x0020;
constexpr uint32_t KeyDown = 0x0100;
constexpr uint32_t KeyUp = 0x0101;
constexpr uint32_t Char = 0x0102;
constexpr uint32_t SysKeyDown = 0x0104;
constexpr uint32_t SysKeyUp = 0x0105;
constexpr uint32_t SysCommand = 0x0112;
constexpr uint32_t MouseMove = 0x0200;
constexpr uint32_t LButtonDown = 0x0201;
constexpr uint32_t LButtonUp = 0x0202;
constexpr uint32_t LButtonDblClk = 0x0203;
constexpr uint32_t RButtonDown = 0x0204;
constexpr uint32_t RButtonUp = 0x0205;
constexpr uint32_t RButtonDblClk = 0x0206;
constexpr uint32_t MciNotify = 0x03B9;  // the MIDI device's end-of-play notice
}  // namespace msg

// wParam of the MIDI end notice when the piece played to its end.
constexpr uintptr_t kMciNotifySuccessful = 0x0001;
// System-command code of the screen saver (wParam & 0xFFF0).
constexpr uintptr_t kSysCommandScreenSave = 0xF140;

namespace vk {
constexpr int LButton = 0x01;
constexpr int RButton = 0x02;
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;  // Alt
constexpr int Pause = 0x13;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int PageUp = 0x21;
constexpr int PageDown = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int Numpad0 = 0x60;
constexpr int F1 = 0x70;
constexpr int F2 = 0x71;
constexpr int F3 = 0x72;
constexpr int F10 = 0x79;
constexpr int F12 = 0x7B;
// Letters and digits are their upper-case ASCII codes ('A' = 65, '0' = 48).
}  // namespace vk

namespace mb {
constexpr uint32_t Ok = 0x0000;
constexpr uint32_t YesNo = 0x0004;
constexpr uint32_t IconQuestion = 0x0020;
constexpr uint32_t IconWarning = 0x0030;
constexpr uint32_t SystemModal = 0x1000;
constexpr int AnswerOk = 1;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;
}  // namespace mb

}  // namespace pf
