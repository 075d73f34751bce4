#pragma once
// The engine's car: its physics parameters, path following, placing, race
// state, items and speed changes, and the callbacks it makes on the car behaviour.

#include <array>
#include <optional>
#include <string_view>

#include "core/vector3.hpp"
#include "platform/entity_handle.hpp"

namespace platform {

// The steering input of a car driven by buttons; with tilt steering on, the device tilt
// steers and the input stays straight.
enum class Steering { Left, Straight, Right };

// Where a car's HP bar floats on the screen, in the screen's pixels from its bottom-left
// corner with y up, and the size of that screen.
struct BarAnchor {
  double x = 0, y = 0;
  double width = 1, height = 1;
};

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
  // A speed change of that many seconds has started (boost pad, gauge, nitro).
  virtual void SetSpeedChange(double /*seconds*/) {}
  // A task event of the player's car: its item hit or stunned a car, it fired a nitro.
  virtual void Task(int /*code*/) {}
  // The player's car fired an item of that id.
  virtual void Achive(int /*item_id*/) {}
  // A projectile hit the car for that much damage.
  virtual void CarDamage(double /*damage*/) {}
  // The car was hit; the flag tells whether the player's car shot it.
  virtual void Killedbyplayer(bool /*flag*/) {}
  // A water bomb hit the car.
  virtual void Vertigo() {}
  // The car's transform is over.
  virtual void ShapeShiftEnd() {}
  // The player's car asks for a camera: 2 while it speeds up, 1 when it is back.
  virtual void SetCamera(int /*id*/) {}
  // The racer should speak a voice line of that code.
  virtual void PlayRoleSound(int /*code*/) {}
  // An obstacle or a projectile hit the car.
  virtual void CarContactSound() {}
  // A message of that id should show over the car.
  virtual void FontShow(int /*id*/) {}
};

class CarComponent {
 public:
  virtual ~CarComponent() = default;

  // Set-up at creation.
  // Whether this is the player's car.
  virtual bool IsPlayer() const = 0;
  // Takes the car into the scene, or out of it.
  virtual void ActiveObject(bool active) = 0;
  // Loads the car's model file.
  virtual void LoadModel(std::string_view file) = 0;
  // Shows the racer figure of that index in the car.
  virtual void ShowSubObject(int index) = 0;
  // Sets which collision class the car answers as.
  virtual void SetCollisionResponse(int response_class) = 0;
  // Turns the car's collisions on or off.
  virtual void EnableCollision(bool on) = 0;
  // Sets a physics parameter by id (CarPhysics).
  virtual void SetPhysicsParam(int id, double value) = 0;
  // A physics parameter by id; 0 for an unknown id.
  virtual double PhysicsParam(int id) const = 0;
  // Sets the wheel speed the car's top speed starts from.
  virtual void SetBaseMaxWheelSpeed(double value) = 0;
  // Hides the wheels, or shows them.
  virtual void HideWheels(bool hidden) = 0;
  // Sets the shadow's texture and scale.
  virtual void SetShadowEffect(std::string_view file, double sx, double sy, double sz) = 0;
  // Preloads the model of the car's transformed form.
  virtual void PrepareTransformModel(std::string_view file) = 0;
  // Sets the engine's sound file.
  virtual void SetEngineSound(std::string_view file) = 0;
  // Sets how many seconds ahead the AI driver looks along its path.
  virtual void SetAiFutureTime(double seconds) = 0;
  // Sets the body's reflection texture.
  virtual void SetReflectionTexture(std::string_view file) = 0;
  // Sets the body's paint texture.
  virtual void SetPaintTexture(std::string_view file) = 0;
  // Steers the player's car by tilting the phone, or by buttons.
  virtual void SetTiltSteering(bool on) = 0;

  // Placing. A new position is projected onto the car's path; trigger areas re-test it.
  // Moves the car to a point.
  virtual void SetPosition(const core::Vector3& position) = 0;
  // Turns the car to a direction.
  virtual void SetForward(const core::Vector3& forward) = 0;
  // Where the car is.
  virtual core::Vector3 Position() const = 0;
  // Which way the car faces.
  virtual core::Vector3 Forward() const = 0;
  // Re-settles the car on the track after a reset.
  virtual void Adjust() = 0;
  // Stands the car on the ground at a height.
  virtual void StandOnGround(double height) = 0;

  // The race.
  // Readies the car at the grid for the intro.
  virtual void Start() = 0;
  // Starts the engine.
  virtual void EngineOn() = 0;
  // Lets the car drive from now on.
  virtual void StartRace() = 0;
  // Lets the AI driver steer the car, or the player.
  virtual void SetAutopilot(bool on) = 0;
  // Steers left, straight or right, while not on autopilot.
  virtual void SetSteering(Steering input) = 0;
  // The car's place in the race; 1 is leading.
  virtual int Place() const = 0;
  // Track lengths driven from the path's origin.
  virtual double RaceProgress() const = 0;
  // Metres along the track between this car and another (0 for itself or no car).
  virtual double TrackDistance(EntityHandle other) const = 0;
  // Where the car's HP bar stands on the screen.
  virtual BarAnchor HpBarAnchor() const = 0;
  // The car's speed in metres a second.
  virtual double Speed() const = 0;
  // Whether the car's model is hidden.
  virtual bool IsHidden() const = 0;
  // Hides the car's model, or shows it.
  virtual void HideModel(bool hidden) = 0;
  // Stops the car where it is.
  virtual void Stop() = 0;
  // Holds the car, or lets it go on.
  virtual void Pause(bool paused) = 0;
  // Marks the car as out of the race (destroyed), or back in.
  virtual void Disqualify(bool on) = 0;

  // Items and speed changes.
  // Fires an item by id; false when the car refuses.
  virtual bool FireItem(int item_id) = 0;
  // Fires a developer's rocket, outside every count.
  virtual void FireRocket() = 0;
  // Multiplies the top speed while a speed change lasts.
  virtual void SetSpeedUpRatio(double ratio) = 0;
  // Starts a speed change of that many seconds.
  virtual void SetSpeedChangeTime(double seconds) = 0;
  // Multiplies the speed down (slow ground).
  virtual void SetSpeedDownRatio(double ratio) = 0;
  // Whether the car leaves a drift mark now.
  virtual bool IsDrifting() const = 0;
  // Lets the car drift, or not.
  virtual void EnableDrift(bool on) = 0;
  // Turns a wheel effect of that id on or off.
  virtual void WheelEffect(int effect_id, bool on) = 0;
  // Drives the car through a loop of the track while it is inside one.
  virtual void SetLoopDriving(bool on) = 0;

  // Damage and forms.
  // Shows the stun effect, or ends it.
  virtual void StunEffect(bool on) = 0;
  // Turns the car into its transformed form with its attack, duration and speed.
  virtual void Transform(std::string_view model, double attack, double duration, double speed) = 0;
  // Sets a named parameter of the racer's animation.
  virtual void SetAnimParam(std::string_view name, double value) = 0;
  // Plays a racer animation by id.
  virtual void PlayRacerAnim(int anim_id) = 0;
};

}  // namespace platform
