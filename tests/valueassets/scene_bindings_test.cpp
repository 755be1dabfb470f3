/*
 * Checks components that tie scene objects to value assets: visibility, trigger hits, eased
 * colours and fog, dragging and placement. A component is configured while its object is inactive,
 * and switching the object on puts it to work with those settings. From there a changed asset or a
 * stepped frame carries values into the scene; drag input runs the other way, from the pointer to
 * the assets. Pointer events, display density and time scale are static state that the tests set
 * themselves.
 */
#include "valueassets/scene_bindings.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/display.h"
#include "engine/render/fog.h"
#include "value_assets_test.h"

namespace pinfall {
namespace {

class Bindings : public ValueAssetsTest {
 protected:
  static SceneObject& Inactive(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetActive(false);
    return object;
  }
};

TEST_F(Bindings, ShowTargetsByAFlagOrItsOpposite) {
  for (const bool invert : {false, true}) {
    BoolAsset shown("shown");
    shown.Set(true);
    SceneObject& target = SceneObject::Create("Target");
    SceneObject& binder = Inactive("Binder");
    ActiveOnEnable& binding = binder.Add<ActiveOnEnable>();
    binding.enableAsset = shown;
    binding.invert = invert;
    binding.targets = {target, nullptr};
    binder.SetActive(true);
    EXPECT_EQ(target.IsActive(), !invert);
    shown.Set(false);
    EXPECT_EQ(target.IsActive(), invert);
    DestroyNow(binder);
    // Destroying the binder has to take its listener off the asset, which outlives it.
    EXPECT_FALSE(shown.HasListeners());
  }
}

TEST_F(Bindings, AnnounceATextAgainWhenATaggedBodyEntersTheirTrigger) {
  StringAsset pickup("pickup");
  pickup.Set("coin");
  Heard<std::string> heard;
  pickup.AddListener(&heard, &Heard<std::string>::OnChange);

  SceneObject& gate = Inactive("Gate");
  gate.SetPosition({0, -2});
  gate.Add<BoxCollider>(Vec2{10, 1}).SetTrigger(true);
  SceneObject& shown = Inactive("Shown");
  SceneObject& blocker = SceneObject::Create("Blocker");
  blocker.SetPosition({5, 5});
  BoxCollider& wall = blocker.Add<BoxCollider>(Vec2{1, 1});
  ColliderTrigger& trigger = gate.Add<ColliderTrigger>();
  int hits = 0;
  trigger.onForceHit = [&hits] { ++hits; };
  trigger.deactivate = {wall};
  trigger.activate = {shown};
  // Three entries match the tag: the one without an asset is logged, and the two that share pickup
  // give a single announcement between them.
  trigger.infos = {{"Pickup", "", nullptr}, {"Pickup", "", pickup}, {"Pickup", "", pickup}};
  gate.SetActive(true);

  SceneObject& ball = SceneObject::Create("Ball", nullptr);
  ball.SetPosition({0, 2});
  ball.tag = "Pickup";
  ball.Add<CircleCollider>(0.5f);
  ball.Add<Rigidbody>();
  ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 3));
  EXPECT_EQ(heard.values, std::vector<std::string>{"coin"});
  EXPECT_TRUE(Logged("No trigger for tag <Pickup>"));
  EXPECT_FALSE(wall.IsEnabled());
  EXPECT_TRUE(shown.IsActive());

  ball.tag = "Other";
  // An unlisted tag still counts as a hit, giving 2, but announces nothing.
  trigger.ForceHit(ball.Require<CircleCollider>());
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(heard.values.size(), 1u);
  gate.SetActive(false);
  gate.SetActive(true);
  EXPECT_TRUE(wall.IsEnabled());
}

TEST_F(Bindings, EaseColoursAndTheFogTowardTheirTarget) {
  Color2Asset target("target");
  target.Set(std::make_shared<Color2>(Color2{kWhite, kBlack}));
  SceneObject& sky = Inactive("Sky");
  SpriteRenderer& upper = sky.AddChild("Upper").Add<SpriteRenderer>();
  upper.color = kBlack.WithAlpha(0.5f);
  SpriteRenderer& lower = sky.AddChild("Lower").Add<SpriteRenderer>();
  Colorize& colorize = sky.Add<Colorize>();
  colorize.color2Color = target;
  colorize.top = {upper};
  colorize.bottom = {lower};
  colorize.current = {kBlack, kWhite};
  sky.SetActive(true);

  // Game frames are at most 0.1 s long, so the scale stands in for long frames.
  Time::SetScale(5);
  Step();
  // The share of the way covered is the scaled frame time: 5 times 1/60 s is 1/12 of the way from
  // black to white.
  EXPECT_FLOAT_EQ(colorize.current.Top.r, 1 / 12.0f);
  engine->Step(0.1);
  // 5 times 0.1 s covers half of what is left: 1/12 plus half of 11/12 is 13/24.
  EXPECT_FLOAT_EQ(colorize.current.Top.r, 0.5f + 0.5f / 12);
  EXPECT_FLOAT_EQ(upper.color.g, 0.5f + 0.5f / 12);
  EXPECT_EQ(upper.color.a, 0.5f);
  EXPECT_TRUE(Fog::Current().enabled);
  EXPECT_FLOAT_EQ(Fog::Current().color.b, 0.5f + 0.5f / 12);
  // 20 times 0.1 s is 2, more than the whole way, so the share is capped at 1 and the target is
  // met exactly instead of overshot.
  Time::SetScale(20);
  engine->Step(0.1);
  Time::SetScale(1);
  EXPECT_EQ(colorize.current.Top, kWhite);
  EXPECT_EQ(colorize.current.Bottom, kBlack);
  EXPECT_EQ(lower.color, kBlack);
}

