/*
 * Sends named events and user properties to the analytics, and keeps a few figures in the
 * preferences. The event functions pass their arguments to `LogTexts` under keys spelled like the
 * parameters, while `UserProperty` goes through `OnSetProperty`. `StoredCount` and `StoredMoment`
 * only read and write preferences; nothing here passes their values on.
 */
#include "shell/dormant/UnsentAnalytics.h"

#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "shell/services/FirebaseAnalyticsManager.h"

namespace vq::analytics {

// Every parameter is a `Word`, so swapped arguments compile and land under the wrong key.
void buttonPress(Word prvLocation, Word location, Word btnID, Word gameMode, Word level) {
    FirebaseAnalyticsManager::I().LogTexts("buttonPress", {{"prvLocation", prvLocation},
                                                           {"location", location},
                                                           {"btnID", btnID},
                                                           {"gameMode", gameMode},
                                                           {"level", level}});
}

void menuShowUp(Word prvLocation, Word location) {
    FirebaseAnalyticsManager::I().LogTexts("menuShowUp", {{"prvLocation", prvLocation}, {"location", location}});
}

void btnShowUp(Word prvLocation, Word location, Word btnStatus, Word btnID) {
    FirebaseAnalyticsManager::I().LogTexts(
        "btnShowUp",
        {{"prvLocation", prvLocation}, {"location", location}, {"btnStatus", btnStatus}, {"btnID", btnID}});
}

void dailyQuestAdd(Word questGroupID, Word questID) {
    FirebaseAnalyticsManager::I().LogTexts("dailyQuestAdd", {{"questGroupID", questGroupID}, {"questID", questID}});
}

// Shares its group and quest keys with `dailyQuestAdd`, so the two events can be matched.
void dailyQuestCompleted(Word questGroupID, Word questID, Word completeMethod) {
    FirebaseAnalyticsManager::I().LogTexts(
        "dailyQuestCompleted",
        {{"questGroupID", questGroupID}, {"questID", questID}, {"completeMethod", completeMethod}});
}

void unlock_achievement(Word achievement_id, Word achievementLevel) {
    FirebaseAnalyticsManager::I().LogTexts(
        "unlock_achievement", {{"achievement_id", achievement_id}, {"achievementLevel", achievementLevel}});
}

// Takes the same two keys as `unlock_achievement`; only the event name tells them apart.
void achievementClaimed(Word achievement_id, Word achievementLevel) {
    FirebaseAnalyticsManager::I().LogTexts(
        "achievementClaimed", {{"achievement_id", achievement_id}, {"achievementLevel", achievementLevel}});
}

void login(Word SNSid, Word method) {
    FirebaseAnalyticsManager::I().LogTexts("login", {{"SNSid", SNSid}, {"method", method}});
}

void eventShowOff(Word eventType, Word eventDuration, Word totalLevel) {
    FirebaseAnalyticsManager::I().LogTexts(
        "eventShowOff", {{"eventType", eventType}, {"eventDuration", eventDuration}, {"totalLevel", totalLevel}});
}

void UserProperty::operator()(Word value) const {
    FirebaseAnalyticsManager::I().OnSetProperty(name, value);
}

// Forwards to the overload for text, so 12 is sent as "12". The temporary string lives until that
// call returns.
void UserProperty::operator()(int value) const {
    (*this)(std::to_string(value));
}

int StoredCount::Get() const {
    return Prefs().GetInt(key);
}

void StoredCount::Set(int value) const {
    Prefs().SetInt(key, value);
}

DateTime StoredMoment::Get() const {
    // Two steps can fail: text that is no 64-bit number, and ticks that `FromTicks` refuses.
    // Either way the answer is the present moment, which is not stored, so a later call answers a
    // later time.
    const std::optional<std::int64_t> ticks = ParseNumber<std::int64_t>(Prefs().GetString(key));
    const std::optional<DateTime> moment = ticks ? DateTime::FromTicks(*ticks) : std::nullopt;
    return moment.value_or(ThisDevice().Now());
}

void StoredMoment::Set(DateTime value) const {
    // Written as decimal text, the form that `Get` parses back into 64 bits.
    Prefs().SetString(key, std::to_string(value.ticks));
}

}  // namespace vq::analytics
