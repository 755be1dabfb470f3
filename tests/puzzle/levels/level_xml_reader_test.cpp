/*
 * Checks how the reader turns diagram text into pieces on an empty table. The tests compose
 * objects with the XML helpers, pass them through the fixture's Read, then examine the returned
 * list, the pieces found in the scene by type, or the log. Input that is merely unknown has to be
 * reported and skipped, while a text that is no diagram, or an object with bad values, has to end
 * the read with a LevelError.
 */
#include <gmock/gmock.h>

#include "engine/core/crypto.h"
#include "puzzle/board_test.h"
#include "puzzle/mechanics/turbine.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using LevelXmlReaderTest = BoardTest;

TEST_F(LevelXmlReaderTest, BuildsBarsFirstAndNamesBoltsWithoutCountingChainEnds) {
  // The bar stands third in the text but comes first in the result. The chain end and the bare
  // mxCell give no entry, and the names go from Bolt0 to Bolt2 across the chain end.
  const auto built = Read(PieceXml("bolt", {-1, 0}, R"(id="left")") + PieceXml("chain_fixed", {3, 3}) +
                          BarXml(2, {0, 0}) + PieceXml("bolt", {1, 0}) +
                          PieceXml("hole", {0, 4}, R"(id="h")") + R"(<mxCell style="shape=bolt;"/>)");
  std::vector<std::string> names;
  for (const auto& piece : built) names.push_back(piece->Object().name + ":" + piece->xmlObjectId);
  EXPECT_THAT(names, ElementsAre("Bar2:", "Bolt0:left", "Bolt2:", "Hole:"));
}

TEST_F(LevelXmlReaderTest, PlacesSizesAndTurnsBarsAroundItsOwnPosition) {
  reader->Object().SetPosition({10, 0});
  // The box centre is 314 + 150 = 464 and 500.5 + 30 = 530.5, which is expected one unit above the
  // reader, at (10, 1). Sizes shrink by 100, so 300 by 60 becomes 3 by 0.6, and a rotation of 30
  // becomes an angle of -30. The depth may carry spaces and a plus sign, and a coordinate may have
  // an exponent.
  Read(R"(<object shape="bar" deep=" +3 "><mxCell style="a=1;textrotation=30;">
            <mxGeometry x="314" y="5.005e2" width="300" height="60"/></mxCell></object>)" +
       ObjectXml(R"(shape="disc" deep="1")", {0, -3}, {1.2f, 1.2f}, "rotation=30"));

  const Bar& bar = Nth<Bar>();
  EXPECT_LT(Distance(bar.Object().Position(), {10, 1}), 1e-5f);
  EXPECT_FLOAT_EQ(bar.Object().Angle(), -30);
  EXPECT_EQ(bar.view->size, (Vec2{3, 0.6f}));
  EXPECT_EQ(bar.barLayer, BarLayer::Bar3);

  EXPECT_EQ(Nth<Bar>(1).Object().Angle(), 0) << "the value is never closed";
  // The disc is centred on (10, -3). A point 0.7 to its right still finds it and one at 0.8 does
  // not, so the reach of the lookup ends between the two.
  EXPECT_NE(Bar::TopmostAt({10.7f, -3}), nullptr);
  EXPECT_EQ(Bar::TopmostAt({10.8f, -3}), nullptr);
}

TEST_F(LevelXmlReaderTest, ABoltPinsEveryBarUnderItButAStruckOne) {
  Read(BarXml(1, {}) + BarXml(2, {}) + BarXml(3, {}, R"(mechanic="LightningStrike")") +
       PieceXml("bolt-freeze", {1, 0}) + PieceXml("bolt", {0, 4}));
  EXPECT_EQ(Nth<Bolt>().Object().GetAll<HingeJoint>().size(), 2u);
  EXPECT_EQ(Nth<Bolt>().barConnectRotation.size(), 2u);
  // The text holds no hole piece, so both holes come from the two bolts.
  EXPECT_EQ(All<BoardHole>().size(), 2u);
  EXPECT_EQ(Nth<Bar>(1).holes.size(), 1u);
  EXPECT_TRUE(Nth<Bar>(2).holes.empty());
}

TEST_F(LevelXmlReaderTest, TurbinesAndChainsChooseTheHighestBar) {
  // The bars share one spot with layers 2, 5 and 3, so index 1 is the highest. The turbine at (0,
  // 4) lies over none of them: it is logged and not built.
  Read(BarXml(2, {}) + BarXml(5, {}) + BarXml(3, {}) + PieceXml("turbine", {1, 0}) +
       PieceXml("turbine", {0, 4}) + PieceXml("chain_circle", {-1, 2}, R"(deep="-3")") +
       PieceXml("chain_fixed", {-1, 0}, R"(deep="-2")") + PieceXml("chain_fixed", {3, 3}, R"(deep="-1")"));

  ASSERT_EQ(All<Turbine>().size(), 1u);
  EXPECT_EQ(Nth<Bar>(1).turbines.size(), 1u);
  EXPECT_TRUE(WasLogged("Cannot find any bar"));

  ASSERT_EQ(All<Chain>().size(), 1u);
  const Chain& chain = Nth<Chain>();
  ASSERT_EQ(chain.nodes.size(), 4u);
  // The fixed ends lie at heights 0 and 3, so 1.8 is three fifths of the rise between them.
  EXPECT_NEAR(chain.nodes[2]->Object().Position().y, 1.8f, 1e-4f);
  EXPECT_EQ(chain.startNode->Object().GetAll<HingeJoint>().back()->ConnectedBody(),
            Nth<Bar>(1).physicBody.Get());
}

