/*
 * Counts a CoolDownSkill down by hand, inside a small component built from XML, and reads the
 * result off the overlay's text, image and active state.
 */
#include "data/match/LessonFlags.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "skills/interface/CoolDownSkill.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

struct CoolingButton : Component {
    // Registers the field, so that the coolDown element in the XML can fill it.
    static void describe(Schema<CoolingButton>& schema) { VQ_FIELDS(coolDown); }

    CoolDownSkill coolDown;
};
VQ_COMPONENT(CoolingButton);

using CoolDownSkillTest = EngineTest;

TEST_F(CoolDownSkillTest, CountsDownAndHidesButNeverStartsInTheTutorial) {
    AddContent("Cooling.xml", R"(<Object><Image/><Text/>
        <CoolingButton><coolDown objCoolDown="#" imgCoolDown="#" txtCoolDown="#"/></CoolingButton></Object>)");
    Object& overlay = Instantiate({"Cooling"});
    CoolDownSkill& coolDown = overlay.Get<CoolingButton>().coolDown;

    coolDown.Active(10, true);
    EXPECT_EQ(overlay.Get<Text>().GetText(), "10");
    // 2.5 of 10 seconds leave 7.5, a fill of 0.75; the later 7.5 brings it to exactly zero.
    coolDown.OnUpdate(2.5f);
    EXPECT_EQ(overlay.Get<Text>().GetText(), "7.5");
    EXPECT_EQ(overlay.Get<Image>().fill, 0.75f);
    coolDown.OnUpdate(7.5f);
    EXPECT_FALSE(overlay.IsActive());

    TutorialFlags::isTutorial() = true;
    coolDown.Active(10, true);
    EXPECT_FALSE(coolDown.Enable());
}

}  // namespace

}  // namespace vq
