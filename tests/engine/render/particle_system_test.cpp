/*
 * Checks how many particles live, for how long and where they fly. Counts are read from the system
 * itself, reuse is seen by the pool handing out the same object again, and flight is read from the
 * pixels of a shot.
 */
#include "engine/render/particle_system.h"

#include "drawing_test.h"
#include "engine/scene/template.h"

namespace pinfall {
namespace {

using ParticleSystemTest = DrawingTest;

TEST_F(ParticleSystemTest, AFinishedBurstIsReusedByThePool) {
  const Template puff{"Puff", [](SceneObject& root) {
                        root.Add<ParticleSystem>(
                            ParticleSettings{.burst = 5, .lifetime = {0.3f}, .deactivateWhenFinished = true});
                      }};
  SceneObject& first = ObjectPool::Spawn(puff, {});
  RunFor(0.2f);
  EXPECT_TRUE(first.IsActive());
  // Now 0.4 seconds have passed, beyond the lifetime of 0.3, so the puff has switched itself off.
  // Spawning it again must start a fresh burst of five.
  RunFor(0.2f);
  EXPECT_EQ(&ObjectPool::Spawn(puff, {}), &first);
  EXPECT_EQ(first.Require<ParticleSystem>().ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilTheRoundEndsOrItIsStopped) {
  ParticleSettings settings{.rate = 21, .duration = 0.5f, .lifetime = {2}};
  auto& once = SceneObject::Create("Once").Add<ParticleSystem>(settings);
  settings.loop = true;
  auto& looping = SceneObject::Create("Looping").Add<ParticleSystem>(settings);
  // Half a second at 21 a second makes 10.5, so 10 particles. Over 1.5 seconds the looping one
  // reaches 31.5, so 31: the half left over from a round is carried into the next. None has died
  // yet, as they live for 2 seconds.
  RunFor(1.5f);
  EXPECT_EQ(once.ParticleCount(), 10);
  EXPECT_EQ(looping.ParticleCount(), 31);
  looping.Stop();
  EXPECT_TRUE(looping.IsPlaying());
  RunFor(2.1f);
  EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(ParticleSystemTest, FliesInItsObjectsUnitsAndMayBeLeftBehind) {
  SceneObject& emitter = SceneObject::Create("Emitter");
  emitter.SetLocalScale(0.01f);
  emitter.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("ui/circle")},
                                               .colors = {kRed},
                                               .burst = 1,
                                               .lifetime = {9},
                                               .speed = {300},
                                               .direction = 0,
                                               .spread = 0,
                                               .gravity = {0, -400},
                                               .size = {50},
                                               .leaveBehind = true});
  RunFor(0.5f);
  // The particle stays on its old path. At scale 0.01 it flies 3 units a second and falls at 4
  // units per second squared, so after one second it is at (3, -2), with a radius of 0.25.
  emitter.SetPosition({-4, 4});
  RunFor(0.5f);
  Shoot();
  EXPECT_TRUE(Shows({3, -2}, kRed));
  EXPECT_TRUE(Shows({3.4f, -2}, kBlue));
}

}  // namespace
}  // namespace pinfall
