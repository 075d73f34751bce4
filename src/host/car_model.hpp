#pragma once
// The headless car component: holds what the logic sets on a car and drives it
// along its path with a small kinematic model. The top speed follows the base
// maximum wheel speed (WHEEL_MAX_ANGULAR) and the acceleration POWER_INCREMENT, so a
// better car or a higher level is faster. Through a curve the tyres' grip (TIRE_MU) caps
// the speed alike for every driver; the steering lock (TURN_MAX) is how far the car can
// steer: it bounds the sharpest curve taken at speed and how fast a steered car changes lane.
// Speed changes act through the ratio operations; entity messages to a car are
// only recorded. A stun keeps 30 % of the speed, a shield takes the next hit.
//
// When the headless car calls the car behaviour (platform::CarScript):
// - Task(code), on the player's car only: 1 when its missile hits a car, 2 when its water
//   bomb stuns a car, 4 when it fires a nitro, 6 when its spinning top hits a car. A hit
//   that a shield takes counts nothing. Codes 3 and 5 are never sent; 0 (a kill) is sent
//   by the car behaviour itself when a car the player hit last is destroyed.
// - Achive(item id), on the player's car only: once for every item 1..6 it fires, after
//   the fire succeeded; a refused fire counts nothing.
// - SetSpeedChange(s): whenever SetSpeedChangeTime(s) starts a speed change (boost pad,
//   boost gauge), and for a fired nitro (3 s).
// - FontShow(5): on the car one place ahead when a missile is fired, and on the car one
//   place ahead within 120 m when a water bomb is thrown; FontShow(7): on the shooter when
//   its projectile or water bomb hits a car.
// - Killedbyplayer(whether the shooter is the player's car), then CarDamage(damage): on a
//   car a projectile hits.
// - Vertigo(): on a car a water bomb hits.
// - CarContactSound(): on a car an obstacle or a projectile hits.
// - PlayRoleSound(code): on the shooter for each item it fires (missile 0, water bomb 2,
//   nitro 3, shield 4, spinning top 5, transform 6); -1 on a car a projectile hits.
// - SetCamera(2) on the player's car when its speed-up ratio rises above 1, SetCamera(1)
//   when it is back to 1.
// - ShapeShiftEnd(): when a transform's duration is over.
// None of them is made while the shell has the race paused.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/car_component.hpp"
#include "platform/entity_handle.hpp"

namespace host {

class EntityWorld;

class CarModel final : public platform::CarComponent {
 public:
  CarModel(EntityWorld& world, platform::EntityHandle self, bool player);

  // What the logic set, for tests and the runner.
  struct Setup {
    std::string model, engine_sound, reflection, paint, shadow, transform_model;
    int sub_object = -1, collision_class = 0;
    double ai_future_time = 0, ground_height = 0;
    std::array<double, 3> shadow_scale{};
    bool collision = false, wheels_hidden = false, tilt = false;
  };
  const Setup& setup() const { return setup_; }

  // Scripting: the next n FireItem calls are refused (-1: every one).
  void RefuseFire(int n) { refuse_fires_ = n; }
  // Items of an id 1..6 this car fired.
  int fired(int item_id) const {
    return item_id >= 1 && item_id <= 6 ? fired_[static_cast<std::size_t>(item_id)] : 0;
  }
  bool racing() const { return racing_; }
  bool active() const { return active_; }
  bool disqualified() const { return disqualified_; }
  bool paused() const { return paused_; }
  bool moving() const { return racing_ && active_ && !hidden_ && !paused_ && !stopped_; }
  double shield_time() const { return shield_time_; }
  double speed_up_ratio() const { return speed_up_; }
  double speed_down_ratio() const { return speed_down_; }
  bool stunned() const { return stunned_; }
  bool loop_driving() const { return loop_driving_; }
  bool transforming() const { return transform_time_ > 0; }
  double lane() const { return lane_; }
  double TopSpeed() const;
  double Acceleration() const;
  double SteeringLock() const;  // radians
  double Grip() const;          // metres a second squared sideways
  // The fastest the car takes a curve of that many radians a metre.
  double CornerSpeed(double curvature) const;
  // The fastest the car may go now to take a curve that far ahead, braking on the way.
  double SpeedBefore(double curvature, double distance) const;
  // How far ahead a driver looks for curves: what the car needs to brake for one.
  double SightDistance() const;
  // Whether the curve at the car's speed takes enough grip for it to drift.
  bool Sliding(double curvature) const;

  // The world's side: one step of driving at most at `limit` (the curves' speed), times
  // the driver's noise; returns the metres moved.
  double Drive(double dt, double limit, double noise);
  void SetPlace(int place) { place_ = place; }
  void SetLane(double lane) { lane_ = lane; }
  void SetDrifting(bool drifting) { drifting_ = drifting; }
  void Knock(double keep) { speed_ *= keep; }
  bool TakeShield();  // a shield absorbs one hit
  void Shield(double seconds) { shield_time_ = seconds; }

