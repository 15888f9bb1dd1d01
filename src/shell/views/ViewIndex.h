#pragma once

namespace vq {

/// The full-screen menus. An enumerator's name is also the name of its template.
enum class ViewIndex {
    None = -1,
    EmptyView,
    MenuView,
    ArcadeView,
    VersusView,
    PrepareFightView,
    UnlockFighterView,
    SettingView,
    CreditView,
    PauseView,
    HelpView,
    SelectModeView,
    ShopView,
    RewardView,
    IAPShopView,
    TutorialView,
    CasinoView,
    SelectLevelView,
    StoryModeView,
    SelectMapView,
    TournamentView,
    ArenaView,
    BattlePassView,
};

/// The base of what a screen is opened with. It travels as a `std::shared_ptr`, and the screen tests its type.
struct ViewParams {
    virtual ~ViewParams() = default;
};

}  // namespace vq
