// The dog pen of an escape: three guard dogs that bark without pause and
// swing their heads, the mission that decides how they are dealt with, and
// the escape party walking in from the left.
#include "game/stage/locations/dog_pen.h"

#include <array>
#include <vector>

#include "game/core/scene_ids.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/speech_bubble.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/escape_step.h"
#include "game/stage/floating_text.h"
#include "game/stage/guard_dog.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Builds the pen and keeps it alive through two loops that re-arm themselves. dogBark floats a
// line over a random dog and sets a timer for the next one. turnHead runs a transition whose end
// calls headTurned, which starts the next turn. Both loops read sceneGrp.dogAction afresh on each
// round, so settleDogs changes their course by setting the mood and swapping the visible heads,
// without touching timers or transitions. buildDogPen has to fill dogArray before it starts either
// loop.
struct DogSpot {
    const char* name;
    double x;
    double belowCentre;
};
// The order matters: dogSays takes a number from 1 and uses it as a position in this list, so 2 is
// Ginger.
constexpr std::array<DogSpot, 3> kDogSpots = {{{"Dogmeat", 120, 10}, {"Ginger", 290, 40}, {"Muttface", 190, -50}}};

constexpr double kDogWidth = 60;
constexpr double kDogHeight = 40;
constexpr double kHeadLeft = 12;
constexpr double kHeadAnchor = 0.8;
constexpr double kWalkIn = 270;
constexpr double kFirstSwingAngle = 30;
constexpr double kFirstSwingMs = 600;
constexpr double kSleepingHeadAngle = 50;
constexpr double kLyingLower = 16;
constexpr double kBarkRiseMs = 1000;
constexpr int kBarkFrom = 301;
constexpr int kBarkTo = 1100;

struct Barks {
    std::vector<const char*> words;  // repeated entries weigh the draw
    platform::Color colour;
};

// A mood other than the three named ones, an empty one included, gets the angry set. The sets are
// statics, so the returned reference stays valid. In the angry set "Woof!" fills three of six
// entries, which makes it the likeliest bark there.
const Barks& barksFor(const std::string& mood) {
    static const Barks sleeping{{"zzz...", "wo..of..", "Rarr...zz..!", "zzz...", "zzz~"}, {1, 1, 0, 1}};
    static const Barks eating{{"woof!", "Yummy!", "Moore...rr..", "woof!", "woof!", "fresh..mmeat.."}, {0.5, 1, 1, 1}};
    static const Barks calm{{"meow~", ">_<", "lick~"}, {0.5, 1, 1, 1}};
    static const Barks angry{{"Raawwwrrr!", "Errrarr!", "Woof!", "Woof!", "Woof!", "Meow?"}, {1, 0, 0, 1}};
    if (mood == "sleep") return sleeping;
    if (mood == "eat") return eating;
    if (mood == "calm") return calm;
    return angry;
}

// One bark over a random dog, then the next after a while; it stops once the scene has no dogs.
void dogBark(Game& game) {
    // The mood is looked up at each bark, so after settleDogs the very next one already uses the
    // new words and colour.
    const SceneGrp& scene = game.sceneGrp;
    if (!scene.layer || scene.dogArray.empty()) return;
    const Barks& barks = barksFor(scene.dogAction);
    const GuardDogPtr& dog = pick(game.random, scene.dogArray);
    floatText(game, {.text = pick(game.random, barks.words), .font = kMyFont, .x = dog->x, .y = dog->y,
                     .colour = barks.colour, .riseMs = kBarkRiseMs});
    // Each bark arms its own successor with a newly drawn delay. Returning early above therefore
    // ends the chain for good, and refilling dogArray later would need a new call.
    game.runtime.timers().after(game.random.random(kBarkFrom, kBarkTo), [&game] { dogBark(game); }, 1, scene.layer);
}

// Declared ahead because turnHead and headTurned call each other.
void turnHead(Game& game, const GuardDogPtr& dog, const std::shared_ptr<platform::Image>& head, double angle,
              double ms, platform::Easing easing);

// A head's turn has ended: asleep it rests, shown it turns the other way, hidden it hands the swing to the second head.
void headTurned(Game& game, const std::weak_ptr<GuardDog>& owner, const std::shared_ptr<platform::Image>& head) {
    const GuardDogPtr dog = owner.lock();
    if (!dog) return;
    // Tested before visibility, so sleep ends the loop for visible and hidden heads alike: no new
    // transition is started.
    if (game.sceneGrp.dogAction == "sleep") {
        head->rotation = kSleepingHeadAngle;
        return;
    }
    if (head->isVisible) {
        // The sign of the reached angle picks the other side. After the first swing to 30, a draw
        // of 4 gives -20 + 4 = -16; from there a draw of 4 gives 20 - 4 = 16.
        const double angle = head->rotation >= 0 ? -20 + game.random.random(1, 10) : 20 - game.random.random(1, 10);
        turnHead(game, dog, head, angle, game.random.random(301, 800), platform::Easing::outQuad);
    } else if (head == dog->dogHead) {
        turnHead(game, dog, dog->dogHead2, kFirstSwingAngle, kFirstSwingMs, platform::Easing::linear);
    }
}

