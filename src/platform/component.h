// Components: the behaviours that sit on scene objects, and their tables.
//
// Every component type declares, once, a table of its named handlers and its
// fields. The scene loader binds scene data through the field table, buttons
// and delayed calls reach handlers through the handler table, and the scripted
// host reads and sets fields through the same table.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets.h"
#include "platform/geometry.h"

namespace yashiki {

class Component;
class Runtime;
class SceneObject;
struct SoundSource;

using ObjectList = std::vector<SceneObject*>;
using PictureList = std::vector<const Picture*>;
using IntList = std::vector<int>;

enum class FieldKind {
    Int,
    Float,
    String,
    Object,
    ObjectList,
    Picture,
    PictureList,
    Clip,
    Source,
    IntList,
};

std::string_view field_kind_name(FieldKind kind);

template <class T>
constexpr FieldKind field_kind_of() {
    if constexpr (std::is_same_v<T, int>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<T, SceneObject*>)
        return FieldKind::Object;
    else if constexpr (std::is_same_v<T, ObjectList>)
        return FieldKind::ObjectList;
    else if constexpr (std::is_same_v<T, const Picture*>)
        return FieldKind::Picture;
    else if constexpr (std::is_same_v<T, PictureList>)
        return FieldKind::PictureList;
    else if constexpr (std::is_same_v<T, const SoundClip*>)
        return FieldKind::Clip;
    else if constexpr (std::is_same_v<T, SoundSource*>)
        return FieldKind::Source;
    else if constexpr (std::is_same_v<T, IntList>)
        return FieldKind::IntList;
    else
        static_assert(sizeof(T) == 0, "a component field must be of one of the bindable kinds");
}

struct FieldDesc {
    std::string_view name;
    FieldKind kind;
    void* (*address)(Component&);

    template <class T>
    T& of(Component& c) const {
        return *static_cast<T*>(address(c));
    }
};

struct HandlerDesc {
    std::string_view name;
    void (*call)(Component&);
};

struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    std::span<const FieldDesc> fields;
    std::span<const HandlerDesc> handlers;

    const FieldDesc* field(std::string_view field_name) const;
    const HandlerDesc* handler(std::string_view handler_name) const;
};

template <auto Member>
FieldDesc make_field(std::string_view name) {
    using Class = typename decltype(
        []<class C, class T>(T C::*) { return std::type_identity<C>{}; }(Member))::type;
    using Type = typename decltype(
        []<class C, class T>(T C::*) { return std::type_identity<T>{}; }(Member))::type;
    return {name, field_kind_of<Type>(),
            [](Component& c) -> void* { return &(static_cast<Class&>(c).*Member); }};
}

template <auto Method>
HandlerDesc make_handler(std::string_view name) {
    using Class = typename decltype(
        []<class C>(void (C::*)()) { return std::type_identity<C>{}; }(Method))::type;
    return {name, [](Component& c) { (static_cast<Class&>(c).*Method)(); }};
}

template <class T>
std::unique_ptr<Component> create_component() {
    return std::make_unique<T>();
}

// Table rows that keep the code's name and the scene's name the same.
#define YASHIKI_FIELD(Class, member) ::yashiki::make_field<&Class::member>(#member)
#define YASHIKI_HANDLER(Class, method) ::yashiki::make_handler<&Class::method>(#method)

class Component {
  public:
    virtual ~Component() = default;

    virtual const ComponentType& type() const = 0;

    // Hooks. Created: right after the component's fields are bound. Start:
    // once every component of the scene exists, or on the first frame its
    // object is shown if it starts hidden. Update: every frame while its
    // object is shown in the hierarchy.
    virtual void on_create() {}
    virtual void on_start() {}
    virtual void on_update() {}
    // Tap: before the handlers of every tap that reaches a control, for a
    // component that asked for it with Runtime::watch_taps.
    virtual void on_tap() {}

    // A button on this component's object receives a tap only if every
    // component on the object accepts the point.
    virtual bool accepts_touch(Point) const { return true; }

    SceneObject& object() const { return *object_; }
    Runtime& runtime() const { return *runtime_; }
    bool started() const { return started_; }

  protected:
    // Runs this component's handler `name` once, at the first frame at or after
    // `seconds` from now.
    void invoke(std::string_view name, double seconds);

  private:
    friend class SceneObject;
    friend class Game;
    SceneObject* object_ = nullptr;
    Runtime* runtime_ = nullptr;
    bool started_ = false;
};

}  // namespace yashiki
