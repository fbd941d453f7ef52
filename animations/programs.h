#pragma once

namespace animations {

void gyvolt();   // rotating polygon
void sprunel();  // elastic pendulum
void maffrin();  // colour-cycling spiral
void wevtile();  // sine carpet

}  // namespace animations
