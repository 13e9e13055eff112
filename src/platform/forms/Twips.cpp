/*
 * Converts twips to whole pixels, rounding halves away from zero, and pixels back to twips.
 */
#include "platform/forms/Twips.h"

#include <cmath>

namespace forms::Twips {

int ToPixels(double twips) { return static_cast<int>(std::lround(twips / PerPixel)); }

double FromPixels(int pixels) { return static_cast<double>(pixels) * PerPixel; }

}  // namespace forms::Twips
