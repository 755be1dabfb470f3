#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "valueassets/ab_options.h"
#include "valueassets/config_asset.h"
#include "valueassets/list_assets.h"
#include "valueassets/variables.h"

namespace pinfall {

// The assets that the tweak scene shows and binds. They outlive the scene, as loaded assets do, so that
// a value tuned once holds until the game quits.
struct TweakAssets {
  TweakAssets();
  // Made at the first ask, once a run.
  static TweakAssets& Get();

  BoolAsset ballVisible{"ball.visible"};
  FloatAsset ballX{"ball.x"};
  FloatAsset ballHeight{"ball.height"};
  IntAsset skyIndex{"sky.index"};
  Color2CollectionAsset skies{"sky.colors"};
  Color2Asset sky{"sky"};
  BoolAsset moodLively{"mood.lively"};
  StringAsset moodCalm{"mood.calm"};
  StringAsset moodBusy{"mood.busy"};
  StringVariation mood{"mood"};
  IntAsset coins{"coins"};
  StringAsset greeting{"greeting"};
  LoaderStateAsset sheetStatus{"sheet.status"};
  ConfigAsset sheet{"tweaks.sheet"};
};

// A preview of bound objects above a tweak panel. With an address, the sheet there fills the assets, after
// the copy kept from the last time has.
void BuildTweaksScene(Scene& scene, const std::string& sheetUrl);

}  // namespace pinfall
