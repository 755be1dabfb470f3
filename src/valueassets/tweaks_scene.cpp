#include "valueassets/tweaks_scene.h"

#include "engine/core/per_run.h"

namespace pinfall {
namespace {

constexpr float kBallRange = 1;
constexpr int kSkyCount = 4;
constexpr int kMostCoins = 20'000'000;

std::shared_ptr<Color2> Sky(std::uint32_t top, std::uint32_t bottom) {
  return std::make_shared<Color2>(Color2{Color::Hex(top), Color::Hex(bottom)});
}

}  // namespace

TweakAssets& TweakAssets::Get() {
  static PerRun<TweakAssets> assets;
  return *assets;
}

TweakAssets::TweakAssets() {
  ballVisible._value = true;
  ballX.min = -kBallRange;
  ballX.max = kBallRange;
  ballHeight.max = kBallRange;
  ballHeight._value = 0.5f;
  skyIndex.max = kSkyCount - 1;
  coins.max = kMostCoins;
  coins._value = 1250;
  moodCalm._value = "Calm";
  moodBusy._value = "Lively";
  greeting._value = "Hello";

  mood.info.control = moodLively;
  mood.info.listOptions = {moodCalm, moodBusy};
  // The chosen text changes with its control and with the texts that it chooses among, and whoever shows it
  // hears of that. The mood owns these handlers, so none runs once it is gone.
  moodLively.evt.Add(&mood, [this] { mood.NotifyChange(); });
  for (const Handle<StringAsset>& option : mood.info.listOptions)
    option->evt.Add(&mood, [this] { mood.NotifyChange(); });

  skies._value = std::make_shared<std::vector<std::shared_ptr<Color2>>>(std::vector{
      Sky(0x8fd3ff, 0x39c46a), Sky(0xff9f43, 0x9b6df2), Sky(0x22303f, 0x3d9df2), Sky(0x2cc9c0, 0xffc233)});
  skies.selectedIndex = skyIndex;
  skies.selectedAsset = sky;
  skies.Bind();

  sheet._value = std::make_shared<std::vector<Handle<Asset>>>(std::vector<Handle<Asset>>{
      ballVisible, ballX, ballHeight, skyIndex, moodLively, moodCalm, moodBusy, coins, greeting});
  sheet.OnBeginLoad = [this] { sheetStatus.Set(LoaderState::Start); };
  sheet.OnLoadError = [this] { sheetStatus.Set(LoaderState::Error); };
}

}  // namespace pinfall
