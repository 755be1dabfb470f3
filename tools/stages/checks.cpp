/*
 * Tests a design's geometry before anything is simulated. Each piece becomes a footprint, and the
 * checks ask how deep a point lies in it: above zero is inside, below zero is outside. Faults are
 * collected instead of stopping at the first, so one run reports them together, and an empty list
 * means that the design passed.
 */
#include "stages/checks.h"

#include <fmt/core.h>

#include "puzzle/board/bar.h"
#include "puzzle/levels/level_file.h"
#include "stages/shapes.h"

namespace pinfall::stages {
namespace {

constexpr Rect kBoardFace{{-4.64f, -6.3f}, {4.64f, 6.3f}};
// About 0.35 inside the board's face on each side.
constexpr Rect kBoltArea{{-4.3f, -5.95f}, {4.3f, 5.95f}};
// A shade under 1, so that targets set exactly one unit apart pass despite float rounding.
constexpr float kTapSpacing = 0.9995f;
// A bolt is this far inside a piece, so that its cut-out is whole, or this far outside, clear of its shank.
constexpr float kEdgeMargin = 0.24f;
// A bar that lies on an item from the start never touches it anew.
constexpr float kItemClearance = 0.4f;
constexpr float kPlumbTolerance = 0.035f;

// Serves a single Run, which moves the faults out at its end. It refers to the stage without
// copying it, so the stage must outlive it. `footprints` has the same order as the stage's pieces,
// and one index serves both.
class Inspection {
 public:
  explicit Inspection(const Design& stage)
      : stage(stage), footprints(stage.pieces.begin(), stage.pieces.end()) {}

  std::vector<std::string> Run() {
    for (std::size_t i = 0; i < footprints.size(); ++i) {
      CheckRoom(i);
      // A piece with `lightning` is excused from the whole pin check, including the test for
      // grazing bolts.
      if (!stage.pieces[i].lightning) CheckPins(stage.pieces[i], footprints[i]);
    }
    CheckSpacing();
    for (const Design::Item& item : stage.items) CheckItem(item);
    CheckOpeners(ShapeID::bolt_lock, ShapeID::key);
    CheckOpeners(ShapeID::bolt_drill, ShapeID::drill);
    for (const Design::Chain& chain : stage.chains) {
      for (const Vec2 end : {chain.from, chain.to}) {
        // An end is accepted on a bolt or on a piece, whose very edge, at depth 0, still counts.
        if (!stage.BoltAt(end) && Depth(end) < 0) Fault("the chain's end at {} holds nothing", Describe(end));
      }
    }
    if (stage.tutorial) CheckTutorial(*stage.tutorial);
    return std::move(faults);
  }

