#pragma once
// The size an SVG drawing declares on its root element, read from the file's first bytes.
#include <string_view>

namespace rps {

struct SvgSize {
  float width = 0, height = 0;
};

// The width and height attributes of the root <svg> element, in SVG units; zero when absent.
SvgSize declaredSvgSize(std::string_view head);

}  // namespace rps
