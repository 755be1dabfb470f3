#include "valueassets/variables.h"

namespace pinfall {
namespace {

// A missing channel stays as it is; a present one takes the component when it differs.
void WriteChannel(const Handle<FloatAsset>& channel, float component) {
  if (channel && !ValueTraits<float>::Equal(channel->Value(), component)) channel->Set(component);
}

}  // namespace

void ColorCA::Set(Color value) {
  Store(value);
  WriteChannel(r, value.r);
  WriteChannel(g, value.g);
  WriteChannel(b, value.b);
  WriteChannel(a, value.a);
}

// The channels are filled before they are listened to, so that filling them does not call back.
void ColorCA::ConnectChildren() {
  if (std::exchange(connected, true)) return;
  if (r) r->Set(Value().r);
  if (g) g->Set(Value().g);
  if (b) b->Set(Value().b);
  if (a) a->Set(Value().a);
  for (const Handle<FloatAsset>& channel : {r, g, b, a}) {
    if (channel) channel->AddListener(this, &ColorCA::OnElementChange);
  }
}

void ColorCA::OnElementChange(const float& /*value*/) {
  Set({ValueOf(r), ValueOf(g), ValueOf(b), ValueOf(a)});
}

}  // namespace pinfall
