#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vq {

class CurrentUser;

/// Keeps the profile in the preference store, with a checksum beside it.
struct UserUtils {
    static constexpr const char* userSaveKey = "currentUser";
    static constexpr const char* userCheckSumKey = "currentUser@";

    static void WriteProfileOnDevice(CurrentUser& user);
    /// A fresh profile when none is stored, or when the stored one is damaged and has been set aside.
    static std::unique_ptr<CurrentUser> ReadProfileFromDevice();
    static void RemoveProfileFromDevice();

    static std::string Checksum(const std::string& text);
};

}  // namespace vq
