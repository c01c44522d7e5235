// The icon's scalable drawing: the continents of the globe traced as outlines
// from a fine grid and smoothed, over a sea disc with light and a rim.

#include "tools/worldgen/icon.h"

#include <cstdio>
#include <map>
#include <utility>

namespace worldgen {

namespace {

constexpr int kGrid = 128;        // cells across the disc
constexpr double kRadius = 0.94;  // of half the box, as the PNGs
constexpr double kInside = 0.96;  // of the radius: the land inside the rim
constexpr int kSmoothing = 2;     // rounds of corner cutting
constexpr const char* kContinentFill[6] = {"#ff0000", "#00ff00", "#00ffff", "#ffff00", "#ff00ff", "#c0c0c0"};

using Vertex = std::pair<int, int>;
using Polygon = std::vector<Point>;

// The boundary of the cells that hold `continent`, as closed loops of grid
// vertices that keep the land on their right (clockwise on the screen).
std::vector<std::vector<Vertex>> TraceCells(const std::vector<int>& cells, int continent) {
  auto inside = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < kGrid && j < kGrid &&
           cells[static_cast<std::size_t>(j) * kGrid + i] == continent;
  };
  std::multimap<Vertex, Vertex> edges;
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      if (!inside(i, j)) continue;
      if (!inside(i, j - 1)) edges.insert({{i, j}, {i + 1, j}});
      if (!inside(i + 1, j)) edges.insert({{i + 1, j}, {i + 1, j + 1}});
      if (!inside(i, j + 1)) edges.insert({{i + 1, j + 1}, {i, j + 1}});
      if (!inside(i - 1, j)) edges.insert({{i, j + 1}, {i, j}});
    }
  // Winding adds up edge by edge, so any way of joining the edges into loops
  // fills the same area; where two loops touch at a corner either one goes on.
  std::vector<std::vector<Vertex>> loops;
  while (!edges.empty()) {
    auto edge = edges.begin();
    const Vertex start = edge->first;
    std::vector<Vertex> loop;
    for (;;) {
      loop.push_back(edge->first);
      const Vertex next = edge->second;
      edges.erase(edge);
      if (next == start) break;
      edge = edges.find(next);
      if (edge == edges.end()) break;  // cannot happen: every vertex has as many edges out as in
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

// Drops the middle points of straight runs, then rounds the corners.
Polygon Smooth(const std::vector<Vertex>& loop, double left, double step) {
  Polygon polygon;
  const std::size_t n = loop.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Vertex& a = loop[(k + n - 1) % n];
    const Vertex& b = loop[k];
    const Vertex& c = loop[(k + 1) % n];
    const bool straight =
        (b.first - a.first) * (c.second - b.second) == (b.second - a.second) * (c.first - b.first);
    if (!straight) polygon.push_back({left + b.first * step, left + b.second * step});
  }
  for (int round = 0; round < kSmoothing && polygon.size() >= 3; ++round) {
    Polygon cut;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
      const Point& p = polygon[k];
      const Point& q = polygon[(k + 1) % polygon.size()];
      cut.push_back({0.75 * p.x + 0.25 * q.x, 0.75 * p.y + 0.25 * q.y});
      cut.push_back({0.25 * p.x + 0.75 * q.x, 0.25 * p.y + 0.75 * q.y});
    }
    polygon = std::move(cut);
  }
  return polygon;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string out = text;
  if (out.ends_with(".0")) out.resize(out.size() - 2);
  return out == "-0" ? "0" : out;
}

}  // namespace

std::vector<std::vector<Polygon>> IconOutlines(const Territory& territory) {
  std::vector<int> cells(static_cast<std::size_t>(kGrid) * kGrid, 0);
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      const double u = (i + 0.5) / kGrid * 2 - 1, v = (j + 0.5) / kGrid * 2 - 1;
      // A little past the land's edge, so that the clip and not the trace makes the round coast.
      if (u * u + v * v <= 1.0)
        cells[static_cast<std::size_t>(j) * kGrid + i] = IconContinentAt(territory, u, v);
    }
  const double radius = kIconBox / 2 * kRadius;
  const double left = kIconBox / 2 - radius, step = 2 * radius / kGrid;
  std::vector<std::vector<Polygon>> outlines(6);
  for (int continent = 1; continent <= 6; ++continent)
    for (const std::vector<Vertex>& loop : TraceCells(cells, continent))
      if (Polygon polygon = Smooth(loop, left, step); polygon.size() >= 3)
        outlines[continent - 1].push_back(std::move(polygon));
  return outlines;
}

std::string IconSvg(const Territory& territory) {
  const std::string c = Number(kIconBox / 2), r = Number(kIconBox / 2 * kRadius),
                    land = Number(kIconBox / 2 * kRadius * kInside), box = Number(kIconBox);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      box + "\" height=\"" + box + "\" viewBox=\"0 0 " + box + " " + box +
      "\">\n"
      "  <title>Kavlor</title>\n"
      "  <defs>\n"
      "    <clipPath id=\"land\"><circle cx=\"" +
      c + "\" cy=\"" + c + "\" r=\"" + land +
      "\"/></clipPath>\n"
      "    <radialGradient id=\"light\" cx=\"0.36\" cy=\"0.3\" r=\"0.8\">\n"
      "      <stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.35\"/>\n"
      "      <stop offset=\"0.45\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>\n"
      "      <stop offset=\"0.8\" stop-color=\"#000000\" stop-opacity=\"0.2\"/>\n"
      "      <stop offset=\"1\" stop-color=\"#000000\" stop-opacity=\"0.5\"/>\n"
      "    </radialGradient>\n"
      "  </defs>\n"
      "  <circle cx=\"" +
      c + "\" cy=\"" + c + "\" r=\"" + r +
      "\" fill=\"#aad2ff\"/>\n"
      "  <circle cx=\"" +
      c + "\" cy=\"" + c + "\" r=\"" + land +
      "\" fill=\"#001896\"/>\n"
      "  <g clip-path=\"url(#land)\">\n";
  const std::vector<std::vector<Polygon>> outlines = IconOutlines(territory);
  for (int k = 0; k < 6; ++k) {
    if (outlines[k].empty()) continue;
    svg += "    <path fill=\"" + std::string(kContinentFill[k]) + "\" d=\"";
    for (const Polygon& polygon : outlines[k]) {
      svg += "M" + Number(polygon[0].x) + " " + Number(polygon[0].y) + "L";
      for (std::size_t i = 1; i < polygon.size(); ++i)
        svg += Number(polygon[i].x) + " " + Number(polygon[i].y) + (i + 1 < polygon.size() ? " " : "");
      svg += "Z";
    }
    svg += "\"/>\n";
  }
  svg +=
      "  </g>\n"
      "  <circle cx=\"" +
      c + "\" cy=\"" + c + "\" r=\"" + land +
      "\" fill=\"url(#light)\"/>\n"
      "</svg>\n";
  return svg;
}

}  // namespace worldgen
