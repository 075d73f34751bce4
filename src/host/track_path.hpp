#pragma once
// A path of a track scene: a polyline that cars and projectiles follow, closed
// for the main path. Distances are metres along the path from its first point.

#include <string>
#include <vector>

#include "core/vector3.hpp"

namespace host {

class TrackPath {
 public:
  TrackPath(std::string name, std::vector<core::Vector3> points, bool closed);

  const std::string& name() const { return name_; }
  bool closed() const { return closed_; }
  double length() const { return cumulative_.back(); }
  const std::vector<core::Vector3>& points() const { return points_; }

  // A distance wrapped into [0, length) on a closed path, clamped on an open one.
  double Wrap(double s) const;
  core::Vector3 PointAt(double s) const;
  core::Vector3 TangentAt(double s) const;  // unit direction of travel
  // A wrapped distance and the segment holding it, looked up once for the questions a
  // driver asks about one place.
  struct Spot {
    double s = 0;
    std::size_t segment = 0;
  };
  // `hint` is a segment to try before searching (the mover's last one); any value is safe.
  Spot Locate(double s, std::size_t hint) const;
  // Turning, in radians a metre, at the nearer vertex of the segment holding the spot.
  double CurvatureAt(const Spot& spot) const;
  // Calls f(metres ahead, curvature) for each vertex less than `distance` ahead of the spot,
  // in order; a closed path wraps, an open one ends at its last point.
  template <class F>
  void VerticesAhead(const Spot& spot, double distance, F&& f) const {
    if (points_.size() < 2) return;
    const std::size_t n = points_.size();
    std::size_t k = spot.segment + 1;
    double base = 0;  // lengths wrapped so far
    while (true) {
      const double ahead = base + cumulative_[k] - spot.s;
      if (ahead >= distance) return;
      f(ahead, curvature_[k]);
      if (k + 1 < n) {
        ++k;
      } else if (closed_ && length() > 0) {
        k = 1;
        base += length();
      } else {
        return;
      }
    }
  }
  // The distance of the path point nearest to p, and its horizontal offset to the right.
  double Project(const core::Vector3& p, double* lateral, double* distance2) const;

 private:
  std::size_t SegmentAt(double s) const;

  std::string name_;
  std::vector<core::Vector3> points_;  // a closed path repeats its first point at the end
  std::vector<double> cumulative_;
  std::vector<double> curvature_;  // per point
  bool closed_;
};

// Right-hand horizontal normal of a direction (y is up).
inline core::Vector3 RightOf(const core::Vector3& t) {
  core::Vector3 r{t.z, 0, -t.x};
  r.Normalize();
  return r;
}

}  // namespace host
