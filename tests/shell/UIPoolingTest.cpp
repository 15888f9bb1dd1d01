/*
 * Proves that the pool finds an entry by a part of its name, keeps one instance for it and hands
 * that instance out again after a despawn. The fixture fills the pool with three entries and adds
 * a template under pool/ for the first two, so the third stands for an entry whose template cannot
 * be found.
 */
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "shell/UIPooling.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

class UIPoolingTest : public EngineTest {
protected:
    UIPoolingTest() {
        pool.strRoot = "pool";
        // The order matters: the first name contains the second, so a search for "BoosterDialog"
        // fits both entries and shows which one wins.
        for (const char* name : {"BoosterDialog3vs3", "BoosterDialog", "Missing"}) {
            if (name != std::string_view("Missing")) {
                AddContent(fmt::format("pool/{}.xml", name), fmt::format(R"(<Object name="{}"/>)", name));
            }
            pool.uIPoolObjects.push_back({.name = name});
        }
    }

    UIPooling& pool = Object::Create("Pool").Add<UIPooling>();
};

TEST_F(UIPoolingTest, TheFirstEntryContainingTheNameAnswersWithItsOneInstance) {
    pool.uIPoolObjects[1].preInstance = true;
    pool.OnSpawnUI();
    EXPECT_FALSE(pool.uIPoolObjects[0].tfSpawned);
    ASSERT_TRUE(pool.uIPoolObjects[1].tfSpawned);
    EXPECT_FALSE(pool.uIPoolObjects[1].tfSpawned->ActiveSelf());

    Object* booster = pool.Spawn("BoosterDialog");
    ASSERT_TRUE(booster);
    EXPECT_EQ(booster->name, "BoosterDialog3vs3") << "the earlier entry wins";
    pool.Despawn(*booster);
    EXPECT_FALSE(booster->IsActive());
    EXPECT_EQ(pool.Spawn("3vs3"), booster);
    EXPECT_TRUE(booster->IsActive());
    EXPECT_EQ(pool.Spawn("ShopView"), nullptr);

    // The entry is left with a destroyed instance, and the next spawn must still answer with a
    // live object.
    booster->DestroyNow();
    Object* again = pool.Spawn("BoosterDialog");
    EXPECT_TRUE(again && again->IsActive());
}

TEST_F(UIPoolingTest, AMissingTemplateIsLoggedAndAnswersNothing) {
    EXPECT_EQ(pool.Spawn("Missing"), nullptr);
    EXPECT_EQ(Shared<Log>().recent.back().text, "khong tim thay prefab: Resources/poolMissing");
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace vq
