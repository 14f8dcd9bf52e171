// Raster drawing for the stand-in pictures.
//
// A Layer is a supersampled RGBA surface (premultiplied floats) on which shapes are filled
// through an affine transform; Resolve() averages the samples down to an 8-bit RGB Image in
// which black (0, 0, 0) is transparent. A resolved pixel is opaque when at least half of its
// samples are covered (its colour is then the covered colour), or when it carries light of
// its own (glows and beams, drawn with alpha 0 over black) above a cut-off; every opaque
// pixel is kept visibly non-black, also after truncation to 16-bit RGB565.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace assetgen {

struct Vec2 {
  double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }

struct Color {
  double r = 0, g = 0, b = 0;
};
Color Hex(std::uint32_t rgb);
Color Mix(Color a, Color b, double t);
Color Scale(Color c, double s);
Color Add(Color a, Color b);
// HSV to RGB, h in turns [0, 1).
Color Hsv(double h, double s, double v);

// Premultiplied colour with coverage.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};
inline Rgba Opaque(Color c, double alpha = 1.0) {
  return {c.r * alpha, c.g * alpha, c.b * alpha, alpha};
}
inline Rgba Light(Color c, double intensity = 1.0) {
  return {c.r * intensity, c.g * intensity, c.b * intensity, 0};
}

// A paint gives the colour at a point in the shape's own (untransformed) coordinates.
using Paint = std::function<Rgba(double x, double y)>;

Paint Solid(Color c, double alpha = 1.0);
struct Stop {
  double t;
  Color c;
};
// Colour ramp over t in [0, 1].
Color Ramp(std::initializer_list<Stop> stops, double t);
Color Ramp(const std::vector<Stop>& stops, double t);
Paint Linear(Vec2 p0, Vec2 p1, std::vector<Stop> stops, double alpha = 1.0);
Paint Radial(Vec2 centre, double radius, std::vector<Stop> stops, double alpha = 1.0);

enum class Blend {
  kOver,   // normal painting
  kAdd,    // light added to what is there
  kAtop,   // painting only where something already is (keeps the coverage)
  kErase,  // cuts away by the paint's alpha
};

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Affine Then(const Affine& o) const;  // this, followed by o
  Affine Inverse() const;
  static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine ScaleBy(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Rotate(double radians);
};

// Coverage at device (supersampled) resolution, for lettering.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> v;
  float At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : v[y * w + x]; }
  Mask Dilated(int radius) const;
};

class Image {
 public:
  Image() = default;
  Image(int w, int h) : w_(w), h_(h), rgb_(static_cast<size_t>(w) * h * 3, 0) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  std::uint8_t* Pixel(int x, int y) { return &rgb_[(static_cast<size_t>(y) * w_ + x) * 3]; }
  const std::uint8_t* Pixel(int x, int y) const {
    return &rgb_[(static_cast<size_t>(y) * w_ + x) * 3];
  }
  bool Opaque(int x, int y) const {
    const std::uint8_t* p = Pixel(x, y);
    return p[0] | p[1] | p[2];
  }
  void Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // Copies the opaque pixels of src with its top-left at (x, y), clipped.
  void Draw(const Image& src, int x, int y);
  // Copies the rectangle (sx, sy, sw, sh) of src, opaque pixels only.
  void DrawPart(const Image& src, int sx, int sy, int sw, int sh, int x, int y);
  Image Mirrored() const;
  const std::vector<std::uint8_t>& Bytes() const { return rgb_; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<std::uint8_t> rgb_;
};

class Layer {
 public:
  Layer(int w, int h, int ss = 3);
  int Width() const { return w_; }
  int Height() const { return h_; }
  int Supersample() const { return ss_; }

  // The transform from the coordinates given to the shape calls to picture pixels.
  void SetTransform(const Affine& t);
  const Affine& Transform() const { return xf_; }

  void FillPolygon(const std::vector<Vec2>& pts, const Paint& paint, Blend mode = Blend::kOver);
  void FillEllipse(double cx, double cy, double rx, double ry, const Paint& paint,
                   Blend mode = Blend::kOver);
  void FillCircle(double cx, double cy, double r, const Paint& paint, Blend mode = Blend::kOver) {
    FillEllipse(cx, cy, r, r, paint, mode);
  }
  void FillRect(double x0, double y0, double x1, double y1, const Paint& paint,
                Blend mode = Blend::kOver);
  void FillRoundRect(double x0, double y0, double x1, double y1, double radius, const Paint& paint,
                     Blend mode = Blend::kOver);
  void StrokeLine(Vec2 p0, Vec2 p1, double width, const Paint& paint, Blend mode = Blend::kOver);
  void StrokePolyline(const std::vector<Vec2>& pts, double width, const Paint& paint,
                      Blend mode = Blend::kOver, bool closed = false);
  // Radial light: colour × intensity × (1 − d/r)^falloff, added.
  void Glow(double cx, double cy, double radius, Color c, double intensity = 1.0,
            double falloff = 2.0);
  // Elliptic light stretched along x.
  void GlowEllipse(double cx, double cy, double rx, double ry, Color c, double intensity = 1.0,
                   double falloff = 2.0);
  // Lettering: a device-resolution mask with its top-left at picture point (x, y).
  void FillMask(const Mask& m, double x, double y, const Paint& paint, Blend mode = Blend::kOver);
  // Runs f for every sample (picture coordinates of the sample centre).
  void ForEachSample(const std::function<void(double x, double y, Rgba& px)>& f);
  // The same for the samples within a rectangle of picture coordinates.
  void ForEachSampleIn(double x0, double y0, double x1, double y1,
                       const std::function<void(double x, double y, Rgba& px)>& f);

  Image Resolve(double glowCut = 0.1) const;

 private:
  void Put(int sx, int sy, const Rgba& src, Blend mode);

  int w_, h_, ss_, dw_, dh_;
  std::vector<Rgba> px_;
  Affine xf_;
  Affine dev_;  // shape coordinates to device samples
  Affine inv_;  // device samples back to shape coordinates
};

// Keeps a colour visibly non-black and non-zero in RGB565.
void KeepVisible(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);

}  // namespace assetgen
