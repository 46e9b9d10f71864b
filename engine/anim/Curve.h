#pragma once

#include <vector>

namespace engine {

/// One key of a `Curve`: a value at a time, and for Hermite curves the slopes (value per unit of
/// time) arriving at and leaving the key.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// How a curve moves between two keys.
enum class CurveInterpolation {
    Linear,   ///< straight lines between keys
    Smooth,   ///< cubic Hermite with automatic tangents: flat at the ends and at peaks and dips
    Hermite,  ///< cubic Hermite with the keys' own tangents
    Step,     ///< holds each key's value until the next key
};

/// A value over time given by keys, as a designer draws it: evaluated between keys by the
/// curve's interpolation and clamped to the first and last values outside them. Used for the
/// channels of animation clips and by game code for shapes such as a turn-around. A copyable value.
class Curve {
public:
    /// An empty curve; evaluates to 0.
    Curve() = default;
    /// Keys must be in strictly increasing time order (asserted). `Smooth` and `Linear` compute the
    /// tangents, replacing any given; `Hermite` and `Step` keep them.
    Curve(std::vector<CurveKey> keys, CurveInterpolation interpolation);

    static Curve Linear(std::vector<CurveKey> keys) { return {std::move(keys), CurveInterpolation::Linear}; }
    static Curve Smooth(std::vector<CurveKey> keys) { return {std::move(keys), CurveInterpolation::Smooth}; }
    static Curve Hermite(std::vector<CurveKey> keys) { return {std::move(keys), CurveInterpolation::Hermite}; }
    static Curve Step(std::vector<CurveKey> keys) { return {std::move(keys), CurveInterpolation::Step}; }
    static Curve Constant(float value) { return Linear({{0.0f, value}}); }

    /// The value at `time`: the first key's value before it, the last key's after it.
    float Evaluate(float time) const;

    bool Empty() const { return keys_.empty(); }
    const std::vector<CurveKey>& Keys() const { return keys_; }
    CurveInterpolation Interpolation() const { return interpolation_; }
    /// Time of the first and last keys (0 when empty).
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    void ComputeTangents();

    std::vector<CurveKey> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Linear;
};

}  // namespace engine
