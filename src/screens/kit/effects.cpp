/*
 * Makes the decorative effects of the screens: a sunburst out of two pictures, and three particle
 * systems that differ only in their settings. AddParticles gives each system an object of its own
 * at the wanted spot, so where it emits is set by that object and how it behaves by the settings.
 * Confetti and star bursts throw out one burst, while sparkles loop.
 */
#include "screens/kit/effects.h"

#include "screens/kit/motion.h"

namespace pinfall {
namespace {

constexpr float kRaySpeed = -14;
constexpr float kRayAlpha = 0.55f;
// The canvas area that gets one glint a second.
constexpr float kAreaPerSparkle = 30000;

ParticleSystem& AddParticles(SceneObject& parent, std::string name, Vec2 at, ParticleSettings settings) {
  return AddRect(parent, std::move(name), {at}).Add<ParticleSystem>(std::move(settings));
}

}  // namespace

// The rays are a child of their own, so that they turn while the glow above them stands still.
// Their alpha is scaled from the colour's own, so a half-transparent colour gives fainter rays,
// and the glow is drawn 70% of the way to white.
SceneObject& AddSunburst(SceneObject& parent, Vec2 at, float size, Color color) {
  SceneObject& sunburst = AddRect(parent, "Sunburst", {at, {size, size}});
  AddSpin(
      AddImage(sunburst, "Rays", "ui/sunburst", kFillParent, color.WithAlpha(color.a * kRayAlpha)).Object(),
      kRaySpeed);
  AddImage(sunburst, "Glow", "ui/glow", Inset(size / 8, size / 8), Lerp(color, kWhite, 0.7f));
  return sunburst;
}

ParticleSystem& AddConfetti(SceneObject& parent, Vec2 at) {
  // Paper stands in the sprite list twice and the star once, which weights the mix towards paper.
  // Strong drag soon eats the throw, and gravity then brings the pieces down; the single 0 at the
  // end of alphaOverLife keeps them opaque until late.
  return AddParticles(parent, "Confetti", at,
                      {.sprites = {Sprite("fx/confetti"), Sprite("fx/confetti"), Sprite("fx/star")},
                       .colors = {Palette::kRed, Palette::kOrange, Palette::kYellow, Palette::kLime,
                                  Palette::kTeal, Palette::kBlue, Palette::kViolet},
                       .burst = 110,
                       .shape = EmitterShape::Box,
                       .shapeSize = {300, 60},
                       .lifetime = {2, 3.2f},
                       .speed = {500, 2200},
                       .spread = 150,
                       .gravity = {0, -1300},
                       .drag = 2.4f,
                       .size = {26, 46},
                       .alphaOverLife = {1, 1, 1, 1, 0},
                       .angle = {0, 360},
                       .spin = {-420, 420}});
}

ParticleSystem& AddSparkles(SceneObject& parent, Vec2 at, Vec2 area, Color color) {
  // The rate grows with the area but stays within bounds: 300 x 300 gives 3 glints a second, while
  // 900 x 560 would give 16.8 and is held at 16.
  return AddParticles(parent, "Sparkles", at,
                      {.sprites = {Sprite("fx/spark")},
                       .colors = {color},
                       .rate = std::clamp(area.x * area.y / kAreaPerSparkle, 2.0f, 16.0f),
                       .loop = true,
                       .shape = EmitterShape::Box,
                       .shapeSize = area,
                       .lifetime = {0.7f, 1.2f},
                       .size = {30, 64},
                       .sizeOverLife = {0, 1, 0},
                       .alphaOverLife = {1},
                       .spin = {-60, 60}});
}

ParticleSystem& AddStarBurst(SceneObject& parent, Vec2 at) {
  // It stays still when it appears, so the user must play it, or set playOnEnable as the win
  // panel's check mark does.
  return AddParticles(parent, "StarBurst", at,
                      {.sprites = {Sprite("fx/star"), Sprite("fx/spark")},
                       .colors = {Palette::kYellow, Palette::kOrange, kWhite},
                       .burst = 18,
                       .duration = 0.1f,
                       .lifetime = {0.5f, 0.8f},
                       .speed = {500, 1000},
                       .drag = 4,
                       .size = {36, 70},
                       .sizeOverLife = {0.6f, 1, 0},
                       .angle = {0, 360},
                       .spin = {-240, 240},
                       .playOnEnable = false});
}

}  // namespace pinfall