class Drag : public Bindings {
 protected:
  Drag() {
    Display::Current().dotsPerInch = 440;
    limitX.Set(1);
    limited.Set(false);
    SceneObject& object = Inactive("Drag");
    input = &object.Add<DragInput>();
    input->isTouch = touch;
    input->sensitive = {.constValue = 2};
    input->outputX = x;
    input->outputY = y;
    input->useLimitSensitive = limited;
    input->limitSensitive = limit;
    input->limitXSpace = limitX;
    object.SetActive(true);
    Step();
  }

  // Pointer events take effect in the next frame, hence the step after feeding one.
  void Touch(Vec2 point) {
    Input::FeedPointerDown(point);
    Step();
  }
  void Move(Vec2 point) {
    Input::FeedPointerMove(point);
    Step();
  }

  BoolAsset touch{"touch"};
  FloatAsset x{"x"};
  FloatAsset y{"y"};
  BoolAsset limited{"limited"};
  FloatAsset limit{"limit"};
  FloatAsset limitX{"limitX"};
  DragInput* input = nullptr;
};

TEST_F(Drag, ScalesItsSensitivityByTheScreensSize) {
  EXPECT_NEAR(input->ScreenFactor(), 1080 / 440.0f / 2.456332f, 1e-6);
  EXPECT_NEAR(input->ScreenFactor(), 0.99927f, 1e-5);
  EXPECT_EQ(input->currentSensitive(), 2);
  input->physicSizeFactor = {.constValue = 5};
  EXPECT_FLOAT_EQ(input->currentSensitive(), 2 * input->ScreenFactor());

  // A density of 0 would make the factor divide by zero, so it falls back to 1 with a warning.
  Display::Current().dotsPerInch = 0;
  SceneObject& unknown = Inactive("Unknown");
  DragInput& other = unknown.Add<DragInput>();
  unknown.SetActive(true);
  Step();
  EXPECT_EQ(other.ScreenFactor(), 1);
  EXPECT_TRUE(Logged("Unsupported screen - not enough info!"));
}

TEST_F(Drag, MovesItsOutputsByTheFingersOffsetWithinTheirBound) {
  x.Set(0.3f);
  Touch({100, 900});
  EXPECT_TRUE(touch.Value());
  EXPECT_EQ(input->dragPhase(), DragInput::Phase::Start);
  EXPECT_EQ(x.Value(), 0.3f);
  // 270 of 1080 is 0.25, doubled by the sensitivity to 0.5 and added to the 0.3 found at the
  // touch. A point 108 lower in value raises y by 0.2, as y is divided by the same 1080.
  Move({100 + 270, 900 - 108});
  EXPECT_FLOAT_EQ(x.Value(), 0.8f);
  EXPECT_FLOAT_EQ(y.Value(), 0.2f);
  // Offsets count from the touch point, not from the last move: 0.3 + 1 is cut to the bound of 1,
  // and y returns to 0.
  Move({100 + 540, 900});
  EXPECT_EQ(x.Value(), 1);
  EXPECT_FLOAT_EQ(y.Value(), 0);

  Input::FeedPointerUp();
  Step();
  EXPECT_FALSE(touch.Value());
  EXPECT_EQ(input->dragPhase(), DragInput::Phase::None);
  EXPECT_EQ(x.Value(), 1);
}

TEST_F(Drag, StartsAfreshWhenTheLimitIsSwitchedOrTheDragIsEnded) {
  limit.Set(1);
  Touch({100, 900});
  Move({370, 900});
  EXPECT_FLOAT_EQ(x.Value(), 0.5f);
  limited.Set(true);
  // The pointer stays put while the switch re-anchors the drag at 370 and 0.5. The next 270 then
  // count at sensitivity 1 and add 0.25; measured from 100 the result would be 0.5.
  Move({370, 900});
  EXPECT_FLOAT_EQ(x.Value(), 0.5f);
  Move({640, 900});
  EXPECT_FLOAT_EQ(x.Value(), 0.75f);
  // Unlike lifting the finger, which leaves x where it is, ForceEnd sets both outputs to 0.
  input->ForceEnd();
  EXPECT_EQ(x.Value(), 0);
  EXPECT_EQ(y.Value(), 0);
}

TEST_F(Bindings, PlaceAnObjectFromTheAxesThatHaveAssets) {
  FloatAsset height("height");
  height.Set(3);
  SceneObject& parent = SceneObject::Create("Parent");
  parent.SetPosition({10, 10});
  SceneObject& object = parent.AddChild("Placed", {4, 5});
  object.SetActive(false);
  SetPosition& place = object.Add<SetPosition>();
  place.y = height;
  place.offsetY = {.constValue = 1};
  place.multiplierY = {.constValue = 2};
  place.local = true;
  object.SetActive(true);
  Step();
  // 3 * 2 + 1 is 7, so the offset is added after the multiplier. x has no asset and keeps its 4,
  // and the parent's 10 stays out of a local position.
  EXPECT_EQ(object.LocalPosition(), (Vec2{4, 7}));
  height.Set(0);
  Step();
  EXPECT_EQ(object.LocalPosition(), (Vec2{4, 1}));
}

}  // namespace
}  // namespace pinfall
