/*
 * Splits comma-separated text into rows by consuming a view from the front. `ParseCsv` loops over
 * rows, rows loop over cells, and the reader counts lines as it goes so that errors and rows can
 * name theirs.
 */
#include "platform/text/Csv.h"

#include "platform/resources/Content.h"

namespace vq {
namespace {

struct CsvReader {
    std::string_view rest;
    std::string_view file;
    int line = 1;

    bool Take(std::string_view prefix) {
        if (!rest.starts_with(prefix)) return false;
        rest.remove_prefix(prefix.size());
        return true;
    }

    bool TakeLineEnd() {
        if (!Take("\n") && !Take("\r\n")) return false;
        ++line;
        return true;
    }

    std::string TakeUntil(std::string_view stops) {
        const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
        rest.remove_prefix(taken.size());
        return std::string(taken);
    }

    std::string Cell() {
        if (!rest.starts_with('"')) return TakeUntil(",\r\n");
        std::string cell;
        // Each pass adds a quote, which is right for a doubled one and one too many at the end.
        // `"a""b"` grows to a", then a"b", and loses the last quote.
        while (Take("\"")) {
            cell += TakeUntil("\"") + '"';
            if (!Take("\"")) Fail("a quote is never closed");
        }
        cell.pop_back();
        // Counted after the row has noted its starting line.
        line += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    CsvRow Row() {
        CsvRow row{line, {Cell()}};
        while (Take(",")) row.cells.push_back(Cell());
        if (!rest.empty() && !TakeLineEnd()) Fail("text follows a closing quote");
        return row;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw ContentError(fmt::format("{}:{}: {}", file, line, reason));
    }
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view file) {
    CsvReader reader{text, file};
    // The UTF-8 byte order mark would otherwise become part of the first cell.
    reader.Take("\xEF\xBB\xBF");
    std::vector<CsvRow> rows;
    while (!reader.rest.empty()) {
        if (!reader.TakeLineEnd()) rows.push_back(reader.Row());
    }
    return rows;
}

}  // namespace vq
