#pragma once

namespace quill::game {

/// Resets the class-wide fields of the user-interface widgets (the current sliding panel, the
/// popup manager's kept instance), so that a new run starts clean.
void ResetUiRunState();

}  // namespace quill::game
