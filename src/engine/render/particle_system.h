#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace pinfall {

// Each particle draws a value between the two.
struct Between {
  float min = 0;
  float max = min;
};

enum class EmitterShape { Point, Circle, Box };

// Lengths are in the object's own units: world units in the world, canvas units on a canvas. Times are in
// seconds of game time, and angles in degrees.
struct ParticleSettings {
  // Each particle takes one of each at random.
  std::vector<Sprite> sprites;
  std::vector<Color> colors{kWhite};

  // Particles at the start of each round, and for each second of it.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;

  EmitterShape shape = EmitterShape::Point;
  // The shape's width and height.
  Vec2 shapeSize;
  Between lifetime{1};
  Between speed;
  // Counter-clockwise from the x axis: the middle of a fan that is `spread` wide.
  float direction = 90;
  float spread = 360;
  // An acceleration.
  Vec2 gravity;
  // Speed falls by a factor of e in 1 / `drag` seconds.
  float drag = 0;

  // The picture's longer side.
  Between size{1};
  // Factors at even steps from birth to death.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1, 1, 0};
  Between angle;
  // For each second.
  Between spin;
  // Turns the picture's x axis the way that the particle flies.
  bool faceVelocity = false;

  // Particles stay where they were let go when the object moves on, as a trail does.
  bool leaveBehind = false;
  bool playOnEnable = true;
  // Once the last particle has died, which frees a pooled copy.
  bool deactivateWhenFinished = false;
};

// Throws out small pictures. It is on the `Effects` layer unless moved; on a canvas it is drawn in hierarchy
// order like a graphic.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  ParticleSettings settings;

  // Begins a round; particles in flight go on.
  void Play();
  // Emits no more; particles in flight go on.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  // While it emits, or a particle lives.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  std::size_t ParticleCount() const { return particles.size(); }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float lifetime = 0;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Emit(int count);
  void AdvanceRound(float seconds);
  void AdvanceParticles(float seconds);

  std::vector<Particle> particles;
  bool emitting = false;
  float roundTime = 0;
  // The fraction of a particle that the rate has yet to emit.
  float owed = 0;
  Vec2 lastPosition;
};

}  // namespace pinfall
