// The notice panel: an ink-edged sheet of shoji paper with a coloured seal,
// the message and a line saying how to close it.
#include "platform/notices.h"

namespace yashiki {

namespace {

// From the game's palette (docs/art-direction.md).
constexpr Color kInk{0.165f, 0.118f, 0.102f, 1};
constexpr Color kShojiPaper{0.957f, 0.906f, 0.784f, 1};
constexpr Color kDarkCedar{0.353f, 0.227f, 0.149f, 1};
constexpr Color kVermilion{0.769f, 0.263f, 0.173f, 1};
constexpr Color kMoss{0.431f, 0.490f, 0.235f, 1};

// The panel sits on the scene as the wooden buttons do, on a soft shadow.
constexpr Color kShadow{0.165f, 0.118f, 0.102f, 0.45f};
// y points up, so the shadow falls below the panel.
constexpr Point kShadowOffset{0, -8};
constexpr float kEdge = 6;
constexpr Size kSeal{14, 184};
constexpr float kSealInset = 30;
constexpr Size kBody{560, 150};
constexpr Size kHint{560, 30};
constexpr float kTextLeft = 24;  // the text's centre, right of the panel's
constexpr int kBodyLines = 5;
constexpr const char* kHintText = "Tap this notice to close it.";

// Reaches Dismiss through its table, as every control reaches its handler.
class NoticeDismisser final : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void Dismiss() { notices->dismiss(); }

    Notices* notices = nullptr;
};

const ComponentType& NoticeDismisser::type_info() {
    // The constructor of Notices looks this handler up by the name "Dismiss", so the two must
    // change together. Both tables are static because type_info() hands out a reference.
    static const HandlerDesc handlers[] = {YASHIKI_HANDLER(NoticeDismisser, Dismiss)};
    static const ComponentType type{
        "NoticeDismisser", &create_component<NoticeDismisser>, {}, handlers};
    return type;
}

Picture make_text(std::string text, Color ink, int lines) {
    // Braced initialisers are evaluated left to right, so the "text:" name is built from the
    // string before the string is moved away.
    return Picture{"text:" + text, {}, std::move(text), ink, lines};
}

SceneObject& add_part(Scene& layer, const std::string& name, SceneObject& parent, Point at,
                      Size size, ImageElement image) {
    SceneObject& part = *layer.create_object(name, &parent);
    part.set_position({at.x, at.y, 0});
    part.set_size(size);
    part.image() = image;
    return part;
}

}  // namespace

Notices::Notices(Size canvas) : hint_(make_text(kHintText, kDarkCedar, 1)) {
    layer_.set_canvas(canvas);
    auto dismisser = std::make_unique<NoticeDismisser>();
    // The dismisser keeps this address, and the hint part keeps that of hint_, so a Notices must
    // stay where it was built.
    dismisser->notices = this;
    panel_ = layer_.create_object("notice");
    // The canvas origin is its centre, so half the height is the top edge; the panel's own top
    // lies kTopMargin below it.
    panel_->set_position({0, canvas.height / 2 - kTopMargin - kPanel.height / 2, 0});
    panel_->set_size(kPanel);
    // The button is the whole panel, so a tap anywhere on the sheet closes it. The binding holds a
    // bare pointer, which stays valid because dismisser_ takes over the same object below.
    panel_->button() = Button{{{dismisser.get(), dismisser->type().handler("Dismiss")}}};
    panel_->hide();
    add_part(layer_, "notice-shadow", *panel_, kShadowOffset, kPanel, {nullptr, kShadow});
    SceneObject& edge = add_part(layer_, "notice-edge", *panel_, {0, 0}, kPanel, {nullptr, kInk});
    const Size paper{kPanel.width - 2 * kEdge, kPanel.height - 2 * kEdge};
    SceneObject& sheet =
        add_part(layer_, "notice-paper", edge, {0, 0}, paper, {nullptr, kShojiPaper});
    seal_ = &add_part(layer_, "notice-seal", sheet, {-paper.width / 2 + kSealInset, 0}, kSeal,
                      {nullptr, kVermilion});
    // Puts the body's top edge 12 below the paper's top; the hint's formula likewise puts its
    // bottom edge 16 above the paper's bottom. Both are centres, measured from the centre of the
    // sheet.
    const float body_y = (paper.height - kBody.height) / 2 - 12;
    body_ = &add_part(layer_, "notice-text", sheet, {kTextLeft, body_y}, kBody, {});
    const float hint_y = -(paper.height - kHint.height) / 2 + 16;
    add_part(layer_, "notice-hint", sheet, {kTextLeft, hint_y}, kHint, {&hint_, {}});
    dismisser_ = std::move(dismisser);
}

Notices::~Notices() = default;

// There is no queue: a second notice replaces the one on show. The body has no picture until the
// first call.
void Notices::show(const Notice& notice) {
    shown_ = notice.text;
    body_->image() = ImageElement{&text_picture(notice.text), {}};
    seal_->image()->color = notice.tone == NoticeTone::Good ? kMoss : kVermilion;
    panel_->show();
}

void Notices::dismiss() {
    shown_.clear();
    panel_->hide();
}

bool Notices::showing() const {
    return panel_->shown();
}

// Empty once dismissed. The reference follows later notices, so copy the string to keep it.
const std::string& Notices::text() const {
    return shown_;
}

// Makes one picture per distinct text and reuses it when the text returns. The body's image points
// at the entry, so an entry must not be erased while it is displayed.
const Picture& Notices::text_picture(const std::string& text) {
    auto found = texts_.find(text);
    if (found == texts_.end())
        found = texts_.emplace(text, std::make_unique<Picture>(make_text(text, kInk, kBodyLines)))
                    .first;
    return *found->second;
}

}  // namespace yashiki
