/*
 * Turns a record into JSON text and back by walking its type: Write and Read choose a branch at
 * compile time and recurse through Members for structs. A misfit found while reading is thrown
 * from whatever depth it occurs at, and DecodeRecord turns it into an empty result, so callers get
 * a whole record or nothing.
 */
#include <nlohmann/json.hpp>

#include "data/Saturating.h"
#include "data/player/RecordMembers.h"
#include "data/player/StoredRecord.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"

namespace vq {

namespace {

using Json = nlohmann::ordered_json;
using Missions = std::map<int, DailyTaskData>;

/// Far deeper than any record. The parser copies values recursively, so a hostile text must be stopped early.
constexpr int kMaxDepth = 32;

// Thrown by Require and caught in DecodeRecord; it carries no detail, because the caller learns
// only that the text did not fit.
struct WrongShape {};

void Require(bool condition) {
    if (!condition) throw WrongShape{};
}

template <class T>
T Required(std::optional<T> value) {
    Require(value.has_value());
    return *value;
}

/// Local time with its offset; the zero date has none.
std::string DateText(DateTime date) {
    if (date == DateTime{}) return date.ToString();
    // The two clocks are read one after the other, so their difference is rounded to whole
    // minutes. An offset of -210 is written as "-03:30".
    const long offset = std::lround((ThisDevice().Now() - ThisDevice().UtcNow()).TotalMinutes());
    const long minutes = std::abs(offset);
    return fmt::format("{}{}{:02}:{:02}", date.ToString(), offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// The order of the branches matters: strings and the mission map are ranges too, so they must be
// matched before the general range branch, which would write them as arrays.
template <class T>
Json Write(T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return DateText(value);
    } else if constexpr (std::is_same_v<T, Missions>) {
        Json object = Json::object();
        for (auto& [type, task] : value) object[std::to_string(type)] = Write(task);
        return object;
    } else if constexpr (std::ranges::range<T>) {
        Json array = Json::array();
        for (auto& element : value) array.push_back(Write(element));
        return array;
    } else {
        Json object = Json::object();
        Members(value, [&](const std::string& name, auto& member) { object[name] = Write(member); });
        return object;
    }
}

// Refuses fractions and numbers that saturation would change: 3000000000 does not fit an int and
// fails the comparison. Comparing as double also catches unsigned values too large for 64 signed
// bits, which would wrap to a negative number.
int ReadInt(const Json& json) {
    Require(json.is_number_integer() && json.get<double>() == Saturated(json.get<std::int64_t>()));
    return json.get<int>();
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(ReadInt(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = Required(DateTime::Parse(json.get<std::string>()));
    } else if constexpr (std::is_same_v<T, Missions>) {
        Require(json.is_object());
        for (const auto& task : json.items()) Read(task.value(), value[Required(ParseNumber<int>(task.key()))]);
    } else if constexpr (std::ranges::range<T>) {
        // A container that can be cleared takes the text's length and starts with fresh elements,
        // so members missing from an element keep their defaults. A fixed-size array keeps its own
        // length, and the next check refuses a text of another length.
        if constexpr (requires { value.clear(); }) value = T(json.size());
        Require(json.is_array() && json.size() == value.size());
        for (size_t i = 0; i < value.size(); ++i) Read(json[i], value[i]);
    } else {
        Require(json.is_object());
        Members(value, [&](const std::string& name, auto& member) {
            if (json.contains(name)) Read(json[name], member);
        });
    }
}

Json Parse(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        Require(depth < kMaxDepth);
        return true;
    });
}

}  // namespace

template <class Record>
std::string EncodeRecord(const Record& record) {
    // One list of members serves both directions, and so takes a record that it may change.
    Record copy = record;
    return Write(copy).dump();
}

// The try block spans the whole body, so syntax errors, wrong JSON types and failed checks all end
// as nullopt. IsSound runs last, on the filled record, and only for types that have it.
template <class Record>
std::optional<Record> DecodeRecord(std::string_view text) try {
    Record record;
    Read(Parse(text), record);
    if constexpr (requires { record.IsSound(); }) Require(record.IsSound());
    return record;
} catch (const Json::exception&) {
    return std::nullopt;
} catch (const WrongShape&) {
    return std::nullopt;
}

// The templates are defined here and not in the header, so a new record type needs a line in both
// lists, or its callers fail to link.
template std::string EncodeRecord(const GameSaveData&);
template std::string EncodeRecord(const WinCache&);
template std::string EncodeRecord(const PendingResult&);
template std::string EncodeRecord(const TournamentData&);
template std::string EncodeRecord(const TalentData&);
template std::string EncodeRecord(const BattlePassData&);
template std::string EncodeRecord(const OwedData&);

template std::optional<GameSaveData> DecodeRecord(std::string_view);
template std::optional<WinCache> DecodeRecord(std::string_view);
template std::optional<PendingResult> DecodeRecord(std::string_view);
template std::optional<TournamentData> DecodeRecord(std::string_view);
template std::optional<TalentData> DecodeRecord(std::string_view);
template std::optional<BattlePassData> DecodeRecord(std::string_view);
template std::optional<OwedData> DecodeRecord(std::string_view);

}  // namespace vq
