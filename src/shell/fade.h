// The full-screen fades: "fadein" lowers its object's alpha from 1 to 0 and
// "fadeout" raises it from 0 to 1, over `fadetime` seconds from the first
// frame the object is shown. Neither stops by itself; the renderer clamps
// the alpha they leave outside 0 to 1.
#pragma once

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

// A fade's alpha after `time` of `fadetime` seconds. A fade time of 0 or less
// cannot be divided by, so such a fade is over at once and shows `end`.
float fade_alpha(float time, float fadetime, float end);

class FadeIn : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void on_update() override;

  private:
    ImageElement* image = nullptr;
    // Seconds left of the fade.
    float time = 0;

  public:
    float fadetime = 1;
};

class FadeOut : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void on_update() override;

  private:
    ImageElement* image = nullptr;
    // Seconds since the fade began.
    float time = 0;

  public:
    float fadetime = 1;
};

}  // namespace yashiki
