// The tile boards and the mixed picture boards: the picture step, the solved
// test and the tile resets, shared by all nine boards.
#include <algorithm>

#include "puzzles/board_ops.h"
#include "puzzles/board_tables.h"

namespace yashiki {

namespace {

using boards::PictureBoard;

// The tile shows the entry after the first of the first `cycle` entries equal
// to its picture, the last wrapping to entry 0; a picture in none of them
// stays. A list shorter than the cycle wraps at its own end.
void step_picture(SceneObject* tile, const PictureList& pictures, std::size_t cycle) {
    const std::size_t n = std::min(cycle, pictures.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (boards::shows(tile, pictures[i])) {
            boards::show_picture(tile, pictures[(i + 1) % n]);
            return;
        }
    }
}

bool shows_targets(const ButtonPassManager& pass, const PictureBoard& board) {
    for (std::size_t t = 0; t < board.tile_count; ++t) {
        const PictureList& pictures = pass.*board.pictures[t];
        const std::size_t target = board.targets[t];
        if (target >= pictures.size() ||
            !boards::shows(boards::object_at(pass.*board.tiles, t), pictures[target]))
            return false;
    }
    return true;
}

}  // namespace

void ButtonPassManager::press_tile(PictureBoardId id, int tile) {
    const PictureBoard& board = boards::row_of(boards::kPictureBoards, id);
    if (guarded(board.guard)) return;
    const auto t = static_cast<std::size_t>(tile);
    step_picture(boards::object_at(this->*board.tiles, t), this->*board.pictures[t], board.cycle);
    if (shows_targets(*this, board)) buttonNo = 1;
    play(this->*board.sound);
}

void ButtonPassManager::reset_tiles(PictureBoardId id) {
    const PictureBoard& board = boards::row_of(boards::kPictureBoards, id);
    for (std::size_t t = 0; t < board.tile_count; ++t) {
        const PictureList& pictures = this->*board.pictures[t];
        if (!pictures.empty())
            boards::show_picture(boards::object_at(this->*board.tiles, t), pictures.front());
    }
}

}  // namespace yashiki
