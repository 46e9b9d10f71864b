#pragma once

#include <string>

namespace quill {

/// Numbers in their plain default text form: the shortest decimal text that reads back as the
/// same value, without exponent for everyday sizes ("20", "12.5", "0.1", "1234567"). Used where
/// a number is written for the player or into an object name and read back (money bundle names).
class NumberText {
  public:
    static std::string Plain(double value);
    /// Shortest for a float: 10.1f gives "10.1", not the double expansion of the float.
    static std::string Plain(float value);
};

}  // namespace quill
