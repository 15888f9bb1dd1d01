#pragma once

#include <gmock/gmock.h>

#include "data/match/GameManager.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "fighters/ai/AIControl.h"
#include "match/battle/InGameManager.h"
#include "tools/playtest/Playtest.h"

namespace vq {

/// A real battle, worked through the touch controls, against an enemy who does nothing until it is told to.
class FightTest : public testing::Test {
public:
    ~FightTest() override;

protected:
    using enum StateID;

    /// Starts the game, so that a test can set up the match before `Begin`.
    FightTest();

    /// Runs a battle of the first chapter up to its first step of fighting.
    void Begin(GameMode mode = GameMode::VERSUS, int level = 7);
    /// Stands the two so far apart, the player on the left.
    void Place(float distance);
    void Do(std::string_view command) { game.Run(command); }
    /// Taps the attack button four times a second.
    void Mash(int taps);
    bool Reaches(const BaseCharacter& fighter, StateID state, float seconds = 2);
    /// Deals one of the opponent's hits without any contact.
    static void Strike(BaseCharacter& victim, HitDataIndexName index = HitDataIndexName::ATK_COMBO_1);
    /// What the enemy loses to the player's hits.
    static int DamageOf(std::initializer_list<HitDataIndexName> hits);
    static void SetHeroLevel(int id, int level);

    static GameManager& Match() { return GameManager::I(); }
    static InGameManager& Battle() { return InGameManager::I(); }
    static PlayerControl& Player() { return Battle().Player(); }
    static NpcControl& Enemy() { return Battle().NPC(); }
    static AIControl& Ai() { return *Enemy().aiControl; }
    static int Lost(const BaseCharacter& fighter) { return fighter.MaxHP() - fighter.HP(); }

    Playtest game;
};

}  // namespace vq
