#pragma once
// The stat reels: one to three slot-machine windows above the bottom bar,
// each stopping on a number of its range; every stop is counted into the bar
// the roll fills, and the last one hands the roll to its resolution.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/image.h"
#include "platform/node.h"

namespace game {

class Game;

// A reel's window: the frame that takes the taps.
class ReelFrame : public platform::Image {
public:
    using Image::Image;
    std::string myStat;
    std::shared_ptr<platform::Image> tempT;  // the stat's label
    int currentMin = 1;
    int currentMax = 1;
};

// A reel's numbers: child k - 1 is the picture of k, for k = 1 to max.
class NumberStrip : public platform::Group {
public:
    int currentNum = 1;
    int currentMin = 1;
    int currentMax = 1;
    std::optional<int> cheatNum;  // the showers' fixed result
    std::vector<platform::TransitionHandle> numberTweens;  // one per picture
};

class SpinBoxGrp : public platform::Group {
public:
    std::vector<std::shared_ptr<ReelFrame>> spinBoxArray;
    std::vector<std::shared_ptr<NumberStrip>> numberGrpArray;
    int numOfRolles = 0;
    std::string isPlayer;  // the owner label the stat popup shows
    int counter = 0;
    int counter2 = 0;
    int counterAll = 1;  // from 1, the next reel to stop
    bool isOn = false;   // shown and armed
    double my = 0;       // shown y
    double my2 = 0;      // hidden y
    platform::FrameListenerHandle spinListener;
};

// Frames after the start at which the first, second and third reel stop.
inline constexpr int kFirstStopFrame = 10;
inline constexpr int kFramesPerLaterStop = 8;

// Builds the reels for 1 to 3 stats, hidden and unarmed, as the current ones.
void createSpinBoxGrp(Game& game, const std::vector<std::string>& stats);
// Slides the reels in and arms them, unless armed already.
void showSpinBoxGrp(Game& game);
// Starts the spin.
void startSpin(Game& game);
// Disarms the reels at once; shown ones fade out and go.
void hideSpinBoxGrp(Game& game);
// Removes the reels at once.
void removeSpinBoxGrp(Game& game);

}  // namespace game
