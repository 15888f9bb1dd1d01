#pragma once

#include "platform/tween/Tween.h"
#include "skills/beams/Beam.h"

namespace vq {

/// Flies a ball to a point, and opens a beam of a fixed length there.
class PlacedBeam : public Beam {
public:
    static void describe(Schema<PlacedBeam>& schema);

    std::string Flaw() const override {
        return tfStartBall && tfMain ? Beam::Flaw() : "it needs its ball and its beam";
    }

protected:
    virtual Vec2 BallTarget() const = 0;
    virtual void OpenBeam();

    Ref<Object> tfStartBall;

private:
    void Launch() override;
    void Run() override;
    void CleanUp() override { flight.Kill(); }

    Ref<Object> tfMain;  ///< Holds the beam.
    float timeStartBall = 0;
    Tween flight;
};

/// The ball rises to the top of the view, over the opponent, and stays.
class BallBeam : public PlacedBeam {
    Vec2 BallTarget() const override;
};

/// The ball flies over the opponent or past it, and is gone when the beam opens.
class UltraBallBeam : public PlacedBeam {
public:
    static void describe(Schema<UltraBallBeam>& schema);

private:
    Vec2 BallTarget() const override;
    void OpenBeam() override;

    bool targetTop = false;
};

}  // namespace vq
