/*
 * Turns a distance along a curve into a world position or direction. A query looks the distance up
 * in a lazily built table of samples, interpolates a curve parameter, evaluates the piece it falls
 * in and transforms the result by the owner. Changing the points or the closed flag only marks the
 * table stale, so the next query that needs it pays for the rebuild, even though queries are
 * const.
 */
#include "Engine/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "Engine/SceneObject.h"

namespace engine {

namespace {
constexpr int kSamplesPerPiece = 32;

float clampFinite(float v, float lo, float hi) {
    if (!(v > lo)) return lo;  // NaN too
    return v < hi ? v : hi;
}
}  // namespace

void SplinePath::setPoints(std::vector<Vector3> localPoints) {
    points_ = std::move(localPoints);
    table_->built = false;
}

void SplinePath::setClosed(bool closed) {
    closed_ = closed;
    table_->built = false;
}

std::size_t SplinePath::pieceCount() const {
    const std::size_t n = points_.size();
    if (n < 2) return 0;
    // Four points make three pieces when open and four when closed, the extra one joining the last
    // point to the first.
    return closed_ ? n : n - 1;
}

Vector3 SplinePath::point(long index) const {
    const long n = static_cast<long>(points_.size());
    if (closed_) {
        // Pieces reach one point back and two ahead: a step of n wraps them without a division.
        if (index < 0) index += n;
        else if (index >= n) index -= n;
        // Only an index more than one lap out still needs the division; with four points, -1 has
        // already become 3 and 5 has become 1.
        if (index < 0 || index >= n) index = ((index % n) + n) % n;
        return points_[static_cast<std::size_t>(index)];
    }
    // Needs at least two points. End points at 0 and 3 on an axis give a mirrored neighbour at -3.
    if (index < 0) return points_[0] * 2 - points_[1];
    if (index >= n) return points_[n - 1] * 2 - points_[n - 2];
    return points_[static_cast<std::size_t>(index)];
}

Vector3 SplinePath::localAt(float param) const {
    // The cap lets the very end belong to the last piece: with three pieces, parameter 3 gives
    // piece 2 and t = 1 instead of a piece that does not exist. At least one piece must exist.
    const long i = std::min(static_cast<long>(param), static_cast<long>(pieceCount()) - 1);
    const float t = param - static_cast<float>(i);
    const Vector3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 the sum reduces to p1 and at t = 1 to p2, which is why neighbouring pieces meet at
    // the control points.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector3 SplinePath::localDerivativeAt(float param) const {
    const long i = std::min(static_cast<long>(param), static_cast<long>(pieceCount()) - 1);
    const float t = param - static_cast<float>(i);
    const Vector3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
    // The derivative is taken by parameter, not by distance, so its length varies along the curve
    // and callers must normalise it.
    return ((p2 - p0) + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (2 * t) + (p1 * 3 - p0 - p2 * 3 + p3) * (3 * t * t)) * 0.5f;
}

const SplinePath::Table& SplinePath::table() const {
    Table& tb = *table_;
    if (tb.built) return tb;
    tb.samples.clear();
    const std::size_t pieces = pieceCount();
    if (pieces > 0) {
        const std::size_t total = pieces * kSamplesPerPiece;
        tb.samples.reserve(total + 1);
        tb.samples.push_back({0, 0});
        Vector3 prev = localAt(0);
        double distance = 0;
        for (std::size_t k = 1; k <= total; ++k) {
            const float param = static_cast<float>(k) / kSamplesPerPiece;
            const Vector3 p = localAt(param);
            // Sums straight chords between samples, so the length is a close approximation of the
            // curve's. The running total is a double to limit rounding drift over many small
            // additions.
            distance += Vector3::distance(prev, p);
            tb.samples.push_back({param, static_cast<float>(distance)});
            prev = p;
        }
    }
    // Also set when there are no pieces, leaving an empty table that length reads as 0.
    tb.built = true;
    return tb;
}

float SplinePath::length() const {
    const Table& tb = table();
    return tb.samples.empty() ? 0 : tb.samples.back().distance;
}

float SplinePath::paramAtDistance(float distance, std::size_t* sampleHint) const {
    const auto& s = table().samples;
    // Reads the last sample, so callers must first make sure the path has a piece.
    const float d = clampFinite(distance, 0, s.back().distance);
    // The first sample at or beyond d: a short walk from the hint, else a binary search.
    auto it = s.end();
    if (sampleHint && *sampleHint < s.size()) {
        std::size_t h = *sampleHint;
        constexpr int kWalk = 8;
        for (int k = 0; k < kWalk && s[h].distance < d && h + 1 < s.size(); ++k) ++h;
        for (int k = 0; k < kWalk && h > 0 && !(s[h - 1].distance < d); ++k) --h;
        // Accepts the walk only if it found the same sample the binary search would, so a stale
        // hint costs time but never changes the result.
        if (!(s[h].distance < d) && (h == 0 || s[h - 1].distance < d)) it = s.begin() + static_cast<long>(h);
    }
    if (it == s.end())
        it = std::lower_bound(s.begin(), s.end(), d, [](const Sample& a, float v) { return a.distance < v; });
    if (sampleHint) *sampleHint = static_cast<std::size_t>(it - s.begin());
    if (it == s.begin()) return s.front().param;
    if (it == s.end()) return s.back().param;
    const Sample& hi = *it;
    const Sample& lo = *(it - 1);
    const float span = hi.distance - lo.distance;
    const float f = span > 0 ? (d - lo.distance) / span : 0;
    // Between samples (0.5, distance 2) and (0.53125, distance 2.5), a distance of 2.25 gives f =
    // 0.5 and parameter 0.515625.
    return lo.param + (hi.param - lo.param) * f;
}

Vector3 SplinePath::toWorld(Vector3 local) const { return owner() ? owner()->transformPoint(local) : local; }

Vector3 SplinePath::positionAt(float distance, std::size_t* sampleHint) const {
    if (points_.empty()) return toWorld({});
    if (pieceCount() == 0) return toWorld(points_[0]);
    return toWorld(localAt(paramAtDistance(distance, sampleHint)));
}

Vector3 SplinePath::evaluateAtDistance(float distance) const { return positionAt(distance, nullptr); }

Vector3 SplinePath::evaluateAtDistance(float distance, std::size_t& sampleHint) const {
    return positionAt(distance, &sampleHint);
}

Vector3 SplinePath::evaluate(float fraction) const {
    return evaluateAtDistance(clampFinite(fraction, 0, 1) * length());
}

Vector3 SplinePath::evaluate(float fraction, std::size_t& sampleHint) const {
    return positionAt(clampFinite(fraction, 0, 1) * length(), &sampleHint);
}

Vector3 SplinePath::tangentAtDistance(float distance) const {
    if (pieceCount() == 0 || !(length() > 0)) return {};
    const float param = paramAtDistance(distance);
    const Vector3 at = localAt(param);
    Vector3 dir = localDerivativeAt(param);
    if (!(dir.sqrLength() > 0)) {
        // A stop at a doubled control point: look a little further along the curve.
        const float total = static_cast<float>(pieceCount());
        // The window is cut at both ends of the curve, so there it becomes a one-sided difference.
        dir = localAt(std::min(param + 1e-3f, total)) - localAt(std::max(param - 1e-3f, 0.0f));
    }
    // Transforming two points and subtracting cancels the object's translation while keeping its
    // rotation and scale; scale can change the length, hence the second normalisation.
    return (toWorld(at + dir.normalized()) - toWorld(at)).normalized();
}

Vector3 SplinePath::tangent(float fraction) const { return tangentAtDistance(clampFinite(fraction, 0, 1) * length()); }

}  // namespace engine
