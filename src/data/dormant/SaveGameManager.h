#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/SingletonMono.h"

namespace vq {

/// Something that the file save layer can keep.
class ISaveData : public Referable {
public:
    /// As JSON text.
    virtual std::string GetData() const = 0;
    virtual void SetData(const std::string& data) = 0;
    virtual void RegisterSaveData() = 0;
};

/// A save layer of scrambled files with a backup, beside the preferences. The game registers nothing with it.
class SaveGameManager : public SingletonMono<SaveGameManager> {
public:
    static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    void RegisterMandatoryData(std::string name, ISaveData& data) { mMandatory[std::move(name)] = data; }
    void RegisterOptionalData(std::string name, ISaveData& data) { mOptional[std::move(name)] = data; }

    /// False when a file could not be written.
    bool Save(bool mandatory, bool optional) const;
    void Load(bool mandatory, bool optional) const;
    static void DeleteAll();

    // A file name must be a plain name: one that would lead out of the data folder is refused.
    static bool SaveToFile(const std::string& fileName, const std::string& data, bool hasBackup);
    /// The file, or its backup when it is absent.
    static std::optional<std::string> LoadFromFile(const std::string& fileName);
    static void DeleteSave(const std::string& fileName);

    /// Scrambles with the device's identifier, and unscrambles too. It hides nothing from somebody who looks.
    static std::string SimpleEncrypt(std::string data);
    static std::string StringToEncryptBase64(const std::string& text);
    static std::string EncryptBase64ToString(std::string_view base64);

private:
    using Registry = std::map<std::string, Ref<ISaveData>>;

    static bool SaveAll(const Registry& registry, const char* fileName);
    static void LoadAll(const Registry& registry, const char* fileName);

    Registry mMandatory;
    Registry mOptional;
};

}  // namespace vq
