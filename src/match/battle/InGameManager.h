#pragma once

#include "data/SingletonMono.h"

namespace vq {

class FxSkill;
class MapInfo;
class NpcControl;
class PlayerControl;

/// The controller of one battle: it places the stage and the fighters, runs the start sequence, keeps the fight
/// clock, and closes the battle once.
class InGameManager : public SingletonMono<InGameManager> {
public:
    /// Revive offers in one battle.
    static constexpr int sMaxReborn = 1;

    static void describe(Schema<InGameManager>& schema);

    PlayerControl& Player() const;
    NpcControl& NPC() const;

    /// Charge, the ready and fight banners, then both fighters start.
    Sequence IEStartGame();
    /// From the first frame, and from a revive, until the fighters start.
    bool IsStarting() const { return isStarting; }
    /// Only the first call counts.
    void BattleEnd(bool isWin);
    /// Revives the human fighter and runs the start sequence again.
    void Reborn();
    /// Survival: the next enemy takes the beaten one's place.
    void CreateNewNpcEnemy();
    /// Leaves for the menus.
    void ChangeScene();
    /// Leaves a tournament battle for the bracket.
    void LeaveForBracket();
    /// Stores how the fight counts if the game stops while it is under way: a tournament's as a forfeit, any other
    /// as nothing.
    static void HoldFightUnderWay();
    void OnPause();
    void OnResume();
    void OnHightLightSkill(bool isPlayer, bool isShow);
    bool isHightLightSkill() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<MapInfo> currentMap;
    Ref<PlayerControl> playerP1;
    Ref<NpcControl> npcP2;
    bool isMute = false;
    bool isFighting = false;   ///< The fighters may act.
    bool hideLoading = false;  ///< The loading veil has been told to lift.
    bool isEndBattle = false;
    int RebornCounter = 0;
    float fightTime = 0;
    int npc = 0;  ///< The enemy team of a 3v3 battle.
    int npc2 = 0;
    int npc3 = 0;

protected:
    void PairFighters();
    Sequence StartFight();

private:
    void InitBattle();
    void RememberTeams();
    void RestoreTeam();
    void CreateStage();
    void CreatePlayer();
    void CreateNPC();
    Sequence WalkToMarks();
    Sequence SpawmNewNpc();

    Ref<FxSkill> fxSkill;
    /// The 3v3 team in its order at the start; switches during the battle reorder the stored one.
    std::optional<std::array<int, 3>> startTeam;
    bool pause = false;
    bool isStarting = false;
};

}  // namespace vq
