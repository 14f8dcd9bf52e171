// The table of every picture the game loads: file stem, size and cell layout, in load order.
// This is the one place that fixes names, sizes and cells; the drawing code reads it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

namespace assetgen {

struct Studio {
  Lettering& font;
};

struct PictureDef;
using DrawFn = std::function<Image(const PictureDef&, Studio&)>;

struct PictureDef {
  std::string name;  // file stem: "IMAGE/<name>.BMP"
  int w, h;
  int cellW, cellH;  // cells of this size laid out row by row from the top-left corner
  bool marked;       // cells of 16 x 16 or more carry a mark (marks.h)
  DrawFn draw;

  int Columns() const { return w / cellW; }
  int Rows() const { return h / cellH; }
  int Cells() const { return Columns() * Rows(); }
};

// Every picture in load order; the index is the picture number of the marks.
const std::vector<PictureDef>& Pictures();

// Draws a picture, puts its marks in and checks it against its table entry.
Image MakePicture(const PictureDef& def, int index, Studio& studio);

// Paints every cell on a layer of its own (cell size, supersampling ss) and gathers them.
Image PaintCells(const PictureDef& def, int ss, const std::function<void(Layer&, int cell)>& paint,
                 double glowCut = 0.1);
// Paints the whole picture on one layer.
Image PaintWhole(const PictureDef& def, int ss, const std::function<void(Layer&)>& paint,
                 double glowCut = 0.1);

}  // namespace assetgen
