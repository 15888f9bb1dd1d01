/*
 * Keeps registered data in two files, one mandatory and one optional, each a JSON object from a
 * registered name to that data's text. Saving moves the old file to a backup and writes the
 * scrambled text; loading reads the file, or the backup when the file gives nothing, and
 * unscrambles it with the same function. Files are tied to the device identifier that scrambled
 * them.
 */
#include "data/dormant/SaveGameManager.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Files.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsUsable(const std::string& fileName) {
    // The explicit length 3 keeps the zero byte in the set; without it the view would end before
    // that byte.
    const bool isPlain = fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
    return isPlain && !fileName.empty() && fileName != "." && fileName != ".." && !ThisDevice().dataFolder.empty();
}

fs::path PathOf(const std::string& fileName) {
    return ThisDevice().dataFolder / fileName;
}

fs::path BackupOf(const std::string& fileName) {
    return PathOf("_" + fileName);
}

}  // namespace

VQ_COMPONENT(SaveGameManager);

bool SaveGameManager::Save(bool mandatory, bool optional) const {
    const bool savedMandatory = !mandatory || SaveAll(mMandatory, MANDATORY_SAVE_NAME);
    // Written in this order so that the optional file is still tried after the mandatory one has
    // failed.
    return (!optional || SaveAll(mOptional, OPTIONAL_SAVE_NAME)) && savedMandatory;
}

void SaveGameManager::Load(bool mandatory, bool optional) const {
    if (mandatory) LoadAll(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) LoadAll(mOptional, OPTIONAL_SAVE_NAME);
}

bool SaveGameManager::SaveAll(const Registry& registry, const char* fileName) {
    auto texts = nlohmann::json::object();
    for (const auto& [name, data] : registry) {
        if (data) texts[name] = data->GetData();
    }
    return SaveToFile(fileName, texts.dump(), true);
}

void SaveGameManager::LoadAll(const Registry& registry, const char* fileName) {
    if (registry.empty()) return;
    try {
        // A missing file reads as an empty object, so nothing is restored and no error is logged.
        const auto texts = nlohmann::json::parse(LoadFromFile(fileName).value_or("{}"));
        for (const auto& [name, data] : registry) {
            if (data && texts.contains(name)) data->SetData(texts[name].get<std::string>());
        }
    } catch (const std::exception& error) {
        LogError("The save file {} cannot be restored: {}", fileName, error.what());
    }
}

void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
}

bool SaveGameManager::SaveToFile(const std::string& fileName, const std::string& data, bool hasBackup) {
    if (!IsUsable(fileName)) return false;
    std::error_code nothingToBackUp;
    // A first save has no file to move, so the error is ignored. Until the new file is written,
    // the backup is the only copy, which LoadFromFile then finds.
    if (hasBackup) fs::rename(PathOf(fileName), BackupOf(fileName), nothingToBackUp);
    return ReplaceFile(PathOf(fileName), SimpleEncrypt(data));
}

std::optional<std::string> SaveGameManager::LoadFromFile(const std::string& fileName) {
    if (!IsUsable(fileName)) return {};
    for (const fs::path& path : {PathOf(fileName), BackupOf(fileName)}) {
        if (const auto data = ReadFile(path)) return SimpleEncrypt(*data);
    }
    return {};
}

void SaveGameManager::DeleteSave(const std::string& fileName) {
    if (!IsUsable(fileName)) return;
    // The backup too, or the next load would bring the save back.
    std::error_code alreadyGone;
    for (const fs::path& path : {PathOf(fileName), BackupOf(fileName)}) fs::remove(path, alreadyGone);
}

std::string SaveGameManager::SimpleEncrypt(std::string data) {
    const std::string& key = ThisDevice().identifier;
    // XOR with the same key byte undoes itself, so one function serves both ways. An empty key
    // would make the remainder divide by zero, hence the check.
    for (size_t i = 0; i < data.size() && !key.empty(); ++i) data[i] ^= key[i % key.size()];
    return data;
}

std::string SaveGameManager::StringToEncryptBase64(const std::string& text) {
    std::string digits;
    unsigned pending = 0;
    int bits = 0;
    for (const unsigned char byte : SimpleEncrypt(text)) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) digits += kBase64[pending >> (bits - 6) & 63];
    }
    // Leftover bits are filled with zeros on the right: a single scrambled byte 0x4D gives T and
    // leaves the bits 01, which become 16, or Q, so the text ends as TQ==.
    if (bits > 0) digits += kBase64[pending << (6 - bits) & 63];
    return digits.append((4 - digits.size() % 4) % 4, '=');
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view base64) {
    std::string bytes;
    unsigned pending = 0;
    int bits = 0;
    // Reading stops at the first character outside the alphabet, padding included.
    for (const char digit : base64.substr(0, base64.find_first_not_of(kBase64))) {
        pending = pending << 6 | static_cast<unsigned>(kBase64.find(digit));
        bits += 6;
        // The shift uses the count already lowered by 8: the 12 bits of TQ give 0x4D, and the last
        // 4 are dropped.
        if (bits >= 8) bytes += static_cast<char>(pending >> (bits -= 8));
    }
    return SimpleEncrypt(bytes);
}

}  // namespace vq
