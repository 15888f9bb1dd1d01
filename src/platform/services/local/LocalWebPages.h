#pragma once

#include <string>
#include <vector>

#include "platform/services/WebPages.h"

namespace vq {

/// Opens the addresses set in the content in the player's browser. A page without an address is only logged.
class LocalWebPages : public WebPages {
public:
    static constexpr const char* kSettings = "WebPages.json";

    /// The pages asked for since the start: each name, and after a space its argument if it had one.
    std::vector<std::string> opened;

    bool Has(std::string_view page) const override;
    void Open(std::string_view page, std::string_view argument) override;
};

}  // namespace vq
