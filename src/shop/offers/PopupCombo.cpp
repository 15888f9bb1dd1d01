/*
 * Shows the untaken combo packs one page at a time. OnShow rebuilds the list of packs, chooses a
 * position in it and shows that page; it runs at Setup and again after each purchase. `idFlag` is
 * a position and not a pack number, so a page is always reached through `listIDPack`. When the
 * list is empty, Update closes the dialog.
 */
#include "shop/offers/PopupCombo.h"

#include "data/match/GameManager.h"
#include "data/match/WeightedDraw.h"
#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Schema.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/offers/OfferParams.h"
#include "shop/offers/PopupPackCombo.h"

namespace vq {
namespace {

constexpr int kStarter = PopupPackCombo::kStarterPack;
constexpr int kEarlyDays = 2;
// Indexed by pack number. The weights add up to 103, so with every pack on offer and no favour for
// the starter, the last one has 26 chances in 103.
constexpr std::array kPackWeights{12, 9, 10, 10, 3, 3, 3, 3, 24, 26};
constexpr int kFavouredWeight = 30;

bool DrawStarterFirst() {
    // The random draw comes after the checks on day and pack, so it is made only while the starter
    // can still be favoured. It then succeeds about half the time.
    return DataManager::I().saveData.playedDay <= kEarlyDays && !PopupPackCombo::IsTaken(kStarter) &&
           Random().Value() > 0.5f && GameManager::I().player() == 0;
}

}  // namespace

VQ_COMPONENT(PopupCombo);

void PopupCombo::describe(Schema<PopupCombo>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(popups, objNext, objPrev);
    VQ_HANDLERS(OnNext, OnPrev, OnBack);
}

int PopupCombo::RandomPack(const std::vector<int>& packs) {
    std::array<int, kPackWeights.size()> weights{};
    for (const int pack : packs) {
        // Packs that aren't listed keep a weight of zero, and numbers outside the table are
        // skipped.
        if (InRange(pack, weights)) weights[pack] = kPackWeights[pack];
    }
    if (DrawStarterFirst()) weights[kStarter] = kFavouredWeight;
    return DrawWeighted(weights);
}

void PopupCombo::Setup(std::shared_ptr<DialogParams> params) {
    if (const auto wanted = ParamsAs<PopupComboParams>(params)) idPack = wanted->id;
    OnPurchased.Subscribe(this, &PopupCombo::OnShow);
    OnShow();
    daily::ComboPackOffers().Add(-1);
    BaseDialog::Setup(params);
}

void PopupCombo::OnShow() {
    listIDPack.clear();
    for (int pack = 0; pack < Count(popups); ++pack) {
        if (!PopupPackCombo::IsTaken(pack)) listIDPack.push_back(pack);
    }
    // ChoosePosition needs at least one pack to draw from; with none, 0 is a mere placeholder.
    idFlag = listIDPack.empty() ? 0 : ChoosePosition();
    ShowPage();
}

int PopupCombo::ChoosePosition() const {
    const int drawn = Random().Range(0, Count(listIDPack));
    const bool isStarterFirst = DrawStarterFirst();
    if (idPack < 0 && !isStarterFirst) return drawn;

    const int preferred = idPack >= 0 ? idPack : kStarter;
    const auto found = std::ranges::find(listIDPack, preferred);
    // If the preferred pack is gone, its number serves as a position, capped at the last one. With
    // packs 0, 2 and 5 left, a wish for 8 gives position 2, which is pack 5.
    return found != listIDPack.end() ? int(found - listIDPack.begin()) : std::min(preferred, Count(listIDPack) - 1);
}

void PopupCombo::Turn(int pages) {
    // The pages don't wrap round: a turn past either end does nothing and makes no sound.
    if (!InRange(idFlag + pages, listIDPack)) return;
    PlayClick();
    idFlag += pages;
    ShowPage();
}

void PopupCombo::ShowPage() {
    // Hiding every page first leaves just the chosen one visible, or none when the list is empty.
    for (const Ref<PopupPackCombo>& page : popups) page->OnHide();
    if (!listIDPack.empty()) popups[listIDPack[idFlag]]->OnShow();
    OnCheckButton();
}

void PopupCombo::OnCheckButton() {
    objNext->SetActive(InRange(idFlag + 1, listIDPack));
    objPrev->SetActive(idFlag > 0);
}

void PopupCombo::OnBack() {
    BackOutOfDialog();
}

// Not from `OnShow`: whoever opens the dialog must still be able to wait for its closing.
void PopupCombo::Update() {
    // Waits until this dialog is the one showing, so it doesn't back out while another is in
    // front.
    if (listIDPack.empty() && DialogManager::ShownDialog() == this) OnBack();
}

}  // namespace vq
