/*
 * Checks two kinds of singleton and a two-key table. Lighthouse's I() returns the one in the scene
 * or makes a new object for it, while its Find() only looks. Keeper's I() is a pointer that the
 * first instance to register holds until it is destroyed.
 */
#include "data/SingletonMono.h"
#include "data/dormant/ManualSingletonMono.h"
#include "data/dormant/MultiKeyDictionary.h"
#include "platform/scene/Schema.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

struct Lighthouse : SingletonMono<Lighthouse> {};
struct Keeper : ManualSingletonMono<Keeper> {};

VQ_COMPONENT(Lighthouse);
VQ_COMPONENT(Keeper);

using Singletons = EngineTest;

TEST_F(Singletons, OneInTheSceneIsFoundAndOneThatIsGoneIsMadeAgain) {
    Object& placed = Object::Create("Placed");
    const Lighthouse* first = &placed.Add<Lighthouse>();
    EXPECT_EQ(&Lighthouse::I(), first);

    placed.DestroyNow();
    EXPECT_EQ(Lighthouse::Find(), nullptr);
    Lighthouse& made = Lighthouse::I();
    EXPECT_EQ(made.object().name, "[@Lighthouse]");
    EXPECT_EQ(&Lighthouse::I(), &made);
}

TEST_F(Singletons, TheFirstToRegisterStaysUntilItIsDestroyed) {
    Keeper& first = Object::Create("First").Add<Keeper>();
    Object& second = Object::Create("Second");
    second.Add<Keeper>();
    EXPECT_EQ(Keeper::I(), &first);
    // Destroying an instance that never held the pointer must not clear it.
    second.DestroyNow();
    EXPECT_EQ(Keeper::I(), &first);
    first.object().DestroyNow();
    EXPECT_EQ(Keeper::I(), nullptr);
}

TEST(MultiKeyDictionary, AskingAddsNothing) {
    MultiKeyDictionary<int, char, int> table;
    table[1]['a'] = 5;
    EXPECT_TRUE(table.ContainsKey(1, 'a'));
    // Outer key 2 is missing, and the question must not create it; the size of 1 shows that.
    EXPECT_FALSE(table.ContainsKey(2, 'a'));
    EXPECT_EQ(table.size(), 1u);
}

}  // namespace
}  // namespace vq
