/*
 * Turns one statement of a design into pieces, bolts, items, chains or a tutorial. The verb picks
 * a method, which takes flags and options out of the line first, because points are then read from
 * the front. Coordinates stay in the block's own space until the pen's transform is applied, as a
 * bolt, piece or item is added. Copies of a block may land on each other, so whatever falls on its
 * twin is merged or dropped.
 */
#include "stages/sketch.h"

#include "engine/core/strings.h"
#include "puzzle/levels/level_file.h"
#include "stages/shapes.h"

namespace pinfall::stages {
namespace {

constexpr float kBarWidth = 0.72f;
constexpr float kTutorialHeight = 4.2f;
constexpr float kSamePlace = 0.02f;

const std::map<std::string, std::string> kItemShapes = {
    {"hole", ShapeID::hole},       {"bonus", ShapeID::bonus_hole}, {"key", ShapeID::key},
    {"clock", ShapeID::time_item}, {"drill", ShapeID::drill},      {"turbine", ShapeID::turbine}};

// Draws one statement.
class Sketch {
 public:
  Sketch(Statement& words, const Pen& pen, Design& design) : words(words), pen(pen), design(design) {}

  void Bar() {
    Begin();
    const float width = words.Option("width", kBarWidth);
    const std::vector<Vec2> points = Bolts(2);
    // Points between the first and the last only add bolts: three points make one bar with three
    // bolts.
    AddBar(points.front(), points.back(), width, 0);
  }

  void Path(bool closed) {
    Begin();
    const float width = words.Option("width", kBarWidth);
    std::vector<Vec2> points = Bolts(2);
    // The first point is repeated after the bolts are made, so three points give three legs. With
    // two points the way back is a twin of the first leg, and AddPiece drops it.
    if (closed) points.push_back(points.front());
    for (int leg = 0; leg + 1 < std::ssize(points); ++leg) AddBar(points[leg], points[leg + 1], width, leg);
  }

  void Solid(const std::string& shape) {
    Begin();
    const float turn = words.Option("turn", 0);
    const Vec2 center = words.Point();
    AddPiece(shape, center, Statement::Size(words.Word()), turn, 0);
    // A point marked with "~" counts as given, so it also keeps the bolt in the centre away.
    if (Bolts(0).empty() && !lightning) AddBolt(center);
  }

  void Outline(const OutlineShape& shape) {
    Begin();
    const float turn = words.Option("turn", 0);
    const Vec2 scale = Statement::Size(words.Option("size").value_or("1"));
    const std::optional<std::string> listed = words.Option("pins");
    const Vec2 center = words.Point();
    // The usual pins serve only if the line lists none and gives no points after the centre. An
    // empty "pins=" also turns them off.
    std::vector<int> pins = listed || words.HasMore() || lightning ? std::vector<int>{} : shape.usualPins;
    // Each digit is one pin, so "1,3" and "13" mean the same; Place throws for a number the shape
    // lacks.
    for (const char digit : ReplaceAll(listed.value_or(""), ",", "")) pins.push_back(digit - '0');
    for (const int pin : pins) AddBolt(center + (shape.Place(pin) * scale).Rotated(turn));
    Bolts(0);
    AddPiece(std::string(shape.name), center, shape.Size() * scale, turn, 0, shape.axis);
  }

  void Bolt() {
    Design::Bolt bolt;
    if (words.Flag("lock")) bolt.shape = ShapeID::bolt_lock;
    if (words.Flag("drill")) bolt.shape = ShapeID::bolt_drill;
    if (words.Flag("ice")) bolt.shape = ShapeID::bolt_freeze;
    bolt.count = static_cast<int>(words.Option("count", 0));
    bolt.bomb = static_cast<int>(words.Option("bomb", 0));
    bolt.blast = static_cast<int>(words.Option("blast", static_cast<float>(bolt.blast)));
    while (words.HasMore()) {
      // The bolt may already be there from a piece drawn earlier. It keeps its position and takes
      // everything else from this statement. The reference must be used before the next bolt is
      // added, which may move the vector's contents.
      Design::Bolt& placed = AddBolt(words.Point());
      bolt.at = placed.at;
      placed = bolt;
    }
  }

  void Item(const std::string& shape) {
    const float power = words.Option("power", 0);
    while (words.HasMore()) {
      const Vec2 at = Point();
      // Items of different shapes may share a place. Of two alike, the first stays, with its
      // power.
      const auto isTwin = [&](const auto& item) { return item.shape == shape && IsSame(item.at, at); };
      if (std::ranges::none_of(design.items, isTwin)) design.items.push_back({shape, at, power});
    }
  }

  // Braces fix the order of the two calls, each of which takes a word; as plain function arguments
  // they could be read in either order.
  void Chain() { design.chains.push_back({Point(), Point()}); }

  void Say() {
    const float y = words.Option("y", kTutorialHeight);
    design.tutorial = {Point(), ReplaceAll(words.Word(), "|", "\n"), y};
  }

