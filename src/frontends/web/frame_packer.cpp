// Mapping and packing draw items for the page.
#include "frontends/web/frame_packer.h"

#include <algorithm>

namespace yashiki::web {

namespace {

// Flattens a draw list into one float array and tells whether it changed since the last call. Each
// item is mapped to pixels, dropped if nothing of it would show, and otherwise appended with a
// picture index in place of a pointer. Indices are handed out on first sight and stay the same
// from frame to frame, so the page can keep what it made for one.
void push_rect(std::vector<float>& out, const desktop::PixelRect& r) {
    out.insert(out.end(), {float(r.x), float(r.y), float(r.width), float(r.height)});
}

float unit(float channel) {
    return std::clamp(channel, 0.0f, 1.0f);
}

}  // namespace

bool FramePacker::pack(const std::vector<DrawItem>& items, Size canvas, desktop::PixelSize output) {
    // The last frame moves to previous_ for the comparison, and its older buffer is reused without
    // a new allocation.
    previous_.swap(data_);
    data_.clear();
    desktop::CanvasMapping mapping(canvas, output);
    desktop::PixelRect viewport = mapping.viewport();
    data_.insert(data_.end(), {float(output.width), float(output.height)});
    push_rect(data_, viewport);
    // An empty viewport leaves the header alone, which still reports a change of output size.
    if (!viewport.empty())
        for (const DrawItem& item : items)
            add_item(item, mapping, viewport);
    return data_ != previous_;
}

// Items that would put no pixel on the screen are left out, as the desktop does.
void FramePacker::add_item(const DrawItem& item, const desktop::CanvasMapping& mapping,
                           const desktop::PixelRect& viewport) {
    desktop::PixelRect clip = mapping.to_pixels(item.clip).intersect(viewport);
    desktop::PixelRect dest = mapping.to_pixels(item.rect);
    if (clip.empty() || dest.empty() || dest.intersect(clip).empty()) return;
    data_.push_back(item.picture ? float(index_of(*item.picture)) : -1.0f);
    push_rect(data_, dest);
    push_rect(data_, clip);
    const Color& c = item.color;
    data_.insert(data_.end(), {unit(c.r), unit(c.g), unit(c.b), clamped_alpha(c.a)});
}

int FramePacker::index_of(const Picture& picture) {
    // Keyed by address, so a Picture must stay alive and in place as long as the packer is used.
    // try_emplace leaves a known picture's index untouched.
    auto [it, added] = indices_.try_emplace(&picture, int(pictures_.size()));
    if (added) pictures_.push_back(&picture);
    return it->second;
}

const Picture* FramePacker::picture(int index) const {
    if (index < 0 || index >= int(pictures_.size())) return nullptr;
    return pictures_[std::size_t(index)];
}

}  // namespace yashiki::web
