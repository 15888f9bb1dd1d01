/*
 * Looks a page's address up in the settings, fills the encoded argument into it and hands it to
 * the device. The settings are read again at each call, and a missing entry comes back as an empty
 * string.
 */
#include "platform/services/local/LocalWebPages.h"

#include <nlohmann/json.hpp>

#include "platform/core/Shared.h"
#include "platform/device/Device.h"
#include "platform/resources/Content.h"
#include "platform/text/Format.h"

namespace vq {
namespace {

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool plain = c < 128 && (std::isalnum(c) || c == '.' || c == '_' || c == '-');
        // Each byte is encoded by itself: a space becomes %20, and a two-byte letter becomes two
        // escapes.
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string AddressOf(std::string_view page) {
    // With exceptions off, broken JSON gives a value in which `find` finds nothing, so it ends as
    // a missing page.
    const auto settings =
        nlohmann::ordered_json::parse(Shared<Content>().Read(LocalWebPages::kSettings), nullptr, false);
    const auto address = settings.find(page);
    if (address != settings.end() && address->is_string()) return address->get<std::string>();
    LogFault("{} has no page \"{}\"", LocalWebPages::kSettings, page);
    return {};
}

}  // namespace

bool LocalWebPages::Has(std::string_view page) const {
    return !AddressOf(page).empty();
}

void LocalWebPages::Open(std::string_view page, std::string_view argument) {
    // Recorded before the lookup, so a page without an address is listed too.
    opened.push_back(argument.empty() ? std::string(page) : fmt::format("{} {}", page, argument));
    const std::string url = Format(AddressOf(page), PercentEncoded(argument));
    if (url.empty()) return LogInfo("No address is set for the {} page.", page);
    ThisDevice().OpenUrl(url);
}

}  // namespace vq
