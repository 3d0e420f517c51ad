// Walking the scene tree with its transforms and clips.
#include "platform/render_model.h"

namespace yashiki {

namespace {

struct Frame {
    Point origin;
    Point scale{1, 1};
    Rect clip;
};

Rect canvas_rect(Size canvas) {
    return Rect::centred({0, 0}, canvas);
}

// The frame an object's children are placed in, and the object's own rectangle.
struct Placed {
    Frame children;
    Placement self;
};

Placed place(const SceneObject& o, const Frame& parent) {
    Vec3 p = o.position();
    Frame f;
    f.origin = {parent.origin.x + parent.scale.x * p.x, parent.origin.y + parent.scale.y * p.y};
    f.scale = {parent.scale.x * o.scale().x, parent.scale.y * o.scale().y};
    Size size{o.size().width * f.scale.x, o.size().height * f.scale.y};
    Rect rect = Rect::centred(f.origin, size);
    f.clip = o.clips() ? parent.clip.intersect(rect) : parent.clip;
    return {f, {rect, parent.clip}};
}

// Visits every object shown in the hierarchy, in drawing order, with its placement.
template <class Visit>
void walk_shown(const SceneObject& o, const Frame& parent, Visit& visit) {
    // Outside every clip nothing of the subtree can be seen or tapped: the
    // views laid out beyond the window are most of the scene.
    if (!o.shown() || parent.clip.empty()) return;
    Placed placed = place(o, parent);
    visit(o, placed.self);
    for (const SceneObject* child : o.children())
        walk_shown(*child, placed.children, visit);
}

template <class Visit>
void walk_layers(const Layers& layers, Visit&& visit) {
    for (const Scene* scene : {layers.scene, layers.kept, layers.overlay, layers.notices}) {
        if (scene == nullptr) continue;
        Frame root{
            {0, 0}, {1, 1}, canvas_rect(layers.scene ? layers.scene->canvas() : scene->canvas())};
        for (const SceneObject* r : scene->roots())
            walk_shown(*r, root, visit);
    }
}

}  // namespace

std::vector<DrawItem> build_draw_list(const Layers& layers) {
    std::vector<DrawItem> items;
    walk_layers(layers, [&](const SceneObject& o, const Placement& at) {
        if (!o.image() || at.visible().empty()) return;
        items.push_back({&o, o.image()->picture, at.rect, at.clip, o.image()->color});
    });
    return items;
}

void for_each_shown(const Layers& layers,
                    const std::function<void(const SceneObject&, const Placement&)>& visit) {
    walk_layers(layers, visit);
}

std::optional<Placement> placement_of(const SceneObject& object, Size canvas) {
    if (!object.shown_in_hierarchy()) return std::nullopt;
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o != nullptr; o = o->parent())
        chain.push_back(o);
    Frame frame{{0, 0}, {1, 1}, canvas_rect(canvas)};
    Placement result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Placed placed = place(**it, frame);
        frame = placed.children;
        result = placed.self;
    }
    return result;
}

SceneObject* control_at(const Layers& layers, Point point) {
    // Later in drawing order is on top: remember the last candidate that holds the point.
    const SceneObject* top = nullptr;
    walk_layers(layers, [&](const SceneObject& o, const Placement& at) {
        if (!at.visible().contains(point)) return;
        if (o.blocks_touches())
            top = nullptr;
        else if (o.button() && o.accepts_touch(point))
            top = &o;
    });
    return const_cast<SceneObject*>(top);
}

}  // namespace yashiki
