#pragma once

namespace quill::game {

/// Resets every class-wide field of the game to its state at program start, so a test (or a
/// restarted session) begins a fresh run. Each subsystem adds its classes' `ResetClassState` here.
/// The content folder (`SetContentDir`) is a program setting and is left as it is.
void ResetRunState();

}  // namespace quill::game
