/*
 * Answers questions about a polyline by distance travelled. The constructor builds two tables
 * parallel to the points, the running length and the turning at each vertex. Lookups by distance
 * wrap it first, then find its segment in the running lengths; Project goes the other way, from a
 * point in space to a distance.
 */
#include "host/track_path.hpp"

#include <algorithm>
#include <cmath>

namespace host {

TrackPath::TrackPath(std::string name, std::vector<core::Vector3> points, bool closed)
    : name_(std::move(name)), points_(std::move(points)), closed_(closed) {
  if (closed_ && !points_.empty() && !(points_.front() == points_.back()))
    points_.push_back(points_.front());
  // This first entry exists even with no points, so length() can read the last one.
  cumulative_.push_back(0);
  for (std::size_t i = 1; i < points_.size(); ++i)
    cumulative_.push_back(cumulative_.back() + points_[i].Distance(points_[i - 1]));
  const std::size_t n = points_.size();
  curvature_.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const bool ends = i == 0 || i + 1 == n;
    if (ends && !closed_) continue;
    // On a closed path the first and last points coincide, so each end skips its twin and takes
    // the neighbour beyond it; both get the same curvature.
    const core::Vector3& prev = i == 0 ? points_[n - 2] : points_[i - 1];
    const core::Vector3& next = i + 1 == n ? points_[1] : points_[i + 1];
    core::Vector3 a = points_[i].Sub(prev), b = next.Sub(points_[i]);
    const double la = a.Length(), lb = b.Length();
    if (la <= 0 || lb <= 0) continue;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const double c = std::clamp(a.Dot(b) / (la * lb), -1.0, 1.0);
    // Turn angle over the mean length of the two segments: a right angle between 10 m segments
    // gives 1.571 / 10, about 0.157.
    curvature_[i] = std::acos(c) / (0.5 * (la + lb));
  }
}

double TrackPath::Wrap(double s) const {
  const double len = length();
  if (len <= 0) return 0;
  if (!closed_) return std::clamp(s, 0.0, len);
  // Most distances are at most one length away from the range.
  if (s >= 0 && s < len) return s;
  // A tiny negative s can round to exactly len when added, which lies outside the range, so it
  // becomes 0.
  if (s < 0 && s >= -len) return s + len >= len ? 0 : s + len;
  if (s >= len && s < 2 * len) return s - len;
  s = std::fmod(s, len);
  if (s < 0) s += len;
  return s >= len ? 0 : s;
}

std::size_t TrackPath::SegmentAt(double s) const {
  // With lengths 0, 10, 20, s = 10 gives segment 1, the one starting there; s = 20 is past the
  // last start and is held to segment 1 too.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), s);
  std::size_t i = static_cast<std::size_t>(it - cumulative_.begin());
  if (i == 0) i = 1;
  if (i >= cumulative_.size()) i = cumulative_.size() - 1;
  return i - 1;
}

core::Vector3 TrackPath::PointAt(double s) const {
  if (points_.size() < 2) return points_.empty() ? core::zero : points_.front();
  s = Wrap(s);
  const std::size_t i = SegmentAt(s);
  const double seg = cumulative_[i + 1] - cumulative_[i];
  const double f = seg > 0 ? (s - cumulative_[i]) / seg : 0;
  core::Vector3 d = points_[i + 1].Sub(points_[i]);
  d.Scale(f);
  return points_[i].Add(d);
}

core::Vector3 TrackPath::TangentAt(double s) const {
  if (points_.size() < 2) return {0, 0, 1};
  const std::size_t i = SegmentAt(Wrap(s));
  core::Vector3 d = points_[i + 1].Sub(points_[i]);
  d.Normalize();
  return d;
}

TrackPath::Spot TrackPath::Locate(double s, std::size_t hint) const {
  if (points_.size() < 2) return {};
  s = Wrap(s);
  // A mover goes at most about a segment a frame: its last segment or the next mostly holds s,
  // and a segment that holds s is the one the search would find.
  for (std::size_t i = hint; i <= hint + 1 && i + 1 < cumulative_.size(); ++i)
    if (cumulative_[i] <= s && s < cumulative_[i + 1]) return {s, i};
  return {s, SegmentAt(s)};
}

double TrackPath::CurvatureAt(const Spot& spot) const {
  if (points_.size() < 2) return 0;
  const std::size_t i = spot.segment;
  const bool nearer_start = spot.s - cumulative_[i] < cumulative_[i + 1] - spot.s;
  return curvature_[nearer_start ? i : i + 1];
}

double TrackPath::Project(const core::Vector3& p, double* lateral, double* distance2) const {
  double best = 1e300, best_s = 0, best_lat = 0;
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const core::Vector3 a = points_[i], d = points_[i + 1].Sub(a);
    const double len2 = d.Dot(d);
    const double f = len2 > 0 ? std::clamp(p.Sub(a).Dot(d) / len2, 0.0, 1.0) : 0;
    core::Vector3 q = d;
    q.Scale(f);
    q = a.Add(q);
    const double dist2 = p.Distance2(q);
    // Strictly less, so the earlier segment wins a tie.
    if (dist2 < best) {
      best = dist2;
      best_s = cumulative_[i] + f * std::sqrt(len2);
      core::Vector3 t = d;
      t.Normalize();
      best_lat = p.Sub(q).Dot(RightOf(t));
    }
  }
  if (lateral != nullptr) *lateral = best_lat;
  if (distance2 != nullptr) *distance2 = best;
  return Wrap(best_s);
}

}  // namespace host
