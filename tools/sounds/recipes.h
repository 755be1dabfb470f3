#pragma once

#include "sounds/signal.h"

// Each recipe mixes one clip at any level; clips.cpp names it and sets its loudness. Tuned effects keep to
// C major, so that they sit well over the music.
namespace pinfall::sounds {

// Bolts and bars.
Signal SelectBolt();
Signal PlaceBolt();
Signal Stuck();
Signal PieceTouch(double pitch, double rebound);
Signal PieceDrop();
Signal LockAndKey();
Signal TimeItem();

// Boosters and machines.
Signal Unscrew();
Signal Hammer();
Signal Bomb();
Signal LightningStrike();
Signal Turbine();

// Buttons and things that fly to a counter.
Signal Button();
Signal ButtonHold();
Signal Ticket();
Signal BoosterItem();
Signal BoosterPop();
Signal ModelPop();

// Jingles.
Signal SubLevelWin();
Signal LevelWin();
Signal RewardClaim();
Signal ModelComplete();
Signal RoomComplete();
Signal Warning();
Signal TimeUp();

// Seamless loops.
Signal MenuMusic();
Signal InGameMusic();

}  // namespace pinfall::sounds
