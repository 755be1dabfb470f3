#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace pinfall {

// The board's effects. Each has a `ParticleSystem` on its root, and plays whenever it becomes active.

// For `ObjectPool::Spawn`: these free themselves when they are over.
Template TapEffect();
Template BarImpactEffect();
// Confetti along its own x axis, far enough to come into view from 13 units off the board's centre.
Template PieceDropEffect();

// Its tip is at its position. It stays until it is recycled.
Template LightningEffect();
// A fireball about that many units across, over within a second.
Template ExplosionEffect(float size);
// A bar breaking up. A copy starts inactive: set the colours of the root's particles, then activate it.
Template ShatterEffect();

ParticleSettings IceShards();
ParticleSettings StarBurst();
// A steady stream downwards, for as long as it is played.
ParticleSettings Downdraught();
// A steady spray, for a fuse or a drill bit.
ParticleSettings Sparks();

}  // namespace pinfall
