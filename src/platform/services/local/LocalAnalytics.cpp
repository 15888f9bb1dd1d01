/*
 * Keeps analytics events, user properties and advertising revenue in memory and appends each
 * record to a file as one JSON line. Events and properties pass only while collecting is on;
 * revenue is recorded regardless. All writing goes through Append, which moves a full file aside
 * first.
 */
#include "platform/services/local/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/Device.h"

namespace vq {
namespace {

template <class Record>
void Keep(std::deque<Record>& records, const Record& record) {
    records.push_back(record);
    if (records.size() > LocalAnalytics::kKeptRecords) records.pop_front();
}

}  // namespace

std::string ToJsonText(const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters) {
        // The visit keeps the type held by the variant, so a number stays a number in the JSON. A
        // repeated name keeps its last value.
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    // Replaces invalid UTF-8, on which the default handler would throw.
    return Json{{"name", event.name}, {"params", parameters}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LocalAnalytics::SetSessionTimeout(TimeSpan timeout) {
    // The division drops fractions of a second.
    SetUserProperty("session_timeout", std::to_string(timeout.ticks / TimeSpan::kTicksPerSecond));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!collecting) return;
    properties[std::string(name)] = value;
    Append("property", {std::string(name), {{"value", std::string(value)}}});
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
    if (!collecting) return;
    Keep(events, event);
    Append("event", event);
}

void LocalAnalytics::TrackAdRevenue(const AdRevenue& revenue) {
    Keep(revenues, revenue);
    Append("revenue", {revenue.source,
                       {{"amount", revenue.ad.revenue},
                        {"currency", revenue.currency},
                        {"network", revenue.ad.network},
                        {"unit", revenue.ad.adUnit},
                        {"placement", revenue.ad.placement}}});
}

void LocalAnalytics::Append(std::string_view kind, const AnalyticsEvent& record) {
    const Device& device = ThisDevice();
    if (device.dataFolder.empty()) return;
    const std::filesystem::path path = device.dataFolder / kFile;
    std::error_code error;
    // The size is read first, since that call sets the error tested after it. A file that does not
    // exist yet reports an error and is not renamed.
    if (std::filesystem::file_size(path, error) >= kMaxFileSize && !error) {
        std::filesystem::rename(path, device.dataFolder / kOlderFile, error);
    }
    std::ofstream file(path, std::ios::app);
    file << fmt::format(R"({{"time":"{}","{}":{}}})", device.Now().ToString(), kind, ToJsonText(record)) << std::endl;
    // The exchange stores the new state and yields the old one, so a run of failed writes is
    // logged once, at its start.
    if (!std::exchange(failing, !file) && failing) LogError("{} cannot be written", path.string());
}

}  // namespace vq
