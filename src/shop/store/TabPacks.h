#pragma once

#include "platform/scene/Component.h"

namespace vq {

class Button;
class RewardCard;
class Text;

/// The shop's packs page: a pack for each chapter, the supply pack in four steps, and the end of advertisements.
class TabPacks : public Component {
public:
    static void describe(Schema<TabPacks>& schema);

    void OnBuyPackKey(int chapter);
    void OnBuyPackGem();
    void OnBuyPackRemoveAds();
    void OnNext() { ShowChapter(NextOffered().value_or(chapter_current)); }
    void OnPrevious() { ShowChapter(PreviousOffered().value_or(chapter_current)); }

    void OnEnable() override;

private:
    static constexpr int kNoChapter = -1;

    bool IsOffered(int chapter) const;
    std::optional<int> NextOffered() const;
    std::optional<int> PreviousOffered() const;
    void ShowChapter(int chapter);
    void ShowOtherPacks();

    Refs<Object> objChapters;  ///< Each chapter's picture, title and button.
    Refs<Button> btnPackKey;
    Refs<Text> txtTileChappter;
    Refs<RewardCard> chapterContents;
    Ref<Object> objNoChapter;
    Ref<Button> btnLeft;
    Ref<Button> btnRight;

    Ref<Button> btnPackGem;
    Ref<Text> txtTitlePackGem;
    Refs<RewardCard> supplyContents;
    Ref<Object> imgBlockPackGem;

    Ref<Button> btnPackRemoveAds;
    Refs<RewardCard> removeAdsContents;
    Ref<Object> imgBlockPackRemoveAds;

    int chapter_current = kNoChapter;
};

}  // namespace vq
