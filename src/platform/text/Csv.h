#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct CsvRow {
    int line = 0;  ///< Where the row starts, from 1.
    std::vector<std::string> cells;
};

/// Reads comma-separated text with quoted cells, skipping blank lines. Throws a `ContentError` that names `file`.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view file);

}  // namespace vq