  // platform::CarComponent
  bool IsPlayer() const override { return player_; }
  void ActiveObject(bool active) override { active_ = active; }
  void LoadModel(std::string_view file) override { setup_.model = file; }
  void ShowSubObject(int index) override { setup_.sub_object = index; }
  void SetCollisionResponse(int response_class) override {
    setup_.collision_class = response_class;
  }
  void EnableCollision(bool on) override { setup_.collision = on; }
  void SetPhysicsParam(int id, double value) override;
  double PhysicsParam(int id) const override;
  void SetBaseMaxWheelSpeed(double value) override { base_max_wheel_speed_ = value; }
  void HideWheels(bool hidden) override { setup_.wheels_hidden = hidden; }
  void SetShadowEffect(std::string_view file, double sx, double sy, double sz) override;
  void PrepareTransformModel(std::string_view file) override { setup_.transform_model = file; }
  void SetEngineSound(std::string_view file) override { setup_.engine_sound = file; }
  void SetAiFutureTime(double seconds) override { setup_.ai_future_time = seconds; }
  void SetReflectionTexture(std::string_view file) override { setup_.reflection = file; }
  void SetPaintTexture(std::string_view file) override { setup_.paint = file; }
  void SetTiltSteering(bool on) override { setup_.tilt = on; }

  void SetPosition(const core::Vector3& position) override;
  void SetForward(const core::Vector3& forward) override { forward_ = forward; }
  core::Vector3 Position() const override;
  core::Vector3 Forward() const override;
  void Adjust() override;
  void StandOnGround(double height) override { setup_.ground_height = height; }

  void Start() override { started_ = true; }
  void EngineOn() override { engine_on_ = true; }
  void StartRace() override;
  void SetAutopilot(bool on) override { autopilot_ = on; }
  // Kept and shown; the car keeps following its path whatever it is told.
  void SetSteering(platform::Steering input) override { steering_ = input; }
  int Place() const override { return place_; }
  double RaceProgress() const override;
  double TrackDistance(platform::EntityHandle other) const override;
  platform::BarAnchor HpBarAnchor() const override;
  double Speed() const override { return speed_; }
  bool IsHidden() const override { return hidden_; }
  void HideModel(bool hidden) override { hidden_ = hidden; }
  void Stop() override;
  void Pause(bool paused) override { paused_ = paused; }
  void Disqualify(bool on) override { disqualified_ = on; }

  bool FireItem(int item_id) override;
  void FireRocket() override;
  void SetSpeedUpRatio(double ratio) override { speed_up_ = ratio; }
  void SetSpeedChangeTime(double seconds) override;
  void SetSpeedDownRatio(double ratio) override { speed_down_ = ratio; }
  bool IsDrifting() const override { return forced_drift_.value_or(drifting_); }
  void EnableDrift(bool on) override { drift_enabled_ = on; }
  void WheelEffect(int effect_id, bool on) override;
  void SetLoopDriving(bool on) override { loop_driving_ = on; }

  void StunEffect(bool on) override { stunned_ = on; }
  void Transform(std::string_view model, double attack, double duration, double speed) override;
  void SetAnimParam(std::string_view name, double value) override;
  void PlayRacerAnim(int anim_id) override { racer_anim_ = anim_id; }

  bool drift_enabled() const { return drift_enabled_; }
  bool autopilot() const { return autopilot_; }
  platform::Steering steering() const { return steering_; }
  int rockets() const { return rockets_; }
  // Scripting: the car drifts (true) or never drifts (false) whatever the road; none: the road.
  void ForceDrift(std::optional<bool> drifting) { forced_drift_ = drifting; }
  int racer_anim() const { return racer_anim_; }
  double transform_attack() const { return transform_attack_; }
  const std::vector<int>& wheel_effects() const { return wheel_effects_; }

 private:
  EntityWorld& world_;
  platform::EntityHandle self_;
  bool player_;
  Setup setup_;
  std::array<double, platform::CAR_PARAM_MAX> params_{};
  double sharpest_ = 0;  // the sharpest curvature the steering lock takes
  double base_max_wheel_speed_ = 0;
  core::Vector3 forward_{0, 0, 1};

  bool active_ = true, hidden_ = false, paused_ = false, disqualified_ = false;
  bool started_ = false, engine_on_ = false, racing_ = false, stopped_ = false;
  bool autopilot_ = true, drift_enabled_ = true, drifting_ = false, loop_driving_ = false;
  bool stunned_ = false;
  platform::Steering steering_ = platform::Steering::Straight;
  std::optional<bool> forced_drift_;
  int rockets_ = 0;
  double lane_ = 0, speed_ = 0;
  double speed_up_ = 1, speed_down_ = 1;
  double shield_time_ = 0;
  double transform_time_ = 0, transform_attack_ = 0, transform_speed_ = 0;
  int place_ = 1, refuse_fires_ = 0, racer_anim_ = -1;
  std::array<int, 7> fired_{};
  std::vector<int> wheel_effects_;
  std::vector<std::pair<std::string, double>> anim_params_;
};

}  // namespace host
