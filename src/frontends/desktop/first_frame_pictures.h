// The pictures of the first frame, rasterised on a worker thread while SDL
// opens the window and its renderer. Creating the renderer can take a tenth of
// a second (software OpenGL takes more), and so can rasterising a full-screen
// picture; only the renderer needs the main thread, so the two overlap.
#pragma once

#include <future>
#include <vector>

#include "frontends/desktop/picture_cache.h"
#include "frontends/desktop/rasteriser.h"
#include "platform/render_model.h"

namespace yashiki::desktop {

class FirstFramePictures {
  public:
    // Starts rasterising what `items` show of a `canvas` drawn at `output` pixels.
    FirstFramePictures(const std::vector<DrawItem>& items, Size canvas, PixelSize output,
                       Warn warn);

    // Waits for the worker and gives up its pictures, each picture and size once.
    std::vector<ReadyPicture> take();

  private:
    // Declared first: the worker uses it until work_ has been waited for.
    Rasteriser rasteriser_;
    std::future<std::vector<ReadyPicture>> work_;
};

}  // namespace yashiki::desktop
