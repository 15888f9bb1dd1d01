#pragma once

#include <string_view>

namespace vq {

/// Opens the game's store and social pages.
class WebPages {
public:
    virtual ~WebPages() = default;

    /// Whether an address is set for a page.
    virtual bool Has(std::string_view page) const = 0;

    /// Opens a page by its name in content/WebPages.json; `argument` fills the "{0}" of its address.
    virtual void Open(std::string_view page, std::string_view argument = "") = 0;
};

}  // namespace vq
