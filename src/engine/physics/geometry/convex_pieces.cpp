/*
 * Turns outlines into convex pieces in three stages. `CheckedCorners` cleans and rejects bad
 * paths, `ConvexPieces` sorts them into solids and holes by nesting depth, and `JoinTriangles`
 * merges the triangles of each solid across their seams. The later stages rely on the checks:
 * contours that have area and don't cross.
 */
#include "engine/physics/geometry/convex_pieces.h"

#include <optional>
#include <stdexcept>

#include "engine/physics/geometry/triangulation.h"
#include "engine/physics/limits.h"

namespace pinfall::geometry {
namespace {

std::vector<Contour> CheckedCorners(const std::vector<Contour>& paths) {
  std::vector<Contour> contours;
  std::size_t count = 0;
  for (const Contour& path : paths) {
    for (const Vec2 point : path) limits::Checked("corner of an outline", point, limits::kMaxReach);
    // Cleaned before counting, so points along a straight side don't use up the allowance. A path
    // with fewer than three corners left has area 0 and is refused below.
    const Contour& contour = contours.emplace_back(CornersOnly(path));
    if (std::abs(SignedArea(contour)) < limits::kMinArea)
      throw std::invalid_argument("An outline has no area");
    count += contour.size();
  }
  // Comes before the crossing test, whose quadratic work it bounds.
  if (count > kMaxOutlineCorners) throw std::invalid_argument("An outline has too many corners");
  if (AreTangled(contours)) throw std::invalid_argument("An outline crosses itself");
  return contours;
}

// The piece that has the side, with the index at which the side begins.
struct Side {
  // Points into the list of pieces, which must therefore not grow or shrink while seams are being
  // joined.
  Contour* piece;
  std::size_t start;
};

std::optional<Side> FindSide(std::vector<Contour>& pieces, Vec2 from, Vec2 to) {
  for (Contour& piece : pieces) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
      // Exact comparison works because the triangles copy their corners from the contours and
      // never compute new ones.
      if (piece[i] == from && After(piece, i) == to) return Side{&piece, i};
    }
  }
  return std::nullopt;
}

// Makes one piece of the two on either side of a seam, if that is convex and small enough.
void JoinAcross(std::vector<Contour>& pieces, Vec2 from, Vec2 to) {
  const std::optional<Side> left = FindSide(pieces, from, to);
  const std::optional<Side> right = FindSide(pieces, to, from);
  // A side of the outline itself has no partner and ends here. Two triangles share 2 corners and
  // make 3 + 3 - 2 = 4.
  if (!left || !right || left->piece->size() + right->piece->size() - 2 > kMaxPieceCorners) return;
  Contour joined;
  for (const auto& [piece, start] : {*left, *right}) {
    // Each piece leaves out the corner where its side begins, which the other supplies: A, B, C
    // and B, A, D, joined across A-B, give B, C, A, D.
    for (std::size_t i = 1; i < piece->size(); ++i) joined.push_back((*piece)[(start + i) % piece->size()]);
  }
  for (std::size_t i = 0; i < joined.size(); ++i) {
    if (Turn(Before(joined, i), joined[i], After(joined, i)) < 0) return;
  }
  *left->piece = std::move(joined);
  // Emptied rather than erased, so that the other pieces stay in place; `JoinTriangles` removes
  // the empty ones at the end.
  right->piece->clear();
}

// The longest seams go first, which leaves large pieces in the middle and small ones along curves.
std::vector<Contour> JoinTriangles(std::vector<Contour> pieces) {
  std::vector<std::pair<Vec2, Vec2>> seams;
  for (const Contour& triangle : pieces) {
    for (std::size_t i = 0; i < triangle.size(); ++i) {
      const Vec2 from = triangle[i];
      const Vec2 to = After(triangle, i);
      // Each seam is a side of two triangles, once in each direction.
      if (std::pair(from.x, from.y) < std::pair(to.x, to.y)) seams.emplace_back(from, to);
    }
  }
  std::ranges::sort(seams, std::greater(), [](auto seam) { return Distance(seam.first, seam.second); });
  for (const auto& [from, to] : seams) JoinAcross(pieces, from, to);
  std::erase_if(pieces, [](const Contour& piece) { return piece.empty(); });
  return pieces;
}

}  // namespace

std::vector<Contour> ConvexPieces(const std::vector<Contour>& paths) {
  std::vector<Contour> contours = CheckedCorners(paths);
  std::vector<std::ptrdiff_t> depths;
  for (Contour& contour : contours) {
    // One corner is enough to test, since the contours don't cross. A ring with an island in its
    // hole has depths 0, 1 and 2: odd depths are holes, and the island is a solid of its own.
    depths.push_back(std::ranges::count_if(
        contours, [&](const Contour& other) { return &other != &contour && Encloses(other, contour[0]); }));
    const bool isHole = depths.back() % 2 == 1;
    // Solids must run counter-clockwise and holes clockwise for `Triangulate`.
    if ((SignedArea(contour) < 0) != isHole) std::ranges::reverse(contour);
  }

  std::vector<Contour> pieces;
  for (std::size_t i = 0; i < contours.size(); ++i) {
    if (depths[i] % 2 == 1) continue;
    std::vector<Contour> holes;
    for (std::size_t j = 0; j < contours.size(); ++j) {
      // Takes only holes directly inside this solid; one in an island, at depth 3, belongs to the
      // island at depth 2.
      if (depths[j] == depths[i] + 1 && Encloses(contours[i], contours[j][0])) holes.push_back(contours[j]);
    }
    std::ranges::move(JoinTriangles(Triangulate(contours[i], std::move(holes))), std::back_inserter(pieces));
  }
  return pieces;
}

}  // namespace pinfall::geometry
