/*
 * Declares the surface plotters as functions without arguments; each asks for its settings when
 * run.
 */
#pragma once

namespace surfaces {

void brenvo0();
void brenvo1();
void brenvo2();
void brenvo3();
void brenvo4();
void brenvo5();
void brenvo6();

}  // namespace surfaces
