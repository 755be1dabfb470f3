/*
 * Builds the waiting screen from a turning icon and a caption; it adds no button, as
 * LoadingOverlay closes itself on a timeout.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/system/loading_overlay.h"

namespace pinfall {
namespace {

void Build(SceneObject& root) {
  SceneObject& body = AddDimmedScreen(root);
  AddSpin(AddIcon(body, "Spinner", "icons/spinner", {0, 60}, 190).Object(), -300);
  AddText(body, "Caption", "Please wait...", OutlinedText(56), {{0, -110}, {800, 90}});
  root.Add<LoadingOverlay>();
}

}  // namespace

Template LoadingOverlayTemplate() { return {"LoadingOverlay", Build}; }

}  // namespace pinfall
