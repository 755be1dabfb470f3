/*
 * Edits a line of UTF-8 text at its end. Fields share one handle to whichever has the keyboard,
 * and taking it ends the edit of the field that had it. In each update a focused field adds what
 * was typed, handles backspace, shows the result, and then checks whether the edit is over.
 */
#include "engine/ui/text_input.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace pinfall {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretWidth = 4;
constexpr float kSideMargin = 28;
constexpr float kPlaceholderAlpha = 0.4f;

Handle<TextInput> focused;

// In UTF-8 a byte of the form 10xxxxxx continues a character: é is C3 A9, and only its first byte
// counts.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }
bool IsControlCharacter(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }
std::size_t CharacterCount(std::string_view text) { return std::ranges::count_if(text, BeginsCharacter); }

std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

std::string Dots(std::size_t count) {
  std::string dots;
  while (count-- > 0) dots += "•";
  return dots;
}

}  // namespace

void TextInput::SetValue(std::string newValue) {
  if (newValue == value) return;
  SetValueWithoutNotify(newValue);
  // Passes on this call's own copy, so a handler that sets the value again does not change the
  // text under later handlers.
  onValueChanged.Raise(newValue);
}

void TextInput::SetValueWithoutNotify(std::string newValue) {
  value = std::move(newValue);
  blinkStart = Time::RealNow();
  ShowValue();
}

bool TextInput::IsFocused() const { return focused == this; }

void TextInput::Focus() {
  if (focused && !IsFocused()) focused->EndEdit();
  focused = this;
  focusFrame = Time::Frame();
  blinkStart = Time::RealNow();
}

void TextInput::EndEdit() {
  if (!IsFocused()) return;
  // Focus is given up before the event, so an EndEdit from a handler returns at once.
  focused = nullptr;
  ShowValue();
  onEndEdit.Raise(std::string(value));
}

void TextInput::OnPointerDown(Vec2 /*point*/) { Focus(); }

void TextInput::Update() {
  if (!IsFocused()) return;
  Type(Input::TypedText());
  if (Input::KeyWentDown(KeyCode::Backspace)) SetValue(WithoutLastCharacter(value));
  ShowValue();

  // The press that gave the field its focus in this frame must not also end the edit.
  const bool pressedElsewhere = Input::PointerWentDown() && focusFrame != Time::Frame();
  if (pressedElsewhere || !interactable || Input::KeyWentDown(KeyCode::Enter) ||
      Input::KeyWentDown(KeyCode::Escape))
    EndEdit();
}

void TextInput::Type(const std::string& typed) {
  std::string longer = value;
  std::size_t length = CharacterCount(value);
  for (const char byte : typed) {
    if (IsControlCharacter(byte)) continue;
    // With maxLength 3, the value ab and typed éx, é makes 3 and both its bytes go in; x would
    // make 4, so the rest is dropped.
    if (BeginsCharacter(byte) && ++length > maxLength) break;
    longer += byte;
  }
  SetValue(std::move(longer));
}

void TextInput::ShowValue() {
  if (placeholder) placeholder->SetEnabled(value.empty());
  if (!label) return;
  label->text = masked ? Dots(CharacterCount(value)) : value;

  // In a label 300 wide, text 350 wide puts the caret at 354 and slides the label left by 58, so
  // the caret shows at 296. Without focus the end counts as 0, and the text returns to its start.
  const float end = IsFocused() ? label->Layout().Size().x + kCaretWidth : 0;
  label->Object().SetLocalPosition({std::min(0.0f, label->LocalRect().Size().x - end - kCaretWidth), 0});
  if (!caret) return;
  caret->Object().SetLocalPosition({end, 0});
  caret->SetEnabled(IsFocused() && std::fmod(Time::RealNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

TextInput& AddTextInput(SceneObject& parent, std::string name, std::string_view sprite,
                        std::string placeholder, TextStyle style, const Place& place) {
  SceneObject& field = AddImage(parent, std::move(name), sprite, place).Object();
  SceneObject& window = AddRect(field, "Window", Inset(kSideMargin, 0));
  window.Add<ClipMask>();
  style.align = HorizontalAlign::Left;
  style.wrap = style.shrinkToFit = false;

  TextInput& input = field.Add<TextInput>();
  input.placeholder = AddText(window, "Placeholder", std::move(placeholder), style);
  input.placeholder->color.a = kPlaceholderAlpha;
  input.label = AddText(window, "Text", "", style);
  input.caret = AddFill(input.label->Object(), "Caret", style.color,
                        {.size = {kCaretWidth, style.size}, .anchor = Anchor::kLeft});
  input.caret->SetEnabled(false);
  return input;
}

}  // namespace pinfall