TEST_F(LevelXmlReaderTest, TheLastTutorialWins) {
  // The second tutorial replaces the first despite its far-off position. Its fields are cut at
  // semicolons: " 3 " loses its spaces, the blank fifth field reads as 0, and the sixth is
  // ignored.
  Read(PieceXml("tutorial", {}, R"(tutorialData="a;First;1;1;1")") +
       PieceXml("tutorial", {1e9f, 0}, R"(tutorialData="s1;Tap &amp; move; 3 ;1.5;;more")"));
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->focusObjectId, "s1");
  EXPECT_EQ(tutorial->tutorialText, "Tap & move");
  EXPECT_EQ(tutorial->autoHidetimer, 3);
  EXPECT_EQ(tutorial->delay, 1.5f);
  EXPECT_EQ(tutorial->yText1, 0);
}

TEST_F(LevelXmlReaderTest, UnknownShapesAreReportedAndSkipped) {
  std::vector<std::string> reports;
  reader->OnLog = [&](const std::string& text) { reports.push_back(text); };
  EXPECT_TRUE(Read(PieceXml("Bolt", {}) + PieceXml("bolt", {}, R"(deep="2")")).empty());
  // Piece names are case-sensitive, so "Bolt" is unknown. The object with a depth is reported
  // first although it comes second in the text.
  EXPECT_THAT(reports, ElementsAre("Shape not supported yet: bolt", "unsupported shape id: Bolt"));
}

TEST_F(LevelXmlReaderTest, ACustomPieceComesOnlyFromInsideThePieceFolder) {
  const std::string png = FromBase64(
                              "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAMAAAAoLQ9TAAAAA1BMVEX///"
                              "+nxBvIAAAADUlEQVQY02NgGAXIAAABEAAB7JfjegAAAABJRU5ErkJggg==")
                              .value();
  Files::Write(folder.path / "_pieces/tile.png", png);
  Files::Write(folder.path / "secret.png", png);
  const Path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path);
  const auto built =
      Read(PieceXml("tile", {}, R"(deep="1" id="in")") + PieceXml("../secret", {}, R"(deep="2")"));
  // The working directory belongs to the whole process, so it is put back before the assertions,
  // which can leave the test early. Both images exist on disk; what keeps "../secret" out is its
  // path, not a lacking file.
  std::filesystem::current_path(previous);

  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0]->xmlObjectId, "in");
  EXPECT_NE(Bar::TopmostAt({}), nullptr);
  EXPECT_NE(reader->pieceConfig->GetPieceConfig("tile"), nullptr);
}

TEST_F(LevelXmlReaderTest, ATextThatIsNoDiagramFailsTheRead) {
  for (const char* text : {"", "c2VjcmV0", "<mxfile><diagram>", "<mxfile><diagram>text</diagram></mxfile>",
                           "<mxfile><diagram><mxGraphModel/></diagram></mxfile>"})
    EXPECT_THROW(reader->Read(text, tutorial), LevelError) << text;
}

TEST_F(LevelXmlReaderTest, ABadObjectFailsTheReadByName) {
  const auto repeated = [](const std::string& object, int count) {
    std::string objects;
    while (count-- > 0) objects += object;
    return objects;
  };
  constexpr std::string_view kBad = R"(id="bad")";
  // In rows that mix pieces, the id sits on the piece to be blamed, so a message about its
  // neighbour would not match. The last three rows depend on number: a single plain bar or bolt
  // reads well in other tests, but 100 bars or 500 bolts must be refused.
  const std::string cases[] = {
      R"(<object id="bad" shape="tutorial"/>)",
      R"(<object id="bad" shape="bar" deep="1"><mxCell><mxGeometry width="99" height="99"/></mxCell></object>)",
      ObjectXml(R"(id="bad" deep="1")", {}),
      PieceXml("bar", {}, R"(id="bad" deep="1.0")"),
      BarXml(11, {}, kBad),
      BarXml(1, {}, R"(id="bad" mechanic="bomb")"),
      BarXml(1, {NAN, 0}, kBad),
      BarXml(1, {0, 1e9f}, kBad),
      ObjectXml(R"(id="bad" shape="star" deep="1")", {}, {3, 0}),
      ObjectXml(R"(id="bad" shape="disc" deep="1")", {}, {1e6f, 1e6f}),
      PieceXml("bolt", {}, R"(id="bad" bombMechanicCount="1" bombEffectSize="2000000000")"),
      BarXml(1, {}) + PieceXml("turbine", {}, R"(id="bad" power="1e30")"),
      PieceXml("chain_fixed", {}, kBad) + PieceXml("chain_circle", {1, 1}),
      PieceXml("chain_fixed", {}) + PieceXml("chain_fixed", {1e7f, 0}, R"(id="bad" deep="-1")"),
      PieceXml("tutorial", {}, kBad),
      PieceXml("tutorial", {}, R"(id="bad" tutorialData="a;b;0;1")"),
      PieceXml("tutorial", {}, R"(id="bad" tutorialData="a;b;0.5;1;1")"),
      repeated(BarXml(1, {}, kBad), 100),
      repeated(ObjectXml(R"(id="bad" shape="star" deep="1")", {}, {2, 2}), 5),
      repeated(PieceXml("bolt", {}, kBad), 500),
  };
  for (const std::string& objects : cases) {
    // A new table gives each row its own reader, so pieces left by one failed read cannot affect
    // the next.
    NewTable();
    EXPECT_THAT([&] { Read(objects); }, ThrowsMessage<LevelError>(HasSubstr("\"bad\"")))
        << objects.substr(0, 200);
  }
}

}  // namespace
}  // namespace pinfall
