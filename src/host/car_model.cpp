#include "host/car_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/entity_world.hpp"

namespace host {

namespace {

// Metres a second of top speed per unit of base maximum wheel speed (90 gives 27 m/s).
constexpr double kSpeedPerWheel = 0.3;
// Metres a second squared per unit of POWER_INCREMENT (780 gives 7.8).
constexpr double kAccelPerPower = 0.01;
constexpr double kBrake = 15;
constexpr double kSightMargin = 5;  // metres a driver looks ahead beyond its braking distance
constexpr double kStunKeep = 0.3;
constexpr double kMaxLane = 6;
// Lane metres a second at full steering per radian of steering lock.
constexpr double kSteerRatePerLock = 14;
// The car's wheelbase in metres: the steering lock over it is the sharpest curve it follows.
constexpr double kWheelbase = 2.5;
// Metres a second squared of sideways grip per unit of TIRE_MU (3 gives 15).
constexpr double kGripPerMu = 5;
constexpr double kLeastLock = 0.05;
constexpr double kUnsetMu = 3;  // a car whose TIRE_MU was never set grips as car 1 does
// A car drifts where a curve takes more than this share of its grip.
constexpr double kSlideShare = 0.4;

}  // namespace

CarModel::CarModel(EntityWorld& world, platform::EntityHandle self, bool player)
    : world_(world), self_(self), player_(player) {
  wheel_effects_.reserve(8);
  sharpest_ = std::tan(SteeringLock()) / kWheelbase;
}

void CarModel::SetPhysicsParam(int id, double value) {
  if (id >= 0 && id < platform::CAR_PARAM_MAX) params_[static_cast<std::size_t>(id)] = value;
  // Kept with the lock: every curve a driver sees ahead asks for it each frame.
  if (id == platform::TURN_MAX) sharpest_ = std::tan(SteeringLock()) / kWheelbase;
}

double CarModel::PhysicsParam(int id) const {
  if (id < 0 || id >= platform::CAR_PARAM_MAX) return 0;
  return params_[static_cast<std::size_t>(id)];
}

void CarModel::SetShadowEffect(std::string_view file, double sx, double sy, double sz) {
  setup_.shadow = file;
  setup_.shadow_scale = {sx, sy, sz};
}

double CarModel::TopSpeed() const {
  const double wheel =
      base_max_wheel_speed_ > 0 ? base_max_wheel_speed_ : params_[platform::WHEEL_MAX_ANGULAR];
  return wheel * kSpeedPerWheel;
}

double CarModel::Acceleration() const {
  return params_[platform::POWER_INCREMENT] * kAccelPerPower;
}

double CarModel::Grip() const {
  const double mu = params_[platform::TIRE_MU];
  return (mu > 0 ? mu : kUnsetMu) * kGripPerMu;
}

double CarModel::SteeringLock() const {
  return std::max(kLeastLock, params_[platform::TURN_MAX]);
}

double CarModel::CornerSpeed(double curvature) const {
  if (curvature <= 0) return std::numeric_limits<double>::infinity();
  // Grip alone decides how fast a curve can be taken, whoever drives.
  const double grip = Grip();
  double speed = std::sqrt(grip / curvature);
  // A curve sharper than the steering lock allows is taken wide, and slower.
  if (curvature > sharpest_) speed *= sharpest_ / curvature;
  return speed;
}

bool CarModel::Sliding(double curvature) const {
  return speed_ * speed_ * curvature > kSlideShare * Grip();
}

double CarModel::SpeedBefore(double curvature, double distance) const {
  const double corner = CornerSpeed(curvature);
  return std::sqrt(corner * corner + 2 * kBrake * std::max(0.0, distance));
}

double CarModel::SightDistance() const {
  return speed_ * speed_ / (2 * kBrake) + kSightMargin;
}

double CarModel::Drive(double dt, double limit, double noise) {
  if (paused_) return 0;
  if (shield_time_ > 0) shield_time_ = std::max(0.0, shield_time_ - dt);
  if (transform_time_ > 0) transform_time_ = std::max(0.0, transform_time_ - dt);
  if (!moving()) {
    speed_ = 0;
    return 0;
  }
  double target = TopSpeed() * speed_up_ * speed_down_;
  if (transforming()) target *= 1 + transform_speed_ / 200;
  target = std::min(target, limit) * noise;
  if (stunned_) target *= kStunKeep;
  if (speed_ < target)
    speed_ = std::min(target, speed_ + Acceleration() * speed_up_ * dt);
  else
    speed_ = std::max(target, speed_ - kBrake * dt);
  // Off the autopilot the steering input moves the car across the road.
  if (!autopilot_) {
    const double steer = steering_ == platform::Steering::Left    ? -1
                         : steering_ == platform::Steering::Right ? 1
                                                                  : 0;
    lane_ =
        std::clamp(lane_ + steer * SteeringLock() * kSteerRatePerLock * dt, -kMaxLane, kMaxLane);
  }
  return speed_ * dt;
}

void CarModel::SetPosition(const core::Vector3& position) {
  world_.PlaceCar(self_, position);
}

core::Vector3 CarModel::Position() const {
  return world_.PositionOf(self_);
}

core::Vector3 CarModel::Forward() const {
  return world_.Forward(self_);
}

void CarModel::Adjust() {
  speed_ = 0;
  lane_ = std::clamp(lane_, -kMaxLane, kMaxLane);
}

void CarModel::StartRace() {
  racing_ = true;
  stopped_ = false;
}

void CarModel::Stop() {
  stopped_ = true;
  speed_ = 0;
}

double CarModel::RaceProgress() const {
  return world_.ProgressOf(self_);
}

double CarModel::TrackDistance(platform::EntityHandle other) const {
  return world_.TrackDistance(self_, other);
}

platform::BarAnchor CarModel::HpBarAnchor() const {
  return world_.BarAnchorOf(self_);
}

void CarModel::FireRocket() {
  if (!moving() || world_.paused()) return;
  if (world_.FireItem(self_, 1)) ++rockets_;
}

bool CarModel::FireItem(int item_id) {
  if (refuse_fires_ != 0) {
    if (refuse_fires_ > 0) --refuse_fires_;
    return false;
  }
  if (!moving() || disqualified_ || world_.paused() || !world_.FireItem(self_, item_id))
    return false;
  ++fired_[static_cast<std::size_t>(item_id)];
  return true;
}

void CarModel::SetSpeedChangeTime(double seconds) {
  world_.ReportSpeedChange(self_, seconds);
}

void CarModel::WheelEffect(int effect_id, bool on) {
  auto it = std::find(wheel_effects_.begin(), wheel_effects_.end(), effect_id);
  if (on && it == wheel_effects_.end()) wheel_effects_.push_back(effect_id);
  if (!on && it != wheel_effects_.end()) wheel_effects_.erase(it);
}

void CarModel::Transform(std::string_view model, double attack, double duration, double speed) {
  setup_.transform_model = model;
  transform_attack_ = attack;
  transform_time_ = duration;
  transform_speed_ = speed;
}

void CarModel::SetAnimParam(std::string_view name, double value) {
  for (auto& [key, old] : anim_params_)
    if (key == name) {
      old = value;
      return;
    }
  anim_params_.emplace_back(std::string(name), value);
}

bool CarModel::TakeShield() {
  if (shield_time_ <= 0) return false;
  shield_time_ = 0;
  return true;
}

}  // namespace host
