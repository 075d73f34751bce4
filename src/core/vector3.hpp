#pragma once
// The three-component vector of positions and directions.

#include <cmath>
#include <string>

namespace core {

struct Vector3 {
  double x = 0, y = 0, z = 0;

  Vector3 Add(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
  Vector3 Sub(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
  void Scale(double n) {
    x *= n;
    y *= n;
    z *= n;
  }
  double Length() const { return std::sqrt(x * x + y * y + z * z); }
  // A zero vector has no direction and stays as it is.
  void Normalize() {
    const double len = Length();
    if (len > 0) Scale(1.0 / len);
  }
  double Distance2(const Vector3& v) const { return Sub(v).Dot(Sub(v)); }
  double Distance(const Vector3& v) const { return std::sqrt(Distance2(v)); }
  double Dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
  double Getx() const { return x; }
  double Gety() const { return y; }
  double Getz() const { return z; }
  std::string Print() const;
  bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 zero{0, 0, 0};

}  // namespace core
