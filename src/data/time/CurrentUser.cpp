/*
 * Owns the profile in use and converts profiles to and from XML. `main` loads one from the device
 * on first use; `SetMain` swaps it in and then puts its energy and countdowns on the clock.
 * Writing and reading both walk the tasks through `StoredTimes` and `Countdowns`, so the two sides
 * share their attribute and element names.
 */
#include "data/time/CurrentUser.h"

#include <pugixml.hpp>
#include <sstream>

#include "data/time/TrueTime.h"
#include "data/time/UserUtils.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"

namespace vq {

namespace {

// Sole owner of the profile: `SetMain` destroys the previous one, so a reference from `main` must
// not be kept across it.
struct MainProfile {
    std::unique_ptr<CurrentUser> user;
};

void WriteTime(pugi::xml_node element, const char* attribute, std::optional<DateTime> time) {
    if (time) element.append_attribute(attribute) = std::to_string(time->ticks).c_str();
}

/// False when the attribute is there but is no time.
bool ReadTime(pugi::xml_node element, const char* attribute, std::optional<DateTime>& time) {
    // `WriteTime` leaves out an empty time, so a missing attribute is valid and `time` stays as it
    // was.
    if (!element.attribute(attribute)) return true;
    const std::optional<long> ticks = ParseNumber<long>(element.attribute(attribute).value());
    time = ticks ? DateTime::FromTicks(*ticks) : std::nullopt;
    return time.has_value();
}

void WriteTask(pugi::xml_node element, ScheduledTask& task) {
    for (const auto& [attribute, time] : task.StoredTimes()) WriteTime(element, attribute, *time);
}

// The element must exist even when the task has no times to store; `Serialize` appends one for
// each task.
bool ReadTask(pugi::xml_node element, ScheduledTask& task) {
    return element && std::ranges::all_of(task.StoredTimes(), [&](const ScheduledTask::StoredTime& stored) {
               return ReadTime(element, stored.attribute, *stored.value);
           });
}

}  // namespace

CurrentUser::CurrentUser() : hardwareID(ThisDevice().identifier) {}

CurrentUser& CurrentUser::main() {
    if (!Shared<MainProfile>().user) SetMain(UserUtils::ReadProfileFromDevice());
    return *Shared<MainProfile>().user;
}

void CurrentUser::SetMain(std::unique_ptr<CurrentUser> user) {
    Shared<MainProfile>().user = std::move(user);
    // The pointer is stored before this call, so `main` finds it and does not load another
    // profile; `user` must not be null.
    main().Initialize();
}

// A countdown missing from this list would be neither scheduled nor stored.
std::array<CountdownTask*, 11> CurrentUser::Countdowns() {
    return {&onlineRewardSchedule,  &_freeCoinSchedule,    &_freeCoinVideoSchedule, &_freeGemSchedule,
            &_freeGemVideoSchedule, &_CommonChestSchedule, &_EpicChestSchedule,     &_FreeSpinVideoSchedule,
            &_OnedaySchedule,       &_X2SuperSaleSchedule, &_SaleHeroSchedule};
}

void CurrentUser::Initialize() {
    for (CountdownTask* task : Countdowns()) TrueTime::Schedule(*task);
    TrueTime::Schedule(lifeSystem);
}

void CurrentUser::Save() {
    UserUtils::WriteProfileOnDevice(*this);
}

std::string CurrentUser::Serialize() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("user");
    WriteTime(root, kLastSave, lastSave);
    root.append_attribute("id") = userID.c_str();
    root.append_attribute("device") = hardwareID.c_str();
    root.append_attribute("name") = name.c_str();
    WriteTask(root.append_child(kLifeElement), lifeSystem);
    for (CountdownTask* task : Countdowns()) WriteTask(root.append_child(task->kind.element), *task);

    std::ostringstream text;
    root.print(text, "  ");
    return std::string(Trim(text.str()));
}

std::unique_ptr<CurrentUser> CurrentUser::Deserialize(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return nullptr;
    const pugi::xml_node root = document.document_element();

    auto user = std::make_unique<CurrentUser>();
    user->name = root.attribute("name").as_string();
    user->userID = root.attribute("id").as_string();
    user->hardwareID = root.attribute("device").as_string(ThisDevice().identifier.c_str());
    bool whole = ReadTime(root, kLastSave, user->lastSave) && ReadTask(root.child(kLifeElement), user->lifeSystem);
    // The first failure stops further reading, and a single bad task rejects the whole profile
    // rather than losing one timer.
    for (CountdownTask* task : user->Countdowns()) whole = whole && ReadTask(root.child(task->kind.element), *task);
    return whole ? std::move(user) : nullptr;
}

}  // namespace vq
