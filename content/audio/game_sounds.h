#pragma once

#include "engine/audio/audio_clip.h"

namespace content {

// The game's music and sound effects, synthesized (no sound files ship with
// the game) when each is first heard: a run on a silent device never makes
// them, and their lengths are known from the start either way.
struct GameSounds {
  engine::ClipPtr musicHome;      // calm, major, looping
  engine::ClipPtr musicGame;      // upbeat minor groove, looping
  engine::ClipPtr musicGameBoss;  // dark, driving, looping
  engine::ClipPtr buttonClick;
  engine::ClipPtr bomb;
  engine::ClipPtr gameWin;
  engine::ClipPtr gameLose;
  engine::ClipPtr castSkillBoss;
  engine::ClipPtr skillBoss;
  engine::ClipPtr wave;
  engine::ClipPtr prize;  // a bright rising arpeggio and a sparkle
};

// The clips of this run, made on first use.
const GameSounds& Sounds();

}  // namespace content
