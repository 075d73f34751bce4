#pragma once
// The engine's car: its physics parameters, path following, placing, race
// state, items and speed changes, and the callbacks it makes on the car behaviour.

#include <array>
#include <optional>
#include <string_view>

#include "core/vector3.hpp"

namespace platform {

// Physics parameter ids; each name is also the car row field that holds its value.
enum CarPhysics : int {
  FRONT_SUSPENSION_ERP = 0,
  REAR_SUSPENSION_ERP,
  FRONT_SUSPENSION_CFM,
  REAR_SUSPENSION_CFM,
  FRONT_TURN_ERP,
  REAR_TURN_ERP,
  FRONT_TURN_CFM,
  REAR_TURN_CFM,
  AERO_LOAD,
  SWAY_FORCE,
  TIRE_MU,
  TIRE_SLIP,
  CHASSIS_BODY_LIN_VEL_DAMPENING,
  CHASSIS_BODY_ANG_VEL_DAMPENING,
  WHEEL_BODY_LIN_VEL_DAMPENING,
  WHEEL_BODY_ANG_VEL_DAMPENING,
  TURN_MAX,
  TURN_INCREMENT,
  TURN_COAST,
  POWER_INCREMENT,
  POWER,
  IDLE_POWER,
  FRONT_WHEEL_MASS,
  REAR_WHEEL_MASS,
  CHASSIS_MASS,
  CONTROL_FACTOR,
  BODY_MAX_ANGULAR,
  WHEEL_MAX_ANGULAR,
  CAR_PARAM_MAX,
};

inline constexpr std::array<std::string_view, CAR_PARAM_MAX + 1> kCarPhysicsNames = {
    "FRONT_SUSPENSION_ERP",
    "REAR_SUSPENSION_ERP",
    "FRONT_SUSPENSION_CFM",
    "REAR_SUSPENSION_CFM",
    "FRONT_TURN_ERP",
    "REAR_TURN_ERP",
    "FRONT_TURN_CFM",
    "REAR_TURN_CFM",
    "AERO_LOAD",
    "SWAY_FORCE",
    "TIRE_MU",
    "TIRE_SLIP",
    "CHASSIS_BODY_LIN_VEL_DAMPENING",
    "CHASSIS_BODY_ANG_VEL_DAMPENING",
    "WHEEL_BODY_LIN_VEL_DAMPENING",
    "WHEEL_BODY_ANG_VEL_DAMPENING",
    "TURN_MAX",
    "TURN_INCREMENT",
    "TURN_COAST",
    "POWER_INCREMENT",
    "POWER",
    "IDLE_POWER",
    "FRONT_WHEEL_MASS",
    "REAR_WHEEL_MASS",
    "CHASSIS_MASS",
    "CONTROL_FACTOR",
    "BODY_MAX_ANGULAR",
    "WHEEL_MAX_ANGULAR",
    "CAR_PARAM_MAX",
};

// The id of a parameter name; nothing for an unknown name or CAR_PARAM_MAX.
inline std::optional<int> CarPhysicsId(std::string_view name) {
  for (int i = 0; i < CAR_PARAM_MAX; ++i)
    if (kCarPhysicsNames[static_cast<std::size_t>(i)] == name) return i;
  return std::nullopt;
}

// Callbacks the car component makes on the car behaviour. When and with which codes is the
// engine's; host/car_model.hpp lists when the headless car makes each.
class CarScript {
 public:
  virtual ~CarScript() = default;
  virtual void SetSpeedChange(double /*seconds*/) {}
  virtual void Task(int /*code*/) {}
  virtual void Achive(int /*item_id*/) {}
  virtual void CarDamage(double /*damage*/) {}
  virtual void Killedbyplayer(bool /*flag*/) {}
  virtual void Vertigo() {}
  virtual void ShapeShiftEnd() {}
  virtual void SetCamera(int /*id*/) {}
  virtual void PlayRoleSound(int /*code*/) {}
  virtual void CarContactSound() {}
  virtual void FontShow(int /*id*/) {}
};

class CarComponent {
 public:
  virtual ~CarComponent() = default;

  // Set-up at creation.
  virtual bool IsPlayer() const = 0;
  virtual void ActiveObject(bool active) = 0;
  virtual void LoadModel(std::string_view file) = 0;
  virtual void ShowSubObject(int index) = 0;  // the racer figure
  virtual void SetCollisionResponse(int response_class) = 0;
  virtual void EnableCollision(bool on) = 0;
  virtual void SetPhysicsParam(int id, double value) = 0;
  virtual double PhysicsParam(int id) const = 0;  // 0 for an unknown id
  virtual void SetBaseMaxWheelSpeed(double value) = 0;
  virtual void HideWheels(bool hidden) = 0;
  virtual void SetShadowEffect(std::string_view file, double sx, double sy, double sz) = 0;
  virtual void PrepareTransformModel(std::string_view file) = 0;
  virtual void SetEngineSound(std::string_view file) = 0;
  virtual void SetAiFutureTime(double seconds) = 0;
  virtual void SetReflectionTexture(std::string_view file) = 0;
  virtual void SetPaintTexture(std::string_view file) = 0;
  virtual void SetTiltSteering(bool on) = 0;

  // Placing. A new position is projected onto the car's path; trigger areas re-test it.
  virtual void SetPosition(const core::Vector3& position) = 0;
  virtual void SetForward(const core::Vector3& forward) = 0;
  virtual core::Vector3 Position() const = 0;
  virtual core::Vector3 Forward() const = 0;
  virtual void Adjust() = 0;  // re-settle on the track after a reset
  virtual void StandOnGround(double height) = 0;

  // The race.
  virtual void Start() = 0;  // ready at the grid for the intro
  virtual void EngineOn() = 0;
  virtual void StartRace() = 0;  // drives from now on
  virtual void SetAutopilot(bool on) = 0;
  virtual void Steer(double direction) = 0;  // -1 left .. 1 right, while not on autopilot
  virtual int Place() const = 0;             // 1 = leading
  virtual double RaceProgress() const = 0;   // track lengths driven from the path's origin
  virtual double Speed() const = 0;          // metres a second
  virtual bool IsHidden() const = 0;
  virtual void HideModel(bool hidden) = 0;
  virtual void Stop() = 0;
  virtual void Pause(bool paused) = 0;
  virtual void Disqualify(bool on) = 0;

  // Items and speed changes.
  virtual bool FireItem(int item_id) = 0;  // false when the car refuses
  virtual void SetSpeedUpRatio(double ratio) = 0;
  virtual void SetSpeedChangeTime(double seconds) = 0;
  virtual void SetSpeedDownRatio(double ratio) = 0;
  virtual bool IsDrifting() const = 0;  // the car leaves a drift mark now
  virtual void EnableDrift(bool on) = 0;
  virtual void WheelEffect(int effect_id, bool on) = 0;
  virtual void SetLoopDriving(bool on) = 0;

  // Damage and forms.
  virtual void StunEffect(bool on) = 0;
  virtual void Transform(std::string_view model, double attack, double duration, double speed) = 0;
  virtual void SetAnimParam(std::string_view name, double value) = 0;
  virtual void PlayRacerAnim(int anim_id) = 0;
};

}  // namespace platform
