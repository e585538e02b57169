// Draws the captcha.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace standin {

/// A PNG of 160 x 60 that shows four digits as if written by hand.
std::string drawCaptcha(std::string_view digits, std::mt19937& random);

}  // namespace standin
