#pragma once

namespace quill {

/// y = A·x² + B·x + C, for rolls whose chance grows with a count (a buff that gets likelier the
/// more often its trigger has happened).
class NumbericParabolEquation {
  public:
    NumbericParabolEquation() = default;
    /// The curve through the origin, (midX, midY) and (maxX, maxY). Both x values are raised to at
    /// least 1 first; after that they must differ.
    NumbericParabolEquation(float midX, float midY, float maxX, float maxY);

    float GetValue(float x) const { return A * x * x + B * x + C; }
    /// True with a chance of GetValue(count) (0 = never, 1 or more = always), drawn from the
    /// shared random source.
    bool CheckEquality(float count) const;

    float A = 0;
    float B = 0;
    float C = 0;
};

}  // namespace quill
