#pragma once

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace quill {

/// A 64-bit fingerprint of a running game, for telling whether two runs played the same game: the
/// player's record (money, diamonds, progress, upgrades; all of it but the creation stamp and the
/// name, which come from the wall clock), then every entity of every loaded scene in hierarchy
/// order with its name, active flag and local position, and the game time. Values are hashed by
/// their exact bits, so the smallest drift shows.
class StateDigest {
  public:
    static uint64_t Of(const engine::World& world);
    /// The digest as 16 hexadecimal digits.
    static std::string Hex(uint64_t digest);
    /// "state digest <hex> (money M, game time T s)", the line a run ends with.
    static std::string Line(const engine::World& world);
};

}  // namespace quill
