#pragma once
// The localised text tables of one language: allText, nameAndQuest, titleInfo.
// Look-ups never throw: a missing text comes back as its key in brackets,
// such as "[stealFailed.20]".
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/identifiers.h"
#include "game/core/one_list.h"

namespace game {

class Random;

inline const std::vector<std::string> kLanguages = {"en", "fr", "cn", "cnt"};

// The code itself when it is one of kLanguages, else "en".
std::string languageOrDefault(std::string_view code);

// The words that callers replace in texts at display time.
namespace placeholder {
inline constexpr std::string_view kNumber = "888";
inline constexpr std::string_view kGangName = "gangName";
inline constexpr std::string_view kLocationName = "locationName";
inline constexpr std::string_view kCallWho = "callWho";
inline constexpr std::string_view kPhoneYour = "PhoneYour";
inline constexpr std::string_view kPrisonerName = "prisonerName";
inline constexpr std::string_view kPlayerName = "playerName";
inline constexpr std::string_view kWhichBoxer = "WhichBoxer";
inline constexpr std::string_view kBetAmount = "BetAmount";
inline constexpr std::string_view kBetOdds = "betOdds";
inline constexpr std::string_view kBoxerCondition = "BoxerCondition";
inline constexpr std::string_view kBoxerName = "BoxerName";
}  // namespace placeholder

// `text` with every occurrence of `word` replaced by `value`.
std::string fill(std::string text, std::string_view word, std::string_view value);
// Numbers are written as decimal digits; whole numbers without a fraction.
std::string fill(std::string text, std::string_view word, double number);
std::string numberText(double number);

class Texts;
// A count of days with the word for one day or for more: "1 day", "3 days".
std::string daysText(const Texts& texts, int days);

// The texts that are the same in every language.
namespace fixed_text {
inline constexpr std::string_view kGirlFriend = "Girl Friend";
inline constexpr std::string_view kMrSlave = "Mr. Slave";
inline constexpr std::string_view kYay = "Yay!";
inline constexpr std::string_view kNay = "Nay!";
inline constexpr std::string_view kDogEatsMeat = "Woof! Woof!\n(eats the meat)";
inline const std::vector<std::string> kCockroachNames = {"XiaoQiang", "Ooze", "Crunchy", "Black Knight",
                                                         "BettleJuice"};
inline constexpr std::string_view kShopSuffix = "'s Shop";
inline constexpr std::string_view kShopSuffixChinese = " 的商店";
inline constexpr std::string_view kMaxAmount = "MAX AMOUNT";
inline constexpr std::string_view kMorningLeaveCell = "It's morning, time to leave your cell!";
inline constexpr std::string_view kInmatePrefix = "INMATE ";
inline constexpr std::string_view kGuardPrefix = "GUARD ";
inline constexpr std::string_view kHas = " has ";
inline constexpr std::string_view kBreakOut = "Finally, it is time to break out of prison!";
inline constexpr std::string_view kNotDoneYet = "Not done yet! Click me later~";
inline constexpr std::string_view kLanguageChanged = "Language changed.\nPlease restart game. Thank you.";
}  // namespace fixed_text

struct TitleInfo {
    std::string id;  // "titles_..."
    std::string description;
};

// The roster's names, greetings and personal goals, by slot or prisoner number.
struct NameAndQuest {
    OneList<std::string> guardNames;     // 30 slots, "" unless set
    OneList<std::string> prisonerNames;  // 200 slots, "" unless set
    OneList<std::string> guardSays;      // 30 slots, "" unless set
    OneList<std::string> quests;         // one per prisoner, 102
};

// The game's own files are missing or broken.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Texts {
public:
    // Empty tables in English: every look-up gives its bracketed key.
    Texts() = default;
    // Tables given as JSON, in the form of the content files.
    Texts(std::string_view language, nlohmann::json allText, nlohmann::json nameAndQuest,
          nlohmann::json titleInfo);

    // Loads contentDir/<code>/{allText,nameAndQuest,titleInfo}.json. A code outside
    // kLanguages means "en"; a file that is missing or malformed is replaced by
    // the English one. Throws ContentError, naming the file, when an English
    // table is missing or malformed: the game cannot run without it.
    static Texts load(const std::filesystem::path& contentDir, std::string_view language);

    const std::string& language() const { return language_; }
    // "cn" and "cnt": wrap by characters, Chinese picture variants.
    bool chinese() const { return language_ == "cn" || language_ == "cnt"; }

    // A single text; a numbered entry (from 1); a named entry or identifier;
    // an entry of a named list; an entry of a named record (phoneCall.your.gf).
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, int index) const;
    std::string text(std::string_view key, std::string_view name) const;
    std::string text(std::string_view key, std::string_view name, int index) const;
    std::string text(std::string_view key, std::string_view name, std::string_view inner) const;

    bool has(std::string_view key) const;
    bool has(std::string_view key, std::string_view name) const;

    // Length of a list (allText[key] or allText[key][name]); 0 when absent.
    int size(std::string_view key) const;
    int size(std::string_view key, std::string_view name) const;

    // Entry r of a list, r drawn uniformly from 1 to its length.
    std::string randomText(Random& random, std::string_view key) const;
    std::string randomText(Random& random, std::string_view key, std::string_view name) const;

    // titleInfo in gallery order, and the description of the first entry of `title`.
    const std::vector<TitleInfo>& titles() const { return titles_; }
    std::string titleDescription(std::string_view title) const;

    const NameAndQuest& nameAndQuest() const { return nameAndQuest_; }

    // A picture that carries words: "<code>/<fileName>".
    std::string picture(std::string_view fileName) const;

private:
    struct Step {
        std::string_view name;
        int index = 0;  // used when name is empty
    };
    const nlohmann::json* find(std::initializer_list<Step> path) const;
    std::string textAt(std::initializer_list<Step> path) const;

    std::string language_ = std::string(kDefaultLanguage);
    nlohmann::json allText_ = nlohmann::json::object();
    NameAndQuest nameAndQuest_;
    std::vector<TitleInfo> titles_;
};

}  // namespace game
