/*
 * Lays out the tweak scene: hills and fog at the back, a preview of bound objects, and the panel
 * that edits the same assets. The panel's controls write to the assets, and the bindings in the
 * preview and the sky follow them, so the two halves share nothing but TweakAssets.
 * TweakSheetStarter loads the sheet around this, from the kept copy in Awake and by download in
 * Start. Components get their assets after they are added, so their Awake must not run before the
 * wiring is done.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "valueassets/scene_bindings.h"
#include "valueassets/tweak_layout.h"
#include "valueassets/tweak_panel.h"
#include "valueassets/tweaks_scene.h"

namespace pinfall {
namespace {

constexpr Color kFrame = Color::Hex(0xe5b06a);
constexpr Color kBall = Color::Hex(0xff5d5d);
constexpr float kPreviewHeight = 520;
constexpr float kPanelTop = 650;
constexpr float kPanelHeight = 1040;
constexpr float kBallSize = 130;
constexpr float kBallTravel = 380;
constexpr float kBallRise = 260;
constexpr float kBallLowest = -170;
constexpr float kRowSpacing = 12;
// Between a label and the value beside it.
constexpr float kLabelGap = 24;

// Applies the kept copy of the sheet before the panel reads the assets, and then downloads it again. The
// controls take their assets' values when they are shown, so the open groups are shown afresh after that.
class TweakSheetStarter : public Component {
 public:
  std::string url;
  Handle<AssetConfigGroup> panel;

 private:
  // AssetConfigGroup builds its controls in Start, and Awake comes before that, so the controls
  // find the kept values already in place.
  void Awake() override {
    ConfigAsset& sheet = TweakAssets::Get().sheet;
    sheet.TSV_configUrl = url;
    if (!url.empty()) sheet.InitCache();
  }

  void Start() override {
    if (url.empty()) return;
    ConfigAsset& sheet = TweakAssets::Get().sheet;
    // The sheet outlives the scene, so its callback holds a handle and checks it: the status is
    // still set when the starter is gone, and only the refresh is skipped. It is assigned before
    // Download, so that an early finish finds it.
    sheet.OnLoadComplete = [self = Handle<TweakSheetStarter>(*this)] {
      TweakAssets::Get().sheetStatus.Set(LoaderState::Complete);
      if (self) self->ShowAfresh();
    };
    sheet.Download();
  }

  void ShowAfresh() {
    if (!panel) return;
    for (VariableGroup& group : panel->groups) {
      // A closed group is left out because the switching would open it; its controls read their
      // assets anyway when it is next opened.
      if (!group.IsShown()) continue;
      // Switching off and on runs each control's OnDisable and OnEnable, and the latter calls
      // Init, which reads the asset again. The value kept for a revert becomes the downloaded one.
      group.SetShow(false);
      group.SetShow(true);
    }
  }
};

void AddWorld(Scene& scene, TweakAssets& assets) {
  SceneObject& world = scene.Add("Sky");
  Colorize& colorize = world.Add<Colorize>();
  colorize.color2Color = assets.sky;
  // Starting from the present colours avoids a fade from the defaults. `sky` must already hold a
  // colour pair here, because the pointer is not checked. No sprite is put in `top`, so the upper
  // colour shows only through the fog.
  colorize.current = *assets.sky.Value();

  SceneObject& hill = world.AddChild("Hill", {-2.2f, 3.0f});
  hill.SetLocalScale({9, 3});
  colorize.bottom.emplace_back(hill.Add<SpriteRenderer>(Sprite("ui/circle"), 1));
  SceneObject& farHill = world.AddChild("FarHill", {3.6f, 3.3f});
  farHill.SetLocalScale({7, 2.4f});
  SpriteRenderer& far = farHill.Add<SpriteRenderer>(Sprite("ui/circle"));
  // Colorize replaces the tint but keeps this alpha, so the far hill stays see-through.
  far.color = kWhite.WithAlpha(0.7f);
  colorize.bottom.emplace_back(far);
}

Text& AddShown(SceneObject& parent, std::string name, Asset& asset, const TextStyle& style,
               const Place& place, bool formatCurrency = false) {
  Text& text = AddText(parent, std::move(name), "", style, place);
  ValueToTextSetter& setter = text.Object().Add<ValueToTextSetter>();
  setter.text = text;
  setter.asset = asset;
  setter.formatCurrency = formatCurrency;
  return text;
}

void AddPreview(SceneObject& canvas, TweakAssets& assets) {
  // The preview begins 130 below the top and ends at 650, where the panel starts; change these
  // together with `kPanelTop`.
  SceneObject& preview = AddRect(
      canvas, "Preview", {{0, -130 - kPreviewHeight / 2}, {kTweakRowSize.x, kPreviewHeight}, Anchor::kTop});
  const TextStyle title{.size = 72, .outlineWidth = 6};
  AddText(canvas, "Title", "TWEAKS", title, {{0, -75}, {600, 100}, Anchor::kTop});

  Image& ball = AddImage(preview, "Ball", "ui/circle", {{0, kBallLowest}, {kBallSize, kBallSize}}, kBall);
  SetPosition& place = ball.Object().Add<SetPosition>();
  place.local = true;
  place.x = assets.ballX;
  // At x = 1 the ball's centre is 380 from the middle and its edge 445, inside the preview's half
  // width of 480.
  place.multiplierX = {.constValue = kBallTravel};
  place.y = assets.ballHeight;
  place.offsetY = {.constValue = kBallLowest};
  // A height of 0.5 puts the ball at -170 + 0.5 × 260 = -40, and a height of 1 at 90.
  place.multiplierY = {.constValue = kBallRise};
  // It sits on the preview rather than on the ball, so that it is not switched off together with
  // its own target.
  ActiveOnEnable& shown = preview.Add<ActiveOnEnable>();
  shown.enableAsset = assets.ballVisible;
  shown.targets = {ball.Object()};

  const TextStyle big{.size = 64, .outlineWidth = 5};
  AddShown(preview, "Greeting", assets.greeting, big, {{-250, 190}, {420, 90}});
  AddShown(preview, "Mood", assets.mood, {.size = 48, .outlineWidth = 4}, {{-250, 110}, {420, 70}});

  SceneObject& purse =
      AddImage(preview, "Coins", "ui/pill", {{300, 190}, {300, 80}}, Color::Hex(0xffc233)).Object();
  AddShown(purse, "Amount", assets.coins, {.size = 46, .color = kTweakInk}, Inset(24, 4), true);

  // The label ends and the state begins on either side of the purse's middle.
  const TextStyle small{.size = 34, .outlineWidth = 3, .align = HorizontalAlign::Right};
  // The pivot on the right edge makes the label end at 288, and the state's left pivot makes it
  // begin at 312.
  AddText(preview, "SheetLabel", "SHEET", small, {{300 - kLabelGap / 2, 110}, {160, 50}, {}, {1, 0.5f}});
  AddShown(preview, "SheetStatus", assets.sheetStatus,
           {.size = 34, .outlineWidth = 3, .align = HorizontalAlign::Left, .shrinkToFit = true},
           {{300 + kLabelGap / 2, 110}, {160, 50}, {}, {0, 0.5f}});
}

AssetConfigGroup& AddPanel(SceneObject& canvas, TweakAssets& assets) {
  SceneObject& frame =
      AddImage(canvas, "Panel", "ui/panel",
               {{0, -kPanelTop - kPanelHeight / 2}, {1010, kPanelHeight}, Anchor::kTop}, kFrame)
          .Object();
  // The list has its pivot at the top and no height of its own, so it grows downwards as the
  // layout fits it to its rows. Three headers of 96, six controls of 100 and eight gaps of 12 take
  // 984 of the 1016 below the inset; one more control would not fit.
  SceneObject& groups = AddRect(frame, "Groups", {{0, -24}, {kTweakRowSize.x, 0}, Anchor::kTop, {0.5f, 1}});
  LayoutGroup& layout = groups.Add<LayoutGroup>();
  layout.columns = 1;
  layout.spacing = {0, kRowSpacing};
  layout.fitHeight = true;

  AssetConfigGroup& panel = groups.Add<AssetConfigGroup>();
  panel.btnGroupPrefab = TweakGroupHeaderTemplate();
  panel.groups = {
      {"BALL", {assets.ballVisible, assets.ballX, assets.ballHeight}},
      {"SKY AND MOOD", {assets.skyIndex, assets.moodLively}},
      {"COINS", {assets.coins, assets.greeting}},
  };
  return panel;
}

}  // namespace

void BuildTweaksScene(Scene& scene, const std::string& sheetUrl) {
  TweakAssets& assets = TweakAssets::Get();
  AddWorld(scene, assets);
  SceneObject& canvas = scene.Add("Canvas");
  AddCanvas(canvas);
  AddPreview(canvas, assets);
  TweakSheetStarter& starter = canvas.Add<TweakSheetStarter>();
  starter.url = sheetUrl;
  // The starter needs the panel only once a download completes, so the panel can be built after
  // it.
  starter.panel = AddPanel(canvas, assets);
}

}  // namespace pinfall
