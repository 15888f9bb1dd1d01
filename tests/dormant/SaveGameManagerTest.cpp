/*
 * Writes and reads saves through SaveGameManager inside a temporary folder. A Diary registers
 * itself under a key and holds a single text, so a load shows at once which save it came from. The
 * other tests try names that lead out of the data folder, a write that cannot succeed, and the
 * Base64 coding.
 */
#include "data/dormant/SaveGameManager.h"

#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

struct Diary : ISaveData {
    std::string GetData() const override { return text; }
    void SetData(const std::string& data) override { text = data; }
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData("diary", *this); }

    std::string text;
};

class SaveGameManagerTest : public EngineTest {
protected:
    SaveGameManagerTest() {
        // One level below the temporary folder, so that "../outside" names a file that the test
        // itself controls.
        ThisDevice().dataFolder = folder.Path() / "data";
        ThisDevice().identifier = "key";
        std::filesystem::create_directory(ThisDevice().dataFolder);
    }

    TemporaryFolder folder;
    SaveGameManager& saves = SaveGameManager::I();
};

TEST_F(SaveGameManagerTest, ReadsBackWhatItWroteAndFallsBackToItsBackup) {
    Diary diary;
    diary.RegisterSaveData();
    const auto loaded = [&] {
        // Cleared first, so that text from an earlier step cannot pass for loaded data.
        diary.text.clear();
        saves.Load(true, true);
        return diary.text;
    };
    for (const char* text : {R"({"day":1})", R"({"day":2})"}) {
        diary.text = text;
        ASSERT_TRUE(saves.Save(true, true));
    }
    EXPECT_EQ(loaded(), R"({"day":2})");

    const auto file = ThisDevice().dataFolder / SaveGameManager::MANDATORY_SAVE_NAME;
    EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr("diary")));
    // The second save kept the first as its backup, so without the main file day 1 comes back. A
    // main file that is present but damaged gives empty text instead.
    std::filesystem::remove(file);
    EXPECT_EQ(loaded(), R"({"day":1})");

    ReplaceFile(file, "damaged");
    EXPECT_EQ(loaded(), "");
    SaveGameManager::DeleteAll();
    EXPECT_TRUE(std::filesystem::is_empty(ThisDevice().dataFolder));
}

TEST_F(SaveGameManagerTest, RefusesNamesOutsideTheFolderAndReportsAFailedWrite) {
    ReplaceFile(folder.Path() / "outside", "kept");
    for (const std::string& name :
         {std::string("../outside"), (folder.Path() / "outside").string(), std::string(".."), std::string()}) {
        EXPECT_FALSE(SaveGameManager::SaveToFile(name, "x", true)) << name;
        EXPECT_FALSE(SaveGameManager::LoadFromFile(name)) << name;
        SaveGameManager::DeleteSave(name);
    }
    EXPECT_EQ(ReadFile(folder.Path() / "outside"), "kept");

    // A plain file stands where a folder would have to be, so the write must fail, and it does so
    // by returning false.
    ThisDevice().dataFolder = folder.Path() / "outside" / "not a folder";
    EXPECT_FALSE(SaveGameManager::SaveToFile("save", "x", true));
}

TEST_F(SaveGameManagerTest, Base64GoesBothWays) {
    // Four zero bytes in Base64: the text equals the identifier "key" repeated, so an exclusive-or
    // of the two leaves zeros.
    EXPECT_EQ(SaveGameManager::StringToEncryptBase64("keyk"), "AAAAAA==");
    for (const char* text : {"", "a", "ab", "abc", "Tiếng Việt"}) {
        EXPECT_EQ(SaveGameManager::EncryptBase64ToString(SaveGameManager::StringToEncryptBase64(text)), text);
    }
}

}  // namespace
}  // namespace vq
