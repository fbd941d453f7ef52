/*
 * Declares the stereogram programs as functions without arguments, so that a plain function
 * pointer can hold any of them.
 */
#pragma once

namespace stereograms {

void pelvad01();
void pelvad02();
void pelvad15();
void pelvad14();
void pelvad11();

}  // namespace stereograms
