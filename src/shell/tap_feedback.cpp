// The feedback for dead taps: the scene's print, the line, the sound and the
// shake, and the tables of both components.
#include "shell/tap_feedback.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/runtime.h"
#include "platform/scene.h"

namespace yashiki {

namespace {

// Long enough to read three words, short enough not to cover the next tap's view.
constexpr double kLineSeconds = 1.6;
constexpr double kShakeStepSeconds = 0.035;
// A shake's sideways offsets in canvas units, one a step, dying away to rest.
constexpr std::array<float, 6> kShakeOffsets = {9, -7, 5, -3, 1, 0};

// A running hash of the values read, in the order read, a word at a time: the
// print is taken twice a tap, so it must cost little.
class Print {
  public:
    void add(std::uint64_t word) {
        hash_ = (hash_ ^ word) * 0x9e3779b97f4a7c15ull;
        hash_ ^= hash_ >> 29;
    }
    void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void add(float a, float b) { add(static_cast<std::uint64_t>(bits(a)) << 32 | bits(b)); }
    void add(const void* pointer) {
        add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
    }
    void add(const std::string& text) {
        add(static_cast<std::uint64_t>(text.size()));
        for (std::size_t i = 0; i < text.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, std::min<std::size_t>(8, text.size() - i));
            add(word);
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    // The browser build's standard library has no std::bit_cast.
    static std::uint32_t bits(float value) {
        std::uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        return word;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// What play changes of an object: whether it is shown, where, and its picture
// and tint. Sizes and scales stay as the scene gives them.
void add_object(Print& print, const SceneObject& o) {
    Vec3 p = o.position();
    print.add(p.x, p.y);
    print.add(p.z, o.shown() ? 1.0f : 0.0f);
    if (const auto& image = o.image()) {
        print.add(image->picture);
        print.add(image->color.r, image->color.g);
        print.add(image->color.b, image->color.a);
    }
}

void add_fields(Print& print, Component& c) {
    for (const FieldDesc& f : c.type().fields) {
        switch (f.kind) {
            case FieldKind::Int:
                print.add(f.of<int>(c));
                break;
            case FieldKind::Float:
                print.add(f.of<float>(c), 0.0f);
                break;
            case FieldKind::String:
                print.add(f.of<std::string>(c));
                break;
            case FieldKind::Object:
                print.add(f.of<SceneObject*>(c));
                break;
            case FieldKind::IntList:
                for (int v : f.of<IntList>(c))
                    print.add(v);
                break;
            case FieldKind::Picture:
                print.add(f.of<const Picture*>(c));
                break;
            case FieldKind::ObjectList:
            case FieldKind::PictureList:
            case FieldKind::Clip:
            case FieldKind::Source:
                break;  // bound by the scene, never changed by play
        }
    }
}

}  // namespace

std::uint64_t scene_print(const Scene& scene) {
    Print print;
    for (const auto& object : scene.objects()) {
        add_object(print, *object);
        for (const auto& c : object->components())
            add_fields(print, *c);
    }
    return print.value();
}

void FeedbackManager::on_start() {
    runtime().watch_taps(*this);
}

void FeedbackManager::on_update() {
    if (Line_Go != nullptr && Stage_Go != nullptr && Stage_Go->position() != said_at_)
        Line_Go->hide();
}

void FeedbackManager::say(const Picture* line) {
    if (line == nullptr || Line_Go == nullptr) return;
    if (Line_Go->image()) Line_Go->image()->picture = line;
    Line_Go->show();
    if (Stage_Go != nullptr) said_at_ = Stage_Go->position();
    ++lines_pending_;
    invoke("Quiet", kLineSeconds);
}

void FeedbackManager::Quiet() {
    if (lines_pending_ > 0) --lines_pending_;
    if (lines_pending_ == 0 && Line_Go != nullptr) Line_Go->hide();
}

void FeedbackManager::sound(const SoundClip* clip) const {
    if (audioSource != nullptr) runtime().play_once(*audioSource, clip);
}

FeedbackManager* TapResponse::manager() const {
    SceneObject* o = runtime().find_object("FeedbackManager");
    return o ? o->component<FeedbackManager>() : nullptr;
}

void TapResponse::Respond() {
    FeedbackManager* feedback = manager();
    if (feedback == nullptr || !feedback->unchanged()) return;
    feedback->sound(Oto);
    if (Until_Go == nullptr || !Until_Go->shown_in_hierarchy()) feedback->say(Line);
    start_shake();
}

// A shake already under way runs on rather than starting from a moved place.
void TapResponse::start_shake() {
    if (Shake_Go == nullptr || shake_step_ != 0) return;
    rest_ = Shake_Go->position();
    Shake();
}

void TapResponse::Shake() {
    if (Shake_Go == nullptr) return;
    Shake_Go->set_position({rest_.x + kShakeOffsets[shake_step_], rest_.y, rest_.z});
    if (++shake_step_ == kShakeOffsets.size()) {
        shake_step_ = 0;
        return;
    }
    invoke("Shake", kShakeStepSeconds);
}

const ComponentType& FeedbackManager::type_info() {
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(FeedbackManager, Line_Go),
        YASHIKI_FIELD(FeedbackManager, Stage_Go),
        YASHIKI_FIELD(FeedbackManager, audioSource),
    };
    static const HandlerDesc handlers[] = {YASHIKI_HANDLER(FeedbackManager, Quiet)};
    static const ComponentType type{"FeedbackManager", &create_component<FeedbackManager>, fields,
                                    handlers};
    return type;
}

const ComponentType& TapResponse::type_info() {
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(TapResponse, Shake_Go),
        YASHIKI_FIELD(TapResponse, Line),
        YASHIKI_FIELD(TapResponse, Until_Go),
        YASHIKI_FIELD(TapResponse, Oto),
    };
    static const HandlerDesc handlers[] = {
        YASHIKI_HANDLER(TapResponse, Respond),
        YASHIKI_HANDLER(TapResponse, Shake),
    };
    static const ComponentType type{"TapResponse", &create_component<TapResponse>, fields,
                                    handlers};
    return type;
}

}  // namespace yashiki
