#include "engine/core/application.h"
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/system/settings.h"

namespace pinfall {
namespace {

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "SETTINGS", .size = {900, 760}});
  Settings& view = root.Add<Settings>();
  popup.close->onClick.Add(&view, &Settings::OnCloseBtnlicked);

  view.Connect(AddSoundSwitches(popup.frame, {0, 45}));

  // The version number is the hidden control, so it neither moves nor sounds.
  Button& version = AddButton(popup.frame, "ShowConfig", "", {{0, -245}, {420, 90}});
  AddText(version.Object(), "Version", "Version " + Application::Version(), PlainText(36, Palette::kSoftInk));
  version.onClick.Add(&view, &Settings::OnShowConfigClicked);
}

}  // namespace

Template SettingsTemplate() { return {"Settings", Build}; }

}  // namespace pinfall
