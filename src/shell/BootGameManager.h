#pragma once

#include "platform/scene/Component.h"

namespace vq {

class Button;
class ClipPlayer;
class Text;
class UIPooling;

/// The first scene: loads the game's data, offers "tap to play", and decides where that leads.
class BootGameManager : public Component {
public:
    /// 0 until the tutorial fight has been won.
    static constexpr std::string_view kTutorialWonKey = "trove.first";

    static void describe(Schema<BootGameManager>& schema);

    /// This is a test build.
    static bool& isTest() { return Shared<Flags>().isTest; }
    /// For the main menu, which offers a sale once in each run.
    static bool& isFirstOpen() { return Shared<Flags>().isFirstOpen; }

    void Awake() override;
    void Start() override;
    void OnQuit() override;
    /// The play button.
    void InitGame();

private:
    struct Flags {
        bool isTest = false;
        bool isFirstOpen = false;
    };

    void EndInitConfig();
    void OnInitDataDone();
    void OnGameDataDone();
    Sequence IEShowTxtLoading();
    Sequence IEShowPlay();
    Sequence StartServices();
    void OfferPlay();
    void PassVersionGate();
    /// After the message of a forced update.
    void HoldForUpdate();

    // Developer switches.
    bool ClearCache = false;
    bool _isTest = false;
    bool isUnlockLevel = false;

    int version_current = 0;  ///< Compared with the remote value of the same name.
    Ref<Text> txtVersion;
    Ref<Text> txtLoading;
    Ref<ClipPlayer> animTxtLoading;
    Ref<Button> btnPlay;
    Ref<UIPooling> poolView;
    Ref<UIPooling> poolDialog;
    Ref<Object> objFakeLoading;
    Ref<Object> objLoading1;  ///< These two appear with "tap to play".
    Ref<Object> objLoading2;

    double TimeLoad = 0;
    TimerHandle loadingText;
};

}  // namespace vq
