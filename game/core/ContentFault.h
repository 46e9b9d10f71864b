#pragma once

#include <string>
#include <string_view>

namespace quill {

/// The first content error of the run: a configuration, layout or animation file that is missing
/// or does not hold what the game needs. Without its content the game cannot be played, so the
/// scene that met the error shows the error screen, and a headless run ends with a failure status.
/// Class-wide: one per program run.
class ContentFault {
  public:
    /// Logs "The game's content could not be loaded: <message>" at error level and keeps the
    /// message when it is the run's first.
    static void Report(std::string_view message);
    static bool Any() { return !message_.empty(); }
    /// The first reported message (names the file and the field), or "".
    static const std::string& Message() { return message_; }

    static void ResetClassState() { message_.clear(); }

  private:
    static inline std::string message_;
};

}  // namespace quill
