#pragma once
// The outside addresses the main menu opens: settings of the release, not
// input. The rating stores are offered in the runtime's order of stores.
#include "platform/native.h"

namespace game {

struct OutsideLinks {
    const char* firstSocialPage;
    const char* secondSocialPage;
    const char* privacyPage;
    const char* feedbackMail;
    const char* feedbackSubject;
    platform::StoreAddresses ratingStores;
};

inline const OutsideLinks kOutsideLinks = {
    .firstSocialPage = "https://www.example.org/vellstone/social",
    .secondSocialPage = "https://www.example.org/vellstone/news",
    .privacyPage = "https://www.example.org/vellstone/privacy",
    .feedbackMail = "feedback@example.org",
    .feedbackSubject = "Vellstone",
    .ratingStores = {{"google", "https://play.google.com/store/apps/details?id=org.example.vellstone"},
                     {"samsung", "https://galaxystore.samsung.com/detail/org.example.vellstone"},
                     {"amazon", "https://www.amazon.com/gp/mas/dl/android?p=org.example.vellstone"},
                     {"nook", "https://www.barnesandnoble.com/w/vellstone"}},
};

}  // namespace game
