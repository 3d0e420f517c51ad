// The fade components and their tables.
#include "shell/fade.h"

#include "platform/runtime.h"

namespace yashiki {

namespace {

ImageElement* image_of(SceneObject& object) {
    return object.image() ? &*object.image() : nullptr;
}

void set_alpha(ImageElement* image, float alpha) {
    if (image != nullptr) image->color.a = alpha;
}

}  // namespace

float fade_alpha(float time, float fadetime, float end) {
    if (!(fadetime > 0)) return end;
    return time / fadetime;
}

void FadeIn::on_start() {
    image = image_of(object());
    time = fadetime;
}

// Time moves before the alpha is computed, so the first frame drawn is
// already one frame into the fade.
void FadeIn::on_update() {
    time -= runtime().delta_time();
    set_alpha(image, fade_alpha(time, fadetime, 0));
}

void FadeOut::on_start() {
    image = image_of(object());
    time = 0;
}

void FadeOut::on_update() {
    time += runtime().delta_time();
    set_alpha(image, fade_alpha(time, fadetime, 1));
}

const ComponentType& FadeIn::type_info() {
    static const FieldDesc fields[] = {YASHIKI_FIELD(FadeIn, fadetime)};
    static const ComponentType type{"fadein", &create_component<FadeIn>, fields, {}};
    return type;
}

const ComponentType& FadeOut::type_info() {
    static const FieldDesc fields[] = {YASHIKI_FIELD(FadeOut, fadetime)};
    static const ComponentType type{"fadeout", &create_component<FadeOut>, fields, {}};
    return type;
}

}  // namespace yashiki
