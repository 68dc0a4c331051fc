#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Vector.h"

namespace engine {

// A smooth path through control points: a uniform Catmull-Rom curve, which passes through every
// point. An open path mirrors its end points to shape its first and last pieces; a closed path
// runs from the last point back to the first.
//
// Control points are local to the path's object; positions and tangents come out in world space
// through its transform. Lengths and distances are measured along the curve in local units (equal
// to world units while the object is not scaled), from a table of 32 samples per piece rebuilt
// after the points change. Fractions and distances outside the path are clamped to its ends.
// No points: every position is the object's own; one point: that point.
class SplinePath : public Component {
public:
    void setPoints(std::vector<Vector3> localPoints);
    const std::vector<Vector3>& points() const { return points_; }
    void setClosed(bool closed);
    bool closed() const { return closed_; }

    float length() const;
    // Position at a fraction of the length (0 the start, 1 the end).
    Vector3 evaluate(float fraction) const;
    // The same with a caller's search hint, as for evaluateAtDistance below.
    Vector3 evaluate(float fraction, std::size_t& sampleHint) const;
    Vector3 evaluateAtDistance(float distance) const;
    // The same, starting the table search at a caller's last sample (a follower moves a little
    // each frame); the hint is updated.
    Vector3 evaluateAtDistance(float distance, std::size_t& sampleHint) const;
    // Unit direction of travel; zero where the path has no direction (no length).
    Vector3 tangent(float fraction) const;
    Vector3 tangentAtDistance(float distance) const;

private:
    struct Sample {
        float param;     // piece index + position within the piece
        float distance;  // from the start
    };
    struct Table {
        bool built = false;
        std::vector<Sample> samples;
    };

    std::size_t pieceCount() const;
    Vector3 point(long index) const;  // wraps on a closed path, mirrors beyond the ends of an open one
    Vector3 localAt(float param) const;
    Vector3 localDerivativeAt(float param) const;
    float paramAtDistance(float distance, std::size_t* sampleHint = nullptr) const;
    const Table& table() const;
    Vector3 toWorld(Vector3 local) const;
    Vector3 positionAt(float distance, std::size_t* sampleHint) const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    mutable FreshOnCopy<Table> table_;
};

}  // namespace engine
