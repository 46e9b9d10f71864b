#pragma once

namespace quill::game {

/// Resets the class-wide fields of the game core and of the factory floor to their state at
/// program start (see ResetRunState). Each factory class with class-wide fields adds its
/// `ResetClassState` call here.
void ResetFactoryRunState();

}  // namespace quill::game
