#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

/// A table of rows in asset order. Most rows are addressed by position; those that have an `id` also by that key.
template <class Row>
struct ZRDataTable {
    std::vector<Row> records;

    /// The first row with this key, or null.
    const Row* GetRecord(int key) const {
        const auto found = std::ranges::find(records, key, &Row::id);
        return found == records.end() ? nullptr : &*found;
    }

    /// Every row with this key, in a table sorted by key: those below the search's hit, nearest first, then the hit
    /// and those above it.
    std::optional<std::vector<const Row*>> GetRecords(int key) const {
        const std::optional<int> hit = BinarySearch(key);
        if (!hit) return std::nullopt;
        std::vector<const Row*> rows;
        for (int i = *hit - 1; i >= 0 && records[i].id == key; --i) rows.push_back(&records[i]);
        for (int i = *hit; i < Count(records) && records[i].id == key; ++i) rows.push_back(&records[i]);
        return rows;
    }

private:
    std::optional<int> BinarySearch(int key) const {
        int low = 0;
        int high = Count(records) - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (records[middle].id == key) return middle;
            if (records[middle].id < key) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return std::nullopt;
    }
};

}  // namespace vq
