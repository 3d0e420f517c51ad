// Notices: a short message the game shows above everything it draws, such as
// "progress cannot be saved". They are objects of a scene of their own, drawn
// last and hit-tested first (Services::notices), so every front end, the
// screenshots and the scripted host show them alike. A tap on a notice
// dismisses it and reaches nothing behind it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/save_store.h"
#include "platform/scene.h"

namespace yashiki {

// What kind of news a notice brings; it sets the colour of its seal.
enum class NoticeTone { Trouble, Good };

struct Notice {
    std::string text;
    NoticeTone tone = NoticeTone::Trouble;
};

// What the player is told of a change in saving, in words that say what to do.
Notice save_notice(const SaveStatus& status);

class Notices {
  public:
    static constexpr Size kCanvas{720, 1280};
    static constexpr Size kPanel{680, 232};
    // Clear of the top edge, above the room's picture.
    static constexpr float kTopMargin = 24;

    explicit Notices(Size canvas = kCanvas);
    ~Notices();
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    // Shows `notice` in place of any notice shown before: the newest news is
    // what holds now.
    void show(const Notice& notice);
    void dismiss();

    bool showing() const;
    // The text of the notice shown; empty when none is.
    const std::string& text() const;
    const Scene& layer() const { return layer_; }

  private:
    const Picture& text_picture(const std::string& text);

    Scene layer_{"notices"};
    SceneObject* panel_ = nullptr;
    SceneObject* seal_ = nullptr;
    SceneObject* body_ = nullptr;
    std::unique_ptr<Component> dismisser_;
    Picture hint_;
    // Every text shown so far: a front end may keep a picture by its identity.
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> texts_;
    std::string shown_;
};

}  // namespace yashiki
