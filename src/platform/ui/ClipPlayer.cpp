/*
 * Plays clips by sampling their curves at a running time and writing the results to the target
 * objects. Play or PlayLooped resets the state and shows the first pose; each Update then advances
 * the time, poses, fires the events passed and finishes the clip if its length is reached. Poses,
 * events and completion can all run code that starts or stops a clip, so these steps compare
 * `take` with the value they began with before going on.
 */
#include "platform/ui/ClipPlayer.h"

#include <bit>

#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"

namespace vq {
namespace {

Vec2 ToVec2(const Curve::Value& value) {
    return {value[0], value[1]};
}

void SetAlpha(const Object& object, float alpha) {
    if (auto* group = object.Find<CanvasGroup>()) {
        group->alpha = alpha;
    } else {
        object.Get<Drawable>().color.a = alpha;
    }
}

}  // namespace

VQ_COMPONENT(ClipPlayer);

void ClipTrack::describe(Schema<ClipTrack>& schema) {
    VQ_FIELDS(target, delay, stagger, at, move, scale, size, angle, alpha, color, fill, active);
}

void ClipEvent::describe(Schema<ClipEvent>& schema) {
    VQ_FIELDS(time, name, call);
}

void Clip::describe(Schema<Clip>& schema) {
    VQ_FIELDS(name, length, loop, next, track, event);
}

void ClipPlayer::describe(Schema<ClipPlayer>& schema) {
    VQ_FIELDS(clip, play, speed, realTime);
    VQ_HANDLERS(Play, Stop);
}

// The last target starts latest, so it decides the end: curves of 0.5 s, a delay of 0.2 and a
// stagger of 0.1 over three targets give 0.9 s.
float ClipTrack::Length() const {
    float longest = 0;
    for (const Curve* curve : {&at, &move, &scale, &size, &angle, &alpha, &color, &fill, &active})
        longest = std::max(longest, curve->Length());
    return longest + delay + stagger * float(std::max(0, Count(target) - 1));
}

void ClipTrack::Apply(float time) {
    for (int i = 0; i < Count(target); ++i) {
        Object* object = target[i].Get();
        if (!object) continue;
        // Negative until this target's turn comes, and the curves then give their first value.
        const float t = time - delay - stagger * float(i);
        if (at) object->at = ToVec2(at.At(t));
        // Comes after `at` and replaces its result, as it counts from the rest place and not from
        // where the object is now.
        if (move) object->at = restPlaces[i] + ToVec2(move.At(t));
        if (scale) object->scale = ToVec2(scale.At(t));
        if (size) object->size = ToVec2(size.At(t));
        if (angle) object->angle = angle.At(t)[0];
        if (color) object->Get<Drawable>().color = std::bit_cast<Color>(color.At(t));
        // Must follow `color`, which writes all four channels and would overwrite an alpha set on
        // the same drawable.
        if (alpha) SetAlpha(*object, alpha.At(t)[0]);
        if (fill) object->Get<Image>().fill = fill.At(t)[0];
        if (active) object->SetActive(active.HeldAt(t)[0] != 0);
    }
}

float Clip::Length() const {
    float longest = length;
    for (const ClipTrack& each : track) longest = std::max(longest, each.Length());
    for (const ClipEvent& each : event) longest = std::max(longest, each.time);
    return longest;
}

int ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(clip, name, &Clip::name);
    return found == clip.end() ? -1 : static_cast<int>(found - clip.begin());
}

float ClipPlayer::Length(std::string_view name) const {
    return Has(name) ? clip[Find(name)].Length() : 0;
}

void ClipPlayer::Play(std::string name) {
    const bool loop = Has(name) && clip[Find(name)].loop;
    PlayLooped(std::move(name), loop);
}

void ClipPlayer::PlayLooped(std::string name, bool loop) {
    if (!Has(name)) return LogFault("{} has no clip \"{}\"", object().Path(), name);
    // Done once, for all clips together, because later the objects may stand wherever a clip left
    // them. An empty target still gets an entry, which keeps restPlaces in step with the target
    // indices.
    if (current < 0) {
        // Before any clip has moved anything.
        for (Clip& each : clip) {
            for (ClipTrack& track : each.track) {
                for (const Ref<Object>& target : track.target) track.restPlaces.push_back(target ? target->at : Vec2{});
            }
        }
    }
    Stop();
    current = Find(name);
    playing = true;
    looping = loop;
    length = clip[current].Length();
    time = 0;
    // Below zero, so that an event at time 0 counts as not yet fired.
    firedUpTo = -1;
    queued = clip[current].next;
    Pose(0);
}

void ClipPlayer::Queue(std::string name) {
    if (!playing) return Play(std::move(name));
    queued = std::move(name);
}

void ClipPlayer::Stop() {
    playing = false;
    ++take;
}

void ClipPlayer::OnEnable() {
    if (!playing && !play.empty()) Play(play);
}

void ClipPlayer::Pose(float at) {
    for (ClipTrack& track : clip[current].track) track.Apply(at);
}

void ClipPlayer::FireEventsUpTo(float at) {
    const int ownTake = take;
    // Moved on before any callback runs: a Play from a callback resets firedUpTo, and that must
    // not be overwritten afterwards. An event fires if it lies after the old time and up to the
    // new one, so one exactly at `at` fires now and not again next step.
    const float after = std::exchange(firedUpTo, at);
    for (const ClipEvent& event : clip[current].event) {
        if (take != ownTake || event.time <= after || event.time > at) continue;
        event.call();
        onEvent(event.name);
    }
}

void ClipPlayer::Update() {
    if (!playing) return;
    const int ownTake = take;
    time += (realTime ? kStepSeconds : Time().delta) * speed;
    // Only the pose is held at the end; `time` keeps its surplus for Finish to carry into the next
    // loop.
    Pose(std::min(time, length));
    if (take == ownTake) FireEventsUpTo(time);
    if (take == ownTake && time >= length) Finish();
}

void ClipPlayer::Finish() {
    const int ownTake = take;
    // Settled before onComplete, so that a Queue from its callback plays at once if the clip is
    // over, or is picked up below if it loops.
    playing = looping && queued.empty();
    // A loop of 1 s that has reached 1.02 goes on from 0.02, which keeps its rhythm.
    time = length > 0 ? std::fmod(time, length) : 0;
    firedUpTo = -1;
    onComplete(clip[current].name);
    if (take == ownTake && !queued.empty()) Play(queued);
}

}  // namespace vq
