#pragma once
// Drawings for the dice and the cards: shapes in a unit square, rendered at any
// size with a crisp edge (a pixel takes a shape's colour when the shape covers
// at least half of it), so one drawing serves the large and the small cards.

#include <vector>

#include "runtime/raster/bitmap.h"
#include "tools/worldgen/description.h"

namespace worldgen {

class Sketch {
 public:
  void Polygon(std::vector<Point> points, rt::Color color);
  void Circle(Point centre, double radius, rt::Color color);
  void Line(Point from, Point to, double width, rt::Color color);  // a bar with square ends
  void Star(Point centre, double outer, double inner, rt::Color color);

  // Paints the shapes in order into the size x size square at (x, y).
  void Render(rt::Bitmap& target, int x, int y, int size) const;
  // Only the outline of everything drawn, `width` pixels wide, in one colour: the picked look.
  void RenderOutline(rt::Bitmap& target, int x, int y, int size, rt::Color color, int width = 1) const;

 private:
  struct Shape {
    std::vector<Point> polygon;  // empty for a circle
    Point centre;
    double radius = 0;
    rt::Color color = 0;
    bool Covers(double u, double v) const;
  };
  double Coverage(const Shape& shape, int px, int py, int size) const;
  std::vector<Shape> shapes_;
};

// Card kinds: 1 artillery, 2 infantry, 3 cavalry, 4 wild.
Sketch CardEmblem(int kind);
rt::Color CardColor(int kind);  // the band that tells the kinds apart by colour alone
char CardLetter(int kind);

}  // namespace worldgen
