/*
 * Plays a rig's animations on a pair of tracks and draws the resulting figure in the worn skin.
 * Names are looked up through `Data()`, which loads the rig on first use; `Update` then only moves
 * clocks, and `CurrentPose` samples the leading track when drawing or a bone lookup asks. Clearing
 * the tracks keeps a copy of the leading one, so that the figure holds its pose until something
 * else plays or the set-up pose is asked for.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/scene/Schema.h"
#include "platform/skeleton/Swoosh.h"
#include "platform/skeleton/Wardrobe.h"

namespace vq {

VQ_COMPONENT(Skeleton);

void Skeleton::describe(Schema<Skeleton>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(rig, skin, animation, loop, timeScale, realTime);
}

const Rig& Skeleton::Data() {
    if (!data) Initialize();
    return *data;
}

void Skeleton::Initialize() {
    // This has to be set first: the calls below go through `Data()`, which would start
    // `Initialize` again while it is null.
    data = &LoadRig(rig);
    worn = nullptr;
    ClearTracks();
    // `ClearTracks` has just frozen the old pose, and this drops it, so the two cannot change
    // places.
    SetToSetupPose();
    followThrough.Reset();
    flashSeconds = 0;
    SetSkin(skin);
    if (!animation.empty()) SetAnimation(0, animation, loop);
}

void Skeleton::SetSkin(std::string_view name) {
    const Skin* found = Data().FindSkin(name);
    if (!found && !name.empty()) return LogFault("{}: there is no skin \"{}\"", object().Path(), name);
    worn = found;
    // `Pieces` builds the pictures of the new skin when they are next needed. Whoever shares the
    // old wardrobe keeps it alive.
    wardrobe = nullptr;
    // The name comes from the skin that was found, because `name` may be a view of `skin` itself,
    // as in `Initialize`.
    skin = found ? found->name : "";
}

const Animation* Skeleton::Known(std::string_view name) {
    const Animation* found = Data().FindAnimation(name);
    if (!found) LogFault("{}: there is no animation \"{}\"", object().Path(), name);
    return found;
}

void Skeleton::SetAnimation(int track, std::string_view name, bool looping) {
    if (const Animation* found = Known(name)) tracks.at(track).Set(*found, looping);
}

void Skeleton::AddAnimation(int track, std::string_view name, bool looping) {
    if (const Animation* found = Known(name)) tracks.at(track).Add(*found, looping);
}

void Skeleton::ClearTracks() {
    Data();
    // With nothing playing, an earlier frozen track stays, so clearing twice does not lose the
    // pose.
    if (const Track* leading = Leading()) stopped = *leading;
    for (Track& track : tracks) track.Clear();
}

void Skeleton::SetToSetupPose() {
    stopped.reset();
    for (Track& track : tracks) track.EndBlend();
}

std::string_view Skeleton::CurrentAnimation(int track) {
    Data();
    const Animation* current = tracks.at(track).Current();
    return current ? current->name : std::string_view();
}

float Skeleton::Duration(std::string_view name) {
    const Animation* found = Data().FindAnimation(name);
    return found ? found->Duration() : 0;
}

void Skeleton::Update() {
    // A negative `timeScale` counts as 0, so animations never run backwards.
    const float seconds = (realTime ? kStepSeconds : Time().delta) * std::max(timeScale, 0.0f);
    clock += seconds;
    for (Track& track : tracks) track.Advance(seconds);
}

const Track* Skeleton::Leading() const {
    const auto leading = std::find_if(tracks.rbegin(), tracks.rend(), std::mem_fn(&Track::Current));
    return leading == tracks.rend() ? nullptr : &*leading;
}

// Reads `data` directly, so callers must have gone through `Data()` before.
Pose Skeleton::CurrentPose() const {
    if (const Track* leading = Leading()) return leading->Sample();
    return stopped ? stopped->Sample() : data->SetupPose();
}

Vec2 Skeleton::Locate(std::string_view bone, Vec2 (Figure::*point)(int) const) {
    const int index = Data().FindBone(bone);
    if (index < 0) LogFault("{}: there is no bone \"{}\"", object().Path(), bone);
    if (index < 0 || !worn) return object().Position();
    return object().WorldMatrix() * (Figure(*data, *worn, CurrentPose()).*point)(index);
}

Vec2 Skeleton::BonePosition(std::string_view bone) {
    return Locate(bone, &Figure::Joint);
}

void Skeleton::Flash(Color light, float seconds) {
    flashColor = light;
    flashStart = Time().realNow;
    flashSeconds = seconds;
}

std::optional<Figure> Skeleton::Shown() {
    Data();
    if (!worn) return std::nullopt;
    const Pose pose = CurrentPose();
    Figure figure(*data, *worn, pose);
    // The follow-through needs the posed figure and is then applied to it. `Locate` leaves this
    // step out, so bone positions do not include it.
    figure.Trail(followThrough.Follow(*data, pose, figure, clock));
    return figure;
}

std::shared_ptr<Wardrobe> Skeleton::Pieces() {
    if (!wardrobe && worn) wardrobe = std::make_shared<Wardrobe>(*data, *worn);
    return wardrobe;
}

void Skeleton::Draw(Painter& painter) {
    const std::optional<Figure> figure = Shown();
    if (!figure) return;
    const Wardrobe& pieces = *Pieces();
    if (const Track* leading = Leading()) {
        DrawSwoosh(painter.Faded(color.a), pieces.Streak(), *data, *worn, *leading->Current(), leading->Time());
    }
    // Falls from 1 to 0 in real time, whatever `timeScale` is: 0.06 s into a flash of 0.12 s it is
    // 0.5.
    const float flash = InverseLerp(flashSeconds, 0, static_cast<float>(Time().realNow - flashStart));
    pieces.Draw(painter, *figure, {color}, flashColor.WithAlpha(flashColor.a * color.a * flash));
}

}  // namespace vq
