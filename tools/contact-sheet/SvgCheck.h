#pragma once

#include <string>
#include <vector>

// What the art rules ask of every SVG that the renderer cannot tell us by itself:
// width, height and viewBox give the same size, and no element or attribute that
// nanosvg silently drops is used. Returns one line per problem; empty when clean.
std::vector<std::string> checkSvg(const std::string& text);
