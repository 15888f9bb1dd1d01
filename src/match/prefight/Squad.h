#pragma once

#include <array>
#include <vector>

namespace vq {

/// The three heroes of a 3v3 fight, as `GameManager` stores them.
struct Squad {
    static constexpr int kSize = 3;
    static constexpr int kEmpty = -1;

    static Squad Stored();
    /// Every hero: the owned ones first, and among those the higher grades.
    static std::vector<int> Candidates();

    void Store() const;
    bool Has(int hero) const;
    bool IsComplete() const { return !Has(kEmpty); }
    /// Takes a member out, or puts another hero into the first empty slot, if there is one.
    void Toggle(int hero);

    std::array<int, kSize> heroes{kEmpty, kEmpty, kEmpty};
};

}  // namespace vq
