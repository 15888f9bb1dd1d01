#pragma once

#include "data/SingletonMono.h"

namespace vq {

class ClipPlayer;

/// The backdrop behind the main scene's screens, and the versus intro before a fight.
class UI2DManager : public SingletonMono<UI2DManager> {
public:
    enum class UI2D { MENU, ARCADE, VERSUS, SHOP, SELECTMODE };

    static void describe(Schema<UI2DManager>& schema);

    void ShowUI(UI2D ui);
    void PlayVS(bool isBoss);
    void Start() override;

    int idUI = 0;

private:
    Refs<Object> UIList;
    Ref<ClipPlayer> spineVS;
    Ref<ClipPlayer> spineBoss;
    /// The clips of the two intros: one that plays once, and one that loops after it.
    std::string vsStart = "Start";
    std::string vsIdle = "Idle";
    std::string bossStart = "Start";
    std::string bossIdle = "Idle";
};

}  // namespace vq
