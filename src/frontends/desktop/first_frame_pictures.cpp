// Choosing the first frame's pictures and rasterising them on a worker thread.
#include "frontends/desktop/first_frame_pictures.h"

#include <algorithm>

namespace yashiki::desktop {

namespace {

// The pictures the frame draws, at the pixel sizes the cache rasterises them at.
std::vector<ReadyPicture> wanted(const std::vector<DrawItem>& items, Size canvas,
                                 PixelSize output) {
    CanvasMapping mapping(canvas, output);
    std::vector<ReadyPicture> pictures;
    for (const DrawItem& item : items) {
        PixelSize size =
            raster_size(mapping.to_pixels(item.rect).size(), CacheLimits{}.largest_side);
        // Leaving out items without a picture here is what lets the worker dereference p.picture
        // unchecked.
        if (item.picture == nullptr || clamped_alpha(item.color.a) == 0 || size.empty()) continue;
        // Repeats are matched by picture and size together: one picture shown twice at 40x40 and
        // once at 80x80 makes two entries, not three.
        bool seen = std::any_of(pictures.begin(), pictures.end(), [&](const ReadyPicture& p) {
            return p.picture == item.picture && p.size == size;
        });
        if (!seen) pictures.push_back({item.picture, size, nullptr});
    }
    return pictures;
}

}  // namespace

FirstFramePictures::FirstFramePictures(const std::vector<DrawItem>& items, Size canvas,
                                       PixelSize output, Warn warn)
    : rasteriser_(std::move(warn)) {
    // The capture runs wanted() on the calling thread, so `items` need not outlive the
    // constructor. The pictures it points to must, and this object must stay in place, because the
    // worker uses rasteriser_ through `this`.
    work_ = std::async(std::launch::async, [this, pictures = wanted(items, canvas, output)] {
        std::vector<ReadyPicture> ready;
        for (const ReadyPicture& p : pictures)
            ready.push_back({p.picture, p.size, rasteriser_.draw(*p.picture, p.size)});
        return ready;
    });
}

std::vector<ReadyPicture> FirstFramePictures::take() {
    // get() empties the future, so a second call returns an empty list.
    return work_.valid() ? work_.get() : std::vector<ReadyPicture>{};
}

}  // namespace yashiki::desktop
