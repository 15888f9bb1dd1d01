#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// A component for tests of the engine: it notes its callbacks as "name.Awake", and runs a hook after each.
class Probe : public Component {
public:
    static void describe(Schema<Probe>& schema);

    /// What all probes have noted since the last call.
    static std::vector<std::string> TakeNotes();
    static Probe& Create(std::string name, Object* parent = nullptr);

    void Note(std::string what);

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void(std::string_view what)> hook;
    bool quiet = false;  ///< Notes only what a template binds to `Say`.
    int number = 0;
    Ref<Object> one;
    Refs<Object> many;

private:
    void Say(std::string what);
};

}  // namespace vq
