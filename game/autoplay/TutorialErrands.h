#pragma once

#include "game/autoplay/BotTask.h"
#include "game/autoplay/LevelView.h"

namespace engine {
class Random;
}

namespace quill {

class BotMoves;
class FloorErrands;

/// The bot's way through the tutorial: it does what the guide's current step asks, as a new
/// player does. It reads the guide's text for a moment and taps it (or its button); it pays the
/// first machine's and farm's pads when the guide shows them, brings enough jelly out of the farm,
/// waits by the desk for the first guest, serves them, picks up the pile, visits the desk's
/// upgrade pad and gathers the diamond gift. Blending and stocking in between are the floor's
/// errands, which the bot's rules run for it at those steps.
class TutorialErrands {
  public:
    /// Ingredients gathered at the farm step: five products' worth (the step asks for 8).
    static constexpr int kIngredients = 15;

    TutorialErrands(BotMoves& moves, const LevelView& view, FloorErrands& floor, engine::Random& random);

    /// The tutorial runs; the step it shows.
    static bool Running();
    int Step() const;
    /// The guide's text box is on screen.
    bool TextShown() const;
    /// The guide holds the chef (a camera flight to a place, or the first press awaited).
    static bool Holding();

    /// Reads the text a moment and taps it, or its button; then waits for the camera to come back
    /// and, at the first step that asks for it, puts the thumb on the joystick.
    BotTask ReadTheGuide();
    /// Onto the first machine's unlock pad, and the first farm's.
    BotTask PayFirstMachine();
    BotTask PayFirstFarm();
    /// Into the first farm, out again with enough jelly.
    BotTask GatherJelly();
    /// By the desk until the first guest queues at it (the desk's area is closed until then).
    BotTask WaitForFirstGuest();
    /// Behind the desk for the first service.
    BotTask ServeFirstGuest();
    /// The pile, then the desk's upgrade pad.
    BotTask PileAndUpgradePad();
    /// Picks up the diamonds of the gift until the player holds ten.
    BotTask GatherDiamonds();

  private:
    BotMoves& moves_;
    const LevelView& view_;
    FloorErrands& floor_;
    engine::Random& random_;
};

}  // namespace quill
