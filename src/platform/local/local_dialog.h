#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace pinfall {

class Text;
struct Place;

struct DialogButton {
  // The control's name. A dialog's way out is named "Close".
  std::string name;
  std::string label;
  Action onClick;
  // Drawn in colour; the others are grey.
  bool isPrimary = false;
  bool closesDialog = true;
};

struct DialogContent {
  std::string title;
  std::string text;
  // Small print under the text.
  std::string note;
  // Stacked from the top.
  std::vector<DialogButton> buttons;
  // A packaged picture above the text, such as "icons/ticket"; none when empty.
  std::string picture;
  // Hides the whole window behind an opaque backdrop, as a full-screen ad does; otherwise the game shows
  // through a shade.
  bool hidesGame = false;
};

// The plain card on which a local service shows what a vendor's would. It lies above the whole game, blocks
// the pointer, and outlives scene loads. A later dialog covers an earlier one.
class LocalDialog : public Component {
 public:
  // A button closes the dialog and then runs its action, unless `owner` is gone by then.
  static LocalDialog& Open(const Tracked& owner, DialogContent content);

  void SetText(std::string text);
  void SetNote(std::string note);
  // Relabels the button of that name, and makes it a primary one.
  void Promote(const std::string& buttonName, std::string label);
  // Runs no action.
  void Close();

 private:
  void Build(const DialogContent& content, TrackedId owner);
  void AddChoice(const DialogButton& choice, const Place& place, TrackedId owner);

  Handle<SceneObject> card;
  Handle<Text> textLabel;
  Handle<Text> noteLabel;
};

}  // namespace pinfall
