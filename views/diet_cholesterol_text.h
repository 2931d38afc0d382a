// The fixed explanatory text of the diet cholesterol view: how to use the
// list, how the diet builds up total cholesterol against a healthful target,
// what exercise, drugs and genes do, and how the genetic factor is found.
// Plain ASCII (a subset of Windows-1252), paragraphs separated by empty lines.
#pragma once

#include <string_view>

namespace quorvel {

extern const std::string_view kDietCholesterolText;

}  // namespace quorvel
