/*
 * Emits particles in rounds, moves them and draws them relative to their object. `Play` starts a
 * round with its burst; from then on `LateUpdate` first ages the living particles, then emits what
 * the rate owes. Particles keep local positions, so they follow the object unless `leaveBehind`
 * takes its movement off again. The system counts as playing until emission has ended and the last
 * particle is gone.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace pinfall {
namespace {

// At this limit `Emit` drops the rest of its count, and nothing is made up for later.
constexpr std::size_t kMostParticles = 1000;

float Pick(Between range) { return Random::Effects().Range(range.min, range.max); }

template <class T>
T Pick(const std::vector<T>& choices) {
  return choices.empty() ? T{} : choices[Random::Effects().Range(0, static_cast<int>(choices.size()))];
}

Vec2 PickPlace(EmitterShape shape, Vec2 size) {
  switch (shape) {
    case EmitterShape::Point:
      break;
    case EmitterShape::Circle: {
      // The root spreads places evenly over the area: a quarter of the draws fall within half the
      // radius, which holds a quarter of the disc. Halving gives a circle of width 1, which the
      // size stretches.
      const Vec2 spoke{std::sqrt(Pick({0, 1})) / 2, 0};
      return spoke.Rotated(Pick({0, 360})) * size;
    }
    case EmitterShape::Box:
      return Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * size;
  }
  return {};
}

float AtAge(const std::vector<float>& steps, float life) {
  if (steps.empty()) return 1;
  const float at = life * (steps.size() - 1);
  const auto index = static_cast<std::size_t>(at);
  // For steps 1, 1, 0 and a life of 0.75, `at` is 1.5 and the result 0.5. The `min` keeps the
  // upper index valid when `life` reaches 1.
  return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], at - index);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {
  sortingLayer = SortingLayer::Effects;
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  // Stopping alone would leave old particles to reappear when the object is enabled again.
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  emitting = true;
  roundTime = 0;
  owed = 0;
  Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && particles.size() < kMostParticles; --count) {
    // The fan reaches half the spread to each side: a direction of 90 with a spread of 60 gives 60
    // to 120 degrees.
    const float heading = settings.direction + settings.spread * Pick({-0.5f, 0.5f});
    particles.push_back({
        .sprite = Pick(settings.sprites),
        .color = Pick(settings.colors),
        .position = PickPlace(settings.shape, settings.shapeSize),
        .velocity = Vec2{Pick(settings.speed), 0}.Rotated(heading),
        .size = Pick(settings.size),
        .angle = Pick(settings.angle),
        .spin = Pick(settings.spin),
        .lifetime = Pick(settings.lifetime),
    });
  }
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  // Moving comes before emitting, so particles that the round adds in this frame are drawn at age
  // 0, where they were placed.
  AdvanceParticles(Time::Delta());
  if (emitting) AdvanceRound(Time::Delta());
  if (settings.deactivateWhenFinished && !IsPlaying()) Object().SetActive(false);
}

void ParticleSystem::AdvanceRound(float seconds) {
  // A last frame that overshoots the duration pays only for the time that was left, so the total
  // doesn't hang on the frame rate.
  owed += settings.rate * (settings.loop ? seconds : std::min(seconds, settings.duration - roundTime));
  Emit(static_cast<int>(owed));
  // At a rate of 25 and frames of 0.1 seconds, 2.5 are owed: 2 go out, 0.5 stays, and the next
  // frame emits 3.
  owed -= std::trunc(owed);

  roundTime += seconds;
  if (!settings.loop) {
    // With a rate of zero, a round that doesn't loop ends here at its first step, leaving only the
    // burst in flight.
    emitting = settings.rate > 0 && roundTime < settings.duration;
  } else if (roundTime >= settings.duration) {
    roundTime = 0;
    Emit(settings.burst);
  }
}

void ParticleSystem::AdvanceParticles(float seconds) {
  const Vec2 position = Object().Position();
  // The movement is brought into the object's own units, since particle positions are kept in
  // them.
  const Vec2 moved = Object().WorldMatrix().Inverse().Direction(position - lastPosition);
  lastPosition = position;

  // An exponential makes the drag of two half steps equal that of one whole step.
  const float slowing = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    // A burst belongs where its object is put in the frame in which it is played.
    if (settings.leaveBehind && particle.age > 0) particle.position -= moved;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(Painter& painter) {
  const Painter::Scope scope(painter);
  const Affine emitter = painter.transform;
  for (const Particle& particle : particles) {
    // The age test also catches a lifetime of zero, which would otherwise be divided by below.
    if (!particle.sprite || particle.age >= particle.lifetime) continue;
    const float life = particle.age / particle.lifetime;
    const Vec2 shape = particle.sprite.Size();
    // A picture of 200 by 100 with a size of 50 is scaled by 0.25 and drawn 50 by 25.
    const float scale = particle.size * AtAge(settings.sizeOverLife, life) / std::max(shape.x, shape.y);
    const float angle = settings.faceVelocity ? particle.velocity.Angle() : particle.angle;
    // Built from the saved `emitter` each time, or the particles' transforms would pile up.
    painter.transform = emitter * Affine::From(particle.position, angle, {1, 1});
    painter.DrawSprite(
        particle.sprite, Rect::FromCenter({}, shape * scale),
        {.tint = particle.color.WithAlpha(particle.color.a * AtAge(settings.alphaOverLife, life))});
  }
}

}  // namespace pinfall