  void Spare() {
    // In "2 1,5" the 2 has digits only and is the count, while the comma makes "1,5" a place.
    if (words.NextIsNumber()) design.spareCount = std::stoi(words.Word());
    while (words.HasMore()) design.sparePlaces.push_back(Point());
  }

 private:
  static bool IsSame(Vec2 a, Vec2 b) { return Distance(a, b) < kSamePlace; }

  Vec2 Point() { return pen.transform.Point(words.Point()); }

  void Begin() {
    lightning = words.Flag("lightning");
    // The colours must be the first word left once the flag is gone, ahead of any option.
    colors = Split(words.Word(), '/');
  }

  int Layer(int leg) const {
    // With two colours, copy 1 draws leg 0 in the second and leg 1 in the first. The result counts
    // from 1, as 0 marks a layer that Finish has yet to choose.
    const std::string& color = colors[(pen.copy + leg) % colors.size()];
    if (color == "any") return 0;
    const auto found = std::ranges::find(kColors, color);
    if (found == kColors.end()) throw std::runtime_error("'" + color + "' is not a colour");
    return static_cast<int>(found - kColors.begin()) + 1;
  }

  // The rest of the line: points, each with a bolt unless it is marked.
  std::vector<Vec2> Bolts(std::size_t atLeast) {
    std::vector<Vec2> points;
    while (words.HasMore() || points.size() < atLeast) {
      // The tilde is asked for first, since it has to be taken off even when lightning already
      // rules out the bolt; otherwise the point could not be read.
      const bool isBare = words.Tilde() || lightning;
      points.push_back(words.Point());
      if (!isBare) AddBolt(points.back());
    }
    return points;
  }

  Design::Bolt& AddBolt(Vec2 point) {
    const Vec2 at = pen.transform.Point(point);
    if (const Design::Bolt* known = design.BoltAt(at)) return design.bolts[known - design.bolts.data()];
    return design.bolts.emplace_back(at);
  }

  void AddBar(Vec2 from, Vec2 to, float width, int leg) {
    // The bar reaches half its width past both ends: from (0, 0) to (3, 0) at 0.72 it is 3.72
    // long, around (1.5, 0).
    AddPiece("bar", (from + to) / 2, {Distance(from, to) + width, width}, (to - from).Angle(), leg);
  }

  // A picture can't be flipped, but each is symmetric, so some turn of it is its mirror image.
  void AddPiece(std::string shape, Vec2 center, Vec2 size, float turn, int leg, float axis = 90) {
    // Sends the axis of symmetry through the transform and measures the turn back from it. An
    // unturned "ell" has its axis at 45; flipped left to right that becomes 135, so the picture
    // turns by 90. Its sides then trade places, which is why the sizes are swapped below.
    float angle = pen.transform.Direction(Vec2{1, 0}.Rotated(turn + axis)).Angle() - axis;
    if (pen.Mirrors() && shape == "ell") std::swap(size.x, size.y);
    // The gloss of a piece that looks the same upside down belongs on top.
    const float period = OutlineShape::Find(shape) ? 360 : 180;
    // The small shift settles the tie at half a period: for a bar both 90 and -90 become 90, so
    // equal pieces get equal angles.
    angle = shape == "disc" ? 0 : std::remainder(angle - 0.001f, period) + 0.001f;

    const Design::Piece piece{shape,   pen.transform.Point(center), size, angle, Layer(leg), lightning,
                              pen.line};
    // Only copies from the same line count as twins; another line may put an equal piece in the
    // same place.
    const auto isTwin = [&](const Design::Piece& other) {
      return other.line == piece.line && IsSame(other.center, piece.center) && IsSame(other.size, size) &&
             std::abs(std::remainder(other.angle - angle, period)) < 1;
    };
    if (std::ranges::none_of(design.pieces, isTwin)) design.pieces.push_back(piece);
  }

  Statement& words;
  const Pen& pen;
  Design& design;
  std::vector<std::string> colors;
  bool lightning = false;
};

}  // namespace

// The verb must already be taken from the statement. Outline names serve as verbs, so a new row in
// the table of shapes needs no change here.
void Draw(const std::string& verb, Statement& statement, const Pen& pen, Design& design) {
  Sketch sketch(statement, pen, design);
  if (verb == "bar") return sketch.Bar();
  if (verb == "path" || verb == "loop") return sketch.Path(verb == "loop");
  if (verb == "plate" || verb == "disc") return sketch.Solid(verb);
  if (const OutlineShape* shape = OutlineShape::Find(verb)) return sketch.Outline(*shape);
  if (verb == "bolt") return sketch.Bolt();
  if (kItemShapes.contains(verb)) return sketch.Item(kItemShapes.at(verb));
  if (verb == "chain") return sketch.Chain();
  if (verb == "say") return sketch.Say();
  if (verb == "spare") return sketch.Spare();
  throw std::runtime_error("'" + verb + "' is not a statement");
}

}  // namespace pinfall::stages
