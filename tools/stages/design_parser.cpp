/*
 * Reads the text of a design file line by line. A stage line opens a new design, and what follows
 * is drawn into the latest one by a pen that carries the transform. A block is not stored: its
 * lines are read again for each copy, so nested blocks multiply. The designs are finished once all
 * the text is read.
 */
#include <fmt/core.h>

#include "engine/core/strings.h"
#include "stages/sketch.h"

namespace pinfall::stages {
namespace {

// The transform of each copy that a block makes. Empty when the statement does not begin a block.
std::vector<Affine> Copies(const std::string& verb, Statement& words) {
  std::vector<Affine> copies;
  if (verb == "mirror" || verb == "flip") {
    const bool sideways = verb == "mirror";
    const float twice = words.HasMore() ? 2 * Statement::Number(words.Word()) : 0;
    // The identity keeps the original beside its mirror image. With mirror 1.5, x becomes 3 - x,
    // so 1 goes to 2.
    copies = {Affine{},
              sideways ? Affine::From({twice, 0}, 0, {-1, 1}) : Affine::From({0, twice}, 0, {1, -1})};
  } else if (verb == "at") {
    const float turn = words.Option("turn", 0);
    while (words.HasMore()) copies.push_back(Affine::From(words.Point(), turn, {1, 1}));
  } else if (verb == "radial" || verb == "repeat") {
    const float count = Statement::Number(words.Word());
    // By default a full circle is shared out: radial 6 turns its copies by 0, 60 and so on up to
    // 300 degrees. A repeat shifts instead, the first copy by nothing.
    const float step = words.Option("step", 360 / count);
    const Vec2 point = words.Point();
    for (float i = 0; i < count; ++i) {
      copies.push_back(verb == "radial" ? Affine::From(point, step * i, {1, 1})
                                        : Affine::From(point * i, 0, {1, 1}));
    }
  }
  return copies;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : lines(Split(text, '\n')) {}

  std::vector<Design> Run() {
    if (ReadBlock({})) throw std::runtime_error("this ends no block");
    for (Design& design : designs) Finish(design);
    return std::move(designs);
  }

  // The last one read, from 1.
  int line = 0;

 private:
  // True when it stopped at an "end", false at the end of the text.
  bool ReadBlock(Pen pen, bool isNested = false) {
    while (line < std::ssize(lines)) {
      Statement words(lines[line++], points);
      if (!words.HasMore()) continue;
      const std::string verb = words.Word();
      if (verb == "end") return true;
      // Leaving here makes the enclosing block report that it has no end, instead of swallowing
      // the next stage.
      if (verb == "stage" && isNested) break;
      pen.line = line;
      verb == "stage" ? BeginStage(words) : Read(verb, words, pen);
      words.End();
    }
    return false;
  }

  void BeginStage(Statement& words) {
    // Names given by let last until the next stage, even past the end of the block that set them.
    points.clear();
    Design& design = designs.emplace_back();
    design.hard = words.Flag("hard");
    if (!design.hard && !words.Flag("easy")) throw std::runtime_error("a stage is easy or hard");
    design.level = static_cast<int>(Statement::Number(words.Word()));
    design.title = words.Word();
  }

  void Read(const std::string& verb, Statement& words, const Pen& pen) {
    if (designs.empty()) throw std::runtime_error("no stage has begun");
    if (verb == "let") {
      while (words.HasMore()) {
        const std::string name = words.Word();
        points[name] = words.Point();
      }
      return;
    }
    const std::vector<Affine> copies = Copies(verb, words);
    if (copies.empty()) return Draw(verb, words, pen, designs.back());

    const int start = line;
    const int count = static_cast<int>(copies.size());
    for (int i = 0; i < count; ++i) {
      // Back to the block's first line for each copy; the last pass leaves the position after its
      // end.
      line = start;
      // Numbers nested copies apart: the third of three inside the second outer copy gets 1 * 3 +
      // 2 = 5.
      if (!ReadBlock({pen.transform * copies[i], pen.copy * count + i}, true))
        throw std::runtime_error(fmt::format("the block of line {} has no end", start));
    }
  }

  std::vector<std::string> lines;
  NamedPoints points;
  std::vector<Design> designs;
};

}  // namespace

std::vector<Design> ParseDesigns(std::string_view text, std::string_view name) {
  // Outside the try, so that the handler can still ask for the line last read.
  Parser parser(text);
  try {
    return parser.Run();
  } catch (const std::runtime_error& mistake) {
    throw std::runtime_error(fmt::format("{}:{}: {}", name, parser.line, mistake.what()));
  }
}

}  // namespace pinfall::stages