 private:
  template <class... Args>
  void Fault(fmt::format_string<Args...> format, Args&&... args) {
    faults.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  static std::string Name(const Design::Piece& piece) {
    // Layers count from 1, the colours from 0.
    return fmt::format("the {} {} at {} (line {})", kColors[piece.layer - 1], piece.shape,
                       Describe(piece.center), piece.line);
  }

  // In the piece that the point is deepest in.
  float Depth(Vec2 point) const {
    // Without pieces this lowest value is the answer, so a key counts as clear and a drill as
    // lacking its piece.
    float depth = std::numeric_limits<float>::lowest();
    for (const Footprint& footprint : footprints) depth = std::max(depth, footprint.Depth(point));
    return depth;
  }

  void CheckRoom(std::size_t index) {
    const Design::Piece& piece = stage.pieces[index];
    if (!std::ranges::all_of(footprints[index].Edge(), [](Vec2 at) { return kBoardFace.Contains(at); }))
      Fault("{} leaves the board", Name(piece));
    // Looking only at earlier pieces reports each touching pair once. Pieces on different layers
    // may overlap.
    for (std::size_t i = 0; i < index; ++i) {
      if (stage.pieces[i].layer == piece.layer && footprints[i].Touches(footprints[index]))
        Fault("{} touches {}", Name(piece), Name(stage.pieces[i]));
    }
  }

  void CheckPins(const Design::Piece& piece, const Footprint& footprint) {
    std::vector<Vec2> pins;
    for (const Design::Bolt& bolt : stage.bolts) {
      const float depth = footprint.Depth(bolt.at);
      if (depth > -Bar::kReach) pins.push_back(bolt.at);
      // Applies on both sides of the edge, whether or not the bolt counted as a pin: depths of 0.1
      // and -0.1 are faults, 0.3 is not.
      if (std::abs(depth) < kEdgeMargin) {
        Fault("the bolt at {} grazes {}: {:.2f} {}", Describe(bolt.at), Name(piece), std::abs(depth),
              depth > 0 ? "inside" : "outside");
      }
    }
    // An end that sits on a bolt holds that bolt, not the piece beneath it.
    const auto holds = [&](Vec2 end) { return !stage.BoltAt(end) && footprint.Depth(end) > 0; };
    const bool isChained = std::ranges::any_of(
        stage.chains, [&](const Design::Chain& chain) { return holds(chain.from) || holds(chain.to); });
    // For a centre at 1,2 a lone bolt at 1.02,3 will do, but one at 1.05,3 is too far to the side.
    // A bolt right on the centre passes as well.
    const bool hangs = pins.size() == 1 && std::abs(pins[0].x - piece.center.x) < kPlumbTolerance &&
                       pins[0].y > piece.center.y - kPlumbTolerance;
    // A chained piece passes with one bolt anywhere, or with none.
    if (pins.size() < 2 && !hangs && !isChained)
      Fault("{} needs two bolts, or one straight above its centre", Name(piece));
  }

  // Bolts, both kinds of hole and turbines share one list, so the spacing holds between different
  // kinds too. Keys, drills and time items aren't in it.
  void CheckSpacing() {
    std::vector<Vec2> targets;
    for (const Design::Bolt& bolt : stage.bolts) targets.push_back(bolt.at);
    for (const auto& [shape, at, power] : stage.items) {
      if (shape == ShapeID::hole || shape == ShapeID::bonus_hole || shape == ShapeID::turbine)
        targets.push_back(at);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (!kBoltArea.Contains(targets[i])) Fault("{} is too near the frame", Describe(targets[i]));
      for (std::size_t j = 0; j < i; ++j) {
        if (const float gap = Distance(targets[i], targets[j]); gap < kTapSpacing)
          Fault("{} and {} are only {:.2f} apart", Describe(targets[j]), Describe(targets[i]), gap);
      }
    }
  }

  void CheckItem(const Design::Item& item) {
    const bool isTouched = item.shape == ShapeID::key || item.shape == ShapeID::time_item;
    const bool isCarried = item.shape == ShapeID::drill || item.shape == ShapeID::turbine;
    // Depth answers for the deepest piece, so one piece nearer than 0.4 is enough for a fault.
    if (isTouched && Depth(item.at) > -kItemClearance)
      Fault("the {} at {} must lie {} clear of every piece", item.shape, Describe(item.at), kItemClearance);
    if (isCarried && Depth(item.at) < 0) Fault("the {} at {} needs a piece", item.shape, Describe(item.at));
  }

  // Compares totals only: two locks with one key are a fault, while spare openers are fine. It
  // gives one message however many are short.
  void CheckOpeners(std::string_view lock, std::string_view opener) {
    if (std::ranges::count(stage.bolts, lock, &Design::Bolt::shape) >
        std::ranges::count(stage.items, opener, &Design::Item::shape))
      Fault("each {} needs a {}", lock, opener);
  }

  void CheckTutorial(const Design::Tutorial& tutorial) {
    // The focus must equal the turbine's position exactly; there is no tolerance.
    const bool isTurbine = std::ranges::any_of(stage.items, [&](const Design::Item& item) {
      return item.shape == ShapeID::turbine && item.at == tutorial.focus;
    });
    if (!isTurbine && !stage.BoltAt(tutorial.focus)) Fault("the tutorial points at no bolt or turbine");
    if (tutorial.text.find(';') != std::string::npos) Fault("a tutorial's text can't hold a semicolon");
  }

  const Design& stage;
  std::vector<Footprint> footprints;
  std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> FindFaults(const Design& stage) { return Inspection(stage).Run(); }

std::string Describe(Vec2 point) {
  // Adding zero drops the sign of one that was rounded up to it.
  const auto rounded = [](float value) { return std::round(value * 100) / 100 + 0.0f; };
  // The g format drops trailing zeros, so the point 1.504,-0.001 reads "1.5,0".
  return fmt::format("{:g},{:g}", rounded(point.x), rounded(point.y));
}

}  // namespace pinfall::stages
