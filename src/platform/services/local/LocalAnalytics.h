#pragma once

#include <deque>
#include <map>

#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"

namespace vq {

/// Analytics and attribution as JSON lines in the data folder. A full file becomes the one older file that is kept.
class LocalAnalytics : public Analytics, public Attribution {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    static constexpr const char* kOlderFile = "analytics.1.jsonl";
    static constexpr size_t kMaxFileSize = size_t{256} * 1024;
    /// Enough for any one look back, and bounded, since a long session records without end.
    static constexpr size_t kKeptRecords = 1000;

    Status status = Status::Available;
    /// The latest of what was recorded since the start, oldest first.
    std::deque<AnalyticsEvent> events;
    std::deque<AdRevenue> revenues;
    std::map<std::string, std::string> properties;

    Status CheckDependencies() override { return status; }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeout(TimeSpan timeout) override;
    void SetUserId(std::string_view id) override { SetUserProperty("user_id", id); }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(const AnalyticsEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    void Append(std::string_view kind, const AnalyticsEvent& record);

    bool collecting = false;
    bool failing = false;
};

/// `{"name":...,"params":{...}}`
std::string ToJsonText(const AnalyticsEvent& event);

}  // namespace vq
