/*
 * Shows one entry at a time from two parallel lists, the pages and their marks, both picked by
 * currentStep.
 */
#include "match/guides/TutorialView.h"

#include "platform/scene/Schema.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/views/UI2DManager.h"
#include "shell/views/ViewManager.h"

namespace vq {

VQ_COMPONENT(TutorialView);

void TutorialView::describe(Schema<TutorialView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(tutorialStep, pageMarks);
    VQ_HANDLERS(OnNext, OnPrevious);
}

void TutorialView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    ShowPage();
}

bool TutorialView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return View::PreWalkIn();
}

void TutorialView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    BehindVeil({this, [] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); }});
}

void TutorialView::Turn(int pages) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // Adding the count keeps the index from going negative: with 4 pages, one back from 0 gives (0
    // - 1 + 4) % 4 = 3, and one on from 3 gives 0. The list needs at least one page, as an empty
    // one would divide by zero.
    currentStep = (currentStep + pages + Count(tutorialStep)) % Count(tutorialStep);
    ShowPage();
}

void TutorialView::ShowPage() {
    ShowOnly(tutorialStep, currentStep);
    ShowOnly(pageMarks, currentStep);
}

}  // namespace vq
