#pragma once
// Sends the game's picture to an X window from a thread of its own. Scaling the picture and
// sending it (the X server copies the whole image before it answers) would lengthen every
// frame on the game's thread, most of all one that presents and then sleeps a fixed time (the
// opening demo). The game's thread only hands over a copy of the picture; the thread scales it
// into an image in shared memory (MIT-SHM; a plain image where the server cannot share
// memory with us) and sends it. A picture handed over before the last one went out replaces
// it.
//
// The thread shares nothing with SDL: it has an X connection of its own, aims at the window by
// its id, and draws with a graphics context of its own, so every SDL call stays on the game's
// thread. Everything handed over is read under the lock.
#include <cstdint>
#include <memory>
#include <vector>

namespace pf {

class PictureSender {
 public:
  // A sender for the X window `window` (an id) on the display named `displayName`, whose
  // drawable area is width x height, for pictures of pictureWidth x pictureHeight (their image
  // is made and the window cleared at once, before the first picture comes). Null when the
  // display cannot be opened or the window's pixels are not 32 bits with 8 bits a channel (the
  // caller presents another way).
  static std::unique_ptr<PictureSender> Start(const char* displayName, unsigned long window,
                                              int width, int height, int pictureWidth,
                                              int pictureHeight);
  ~PictureSender();  // stops the thread and closes the connection
  PictureSender(const PictureSender&) = delete;
  PictureSender& operator=(const PictureSender&) = delete;

  // Hands over a copy of a 16-bit RGB565 picture, shown whole, centred, at the largest size
  // that fits the window (see FitPicture), the bands around it black.
  void Send(const uint16_t* pixels, int pitchBytes, int width, int height);
  // The window's drawable area is now width x height: the last picture is placed and scaled
  // again, also when no new one comes (a paused game).
  void Resize(int width, int height);
  // The window was uncovered: the last picture and the bands are shown again.
  void Repaint();
  // Whether the sender's connection broke (its thread has stopped and let go of it); then its
  // last picture (the one not yet sent when there is one) is moved into *pixels (rows packed),
  // to be shown another way. Its server may live on: another client can kill one connection.
  bool TakeLastPictureIfLost(std::vector<uint16_t>* pixels, int* width, int* height);

  struct Impl;

 private:
  explicit PictureSender(Impl* impl);
  Impl* impl_;
};

}  // namespace pf
