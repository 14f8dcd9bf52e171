#include "engine/midi/midi.h"

#include <string>

#include "engine/system/globals.h"
#include "engine/system/system.h"
#include "platform/midi.h"

int gMidiOpen = 0;
int gMidiLoop = 1;

namespace {

// Every result is ignored: a piece that cannot be opened simply plays nothing.
void Send(const char* command, pf::WindowHandle callback = 0) {
  pf::MciSendString(command, nullptr, callback);
}

}  // namespace

int gvMidi::Init() {
  gMidiOpen = 0;
  gMidiLoop = 1;
  // The synthesiser loads here, at start-up, rather than on the first stage's first frame.
  pf::PrepareMidi();
  return 1;
}

void gvMidi::Play(const char* name, int loop) {
  // The file's path goes to the device as data, whatever characters the name holds.
  const std::string path = gvSystem::GetPath(0) + (name ? name : "");
  if (gMidiOpen) Stop();
  pf::MciOpen(path, "sequencer", "midi");
  Send("seek midi to start");
  Send("play midi notify", gMainWindow);
  gMidiOpen = 1;
  gMidiLoop = loop;
}

void gvMidi::Stop() {
  if (!gMidiOpen) return;
  Send("stop midi");
  Send("close midi");
  gMidiOpen = 0;
}

void gvMidi::OnNotify() {
  if (gMidiLoop) {
    Send("seek midi to start");
    Send("play midi notify", gMainWindow);
  } else {
    Stop();
  }
}

void gvMidi::Close() {
  Send("stop midi");
  Send("close midi");
}

void gvMidi::NoLoop() { gMidiLoop = 0; }
