#pragma once

#include <map>

namespace vq {

/// A map of maps. Indexing makes a missing inner map; `ContainsKey` never does.
template <class Key1, class Key2, class Value>
struct MultiKeyDictionary : std::map<Key1, std::map<Key2, Value>> {
    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        return this->contains(key1) && this->at(key1).contains(key2);
    }
};

}  // namespace vq
