#pragma once

namespace forms::Twips {

// Screens give places and sizes in twips (1/1440 inch). They were drawn at
// 96 dots per inch, where a pixel is 15 twips.
inline constexpr int PerPixel = 15;

// The nearest whole pixel.
int ToPixels(double twips);
double FromPixels(int pixels);

}  // namespace forms::Twips
