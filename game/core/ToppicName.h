#pragma once

namespace quill {

/// The observer's topic names (`Observer`).
class ToppicName {
  public:
    /// A monster died; data: the monster.
    static constexpr const char* EnemyDead = "EnemyDead";
    /// A node of the skill-tree screen was tapped; data: the `SkillNode`.
    static constexpr const char* ClickSkillNote = "ClickSkillNote";
};

}  // namespace quill
