#pragma once

#include <string>
#include <vector>

// What the art rules ask of every SVG that the renderer cannot tell us by itself:
// width, height and viewBox give the same size, and no element or attribute that
// nanosvg silently drops is used. Returns one line per problem; empty when clean.
std::vector<std::string> checkSvg(const std::string& text);

// True when <svg> states a width or height of zero or less. The renderer leaks such a
// picture's parse tree when asked to draw it, so it is treated as undecodable up front.
bool declaresEmptySize(const std::string& text);
