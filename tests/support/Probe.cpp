/*
 * Gathers the notes of all probes in one shared list, so that a test sees the order of callbacks
 * across objects.
 */
#include "tests/support/Probe.h"

#include "platform/scene/Schema.h"

namespace vq {
namespace {

struct Notes {
    std::vector<std::string> all;
};

}  // namespace

VQ_COMPONENT(Probe);

void Probe::describe(Schema<Probe>& schema) {
    VQ_FIELDS(quiet, number, one, many);
    VQ_HANDLERS(Say);
}

std::vector<std::string> Probe::TakeNotes() {
    // Leaves an empty list behind, so no note is handed out twice.
    return std::exchange(Shared<Notes>().all, {});
}

Probe& Probe::Create(std::string name, Object* parent) {
    return Object::Create(std::move(name), parent).Add<Probe>();
}

void Probe::Note(std::string what) {
    if (!quiet) Say(object().name + "." + what);
    // Runs even when quiet, which silences only the note.
    if (hook) hook(what);
}

void Probe::Say(std::string what) {
    Shared<Notes>().all.push_back(std::move(what));
}

}  // namespace vq
