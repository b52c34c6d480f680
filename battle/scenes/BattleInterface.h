#pragma once

#include "engine/scene/GameObject.h"

// The battle's screen over the battlefield, on its own canvas:
// - the bar at the top: the player's tank ("PlayerName", "PlayerLifeSlider",
//   "PlayerBulletsNum"), the locked enemy ("EnemyName", "EnemyLifeSlider",
//   "EnemyBulletsNum"), the sub-map counter "WaveCntText" and the clock
//   "TimerText";
// - the messages: "GameStartText", "GameOverText", "WaveMessageText" and the
//   blinking "GoMessage" panel;
// - the controls in "DispCtrlPanel": the on-screen stick "Floating Joystick",
//   the fire button "FireButton" with its reload gauge "ShootBarCtrlH_F", and
//   the lock buttons "LockButtonL" (previous enemy) and "LockButtonR" (next);
// - "TopHiddenPanel" and "BottomHiddenPanel", the black covers of the bands a
//   screen taller than the picture shows.
// The controls are thumb-sized: the fire button 230 canvas pixels across,
// the lock buttons 150.
class BattleInterface {
 public:
  BattleInterface() = delete;

  // Builds the canvas and everything on it; returns the canvas.
  static engine::GameObject* Build();
};
