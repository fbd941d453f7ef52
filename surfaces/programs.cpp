#include "surfaces/programs.h"

#include "surfaces/heights.h"
#include "surfaces/plot.h"
#include "surfaces/swings.h"

namespace surfaces {

// The odd last digits are meant: each cosine swing peaks at the very double that its linear twin
// reaches, 14 times that one's step.
void brenvo0() { plot("BRENVO0", cosine_swing(0.7000000000000001), bell); }
void brenvo1() { plot("BRENVO1", linear_swing(0.05), bell); }
void brenvo2() { plot("BRENVO2", linear_swing(0.05), crater); }
void brenvo3() { plot("BRENVO3", linear_swing(4), damped_ripple); }
void brenvo4() { plot("BRENVO4", linear_swing(0.7), ripple); }
void brenvo5() { plot("BRENVO5", linear_swing(0.05), cone); }
void brenvo6() { plot("BRENVO6", cosine_swing(9.799999999999999), ripple); }

}  // namespace surfaces