void turnHead(Game& game, const GuardDogPtr& dog, const std::shared_ptr<platform::Image>& head, double angle,
              double ms, platform::Easing easing) {
    // The running transition holds the dog only weakly, so it does not keep a removed dog alive;
    // headTurned then fails to lock it and the swing stops.
    std::weak_ptr<GuardDog> owner = dog;
    game.runtime.transitions().to(head, {.rotation = angle, .time = ms, .easing = easing,
                                         .onComplete = [&game, owner, head](const platform::NodePtr&) {
                                             headTurned(game, owner, head);
                                         }});
}

std::shared_ptr<platform::Image> dogPicture(const char* name) {
    auto picture = std::make_shared<platform::Image>(name, kDogWidth, kDogHeight);
    picture->anchorY = 1;
    return picture;
}

// The anchor lies at 0.8 of both sides, 48 of the 60 width and 32 of the 40 height. Both heads
// share this placing, so one can replace the other on the spot.
std::shared_ptr<platform::Image> dogHeadPicture(const char* name) {
    auto head = std::make_shared<platform::Image>(name, kDogWidth, kDogHeight);
    head->anchorX = head->anchorY = kHeadAnchor;
    head->x = -kHeadLeft;
    return head;
}

GuardDogPtr makeDog(Game& game, const DogSpot& spot) {
    auto dog = std::make_shared<GuardDog>();
    dog->name = spot.name;
    dog->x = spot.x;
    dog->y = game.sceneGrp.bgY + spot.belowCentre;
    dog->dogBody = dog->insert(dogPicture("dogBody.png"));
    dog->dogHead = dog->insert(dogHeadPicture("dogHead1.png"));
    dog->dogHead2 = dog->insert(dogHeadPicture("dogHead2.png"));
    // Visibility is also the signal headTurned goes by: hiding the first head makes its next
    // finished turn pass the swing to this one.
    dog->dogHead2->isVisible = false;
    game.sceneGrp.layer->insert(dog);
    return dog;
}

void buildDogPen(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "dog");
    putBackground(game);
    for (const DogSpot& spot : kDogSpots) scene.dogArray.push_back(makeDog(game, spot));
    for (const GuardDogPtr& dog : scene.dogArray)
        turnHead(game, dog, dog->dogHead, kFirstSwingAngle, kFirstSwingMs, platform::Easing::linear);
    // Must follow the filling of dogArray: with no dogs dogBark returns without setting a timer,
    // and the pen would stay silent.
    dogBark(game);
    const std::string mission = escapeStepRequirement(game, 0, 1);
    // Any other requirement leaves escapeAction and the button row as they were.
    if (mission == "meat" || mission == "dogWhisperer" || mission == "druggedMeat") {
        scene.escapeAction = mission;
        scene.skillButtonArrays = {mission};
    }
    scene.oppDir = true;
    walkInEscapers(game, {.oppDir = true, .moveY = kWalkIn});
}

}  // namespace

// Numbers outside 1 to the count of dogs are ignored, so a call in a scene without dogs does
// nothing. shared_from_this relies on the dogs being owned by shared pointers, as makeDog creates
// them.
void dogSays(Game& game, int dog, const std::string& text, const std::string& colour) {
    const std::vector<GuardDogPtr>& dogs = game.sceneGrp.dogArray;
    if (dog < 1 || dog > static_cast<int>(dogs.size())) return;
    GuardDog& speaker = *dogs[static_cast<std::size_t>(dog - 1)];
    createDialogue(game, text, {.node = speaker.shared_from_this(), .name = speaker.name}, {.colour = colour});
}

void settleDogs(Game& game, const std::string& mood) {
    SceneGrp& scene = game.sceneGrp;
    scene.dogAction = mood;
    for (const GuardDogPtr& dog : scene.dogArray) {
        dog->dogHead->isVisible = false;
        dog->dogHead2->isVisible = true;
        if (mood != "sleep") continue;
        dog->yScale = -1;
        // The parts move inside the dog, whose own x and y stay put, so barks still rise from the
        // same spot. The shift adds up: each further call with "sleep" moves the parts by another
        // 16.
        for (const auto& part : {dog->dogBody, dog->dogHead, dog->dogHead2}) part->y += kLyingLower;
    }
}

void registerDogPen(LocationTable& table) { table.add(scenes::kDogPen, buildDogPen); }

}  // namespace game
