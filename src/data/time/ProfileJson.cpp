// CurrentUser as JSON: the same content as its stored XML, one object for each task.

#include <nlohmann/json.hpp>

#include "data/time/CurrentUser.h"
#include "platform/device/Device.h"

namespace vq {
namespace {

using Json = nlohmann::ordered_json;

// An empty time becomes null here, where the XML leaves the attribute out.
Json TicksOf(std::optional<std::int64_t> ticks) {
    return ticks ? Json(*ticks) : Json();
}

/// A reader may hand the count over as a double, which is cut to whole ticks.
std::optional<std::int64_t> ReadTicks(const Json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    const double ticks = value.get<double>();
    // Written as a negated range so that NaN fails as well; the check comes before the cast, which
    // is undefined for a double out of range. A value that is no number has already thrown in
    // `get`.
    if (!(ticks >= 0 && ticks <= static_cast<double>(DateTime::kMaxTicks))) throw std::out_of_range("ticks");
    return static_cast<std::int64_t>(ticks);
}

Json TaskToJson(ScheduledTask& task) {
    Json object = Json::object();
    for (const auto& [attribute, ticks] : task.Serialize()) object[attribute] = TicksOf(ticks);
    return object;
}

/// Throws when the task's object is missing or holds something other than tick counts.
void TaskFromJson(const Json& object, ScheduledTask& task) {
    if (!object.is_object()) throw std::invalid_argument(task.uniqueID);
    ScheduledTask::Dictionary dictionary;
    for (const auto& [attribute, value] : object.items()) {
        // Null stands for an empty time, the counterpart of `TicksOf`.
        dictionary[attribute] = value.is_null() ? std::nullopt : ReadTicks(value);
    }
    if (!task.Deserialize(dictionary)) throw std::out_of_range("ticks");
}

}  // namespace

std::string CurrentUser::SerializeJSON() {
    Json root = Json::object();
    root[kLastSave] = TicksOf(lastSave ? std::optional(lastSave->ticks) : std::nullopt);
    root["id"] = userID;
    root["device"] = hardwareID;
    root["name"] = name;
    root[kLifeElement] = TaskToJson(lifeSystem);
    for (CountdownTask* task : Countdowns()) root[task->kind.element] = TaskToJson(*task);
    return root.dump();
}

std::unique_ptr<CurrentUser> CurrentUser::DeserializeJSON(std::string_view text) {
    // Failures below, from a parse error to a missing task, surface as exceptions and end as a
    // null result; the half-filled profile is freed on the way.
    try {
        const Json root = Json::parse(text);
        auto user = std::make_unique<CurrentUser>();
        user->name = root.value("name", "");
        user->userID = root.value("id", "");
        user->hardwareID = root.value("device", ThisDevice().identifier);
        const Json saved = root.value(kLastSave, Json());
        // Both `value` calls throw on an empty optional, so a count that `FromTicks` refuses
        // rejects the profile.
        if (!saved.is_null()) user->lastSave = DateTime::FromTicks(ReadTicks(saved).value()).value();
        // `at` throws on a missing key, so each task is required, while name, id and device above
        // have defaults.
        TaskFromJson(root.at(kLifeElement), user->lifeSystem);
        for (CountdownTask* task : user->Countdowns()) TaskFromJson(root.at(task->kind.element), *task);
        return user;
    } catch (const std::exception&) {
        return nullptr;
    }
}

int CurrentUser::CompareTo(const CurrentUser& other) const {
    // An empty optional sorts before a filled one, and two empty ones are equal, giving 0.
    const auto order = lastSave <=> other.lastSave;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace vq
