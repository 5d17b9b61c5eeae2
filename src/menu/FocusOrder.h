#pragma once
// The order in which the focus ring walks a screen's buttons, decided on their world boxes:
// reading order (rows from the top, left to right in a row) for the first focus, and for an
// arrow the nearest box that lies that way, boxes in line with the focused one first.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/Texture.h"

namespace rps::FocusOrder {

enum class Direction { Up, Down, Left, Right };

// The index of the first box in reading order; none for no boxes.
std::optional<std::size_t> first(const std::vector<Rect>& boxes);

// The index of the box whose centre is nearest to `place`; none for no boxes.
std::optional<std::size_t> nearest(const std::vector<Rect>& boxes, Vec2 place);

// The index of the box that an arrow towards `direction` moves to from boxes[from]; none when
// no box lies that way.
std::optional<std::size_t> next(const std::vector<Rect>& boxes, std::size_t from, Direction direction);

}  // namespace rps::FocusOrder
