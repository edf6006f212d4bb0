#include "kinematics/calc_driver.h"

namespace arkn {

void solve_position(MODEL&) {}
void solve_geometry(MODEL&) {}
void differentiate(double, double, double&, double&, double) {}
int effective_variant(const CONTUR& c, int) { return c.variant[0]; }

}  // namespace arkn
