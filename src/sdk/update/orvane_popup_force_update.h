#pragma once

#include "engine/core/record.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace pinfall::sdk {

// The popup's texts in one language.
struct LocalizeInfo {
  std::string Language;
  std::string Cancel;
  std::string Update;
  std::string Title;
  PINFALL_FIELDS(Language, Cancel, Update, Title)
};

struct OrvanePopupForceUpdateLanguage {
  std::vector<LocalizeInfo> localizeInfos;
  PINFALL_FIELDS(localizeInfos)
};

// Asks the player to update. It lies above the game and outlives scene loads.
class OrvanePopupForceUpdate : public Component {
 public:
  static Template Layout();

  Handle<SceneObject> groupOkCancel;
  Handle<SceneObject> groupOk;
  Handle<Text> textTitle;
  // The update button's label in `groupOkCancel`, and in `groupOk`.
  Handle<Text> textUpdate;
  Handle<Text> textUpdate1;
  Handle<Text> textCancel;

  // With no way out.
  void ShowOkOnly();
  void ShowOkCancel();
  // Into the system's language, when there is a row for it.
  void UpdateUI();

  // Opens the store's page; the popup stays.
  void ButtonUpdate();
  void ButtonCancel();

 private:
  void Awake() override;
};

}  // namespace pinfall::sdk
