#pragma once
// The index of the game's drawings: the size each SVG under the asset root declares, read from
// one file (pictures.txt at the root) instead of opening every drawing, and every variant
// probed for (a Turkish _tr drawing, say), when a screen first shows it. A phone reads its
// assets out of the application package, where each file opened costs more than on a disk.
//
// One line per drawing: its name below the root without ".svg", its width and its height, in
// whole SVG units ("art/signin/logo 563 347"); '#' starts a comment line.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SvgHeader.h"

namespace rps::pictureindex {

inline constexpr const char* kFileName = "pictures.txt";

using Sizes = std::map<std::string, SvgSize>;

// The sizes the text lists; nullopt, with the line and what is wrong in `error`, when a line is
// not a name and two whole sizes above zero, or a name comes twice.
std::optional<Sizes> parse(std::string_view text, std::string& error);

// The text of an index of `sizes` under the comment `header` (its lines get "# " in front);
// empty, with the drawing in `error`, when a size is not a whole number above zero.
std::string write(const Sizes& sizes, std::string_view header, std::string& error);

}  // namespace rps::pictureindex
