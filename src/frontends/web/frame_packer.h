// One frame as the page paints it: the draw list mapped to the canvas
// element's pixels and packed into numbers the page reads straight from the
// module's memory, with no object made per item.
//
// Layout: a header of kHeader numbers (output width and height, then the
// viewport's x, y, width, height), then kStride numbers per item: picture
// index (-1 for a plain rectangle), destination x, y, width, height, clip x,
// y, width, height, and the colour r, g, b, a clamped to 0 to 1. Pixels count
// from the top-left corner, y down.
#pragma once

#include <map>
#include <vector>

#include "frontends/desktop/canvas_mapping.h"
#include "platform/render_model.h"

namespace yashiki::web {

class FramePacker {
  public:
    static constexpr int kHeader = 6;
    static constexpr int kStride = 13;

    // Packs a frame; true when it differs from the one packed before.
    bool pack(const std::vector<DrawItem>& items, Size canvas, desktop::PixelSize output);

    const std::vector<float>& data() const { return data_; }
    // The picture behind an index of data(); null past the last one.
    const Picture* picture(int index) const;

  private:
    int index_of(const Picture& picture);
    void add_item(const DrawItem& item, const desktop::CanvasMapping& mapping,
                  const desktop::PixelRect& viewport);

    std::vector<float> data_;
    std::vector<float> previous_;
    std::vector<const Picture*> pictures_;
    std::map<const Picture*, int> indices_;
};

}  // namespace yashiki::web
