#include "engine/anim/Curve.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
float Slope(const CurveKey& a, const CurveKey& b) { return (b.value - a.value) / (b.time - a.time); }

// Cubic Hermite on one segment; tangents are per unit of time, so they scale with its length.
float HermiteSegment(const CurveKey& a, const CurveKey& b, float time) {
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
}  // namespace

Curve::Curve(std::vector<CurveKey> keys, CurveInterpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    for (size_t i = 1; i < keys_.size(); ++i) assert(keys_[i - 1].time < keys_[i].time && "curve keys out of order");
    ComputeTangents();
}

void Curve::ComputeTangents() {
    const size_t n = keys_.size();
    if (interpolation_ == CurveInterpolation::Linear) {
        for (size_t i = 0; i < n; ++i) {
            keys_[i].inTangent = i > 0 ? Slope(keys_[i - 1], keys_[i]) : 0.0f;
            keys_[i].outTangent = i + 1 < n ? Slope(keys_[i], keys_[i + 1]) : 0.0f;
        }
    } else if (interpolation_ == CurveInterpolation::Smooth) {
        // Catmull-Rom slopes through the neighbours, but flat at the ends and wherever the key is a
        // peak or a dip: a bob or a pop then turns at its key instead of overshooting past it.
        for (size_t i = 0; i < n; ++i) {
            float tangent = 0.0f;
            if (i > 0 && i + 1 < n) {
                const float before = keys_[i].value - keys_[i - 1].value;
                const float after = keys_[i + 1].value - keys_[i].value;
                if (before * after > 0) tangent = Slope(keys_[i - 1], keys_[i + 1]);
            }
            keys_[i].inTangent = keys_[i].outTangent = tangent;
        }
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the segment starts one before it.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    switch (interpolation_) {
        case CurveInterpolation::Step:
            return a.value;
        case CurveInterpolation::Linear:
            return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
        case CurveInterpolation::Smooth:
        case CurveInterpolation::Hermite:
            break;
    }
    return HermiteSegment(a, b, time);
}

}  // namespace engine
